// Every button of the online screen, the inbox, the error boxes, the game import and the account form that posts
// an order, takes, opens or leaves, pressed twice in one frame (a tap with a secondary press, and two fast taps):
// it acts once, and each order reaches the service once.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "online/account_form.hpp"
#include "online/data_transfer.hpp"
#include "online/error_boxes.hpp"
#include "online/inbox_panel.hpp"
#include "online/online_game.hpp"
#include "online_fixture.hpp"
#include "save/base64.hpp"
#include "save/message_store.hpp"
#include "shell/creature_figures.hpp"
#include "shell/first_run.hpp"
#include "save/secure_hash.hpp"
#include "shell/item_table.hpp"
#include "shell/signals.hpp"
#include "shell/startup_fixture.hpp"
#include "support/presses.hpp"

namespace {

using nlohmann::json;
using qm::OnlineGame;
using qm::SocialMenu;
using test::DosPulsaciones;

// ---- The screens over the refuge

class Online : public test::OnlineGameScene {
 public:
  /// The online screen with an account and two creatures, waiting on the send confirmation.
  void hasta_confirmar_envio() {
    // The account has to exist before the screen opens, because without one the terms page comes
    // first. The second creature stays behind after a send, so that a send repeated by mistake
    // would have something to take.
    con_cuenta();
    refugio({test::criatura_de_rosa(5, 2, "PLUMA"), test::criatura_de_rosa(7, 1, "NUBE", 2)});
    auto& o = abrir();
    enviar();
    ASSERT_TRUE(esperar([&] { return o.final == 1; }));
    ASSERT_EQ(o.paso, OnlineGame::kConfirmarEnvio);
    // Two more frames let the confirmation page settle before a case presses on it.
    t->advance(2);
  }
  /// Waits for the screen's order to be settled, then for the service to be idle.
  void asentar() {
    // A screen that has closed counts as settled. The wait for the idle service comes second, so
    // that a repeated order still under way is in the count when a case looks at it.
    ASSERT_TRUE(esperar([&] { return !pantalla() || pantalla()->final == 1; }));
    ASSERT_TRUE(esperar([&] { return service.busy() == 0; }));
  }
  // Counts the orders of that name received by the test service, whatever it answered.
  std::size_t ordenes(const std::string& o) { return service.requests(o).size(); }
  SocialMenu* buzon() { return t->find<SocialMenu>(); }
};

// One button to be pressed twice. preparar brings the game to the moment before the press and
// returns the button's area without pressing it; comprobar runs after the double press and checks
// for the effect of a single one.
struct Caso {
  const char* nombre;
  std::function<qm::Area(Online&)> preparar;
  std::function<void(Online&)> comprobar;
};

// The tests refer to a row by its index, and its nombre becomes part of the test's name, so the
// names have to differ and be letters, digits or underscores. The table is built at the first
// call, which lets the test registration below ask for its size.
const std::vector<Caso>& casos() {
  static const std::vector<Caso> c = {
      {"TermsAccept",
       [](Online& f) {
         // No account is set up here, so the screen opens on the terms page.
         f.refugio({test::criatura_de_rosa(5, 2, "PLUMA")});
         f.abrir();
         f.elegir(Online::kAceptar);
         return f.k().panel_right_button();
       },
       [](Online& f) {
         f.asentar();
         EXPECT_EQ(f.ordenes("new rescuer"), 1u);
         EXPECT_EQ(f.pantalla()->paso, OnlineGame::kPrincipal);
       }},
      {"TermsRead",
       [](Online& f) {
         f.refugio({test::criatura_de_rosa(5, 2, "PLUMA")});
         f.abrir();
         // Read is already selected when the terms page opens, so no entry is chosen first.
         return f.k().panel_right_button();
       },
       [](Online& f) {
         EXPECT_EQ(f.game().browser.opened().size(), 1u);
         EXPECT_EQ(f.pantalla()->paso, OnlineGame::kTerminos);
       }},
      {"SendAsksTheBox",
       [](Online& f) {
         f.con_cuenta();
         f.refugio({test::criatura_de_rosa(5, 2, "PLUMA"), test::criatura_de_rosa(7, 1, "NUBE", 2)});
         f.abrir();
         f.elegir(Online::kEnviar);
         return f.k().panel_right_button();
       },
       [](Online& f) {
         f.asentar();
         EXPECT_EQ(f.ordenes("check box"), 1u);
         // The page must stop at the confirmation: a second press carried over to it would send
         // the creature unasked.
         EXPECT_EQ(f.pantalla()->paso, OnlineGame::kConfirmarEnvio);
       }},
      {"SendConfirm",
       [](Online& f) {
         f.hasta_confirmar_envio();
         return f.k().right_button();
       },
       [](Online& f) {
         // Checked before waiting for the service: the creature leaves the refuge at the press
         // itself, and NUBE moves up from slot 1 to slot 0. A second send would take NUBE as well,
         // which the count after the wait would show.
         EXPECT_EQ(f.g().refugio.mascotas, 1);
         EXPECT_EQ(f.g().refugio.slot[0].mas_nombre, "NUBE");
         f.asentar();
         EXPECT_EQ(f.ordenes("send morvel"), 1u);
         EXPECT_EQ(f.g().refugio.mascotas, 1);
       }},
      {"SendConfirmThatCannotSave",
       [](Online& f) {
         f.hasta_confirmar_envio();
         // No write succeeds from here on, so the refuge without the creature cannot be saved.
         f.t->save().kill_after_writes(0);
         return f.k().right_button();
       },
       [](Online& f) {
         f.t->advance(1);
         ASSERT_NE(f.pantalla(), nullptr) << "the error page waits for a tap of its own";
         EXPECT_EQ(f.pantalla()->paso, OnlineGame::kError);
         EXPECT_EQ(f.p().ok, 1);
         // When the save fails the creature stays and no order goes out. Otherwise the service
         // would hold a creature that the saved game still has.
         EXPECT_EQ(f.g().refugio.mascotas, 2);
         EXPECT_EQ(f.ordenes("send morvel"), 0u);
       }},
      {"ChangeConfirm",
       [](Online& f) {
         f.con_cuenta();
         f.refugio({test::criatura_de_rosa(7, 1, "NUBE")});
         auto& o = f.abrir();
         f.cambiar();
         EXPECT_EQ(o.paso, OnlineGame::kConfirmarCambio);
         return f.k().right_button();
       },
       [](Online& f) {
         f.asentar();
         EXPECT_EQ(f.ordenes("magical change"), 1u);
         // The change plays out over some time after the reply, so 300 frames are run before the
         // page is checked. One creature goes and one comes, so the count stays at 1.
         f.t->advance(5 * 60);
         EXPECT_EQ(f.pantalla()->paso, OnlineGame::kRecibido);
         EXPECT_EQ(f.g().refugio.mascotas, 1);
       }},
      {"ReceiveByCode",
       [](Online& f) {
         f.con_cuenta();
         f.refugio({test::criatura_de_rosa(7, 1, "NUBE")});
         // The creature has to be in the box before the code is sent, since the service looks the
         // code up there.
         f.service.put_in_box(555, "0a1b2c3d", test::TestService::sample_creature());
         auto& o = f.abrir();
         f.recibir();
         EXPECT_EQ(o.paso, OnlineGame::kCodigo);
         o.pad.poner("GAHBICJD");
         return f.k().panel_right_button();
       },
       [](Online& f) {
         f.asentar();
         EXPECT_EQ(f.ordenes("check code"), 1u);
         EXPECT_EQ(f.g().refugio.mascotas, 2);
         // The commit is a second order that follows the check. The service can be idle for a
         // moment between the two, so waiting for idleness alone could end too early; the commit
         // must also have been seen.
         ASSERT_TRUE(f.esperar([&] { return f.service.busy() == 0 && f.ordenes("commit code") > 0; }));
         EXPECT_EQ(f.ordenes("commit code"), 1u);
       }},
      {"ExportKey",
       [](Online& f) {
         f.con_cuenta();
         f.refugio({test::criatura_de_rosa(7, 1, "NUBE")});
         auto& o = f.abrir();
         f.transferir();
         // The transfer first shows a confirmation, and its right button leads to the key page.
         f.pulsar(f.k().right_button());
         EXPECT_EQ(o.paso, OnlineGame::kClave);
         o.pad.poner("CLAVEXYZ");
         return f.k().panel_right_button();
       },
       [](Online& f) {
         f.asentar();
         EXPECT_EQ(f.ordenes("export data"), 1u);
       }},
      {"ErrorPageOk",
       [](Online& f) {
         f.con_cuenta();
         f.refugio({test::criatura_de_rosa(7, 1, "NUBE")});
         test::TestService::Reply up;
         up.status = "UP";
         // The reply is set before the order goes out, so that the change is refused and the error
         // page comes up.
         f.service.reply_to("magical change", up);
         auto& o = f.abrir();
         f.cambiar();
         f.pulsar(f.k().right_button(), 1);
         f.asentar();
         EXPECT_EQ(o.paso, OnlineGame::kError);
         // The error page gets a frame of its own before it is pressed, as it appeared while the
         // order was being settled.
         f.t->advance(1);
         return f.k().right_button();
       },
       [](Online& f) {
         f.t->advance(1);
         // One tap closes the whole screen, and the room is given back: ok is 1 and importante is
         // 0.
         EXPECT_EQ(f.pantalla(), nullptr);
         EXPECT_EQ(f.p().ok, 1);
         EXPECT_EQ(f.p().importante, 0);
       }},
      {"InboxTake",
       [](Online& f) {
         qm::ob_start(f.g().objetos, 1, 0);
         // With one creature and a capacity of 3 there is room for two eggs, so a take that ran
         // twice would show as three creatures and not be hidden by a full refuge.
         f.refugio({test::criatura_de_rosa(7, 1, "NUBE")}, 3);
         f.p().vista = 0;
         f.p().avista = -1;
         qm::FichaMensaje m;
         m.type = 1;
         m.es = m.en = "Spring";
         m.body_es = m.body_en = "A present for you.";
         m.attached = qm::base64_encode(json{{"type", 0}, {"element", 5}, {"level", 3}, {"stage", 2}}.dump());
         auto a = qm::archivos(f.game());
         qm::ContextoBuzon cb{a, f.g().buzon, f.g().ficha.IDR, f.game().clock(), qm::avisos_buzon(f.game())};
         qm::qx_message_add(cb, m);
         f.t->engine().create<SocialMenu>(0, 0);
         f.t->advance(1);
         // The presses choose the inbox, open the list and open the message. The take button then
         // stands where the last one was pressed.
         f.pulsar(f.k().cell(1));
         f.pulsar(f.k().panel_right_button());
         f.pulsar(f.k().panel_right_button());
         EXPECT_EQ(f.buzon()->paso, SocialMenu::kLectura);
         return f.k().panel_right_button();
       },
       [](Online& f) {
         EXPECT_EQ(f.buzon()->paso, SocialMenu::kCogido);
         EXPECT_EQ(f.g().refugio.mascotas, 2) << "one egg";
       }},
      {"ErrorBoxOk",
       [](Online& f) {
         f.refugio({test::criatura_de_rosa(7, 1, "NUBE")});
         // Sets the room as it is while something important is on screen, which the box has to
         // undo when it closes.
         f.p().ok = 0;
         f.p().importante = 1;
         f.t->engine().create<qm::ErrorNo>(0, 0);
         f.t->advance(1);
         return f.k().right_button();
       },
       [](Online& f) {
         // The room is still closed to presses right after the double press and opens one frame
         // later. If ok returned at once, the second press could reach whatever lies under the
         // box.
         EXPECT_EQ(f.p().ok, 0);
         f.t->advance(1);
         EXPECT_FALSE(f.t->engine().exists<qm::ErrorNo>());
         EXPECT_EQ(f.p().ok, 1);
         EXPECT_EQ(f.p().importante, 0);
       }},
  };
  return c;
}

// The parameter pairs a row of the table with a way of pressing twice.
class OnlineDosVeces : public Online,
                       public ::testing::WithParamInterface<std::tuple<std::size_t, DosPulsaciones>> {};

TEST_P(OnlineDosVeces, ActsOnce) {
  const Caso& c = casos()[std::get<0>(GetParam())];
  const qm::Area a = c.preparar(*this);
  // An ASSERT that fails in a helper leaves that helper only, so the test looks for failures
  // itself and stops before pressing in a scene that was not reached.
  if (HasFailure()) return;
  test::dos_en_un_cuadro(*t, a, std::get<1>(GetParam()));
  c.comprobar(*this);
}

// Serves both tables of this file: the row's name, an underscore and the kind of press, with the
// row's name first so that one button's tests can be filtered together.
template <class Casos>
std::string nombre(const Casos& casos, const std::tuple<std::size_t, DosPulsaciones>& param) {
  std::ostringstream os;
  os << casos[std::get<0>(param)].nombre << "_" << std::get<1>(param);
  return os.str();
}

// Each row is run with both kinds of double press. The range takes its end from the table's size,
// so an added row is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Botones, OnlineDosVeces,
                         ::testing::Combine(::testing::Range<std::size_t>(0, casos().size()),
                                            ::testing::Values(DosPulsaciones::ToqueYSecundario,
                                                              DosPulsaciones::DosToques)),
                         [](const auto& info) { return nombre(casos(), info.param); });

