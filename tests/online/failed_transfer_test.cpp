// Sends and exchanges that fail, played from the refuge against the test service: every way an order can fail
// (a refusal, a reply the game cannot read, an HTTP error, a connection cut or dropped, the time-out, the lost
// network) posts the order once, leaves the creature in exactly one place, and the refuge's carousel shows each
// slot's own creature afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature/elements.hpp"
#include "creature/species.hpp"
#include "online/error_boxes.hpp"
#include "online/online_game.hpp"
#include "online/transfer_code.hpp"
#include "online_fixture.hpp"
#include "platform/http.hpp"
#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/pending_send.hpp"
#include "save/secure_hash.hpp"
#include "shell/creature_figures.hpp"
#include "shell/refuge_controller.hpp"
#include "shell/service_protocol.hpp"

namespace {

using qm::OnlineGame;
using Reply = test::TestService::Reply;
using Shape = Reply::Shape;

/// How the wait for the order's reply ends.
enum class Fin {
  /// Something comes back on the connection (or the connection ends).
  Respuesta,
  /// The screen's time-out fires while the service holds the order.
  Plazo,
  /// The device loses its network while the service holds the order.
  Red,
};

struct Caso {
  const char* que;
  Reply como;
  Fin fin = Fin::Respuesta;
};

Reply respuesta(Shape forma, const std::string& estado = "OK", int http = 200) {
  Reply r;
  r.shape = forma;
  r.status = estado;
  r.http_status = http;
  return r;
}

Reply con_extra(Reply r, nlohmann::json extra) {
  r.extra = std::move(extra);
  return r;
}

Reply sin(Reply r, std::vector<std::string> claves) {
  r.omit = std::move(claves);
  return r;
}

struct TransferenciaFallida : test::OnlineGameScene {
  const qm::FichaMascota pluma = test::criatura_de_rosa(5, 2, "PLUMA");
  const qm::FichaMascota nube = test::criatura_de_rosa(7, 1, "NUBE", 2);
  const qm::FichaMascota roca = test::criatura_de_rosa(11, 1, "ROCA", 3);
  std::int64_t cuenta = kCuenta;

  /// A new account (so that its box starts empty), the refuge of PLUMA, NUBE and ROCA saved and shown with
  /// PLUMA in view, as the player finds it before opening the hub.
  void al_refugio(std::int64_t id) {
    cuenta = id;
    con_cuenta(id);
    refugio({pluma, nube, roca});
    p().vista = 0;
    g().refugio_estado.iniciado_sesion = 1;
    g().ordenes.statsSent = qm::fecha_hoy(t->clock());
    g().jornada.pisoTimeRecord = qm::fecha_hoy(t->clock());
    qm::guardar_datos(game());
    t->engine().goto_room("room0");
    t->advance(3);
    ASSERT_NE(t->find<qm::CTRL_Mascotas>(), nullptr);
    figuras_en_su_sitio();
  }
  /// The hub's hand-over: the viewed creature acts, and the screen opens over the refuge.
  OnlineGame& abrir() {
    p().avista = p().vista;
    p().vista = -1;
    return OnlineGameScene::abrir();
  }
  /// Waits for the screen to settle what it asked: a page on which no order waits.
  bool asentada(OnlineGame& o) {
    return esperar([&] {
      return o.final == 1 && o.paso != OnlineGame::kEnviando && o.paso != OnlineGame::kCambiando &&
             o.paso != OnlineGame::kConectando;
    });
  }
  /// Closes the screen from the page it stands on.
  void cerrar() {
    OnlineGame* o = pantalla();
    ASSERT_NE(o, nullptr);
    if (o->paso == OnlineGame::kPrincipal) pulsar(k().panel_left_button());
    else if (o->paso == OnlineGame::kCodigoAmigo) pulsar(k().left_button());
    else pulsar(k().right_button());
    ASSERT_EQ(pantalla(), nullptr);
  }

  /// The orders of the account that the service received.
  int posts(const std::string& orden) {
    int n = 0;
    for (const auto& r : service.requests(orden)) n += r.map.is_object() && r.map["rescuer_id"] == cuenta;
    return n;
  }
  bool en_caja() {
    const std::string codigo = service.box_code(cuenta);
    return !codigo.empty() && service.creature(codigo)["name"] == "PLUMA";
  }

