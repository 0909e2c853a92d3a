// Every hub, code-screen and profile button that pays, grants, takes, saves or leaves, pressed twice in one frame
// (a tap with a secondary press, and two fast taps): it acts once, and each file it writes is written once.
#include "hub/hub_fixture.hpp"

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "creature/care.hpp"
#include "data/glimmet_code_table.hpp"
#include "engine/engine.hpp"
#include "hub/code_screens.hpp"
#include "hub/hub_rules.hpp"
#include "hub/keepers.hpp"
#include "hub/profile_panel.hpp"
#include "online/online_game.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "shell/resizer.hpp"
#include "support/presses.hpp"

namespace {

using qm::Perfil;
using qm::hub::Game;
using test::DosPulsaciones;

// Presses each button twice within one frame and checks that it acts once. A case brings the
// screen to its button and returns the button's area, then checks the state left behind and names
// the files whose write counts must rise by one. ActsOnce takes those counts after the
// preparation, so saves made on the way there are left out. The suite runs each case with both
// kinds of double press.
constexpr const char* kCrias = "user/keepers";
constexpr const char* kHuevos = "user/incubator";
constexpr const char* kAjustes = "config/userconfig";

// The case functions are not members of the fixture, so what they use has to be public.
class Hub : public test::HubTest {
 public:
  int escrituras(const char* f) { return t->save().writes_of(f); }
  // Built anew on each call, so an area asked for after a change of screen uses the current hv()
  // and hv2().
  qm::Controles k() { return qm::Controles(hv(), hv2()); }
  // Two frames by default: the tap, then the one that reopens the gate for the next tap.
  void tap(const qm::Area& a, int frames = 2) {
    const test::Punto c = test::centro(a);
    tap_at(c.x, c.y, frames);
  }

