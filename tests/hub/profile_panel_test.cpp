// The profile panel: the rescuer card's grade and rank name, the figures of the cards, the rank achievements asked
// for on opening, the game-help card, the about page and the ways out.
#include "hub/profile_fixture.hpp"

#include <chrono>
#include <thread>

#include "data/profile_panel_texts.hpp"
#include "save/gamedata_file.hpp"
#include "shell/achievements.hpp"
#include "shell/sound.hpp"
#include "support/scene.hpp"

namespace {

// Opens the profile panel over prepared figures and reads back its page, selections, card texts,
// sounds and browser calls. Figures are set before abrir(), and the tests read the grade and texts
// once the panel is open. The page is held in paso, and sel2, sel5 and sel100 hold the selections
// of the main, cards and about pages. A button that changes page shuts the gate p().ok until the
// next frame, so paso(area) spends two frames where another tap follows, while pulsar() spends one
// and lets a test look at the moment in between.
struct Perfil : test::ProfileTest {};

TEST_F(Perfil, TheRescuerCardShowsTheGradeAndItsRankName) {
  struct Caso {
    const char* why;
    int formas, misiones;
    double rescates, muertes;
    int slots, qlang;
    int grado;
    const char* linea;
  };
  // Forms and missions are traded against each other around the limit: 198 forms with 17 missions
  // stay at grade 6, while 190 with 18 reach 7. In the second row deaths far outnumber rescues and
  // the grade still stops at 1.
  const Caso casos[] = {
      {"a new player", 0, 0, 0, 0, 3, 1, 1, "Rank: Apprentice (1)"},
      {"more deaths than rescues", 0, 0, 2, 40, 3, 0, 1, "Rango: Aprendiz (1)"},
      {"just below 0.92", 198, 17, 300, 0, 12, 1, 6, "Rank: Emerald (6)"},
      {"just above 0.92", 190, 18, 300, 0, 12, 0, 7, "Rango: Diamante (7)"},
      {"halfway", 100, 10, 300, 0, 6, 0, 4, "Rango: Zafiro (4)"},
      {"everything done, capped at 0.9999", 218, 20, 900, 0, 12, 1, 7, "Rank: Diamond (7)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.why);
    // Each row begins a new game, so the creature and the figures have to be put in again before
    // the panel opens.
    start();
    put(0, test::criatura(0, 1, "ALBA"));
    album_con(c.formas);
    g().progreso.misiones_c = c.misiones;
    g().ficha.rescates = c.rescates;
    g().ficha.muertes = c.muertes;
    g().refugio.maxMascotas = c.slots;
    g().config.qlang = c.qlang;
    auto& panel = abrir();
    EXPECT_EQ(panel.myrankg, c.grado);
    EXPECT_EQ(g().guardado.totalFormas, c.formas);
    const std::string texto = panel.tarjetas[0].texto;
    // A card's lines are joined with #, so the text up to the first one is the rank line.
    EXPECT_EQ(texto.substr(0, texto.find('#')), c.linea);
  }
  // The last row's panel is still open: with everything done the figure stops short of 1.
  EXPECT_DOUBLE_EQ(perfil_().rango, 0.9999);
}

TEST_F(Perfil, TheCardsHoldOneFigurePerLine) {
  g().ficha.monedero = 7;
  g().ficha.qzone = 1;
  g().ficha.rescates = 12;
  g().ficha.muertes = 3;
  album_con(9);
  // Extensions are the slots beyond the first three: 5 - 3 = 2.
  g().refugio.maxMascotas = 5;
  g().progreso.maxRecord = 42;
  g().jornada.record_hoy = 7;
  g().ficha.recordCombo = 15;
  enter();
  // The lifetime coins, not the purse.
  g().ficha.total_obtained_coins = 123456;
  // Kinds seen, not forms: two kinds whatever the album holds.
  g().ficha.visto.fill(0);
  g().ficha.visto[4] = 1;
  g().ficha.visto[69] = 1;
  auto& panel = abrir();
  EXPECT_EQ(panel.principal[0].texto, "All information about the Zezorav Rescuer TESTER.");
  EXPECT_EQ(panel.tarjetas[0].titulo, "Card of TESTER");
  EXPECT_EQ(panel.tarjetas[0].texto, "Rank: Apprentice (1)#Coins: 123456#Team: Sidereal Peak");
  EXPECT_EQ(panel.tarjetas[1].texto, "Rescues: 12#Deaths: 3#Found: 2#Extensions: 2");
  EXPECT_EQ(panel.tarjetas[2].texto, "Record: F42#Today record: F7#Bonus record: x15");
  EXPECT_EQ(panel.sobre[0].texto.substr(0, 14), "Version 2.99.7");
}

TEST_F(Perfil, SpanishTextsAndTheWindowsVersion) {
  // The system has to be chosen before start(), which sets the game up from opts; the version line
  // depends on it.
  opts.os = platform::Os::Windows;
  start();
  put(0, test::criatura(0, 1, "ALBA"));
  g().config.qlang = 0;
  g().progreso.maxRecord = 3;
  auto& panel = abrir();
  EXPECT_EQ(panel.principal[1].titulo, "Configuraci\u00f3n");
  // The letter before a record follows the language: P here, F in English.
  EXPECT_EQ(panel.tarjetas[2].texto, "Récord: P3#Récord hoy: P0#Récord combo: x0");
  // The 14 counts bytes: the accented letter takes two in UTF-8, so the word is 8, the space 1 and
  // the number 5.
  EXPECT_EQ(panel.sobre[0].texto.substr(0, 14), "Versi\u00f3n 5.0.0");
}

TEST_F(Perfil, OpeningAsksForTheRankAchievementsUpToTheGrade) {
  qm::hvn_social_achievements_init(game());
  // Signed in before the refuge is entered, so the requests made from then on can go out.
  game().social.sign_in();
  // Grade 4.
  album_con(100);
  g().progreso.misiones_c = 10;
  g().ficha.rescates = 300;
  g().refugio.maxMascotas = 6;
  auto got = [&](int n) { return g().logros.qx_achievements_got[static_cast<std::size_t>(n)]; };
  enter();
  // The refuge's entry pass may already have posted; the panel's own requests are what is looked at.
  g().logros.qx_achievements_got.fill(0);
  for (int vez = 0; vez < 4; ++vez) {
    // Moves past the one-a-second limit, so that each opening can post again.
    t->clock().advance_seconds(2);
    abrir();
    ASSERT_EQ(perfil_().myrankg, 4);
    // With the panel open, the bar's button closes it, so the next round opens a new one.
    tap_bar(perfil, 2);
  }
  // One post a second goes out: one more grade at each opening, lowest first, never above the grade.
  EXPECT_EQ(got(51), 1);
  EXPECT_EQ(got(52), 1);
  EXPECT_EQ(got(53), 1);
  EXPECT_EQ(got(54), 0);
  EXPECT_EQ(got(56), 0);
}

TEST_F(Perfil, AGradeOnePlayerAsksForNoRankAchievement) {
  qm::hvn_social_achievements_init(game());
  game().social.sign_in();
  enter();
  // Cleared after entering, so a post made by the entry pass is not taken for one of the panel's.
  g().logros.qx_achievements_got.fill(0);
  t->clock().advance_seconds(2);
  abrir();
  for (int n = 51; n <= 56; ++n) EXPECT_EQ(g().logros.qx_achievements_got[static_cast<std::size_t>(n)], 0);
}

TEST_F(Perfil, TheMainPageSelectsWithEffectSixAndExitsThroughTimerZero) {
  abrir();
  foto("profile_main");
  clear_sounds();
  pulsar(k().cell(qm::Perfil::kOpcionSobre));
  EXPECT_EQ(perfil_().sel2, qm::Perfil::kOpcionSobre);
  EXPECT_TRUE(heard(qm::sfx::kSelect));
  foto("profile_main_about");
  pulsar(k().panel_left_button());
  // Leaving takes two steps: in the frame of the tap the gate shuts and the panel is still there;
  // in the next it goes, the gate opens and vista is back.
  EXPECT_EQ(p().ok, 0);
  EXPECT_TRUE(heard(qm::sfx::kClose));
  ASSERT_NE(perfil_abierto(), nullptr);
  t->advance(1);
  EXPECT_EQ(perfil_abierto(), nullptr);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
}

TEST_F(Perfil, UserDataCardsAndTheHelpCardsOpenButton) {
  abrir();
  entrar(qm::Perfil::kOpcionDatos);
  ASSERT_EQ(perfil_().paso, qm::Perfil::kDatos);
  EXPECT_EQ(perfil_().sel5, 0);
  foto("profile_card_rescuer");
  pulsar(k().cell(1));
  foto("profile_card_zezorav");
  pulsar(k().cell(2));
  foto("profile_card_dungeon");
  // Open answers only on the help card.
  pulsar(k().panel_right_button());
  EXPECT_TRUE(game().browser.opened().empty());
  pulsar(k().cell(qm::Perfil::kTarjetaAyuda));
  foto("profile_card_help");
  // With reminders off none would be pending at the end.
  g().config.avisosEnabled = 1;
  const double antes = g().ficha.ultima_sesion;
  // The session time counts minutes, so 600 seconds add 10.
  t->clock().advance_seconds(600);
  clear_sounds();
  pulsar(k().panel_right_button());
  ASSERT_EQ(game().browser.opened().size(), 1u);
  EXPECT_EQ(game().browser.opened()[0], game().settings.get("help.url"));
  // The time is applied and saved, the reminder set again; the page stays, silent and open.
  EXPECT_EQ(g().ficha.ultima_sesion, antes + 10);
  auto datos = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
  ASSERT_TRUE(datos);
  EXPECT_EQ((*datos)["saving_time"], antes + 10);
  EXPECT_EQ(game().notifications.pending().size(), 1u);
  EXPECT_EQ(perfil_().paso, qm::Perfil::kDatos);
  EXPECT_EQ(p().ok, 0) << "held for the rest of the frame";
  t->advance(1);
  EXPECT_EQ(p().ok, 1);
  EXPECT_FALSE(anything_heard());
  paso(k().panel_left_button());
  EXPECT_EQ(perfil_().paso, qm::Perfil::kPrincipal);
  EXPECT_EQ(perfil_().sel2, qm::Perfil::kOpcionDatos);
}

TEST_F(Perfil, OpenSaysInOneLineWhenNoBrowserCouldOpenTheHelpPage) {
  // Dark ink in the band between the card's text and its buttons.
  auto tinta = [&] { return test::tinta_del_aviso(*t, perfil_().hv); };
  struct Caso {
    const char* opener;
    bool line;
  };
  abrir();
  entrar(qm::Perfil::kOpcionDatos);
  pulsar(k().cell(qm::Perfil::kTarjetaAyuda));
  // The first command ends well, the second cannot be started and the third ends with a failure;
  // both of the last two must bring up the line.
  for (const Caso& c : {Caso{"true", false}, Caso{"/nonexistent/opener", true}, Caso{"false", true}}) {
    game().browser.set_launch(true);
    game().browser.set_opener(c.opener);
    EXPECT_EQ(tinta(), 0) << c.opener;
    pulsar(k().panel_right_button());
    // The opener is a process of its own: the frames go on until it has ended.
    for (int i = 0; i < 10000 && game().browser.opening(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      t->advance(1);
    }
    // One more frame, so that the outcome of the ended process is on screen before the ink is
    // counted.
    t->advance(1);
    EXPECT_EQ(tinta() > 0, c.line) << c.opener;
    EXPECT_EQ(perfil_().paso, qm::Perfil::kDatos) << c.opener;
    foto(std::string("profile_card_help_no_browser_") + (c.line ? "line" : "none"));
    // Another card, and back: the line has gone with the card.
    pulsar(k().cell(2));
    pulsar(k().cell(qm::Perfil::kTarjetaAyuda));
    EXPECT_EQ(tinta(), 0) << c.opener;
  }
}

// Needs no running game, only a canvas with the font to measure the text.
TEST(PerfilTextos, TheNoBrowserLineFitsTheCardInBothLanguages) {
  platform::Art art("");
  engine::Canvas c(art, 288, 512);
  c.set_font(engine::Font::font1);
  const qm::Texto& t = qm::data::profile_panel_texts().sin_navegador;
  // With 3 added for the margin, a line may be at most 197 wide.
  for (const char* s : {t.es, t.en}) EXPECT_LE(c.string_width(s) + 3, 200) << s;
}

TEST_F(Perfil, TheAboutPageAndBackToTheSameEntry) {
  abrir();
  entrar(qm::Perfil::kOpcionSobre);
  ASSERT_EQ(perfil_().paso, qm::Perfil::kSobre);
  foto("profile_about_version");
  // Starts at 1 because entry 0 is already selected when the page opens.
  for (int i = 1; i < 4; ++i) {
    pulsar(k().cell(i));
    EXPECT_EQ(perfil_().sel100, i);
    foto("profile_about_" + std::to_string(i));
  }
  clear_sounds();
  paso(k().panel_left_button());
  EXPECT_EQ(perfil_().paso, qm::Perfil::kPrincipal);
  EXPECT_EQ(perfil_().sel2, qm::Perfil::kOpcionSobre);
  EXPECT_TRUE(heard(qm::sfx::kClose));
  // Entering again starts on the first entry.
  paso(k().panel_right_button());
  EXPECT_EQ(perfil_().sel100, 0);
}

TEST_F(Perfil, TheBackKeyClosesFromAnyPageButNotWhileANoticeIsUp) {
  abrir();
  entrar(qm::Perfil::kOpcionAjustes);
  paso(k().panel_right_button());
  // The list opens on its first setting, number 0, so its question page is kPregunta itself.
  ASSERT_EQ(perfil_().paso, qm::Perfil::kPregunta);
  // Raised by hand in place of a real notice: the key leaves the panel up, and once the flag is
  // down a new press closes it straight from the question page.
  p().importante = 1;
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_NE(perfil_abierto(), nullptr);
  p().importante = 0;
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(perfil_abierto(), nullptr);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
}

}  // namespace