  /// Every slot has one figure, with that slot's pictures, and the info panel's kind and element are its own.
  void figuras_en_su_sitio() {
    t->advance(2);
    auto* c = t->find<qm::CTRL_Mascotas>();
    ASSERT_NE(c, nullptr);
    const qm::Refugio& r = g().refugio;
    EXPECT_EQ(static_cast<int>(t->engine().all<qm::Mascota>().size()), r.mascotas);
    for (int i = 0; i < r.mascotas; ++i) {
      const auto si = static_cast<std::size_t>(i);
      const qm::FichaMascota& m = r.slot[si];
      SCOPED_TRACE("slot " + std::to_string(i) + " holds " + m.mas_nombre);
      const qm::Mascota* f = c->figura(i);
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->id_mascota, i);
      EXPECT_EQ(f->sprite, qm::imagenes_figura(m).at(0));
      const qm::FichaEspecie& e = qm::datos_especie(static_cast<int>(m.tipo));
      EXPECT_EQ(c->nom[si], e.nombre_r);
      EXPECT_EQ(c->tip_m[si], qm::get_type(e.tipo_r, c->nqlang_));
    }
  }

  /// From the refuge to the order posted: the send through an empty box, or the exchange.
  void pedir(bool enviar) {
    auto& o = abrir();
    entrada(enviar ? kEnviar : kCambiar);
    if (enviar) {
      ASSERT_TRUE(esperar([&] { return o.final == 1; }));
      ASSERT_EQ(o.paso, OnlineGame::kConfirmarEnvio);
    }
    pulsar(k().right_button(), 1);
    ASSERT_EQ(en_refugio("PLUMA"), 0) << "the creature leaves when the player confirms";
  }

  /// The wait ends as the case says; a box that replaced the screen is closed and, for a send, the next opening
  /// settles its record. The page the screen then shows, or -1 when none is left open.
  int terminar(const Caso& c, bool enviar) {
    if (c.fin == Fin::Respuesta) {
      OnlineGame* o = pantalla();
      if (!o || !asentada(*o)) return -1;
      return o->paso;
    }
    // The order is held by the service: only the frames decide the time-out, and the network goes now.
    if (!esperar([&] { return service.busy() == 1; })) return -1;
    if (c.fin == Fin::Plazo) {
      t->advance(plazo(enviar));
      EXPECT_NE(t->find<qm::ErrorC>(), nullptr);
    } else {
      game().device.network = false;
      t->advance(1);
      EXPECT_NE(t->find<qm::ErrorNo>(), nullptr);
      game().device.network = true;
    }
    EXPECT_EQ(pantalla(), nullptr);
    if (enviar) {
      EXPECT_EQ(en_refugio("PLUMA"), 0) << "the creature may be in the box: nothing comes back yet";
      EXPECT_TRUE(t->save().exists(qm::kEnvioFile));
    } else {
      EXPECT_EQ(en_refugio("PLUMA"), 1) << "nothing can tell where an exchange went: its creature comes back";
    }
    // The reply the service now gives finds no screen.
    service.release();
    if (!esperar([&] { return service.busy() == 0 && game().http().pending() == 0; })) return -1;
    t->advance(2);
    pulsar(k().right_button());
    if (!enviar) return -1;
    auto& o = abrir();
    if (!asentada(o)) return -1;
    return o.paso;
  }

  int plazo(bool enviar) {
    return qm::plazo_frames(enviar ? qm::Orden::send_morvel : qm::Orden::magical_change, t->engine().room_speed());
  }
};