// ---- The first run's game import and account form

class PrimeraVez : public test::FirstRunScene {
 public:
  qm::Controles k() { return test::controles(*t); }
  qm::DataTransferCTRL* d() { return t->find<qm::DataTransferCTRL>(); }
  void pulsar(const qm::Area& a, int frames = 1) { test::pulsar(*t, a, frames); }
  /// The import's key page with a key typed.
  void hasta_clave() {
    // The export is registered under number 1234 with its key. The number is typed with leading
    // zeros to eight digits, and the key is left typed but not sent, for the case to press.
    service.add_export(1234, "CLAVEXYZ", json::object());
    test::boton_izquierdo(*t);
    ASSERT_NE(d(), nullptr);
    d()->pad.poner("00001234");
    pulsar(k().panel_right_button(), 3);
    ASSERT_EQ(d()->paso, qm::DataTransferCTRL::kClave);
    d()->pad.poner("CLAVEXYZ");
  }
  bool esperar(const std::function<bool()>& hecho) { return test::run_until(*t, hecho); }
  /// The account form's sign-up page standing, with its fields filled.
  void registro() {
    // The step is set directly, without going through the pages before it, and takes effect in the
    // next frame.
    c->paso = qm::Config_In::kCuenta;
    t->advance(1);
    test::boton_derecho(*t);
    for (const char* v : {"next1", "next2", "new_account", "signup"}) {
      // A page's fields are pressed once they are opaque and the loading overlay is gone. Each
      // button here replaces the page, so the wait is repeated before every press.
      ASSERT_TRUE(quieta());
      boton(v, 2);
    }
    ASSERT_TRUE(quieta());
    ASSERT_EQ(t->find<qm::MKU_Form>()->paso, qm::MKU_Form::kRegistro);
    // The first pair is written out in full because it fixes the type of the list, which the two
    // after it then follow.
    for (auto [campo, texto] : {std::pair{"Rescuer ID", "Rosa_99"}, {"e-mail", "rosa@mail.com"},
                                {"Password", "secret1"}}) {
      // Tapping a field opens the text dialog, and the answer reaches the field in the frame after
      // it is given.
      boton(campo, 2);
      ASSERT_TRUE(t->game().dialog.is_open()) << campo;
      t->answer_dialog(texto);
      t->advance(1);
    }
  }
  bool quieta() { return test::formulario_quieto(*t); }
  void boton(const std::string& texto, int frames) { test::tocar_campo(*t, texto, frames); }
  // A field is stored as a corner and a size, while an area is two corners. When no field has the
  // text, the failure is recorded and an empty area returned; the test then stops before pressing
  // it.
  qm::Area area(const std::string& texto) {
    auto* w = test::campo(*t, texto);
    EXPECT_NE(w, nullptr) << texto;
    if (!w) return {};
    return {w->x, w->y, w->x + w->ancho, w->y + w->alto};
  }
};

