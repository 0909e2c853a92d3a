// The code screens over the refuge: a code typed on the pad or pasted through the text-entry dialog, the waiting
// page, the reward or the refusal, and the way back to the refuge as the hub left it.
#include "shell/bar_fixture.hpp"

#include <cstdlib>

#include "data/glimmet_code_table.hpp"
#include "data/hvn_code_table.hpp"
#include "hub/code_screens.hpp"
#include "hub/profile_panel.hpp"
#include "shell/creature_figures.hpp"
#include "shell/item_table.hpp"
#include "shell/sound.hpp"
#include "support/scene.hpp"

namespace {

using qm::EntradaCodigo;

// Drives the code entry screen by taps, then reads the screen object and the shared globals. Two
// creatures sit in a refuge with room for four, so a granted one lands in slot 2. abrir() must
// come first, because pantalla(), k() and teclear() dereference the open screen. teclear() then
// works the pad, and aceptar_y_esperar() presses accept and sits out the check up to the result or
// error page. Once the screen may be gone, abierta() is the lookup to use, as it can return null.
struct Codigo : test::BarTest {
  void SetUp() override {
    BarTest::SetUp();
    g().config.qlang = 1;
    put(0, test::criatura(0, 1, "ALBA"));
    put(1, test::criatura(1, 1, "BRUNO"));
    p().vista = 1;
    g().refugio.maxMascotas = 4;
    enter();
    qm::ob_start(g().objetos, 1, 0);
  }
  /// As the hub hands over: its button highlighted, the creature view stored, the gate closed.
  EntradaCodigo& abrir(bool hvn = false) {
    p().sel = t->find<qm::Bot_Game>()->id();
    // Stored before the view is hidden on the next line; the other way round avista would hold -1
    // and the tests could not find creature 1 on view again after closing.
    p().avista = p().vista;
    p().vista = -1;
    p().ok = 0;
    if (hvn) t->engine().create<qm::Gifts>(0, 0);
    else qm::abrir_glimmet_code(game());
    EXPECT_EQ(p().importante, 1);
    // The gate closed above opens only once the new screen has run a frame, so taps sent earlier
    // would come too soon.
    t->advance(1);
    EXPECT_EQ(p().ok, 1);
    return pantalla();
  }
  qm::Game& game() { return t->game(); }
  EntradaCodigo& pantalla() { return *t->find<EntradaCodigo>(); }
  EntradaCodigo* abierta() { return t->find<EntradaCodigo>(); }
  qm::Controles k() { return qm::Controles(pantalla().hv, pantalla().hv2); }
  void pulsar(const qm::Area& a, int frames = 1) { test::pulsar(*t, a, frames); }
  /// Types the letters on the pad, turning its pages.
  void teclear(const std::string& texto) {
    for (char letra : texto) {
      // Letters count from 0, four to a page: H is 7, so page 7 / 4 = 1 and cell 7 % 4 = 3. Only A
      // to Z may be passed. A lower-case 'a' gives 32 and page 8, which the pad never reaches
      // since it stops at 6, and the loop would not end.
      const int n = letra - 'A';
      while (pantalla().pagina < n / 4) pulsar(k().next_arrow());
      while (pantalla().pagina > n / 4) pulsar(k().previous_arrow());
      pulsar(k().cell(n % 4));
    }
  }
  // Needs all eight slots filled: with fewer letters the same button opens the paste dialog. A
  // failed ASSERT leaves only this helper, so the callers check paso again themselves.
  void aceptar_y_esperar() {
    pulsar(k().panel_right_button());
    ASSERT_EQ(pantalla().paso, EntradaCodigo::kComprobando);
    foto("code_checking");
    t->advance(EntradaCodigo::kEspera);
  }
  // Writes a picture only when QM_SHOTS names a folder; no check depends on it.
  void foto(const std::string& name) {
    if (const char* dir = std::getenv("QM_SHOTS")) t->screenshot(std::string(dir) + "/" + name + ".png");
  }
  // fila counts from 1 while the saved flags count from 0, so glimmet(5) goes with
  // glimmet_code[4].
  std::string glimmet(int fila) { return qm::data::glimmet_code_table()[static_cast<std::size_t>(fila - 1)].codigo; }
};

TEST_F(Codigo, ACodeTypedOnThePadGrantsTheCreatureAndShowsItsPortrait) {
  abrir();
  foto("code_entry_empty");
  EXPECT_EQ(g().codigos.glimmet_code[0], 0);
  teclear(glimmet(1));
  EXPECT_EQ(pantalla().codigo(), glimmet(1));
  EXPECT_EQ(pantalla().len, 8);
  foto("code_entry_full");
  clear_sounds();
  aceptar_y_esperar();
  EXPECT_TRUE(heard(qm::sfx::kOpen));
  EXPECT_EQ(g().codigo_publico.batalla_public, glimmet(1));
  ASSERT_EQ(pantalla().paso, EntradaCodigo::kResultado);
  EXPECT_EQ(p().ok, 1);
  // Already in the refuge, and the carousel rebuilt.
  EXPECT_EQ(g().refugio.mascotas, 3);
  EXPECT_NE(ctrl().figura(2), nullptr);
  auto* retrato = t->find<qm::MascotaP>();
  ASSERT_NE(retrato, nullptr);
  // The two creatures of SetUp hold slots 0 and 1, so the portrait must point at slot 2.
  EXPECT_EQ(retrato->id_mascota, 2);
  t->advance(1);
  foto("code_result_creature");
  pulsar(k().right_button());
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  // Closing takes two frames: the tap removes the portrait and shuts the gate, the next frame
  // removes the screen and opens the gate again.
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(abierta(), nullptr);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
}

TEST_F(Codigo, PastingFillsTheSlotsWithCapitalsButNeverAccepts) {
  abrir();
  teclear("AB");
  pulsar(k().panel_right_button());
  ASSERT_TRUE(game().dialog.is_open());
  EXPECT_EQ(game().dialog.prompt(), "Paste your code:");
  // The dialog starts blank even though two letters are already in the slots.
  EXPECT_EQ(game().dialog.text(), "");
  foto("code_paste_dialog");
  // Seven or nine characters, or a cancelled dialog, change nothing.
  for (const char* malo : {"abcdefg", "abcdefghi"}) {
    t->answer_dialog(malo);
    t->advance(1);
    EXPECT_EQ(pantalla().codigo(), "AB______") << malo;
    // Each answer closes the dialog, so it is opened again for the next one; the last reopening
    // serves the cancelled answer below.
    pulsar(k().panel_right_button());
  }
  // Eight letters would be accepted, so only the cancel can be what keeps the slots as they were.
  t->answer_dialog("abcdefgh", false);
  t->advance(1);
  EXPECT_EQ(pantalla().codigo(), "AB______");
  pulsar(k().panel_right_button());
  std::string minusculas = glimmet(5);
  for (char& ch : minusculas) ch = static_cast<char>(ch - 'A' + 'a');
  t->answer_dialog(minusculas);
  t->advance(1);
  EXPECT_EQ(pantalla().codigo(), glimmet(5));
  EXPECT_EQ(pantalla().len, 8);
  // The slots are full, yet the page is still the entry and the flag still 0: redeeming takes a
  // press of accept.
  EXPECT_EQ(pantalla().paso, EntradaCodigo::kEntrada);
  EXPECT_EQ(g().codigos.glimmet_code[4], 0);
  aceptar_y_esperar();
  EXPECT_EQ(pantalla().paso, EntradaCodigo::kResultado);
  EXPECT_EQ(pantalla().resultado.showing, 1);
  foto("code_result_item");
}

TEST_F(Codigo, PastedSignsAreOfferedAsTheyAreAndRefused) {
  abrir();
  pulsar(k().panel_right_button());
  // Eight characters pass the length test although three kinds of them are not on the pad; the
  // refusal comes from the check.
  t->answer_dialog("12-45-78");
  t->advance(1);
  EXPECT_EQ(pantalla().codigo(), "12-45-78");
  aceptar_y_esperar();
  ASSERT_EQ(pantalla().paso, EntradaCodigo::kError);
  EXPECT_EQ(pantalla().resultado.errori, "Wrong code.");
  foto("code_error");
  pulsar(k().right_button(), 2);
  EXPECT_EQ(abierta(), nullptr);
  EXPECT_EQ(p().importante, 0);
}

TEST_F(Codigo, AnAnswerAfterAcceptingHasNoEffect) {
  abrir();
  teclear(glimmet(2));
  pulsar(k().panel_right_button());
  ASSERT_EQ(pantalla().paso, EntradaCodigo::kComprobando);
  // A request of this screen still open when the code was accepted.
  pantalla().stpl = game().dialog.open("x", "");
  t->advance(1);
  // Another real code from the table, so an answer wrongly taken in would show in the slots.
  t->answer_dialog(glimmet(3));
  t->advance(1);
  EXPECT_EQ(pantalla().codigo(), glimmet(2));
}

TEST_F(Codigo, RemoveTakesOneLetterAtATimeAndReturnClosesWithoutACheck) {
  abrir();
  teclear("ABC");
  clear_sounds();
  pulsar(k().panel_left_button());
  EXPECT_EQ(pantalla().codigo(), "AB______");
  EXPECT_TRUE(heard(qm::sfx::kClose));
  pulsar(k().panel_left_button());
  pulsar(k().panel_left_button());
  EXPECT_EQ(pantalla().len, 0);
  // The cancel sound goes out even with the effects off.
  g().config.FX = 0;
  clear_sounds();
  // With no letters left the remove button acts as return, and the screen closes.
  pulsar(k().panel_left_button());
  EXPECT_TRUE(heard(qm::sfx::kClose));
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(abierta(), nullptr);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().importante, 0);
  EXPECT_FALSE(t->save().exists("user/gamedata") && g().codigos.glimmet_code[0] != 0);
}

