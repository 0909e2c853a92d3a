// A send cut short by a kill, played against the test service: the creature is in the refuge, in its record or in
// the service's box, never two of them and never none, and the next opening of the online screen settles it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "online/online_game.hpp"
#include "online/transfer_code.hpp"
#include "online_fixture.hpp"
#include "platform/http.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/pending_send.hpp"
#include "save/secure_hash.hpp"
#include "shell/signals.hpp"
#include "start_loader.hpp"

namespace {

using qm::OnlineGame;
using Reply = test::TestService::Reply;

// More changes than a send makes: the last kill lets it finish.
constexpr int kCambios = 10;

// The folder outlives each game, so that a new one can start on it.
struct Carpeta {
  std::unique_ptr<test::TempDir> dir = std::make_unique<test::TempDir>();
  test::Options opciones() const { return {.save_dir = dir->path() / "save"}; }
};

struct EnvioInterrumpido : Carpeta, test::OnlineGameScene {
  EnvioInterrumpido() : test::OnlineGameScene(opciones()) {}

  const qm::FichaMascota pluma = test::criatura_de_rosa(5, 2, "PLUMA");
  const qm::FichaMascota nube = test::criatura_de_rosa(7, 1, "NUBE", 2);
  std::int64_t cuenta = kCuenta;

  /// The player's account (a new one for each game of a loop, so that every box starts empty), the refuge with
  /// PLUMA acting, all saved.
  void partida(std::int64_t id, std::initializer_list<qm::FichaMascota> ms, int capacidad = 6) {
    cuenta = id;
    con_cuenta(id);
    refugio(ms, capacidad);
    qm::guardar_datos(game());
  }
  /// A fresh folder and game for one pass of a loop.
  void nueva() {
    t = nullptr;
    dir = std::make_unique<test::TempDir>();
    t = test::start_game(opciones());
    entorno();
    rosa();
  }
  /// The game is killed where it stands; a new one starts on its folder through the loader.
  void reiniciar() {
    t = nullptr;
    t = test::start_game(opciones());
    qm::Album album;
    qm::cargar_juego(t->game(), album);
    entorno();
  }

  /// From the main page to the sending confirmation, through an empty box.
  void hasta_confirmar() {
    auto& o = abrir();
    enviar();
    ASSERT_TRUE(esperar([&] { return o.final == 1; }));
    ASSERT_EQ(o.paso, OnlineGame::kConfirmarEnvio);
  }
  void retener_envio(const std::string& estado = "OK") {
    Reply r;
    r.shape = Reply::Shape::Hold;
    r.status = estado;
    service.reply_to("send morvel", r);
  }
  /// Runs frames until the service has answered everything it holds or was asked.
  void asentado_servicio() { ASSERT_TRUE(esperar([&] { return service.busy() == 0; })); }