  Game& keepers() {
    Game& h = open_hub();
    choose_entry(qm::hub::kEntCuidadores, 1);
    t->advance(3);
    EXPECT_EQ(h.paso, Game::kCuidadores);
    return h;
  }
  void board(const std::string& nombre, double minutos) {
    qm::ListaCrias l;
    // The start time is set back by minutos, so 1440 gives a creature boarded for a full day. The
    // slot and the count are filled together, and the file must be written before keepers() opens
    // the page.
    l.cria[0] = qm::hub::custodiar(test::criatura(3, 1, nombre), qm::ahora_minutos(t->clock()) - minutos);
    l.crias = 1;
    qm::Archivos a = qm::archivos(t->game());
    qm::guardar_crias(a, l, g().ficha.IDR);
  }
  // Counts from the file and not from the open hub, so it shows what was really saved. It loads
  // with the same IDR that board() saves with.
  int boarded() {
    qm::ListaCrias l;
    qm::Album al;
    qm::Archivos a = qm::archivos(t->game());
    qm::cargar_crias(a, l, al, g().ficha.IDR);
    return l.crias;
  }
  Perfil& perfil() { return *t->find<Perfil>(); }
  // The right panel button accepts the selected entry, so the cell is tapped first.
  void abrir_perfil(int entrada) {
    enter();
    tap_bar(perfil_button, 2);
    tap(k().cell(entrada));
    tap(k().panel_right_button());
  }
  // The perfil() method hides the bar's button of the same name, so the button is given another
  // name here.
  static constexpr BarTest::Boton perfil_button = BarTest::perfil;
};

/// One button: the screen brought to its page, the button, and what acting once leaves.
struct Caso {
  // Used in the test's name, so it must be unique and hold only letters, digits and underscores.
  const char* nombre;
  // Leaves the returned button unpressed: the double press belongs to ActsOnce.
  std::function<qm::Area(Hub&)> preparar;
  std::function<void(Hub&)> comprobar;
  /// Each file the button writes, written once.
  std::vector<const char*> archivos;
};

const std::vector<Caso>& casos() {
  // A local static is built on the first call, so the table is ready when the suite asks for its
  // size and names.
  static const std::vector<Caso> b = {
      {"Launch",
       [](Hub& f) {
         f.open_hub();
         f.choose_entry(qm::hub::kEntAventura);
         f.tap_accept();
         EXPECT_EQ(f.hub()->paso, Game::kLanzaMazmorra);
         return f.k().right_button();
       },
       [](Hub& f) { EXPECT_TRUE(f.t->engine().room_is("Dungeon")); },
       {qm::kDatosFile}},
      {"KeepersHire",
       [](Hub& f) {
         f.keepers();
         f.tap_accept();
         f.tap_right();
         EXPECT_EQ(f.hub()->paso, Game::kConfirmaCuidadores);
         return f.k().right_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.hub()->paso, Game::kCustodiado);
         // One of the three creatures is handed over, 3 - 1 = 2; a second hire would leave 1.
         EXPECT_EQ(f.g().refugio.mascotas, 2);
         EXPECT_EQ(f.boarded(), 1);
       },
       {qm::kDatosFile, kCrias}},
      {"KeepersPickUp",
       [](Hub& f) {
         f.board("DORA", 1440);
         // Enough for more than one fee, so a second charge would show: 90200 after one, 80400
         // after two.
         f.g().ficha.monedero = 100000;
         f.keepers();
         f.tap_cell(1);
         EXPECT_EQ(f.hub()->coste[0], 9800);
         return f.k().panel_right_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.hub()->paso, Game::kRecogido);
         EXPECT_EQ(f.g().ficha.monedero, 100000 - 9800);
         EXPECT_EQ(f.g().refugio.mascotas, 4);
         EXPECT_EQ(f.boarded(), 0);
       },
       {qm::kDatosFile, kCrias}},
      {"IncubatorMove",
       [](Hub& f) {
         auto& hv = f.g().huevera;
         // With two eggs a second move would still find one to take. A single move leaves 1 here
         // and makes 3 + 1 = 4 in the refuge.
         for (int i = 0; i < 2; ++i) {
           qm::FichaHuevo& h = hv.huevos[static_cast<std::size_t>(i)];
           h = {};
           h.mtipo = i;
           h.mhambre = 60;
           h.msalud = 100;
           h.mmaxHP = h.mHP = 30;
           h.mfrot = 20;
           h.maz_el = "AGU";
         }
         // The slots were filled directly, so the count has to be set by hand before the page
         // opens.
         hv.huevera_n = 2;
         f.open_hub();
         f.choose_entry(qm::hub::kEntIncubadora);
         EXPECT_EQ(f.hub()->paso, Game::kIncubadora);
         return f.k().panel_right_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.g().huevera.huevera_n, 1);
         EXPECT_EQ(f.g().refugio.mascotas, 4);
       },
       {qm::kDatosFile, kHuevos}},
      {"GiveToTheRescueCentre",
       [](Hub& f) {
         f.open_hub();
         f.choose_entry(qm::hub::kEntDarUSM);
         f.tap_right();
         EXPECT_EQ(f.hub()->paso, Game::kDarDefinitivo);
         return f.k().right_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.hub()->paso, Game::kDarDespedida);
         EXPECT_EQ(f.g().refugio.mascotas, 2);
         EXPECT_EQ(f.g().refugio.slot[0].mas_nombre, "ALBA");
         // The middle creature left and the last one moved down into its slot.
         EXPECT_EQ(f.g().refugio.slot[1].mas_nombre, "CIRO");
         // One frame more, so that a press left over from the question would have its chance to
         // close the farewell.
         f.t->advance(1);
         EXPECT_NE(f.hub(), nullptr) << "the farewell waits for a tap of its own";
       },
       {qm::kDatosFile}},
      {"TransferNoticeHandsOver",
       [](Hub& f) {
         f.open_hub();
         f.choose_entry(qm::hub::kEntTransfer, 32);
         EXPECT_EQ(f.hub()->paso, Game::kAvisoTransfer);
         return f.k().right_button();
       },
       [](Hub& f) {
         // The hub hands over some frames after the press. This case writes no file, so the single
         // OnlineGame is what shows that the second press did nothing.
         f.t->advance(6);
         EXPECT_EQ(f.hub(), nullptr);
         EXPECT_EQ(f.t->engine().count<qm::OnlineGame>(), 1);
       },
       {}},
      {"CodeAccept",
       [](Hub& f) {
         f.enter();
         qm::ob_start(f.g().objetos, 1, 0);
         // The code screen is opened directly, so the shell is set by hand: vista is kept in
         // avista, then put at -1, and the gate is closed.
         f.p().avista = f.p().vista;
         f.p().vista = -1;
         f.p().ok = 0;
         qm::abrir_glimmet_code(f.t->game());
         f.t->advance(1);
         auto& c = *f.t->find<qm::EntradaCodigo>();
         c.poner(qm::data::glimmet_code_table()[0].codigo);
         return f.k().panel_right_button();
       },
       [](Hub& f) {
         auto& c = *f.t->find<qm::EntradaCodigo>();
         EXPECT_EQ(c.paso, qm::EntradaCodigo::kComprobando);
         EXPECT_EQ(c.resultado.error, 0) << "a second check would find the code taken";
         EXPECT_EQ(f.g().codigos.glimmet_code[0], 1);
         EXPECT_EQ(f.g().refugio.mascotas, 4);
       },
       {qm::kDatosFile}},
      {"SettingAnswer",
       [](Hub& f) {
         f.abrir_perfil(Perfil::kOpcionAjustes);
         f.tap(f.k().cell(Perfil::kFX));
         f.tap(f.k().panel_right_button());
         // A question page is numbered kPregunta plus its setting.
         EXPECT_EQ(f.perfil().paso, Perfil::kPregunta + Perfil::kFX);
         return f.k().left_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.perfil().paso, Perfil::kAjustes);
         EXPECT_EQ(f.g().config.FX, 0);
       },
       {kAjustes}},
      {"LanguageAnswer",
       [](Hub& f) {
         f.abrir_perfil(Perfil::kOpcionAjustes);
         f.tap(f.k().cell(Perfil::kIdioma));
         f.tap(f.k().panel_right_button());
         EXPECT_EQ(f.perfil().paso, Perfil::kPregunta + Perfil::kIdioma);
         return f.k().left_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.g().config.qlang, 0);
         // A language answer closes the whole panel, and only after the carousel has been rebuilt,
         // hence two frames.
         f.t->advance(2);
         EXPECT_EQ(f.t->find<Perfil>(), nullptr);
       },
       {kAjustes}},
      {"Freeze",
       [](Hub& f) {
         f.abrir_perfil(Perfil::kOpcionCongelar);
         EXPECT_EQ(f.perfil().paso, Perfil::kCongelar);
         return f.k().right_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.perfil().paso, Perfil::kDespedida);
         EXPECT_EQ(f.p().bloqueo_t, 1);
         auto* r = f.t->find<qm::Resizer>();
         // Ends the check here if there is no Resizer, before the pointer is used.
         ASSERT_NE(r, nullptr);
         EXPECT_EQ(r->timer(qm::Resizer::kTimerCubrir), -1) << "the farewell's quit waits for a tap of its own";
       },
       {qm::kDatosFile}},
      {"HelpOpen",
       [](Hub& f) {
         f.abrir_perfil(Perfil::kOpcionDatos);
         f.tap(f.k().cell(Perfil::kTarjetaAyuda));
         EXPECT_EQ(f.perfil().sel5, Perfil::kTarjetaAyuda);
         return f.k().panel_right_button();
       },
       [](Hub& f) {
         EXPECT_EQ(f.perfil().paso, Perfil::kDatos);
         EXPECT_EQ(f.t->game().browser.opened().size(), 1u);
       },
       {qm::kDatosFile}},
  };
  return b;
}