TEST_F(Codigo, AFullEntryOnlyMovesTheHighlightAndTheLastPageHasTwoLetters) {
  abrir();
  teclear("ABCDEFGH");
  clear_sounds();
  // H left the pad on its second page.
  pulsar(k().cell(3));
  EXPECT_EQ(pantalla().sel, 7);
  EXPECT_EQ(pantalla().codigo(), "ABCDEFGH");
  EXPECT_TRUE(heard(qm::sfx::kSelect));
  // Five presses lead from page 1 to page 6 and the sixth has no page to turn to. The highlight
  // lands on the first entry there, 6 * 4 = 24.
  for (int i = 0; i < 6; ++i) pulsar(k().next_arrow());
  EXPECT_EQ(pantalla().pagina, 6);
  EXPECT_EQ(pantalla().sel, 24);
  pulsar(k().next_arrow());
  EXPECT_EQ(pantalla().pagina, 6);
  foto("code_entry_last_page");
  clear_sounds();
  // Page 6 holds only entries 24 and 25, Y and Z; cells 2 and 3 would be 26 and 27, so they
  // neither sound nor move the highlight.
  pulsar(k().cell(2));
  pulsar(k().cell(3));
  EXPECT_FALSE(anything_heard());
  EXPECT_EQ(pantalla().sel, 24);
  pulsar(k().previous_arrow());
  // Turning back lights the last entry of page 5: 5 * 4 + 3 = 23.
  EXPECT_EQ(pantalla().sel, 23);
}