  bool registro() { return t->save().exists(qm::kEnvioFile); }
  bool en_caja() { return !service.box_code(cuenta).empty(); }
  /// Opens the online screen and lets it settle a record; the page it ends on.
  int asentar() {
    auto& o = abrir();
    if (!esperar([&] { return o.final == 1; })) return -1;
    return o.paso;
  }
  /// PLUMA in the refuge with the figures it had (time alone moves the rest); given back from its record it is
  /// the last slot, its rubs at the start 10 as for any creature given back.
  void en_refugio_entera(bool devuelta = true) {
    ASSERT_EQ(en_refugio("PLUMA"), 1);
    int i = 0;
    while (g().refugio.slot[static_cast<std::size_t>(i)].mas_nombre != "PLUMA") ++i;
    const auto& m = g().refugio.slot[static_cast<std::size_t>(i)];
    if (devuelta) {
      EXPECT_EQ(i, g().refugio.mascotas - 1);
      EXPECT_EQ(m.maxFrot, 10);
    }
    for (auto [campo, era] : {std::pair{m.tipo, pluma.tipo}, {m.nivel, pluma.nivel}, {m.maxHP, pluma.maxHP},
                              {m.HP, pluma.HP}, {m.nv, pluma.nv}, {m.expe, pluma.expe}, {m.ataque, pluma.ataque},
                              {m.defensa, pluma.defensa}, {m.velocidad, pluma.velocidad},
                              {m.hora_conseguido, pluma.hora_conseguido}, {m.mas_idrn, pluma.mas_idrn},
                              {m.pastis, pluma.pastis}, {m.mas_star, pluma.mas_star}})
      EXPECT_EQ(campo, era);
    EXPECT_EQ(m.mas_idr, pluma.mas_idr);
  }
};

TEST_F(EnvioInterrumpido, AKillAtAnyWriteOfASendItsSuccessOrItsGivingBackLosesNothing) {
  enum class Fase { Retirada, Exito, Devolucion };
  for (Fase fase : {Fase::Retirada, Fase::Exito, Fase::Devolucion}) {
    for (int n = 0; n <= kCambios; ++n) {
      SCOPED_TRACE("phase " + std::to_string(static_cast<int>(fase)) + ", killed after " + std::to_string(n) +
                   " changes");
      nueva();
      partida(kCuenta + 100 * static_cast<int>(fase) + n, {pluma, nube});
      retener_envio(fase == Fase::Devolucion ? "MA" : "OK");
      hasta_confirmar();
      if (fase == Fase::Retirada) {
        t->save().kill_after_writes(n);
        pulsar(k().right_button(), 1);
        // An order that went out is let reach the service before the kill.
        if (pantalla()->hp_csesion >= 0) {
          ASSERT_TRUE(esperar([&] { return service.busy() == 1; }));
        }
      } else {
        pulsar(k().right_button(), 1);
        ASSERT_TRUE(esperar([&] { return service.busy() == 1; }));
        t->save().kill_after_writes(n);
        service.release();
        ASSERT_TRUE(esperar([&] { return pantalla()->final == 1; }));
      }
      const bool salio = !service.requests("send morvel").empty() &&
                         service.requests("send morvel").back().map["rescuer_id"] == cuenta;
      reiniciar();
      if (fase == Fase::Retirada) {
        // The order went out before the kill: the service takes it after all.
        service.release();
        asentado_servicio();
      }
      const bool refugio = en_refugio("PLUMA") == 1, guardada = registro(), caja = en_caja();
      SCOPED_TRACE(std::string("refuge ") + (refugio ? "yes" : "no") + ", record " + (guardada ? "yes" : "no") +
                   ", box " + (caja ? "yes" : "no"));
      // On the device: in the refuge or in its record, never both; neither only once the service has it.
      ASSERT_FALSE(refugio && guardada);
      ASSERT_FALSE(refugio && caja);
      ASSERT_TRUE(refugio || guardada || caja);
      EXPECT_EQ(en_refugio("NUBE"), 1);
      if (fase == Fase::Retirada && n == kCambios) {
        EXPECT_TRUE(salio) << "with no kill the send goes";
      }

      // The next opening settles a record left: the creature ends in the refuge or in the box.
      if (registro()) {
        const int pagina = asentar();
        EXPECT_EQ(pagina, en_caja() ? OnlineGame::kCodigoAmigo : OnlineGame::kPrincipal);
        EXPECT_FALSE(registro());
      }
      EXPECT_EQ(en_refugio("PLUMA") + en_caja(), 1);
      if (en_refugio("PLUMA") == 1) {
        en_refugio_entera(!refugio);
      }
      EXPECT_EQ(guardadas(), g().refugio.mascotas) << "and the saved game says so";
    }
  }
}

TEST_F(EnvioInterrumpido, AfterARestartASendThatReachedTheServiceShowsItsCode) {
  partida(kCuenta, {pluma, nube});
  retener_envio();
  hasta_confirmar();
  pulsar(k().right_button(), 1);
  ASSERT_TRUE(esperar([&] { return service.busy() == 1; }));
  reiniciar();
  // The service stores the creature, but its reply finds nobody.
  service.release();
  asentado_servicio();
  service.reset_replies();
  ASSERT_TRUE(registro());
  EXPECT_EQ(g().refugio.mascotas, 1);

  auto& o = abrir();
  EXPECT_EQ(o.paso, OnlineGame::kConectando) << "the box is asked at once";
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kCodigoAmigo);
  EXPECT_EQ(g().online.batalla_public, qm::toQX(service.box_code(cuenta)));
  EXPECT_EQ(p().ok, 1);
  t->advance(1);
  foto("online_restart_code");
  EXPECT_FALSE(registro());
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(guardadas(), 1);
  EXPECT_EQ(service.requests("send morvel").size(), 1u) << "nothing is sent again";
  pulsar(k().left_button());
  EXPECT_EQ(pantalla(), nullptr);

  // Settled once: the next opening asks nothing.
  const auto antes = service.requests("check box").size();
  auto& otra = abrir();
  EXPECT_EQ(otra.paso, OnlineGame::kPrincipal);
  t->advance(3);
  EXPECT_EQ(service.requests("check box").size(), antes);
}

TEST_F(EnvioInterrumpido, AfterARestartASendThatNeverArrivedGivesTheCreatureBack) {
  partida(kCuenta, {pluma, nube});
  retener_envio();
  hasta_confirmar();
  pulsar(k().right_button(), 1);
  ASSERT_TRUE(esperar([&] { return service.busy() == 1; }));
  // The service never takes the held order: it drops it when it stops.
  reiniciar();
  ASSERT_TRUE(registro());
  ASSERT_EQ(guardadas(), 1);

  EXPECT_EQ(asentar(), OnlineGame::kPrincipal);
  EXPECT_EQ(p().ok, 1);
  en_refugio_entera();
  EXPECT_EQ(p().avista, 1) << "the creature given back acts";
  EXPECT_FALSE(registro());
  EXPECT_EQ(guardadas(), 2);
  EXPECT_EQ(pantalla()->etiqueta_no_disponible(0), nullptr) << "and a send can start again";
  t->advance(1);
  foto("online_restart_given_back");
}