TEST_F(TransferenciaFallida, AFailedSendEndsInOnePlaceAndTheCarouselFollows) {
  struct Envio : Caso {
    /// The service kept the creature: it is in the box, and gone from the refuge.
    bool guardada;
    /// The page after the reply (or after the next opening settled a record).
    int pagina;
    /// The error text's beginning, on the error page.
    const char* texto = "";
  };
  const char* const kProblema = "Seems like there is a problem";
  const Envio casos[] = {
      // A refusal's text needs the reply whole, with its "result".
      {{"a refusal", con_extra(respuesta(Shape::Normal, "MA"), {{"result", "00aa11bb"}})},
       false,
       OnlineGame::kError,
       "The service is under maintenance"},
      {{"a refusal without a code", respuesta(Shape::Normal, "UN")}, false, OnlineGame::kError, kProblema},
      {{"an unlisted status", con_extra(respuesta(Shape::Normal, "ZZ"), {{"result", ""}})},
       false,
       OnlineGame::kError,
       "An error has occurred."},
      {{"OK without its code, the creature kept", sin(respuesta(Shape::Normal), {"result"})},
       true,
       OnlineGame::kCodigoAmigo},
      {{"not base64, the creature kept", respuesta(Shape::Garbage)}, true, OnlineGame::kCodigoAmigo},
      {{"not base64, nothing kept", respuesta(Shape::Garbage, "UN")}, false, OnlineGame::kError, kProblema},
      {{"not JSON, nothing kept", respuesta(Shape::NotJson, "UN")}, false, OnlineGame::kError, kProblema},
      {{"another game's reply, the creature kept", con_extra(respuesta(Shape::Normal), {{"gid", "ZZ"}})},
       true,
       OnlineGame::kCodigoAmigo},
      {{"HTTP 500, the creature kept", respuesta(Shape::Garbage, "OK", 500)}, true, OnlineGame::kCodigoAmigo},
      {{"HTTP 500, nothing kept", respuesta(Shape::Garbage, "UN", 500)}, false, OnlineGame::kError, kProblema},
      {{"cut in the middle of the reply, the creature kept", respuesta(Shape::Drop)}, true, OnlineGame::kCodigoAmigo},
      {{"dropped before any reply, the creature kept", respuesta(Shape::Cut)}, true, OnlineGame::kCodigoAmigo},
      {{"dropped before any reply, nothing kept", respuesta(Shape::Cut, "UN")}, false, OnlineGame::kError, kProblema},
      {{"the time-out, the creature kept", respuesta(Shape::Hold), Fin::Plazo}, true, OnlineGame::kCodigoAmigo},
      {{"the time-out, nothing kept", respuesta(Shape::Hold, "UN"), Fin::Plazo}, false, OnlineGame::kPrincipal},
      {{"the network lost, the creature kept", respuesta(Shape::Hold), Fin::Red}, true, OnlineGame::kCodigoAmigo},
      {{"the network lost, nothing kept", respuesta(Shape::Hold, "UN"), Fin::Red}, false, OnlineGame::kPrincipal},
  };
  std::int64_t id = kCuenta;
  for (const Envio& c : casos) {
    SCOPED_TRACE(c.que);
    service.reset_replies();
    al_refugio(++id);
    service.reply_to("send morvel", c.como);
    pedir(true);
    const int pagina = terminar(c, true);
    ASSERT_EQ(pagina, c.pagina);
    if (pagina == OnlineGame::kError) {
      EXPECT_EQ(pantalla()->error.rfind(c.texto, 0), 0u) << pantalla()->error;
    }
    if (pagina == OnlineGame::kCodigoAmigo) {
      EXPECT_EQ(g().online.batalla_public, qm::toQX(service.box_code(cuenta)));
    }
    EXPECT_EQ(posts("send morvel"), 1) << "posted once";
    EXPECT_EQ(en_caja(), c.guardada);
    EXPECT_EQ(en_refugio("PLUMA"), c.guardada ? 0 : 1) << "in exactly one place";
    EXPECT_FALSE(t->save().exists(qm::kEnvioFile)) << "settled";
    EXPECT_EQ(guardadas(), g().refugio.mascotas);
    if (!c.guardada) {
      EXPECT_EQ(g().refugio.slot[2].mas_nombre, "PLUMA") << "back as the last slot";
      EXPECT_EQ(p().avista, 2) << "and acting";
    }
    if (std::string(c.que) == "dropped before any reply, nothing kept") foto("failed_send_error");
    cerrar();
    EXPECT_EQ(p().vista, p().avista);
    figuras_en_su_sitio();
    if (std::string(c.que) == "dropped before any reply, nothing kept") foto("failed_send_refuge");
    service.release();
  }
}

TEST_F(TransferenciaFallida, AFailedExchangeGivesTheCreatureBackAndTheCarouselFollows) {
  const Caso casos[] = {
      {"a refusal", respuesta(Shape::Normal, "MA")},
      {"OK without the creature", sin(respuesta(Shape::Normal), {"kind"})},
      {"not base64", respuesta(Shape::Garbage)},
      {"HTTP 500", respuesta(Shape::Garbage, "OK", 500)},
      {"cut in the middle of the reply", respuesta(Shape::Drop)},
      {"dropped before any reply", respuesta(Shape::Cut)},
      {"the time-out", respuesta(Shape::Hold), Fin::Plazo},
      {"the network lost", respuesta(Shape::Hold), Fin::Red},
  };
  std::int64_t id = kCuenta + 100;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    service.reset_replies();
    al_refugio(++id);
    service.reply_to("magical change", c.como);
    pedir(false);
    const int pagina = terminar(c, false);
    if (c.fin == Fin::Respuesta) {
      ASSERT_EQ(pagina, OnlineGame::kError);
      cerrar();
    }
    EXPECT_EQ(posts("magical change"), 1) << "posted once";
    ASSERT_EQ(g().refugio.mascotas, 3);
    EXPECT_EQ(g().refugio.slot[2].mas_nombre, "PLUMA") << "back as the last slot";
    EXPECT_EQ(p().avista, 2);
    EXPECT_EQ(p().vista, 2);
    figuras_en_su_sitio();
  }
}

}  // namespace