// The counterpart of Caso for the first run, which works on a different fixture and so needs its
// own function types.
struct CasoPrimeraVez {
  const char* nombre;
  std::function<qm::Area(PrimeraVez&)> preparar;
  std::function<void(PrimeraVez&)> comprobar;
};

const std::vector<CasoPrimeraVez>& casos_primera_vez() {
  static const std::vector<CasoPrimeraVez> c = {
      {"ImportKey",
       [](PrimeraVez& f) {
         f.hasta_clave();
         return f.k().panel_right_button();
       },
       [](PrimeraVez& f) {
         EXPECT_EQ(f.d()->paso, qm::DataTransferCTRL::kEsperando);
         // final alone could be set while a repeated order is still on its way, so the service has
         // to be idle as well.
         ASSERT_TRUE(f.esperar([&] { return f.d()->final == 1 && f.service.busy() == 0; }));
         EXPECT_EQ(f.service.requests("import data").size(), 1u);
       }},
      {"ImportErrorOk",
       [](PrimeraVez& f) {
         f.hasta_clave();
         test::TestService::Reply ma;
         ma.status = "MA";
         // Set before the key is sent, so that this one import is refused and ends on the error
         // page.
         f.service.reply_to("import data", ma);
         f.pulsar(f.k().panel_right_button());
         EXPECT_TRUE(f.esperar([&] { return f.d()->paso == qm::DataTransferCTRL::kError; }));
         return f.k().right_button();
       },
       [](PrimeraVez& f) {
         EXPECT_EQ(f.d(), nullptr);
         // Three further frames give a press that leaked through to the choice page time to show.
         f.t->advance(3);
         EXPECT_EQ(f.c->paso, qm::Config_In::kEleccion) << "the choice page takes no press of the same frame";
         EXPECT_EQ(f.t->globals().pantalla.ok, 1);
       }},
      {"AccountSignUp",
       [](PrimeraVez& f) {
         f.registro();
         return f.area("sign_step2");
       },
       [](PrimeraVez& f) {
         // An idle service alone would also be true before the order is posted, so at least one
         // has to have arrived. The five frames after it leave time for a second one to be sent.
         EXPECT_TRUE(f.esperar([&] { return f.service.busy() == 0 && !f.service.requests("create account").empty(); }));
         f.t->advance(5);
         EXPECT_EQ(f.service.requests("create account").size(), 1u);
       }},
  };
  return c;
}

class PrimeraVezDosVeces : public PrimeraVez,
                           public ::testing::WithParamInterface<std::tuple<std::size_t, DosPulsaciones>> {};

TEST_P(PrimeraVezDosVeces, ActsOnce) {
  const CasoPrimeraVez& c = casos_primera_vez()[std::get<0>(GetParam())];
  const qm::Area a = c.preparar(*this);
  // Covers both a failed step in the helpers and a button that area() could not find.
  if (HasFailure()) return;
  test::dos_en_un_cuadro(*t, a, std::get<1>(GetParam()));
  c.comprobar(*this);
}

INSTANTIATE_TEST_SUITE_P(Botones, PrimeraVezDosVeces,
                         ::testing::Combine(::testing::Range<std::size_t>(0, casos_primera_vez().size()),
                                            ::testing::Values(DosPulsaciones::ToqueYSecundario,
                                                              DosPulsaciones::DosToques)),
                         [](const auto& info) { return nombre(casos_primera_vez(), info.param); });

}  // namespace