TEST_F(Codigo, TheBarTheClockAndTheKeysDoNothingWhileItIsOpen) {
  abrir();
  tap_bar(perfil);
  tap_header();
  t->key(engine::Key::Back);
  t->key(engine::Key::Right);
  t->advance(1);
  ASSERT_NE(abierta(), nullptr);
  EXPECT_EQ(pantalla().pagina, 0);
  EXPECT_EQ(t->find<qm::Perfil>(), nullptr);
}

TEST_F(Codigo, TheMakersScreenServesItsOwnTable) {
  abrir(true);
  // A real code, but of the other table, so this screen must answer with the error page.
  teclear(glimmet(1));
  aceptar_y_esperar();
  EXPECT_EQ(pantalla().paso, EntradaCodigo::kError);
  // The second frame removes the first screen, so that the next abrir() finds only the new one.
  pulsar(k().right_button(), 2);
  abrir(true);
  teclear(qm::data::hvn_code_table()[1].codigo);
  aceptar_y_esperar();
  ASSERT_EQ(pantalla().paso, EntradaCodigo::kResultado);
  EXPECT_EQ(g().codigos.ihvn_code[1], 1);
  EXPECT_EQ(pantalla().resultado.cabib, "You got 1000000 coins!");
  foto("code_result_coins");
}

}  // namespace