// The first parameter is an index into casos(), the second the kind of double press.
class HubDosVeces : public Hub, public ::testing::WithParamInterface<std::tuple<std::size_t, DosPulsaciones>> {};

TEST_P(HubDosVeces, ActsOnce) {
  const Caso& b = casos()[std::get<0>(GetParam())];
  Hub& f = *this;
  const qm::Area a = b.preparar(f);
  // If the preparation went wrong, the button may not be on screen and the counts would mean
  // nothing.
  if (HasFailure()) return;
  std::map<std::string, int> antes;
  // Only the difference is compared, since the preparation may already have written the same file.
  for (const char* n : b.archivos) antes[n] = f.escrituras(n);
  test::dos_en_un_cuadro(*f.t, a, std::get<1>(GetParam()));
  for (const char* n : b.archivos) EXPECT_EQ(f.escrituras(n) - antes[n], 1) << n << " is written once";
  b.comprobar(f);
}

// The range's end is exclusive, so the indexes stop at size() - 1 and a case added to the table is
// picked up by itself.
INSTANTIATE_TEST_SUITE_P(
    Botones, HubDosVeces,
    ::testing::Combine(::testing::Range<std::size_t>(0, casos().size()),
                       ::testing::Values(DosPulsaciones::ToqueYSecundario, DosPulsaciones::DosToques)),
    [](const auto& info) {
      std::ostringstream os;
      os << casos()[std::get<0>(info.param)].nombre << "_" << std::get<1>(info.param);
      return os.str();
    });

}  // namespace