TEST_F(EnvioInterrumpido, ARecordWaitsWhileTheRefugeHasNoRoom) {
  const auto lluvia = test::criatura_de_rosa(9, 1, "LLUVIA", 3);
  partida(kCuenta, {nube, lluvia, test::criatura_de_rosa(11, 1, "ROCA", 4)}, 3);
  qm::Archivos a = qm::archivos(game());
  qm::guardar_envio(a, pluma, g().ficha.IDR);

  auto& o = abrir();
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kPrincipal);
  EXPECT_TRUE(registro()) << "nothing is lost while there is no room";
  EXPECT_EQ(g().refugio.mascotas, 3);
  EXPECT_STREQ(o.etiqueta_no_disponible(kEnviar), "(Full R.)") << "the send entry says why it waits";
  t->advance(1);
  foto("online_record_waits");
  // Another send would write over the record: its entry does nothing.
  pulsar(k().panel_right_button());
  EXPECT_EQ(o.paso, OnlineGame::kPrincipal);

  // An exchange takes and brings one creature and leaves the record alone.
  service.set_exchange_creature(test::TestService::sample_creature());
  cambiar();
  pulsar(k().right_button(), 1);
  ASSERT_TRUE(esperar([&] { return o.final == 1; }));
  EXPECT_EQ(g().refugio.mascotas, 3);
  EXPECT_TRUE(registro());
  t->advance(5 * 60);
  pulsar(k().right_button());
  ASSERT_EQ(pantalla(), nullptr);

  // With room made, the next opening gives it back.
  g().refugio.maxMascotas = 4;
  EXPECT_EQ(asentar(), OnlineGame::kPrincipal);
  en_refugio_entera();
  EXPECT_FALSE(registro());
  EXPECT_EQ(guardadas(), 4);
}

TEST_F(EnvioInterrumpido, WithoutANetworkOrAnAccountOrAnAnswerTheRecordWaits) {
  partida(kCuenta, {nube});
  qm::Archivos a = qm::archivos(game());
  qm::guardar_envio(a, pluma, g().ficha.IDR);
  const auto texto = t->save().read(qm::kEnvioFile);

  // No network: the screen closes on its first frame and asks nothing.
  game().device.network = false;
  qm::abrir_online_game(game());
  t->advance(2);
  EXPECT_EQ(pantalla(), nullptr);
  pulsar(k().right_button());
  game().device.network = true;
  EXPECT_TRUE(service.requests("check box").empty());

  // An answer that is not "OK": the error page, and the record stays for the next time.
  Reply ma;
  ma.status = "MA";
  service.reply_to("check box", ma);
  EXPECT_EQ(asentar(), OnlineGame::kError);
  EXPECT_EQ(service.requests("check box").size(), 1u);
  pulsar(k().right_button());
  service.reset_replies();

  // No account: the terms page, and nothing is asked.
  const double id = g().cuenta.id_code;
  g().cuenta.id_code = 0;
  auto& o = abrir();
  EXPECT_EQ(o.paso, OnlineGame::kTerminos);
  t->advance(2);
  EXPECT_EQ(service.requests("check box").size(), 1u);
  pulsar(k().panel_left_button());
  ASSERT_EQ(pantalla(), nullptr);
  g().cuenta.id_code = id;

  EXPECT_EQ(t->save().read(qm::kEnvioFile), texto);
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(guardadas(), 1);
}

TEST_F(EnvioInterrumpido, AnAccountMadeOnTheScreenSettlesARecordAtOnce) {
  partida(kCuenta, {nube});
  qm::Archivos a = qm::archivos(game());
  qm::guardar_envio(a, pluma, g().ficha.IDR);
  g().cuenta.id_code = 0;
  g().cuenta.sec_code.clear();
  service.set_next_account(kCuenta + 1);
  cuenta = kCuenta + 1;
  auto& o = abrir();
  ASSERT_EQ(o.paso, OnlineGame::kTerminos);
  aceptar_terminos();
  ASSERT_TRUE(esperar([&] { return o.paso != OnlineGame::kActivando && o.final == 1; }));
  EXPECT_EQ(o.paso, OnlineGame::kPrincipal);
  en_refugio_entera();
  EXPECT_FALSE(registro());
}

TEST_F(EnvioInterrumpido, ADamagedRecordIsKeptAsideAndTheScreenOpens) {
  partida(kCuenta, {nube, pluma});
  ASSERT_TRUE(t->save().write(qm::kEnvioFile, "not a record at all"));
  auto& o = abrir();
  EXPECT_EQ(o.paso, OnlineGame::kPrincipal);
  t->advance(2);
  EXPECT_TRUE(service.requests("check box").empty());
  EXPECT_FALSE(registro());
  EXPECT_EQ(t->save().read(std::string(qm::kEnvioFile) + ".rejected"), "not a record at all");
  EXPECT_EQ(g().refugio.mascotas, 2);
  EXPECT_EQ(o.etiqueta_no_disponible(0), nullptr);
}

}  // namespace
