// The settings page: each setting changed on its question page, stored and read back after a restart; the
// language switch, the music switch, the backup switch and its permission; the list's two pages.
#include "hub/profile_fixture.hpp"

#include <nlohmann/json.hpp>

#include "save/gamedata_file.hpp"
#include "save/settings_file.hpp"
#include "shell/item_table.hpp"
#include "shell/sound.hpp"

namespace {

struct Ajustes : test::ProfileTest {
  /// The settings list, from a freshly opened panel.
  void lista() {
    abrir();
    entrar(qm::Perfil::kOpcionAjustes);
    ASSERT_EQ(perfil_().paso, qm::Perfil::kAjustes);
  }
  /// Selects setting s on the list (turning the page as needed).
  void elegir(int s) {
    if (s >= 4 && perfil_().pagina8 == 0) pulsar(k().next_arrow());
    if (s < 4 && perfil_().pagina8 == 1) pulsar(k().previous_arrow());
    const int celda = s < 4 ? s : s - 4;
    pulsar(k().cell(celda));
    ASSERT_EQ(perfil_().sel8, s);
  }
  /// Selects setting s and answers its question (false: the left answer).
  void responder(int s, bool derecha) {
    elegir(s);
    paso(k().panel_right_button());
    ASSERT_EQ(perfil_().paso, qm::Perfil::kPregunta + s);
    pulsar(derecha ? k().right_button() : k().left_button());
  }
  qm::ConfigUsuario leidos() {
    qm::ConfigUsuario c;
    c.musica = c.FX = c.qcontrol = c.qlang = c.avisosEnabled = c.VirnakEnabled = -5;
    qm::Archivos a = qm::archivos(t->game());
    qm::cargar_config(a, c);
    return c;
  }
};

TEST_F(Ajustes, EachAnswerIsStoredAndReadBack) {
  struct Caso {
    int ajuste;
    bool derecha;
    double qm::ConfigUsuario::*campo;
    double valor;
  };
  const Caso casos[] = {
      {qm::Perfil::kMusica, false, &qm::ConfigUsuario::musica, 0},
      {qm::Perfil::kMusica, true, &qm::ConfigUsuario::musica, 1},
      {qm::Perfil::kFX, false, &qm::ConfigUsuario::FX, 0},
      {qm::Perfil::kFX, true, &qm::ConfigUsuario::FX, 1},
      {qm::Perfil::kControl, false, &qm::ConfigUsuario::qcontrol, 1},
      {qm::Perfil::kControl, true, &qm::ConfigUsuario::qcontrol, 0},
      {qm::Perfil::kAvisos, true, &qm::ConfigUsuario::avisosEnabled, 1},
      {qm::Perfil::kAvisos, false, &qm::ConfigUsuario::avisosEnabled, 0},
      {qm::Perfil::kRegalos, true, &qm::ConfigUsuario::VirnakEnabled, 1},
      {qm::Perfil::kRegalos, false, &qm::ConfigUsuario::VirnakEnabled, 0},
  };
  lista();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ajuste * 10 + c.derecha);
    responder(c.ajuste, c.derecha);
    EXPECT_EQ(p().ok, 0);
    t->advance(1);
    EXPECT_EQ(p().ok, 1);
    EXPECT_EQ(g().config.*c.campo, c.valor);
    EXPECT_EQ(leidos().*c.campo, c.valor);
    // Back on the list with the same setting selected.
    EXPECT_EQ(perfil_().paso, qm::Perfil::kAjustes);
    EXPECT_EQ(perfil_().sel8, c.ajuste);
    EXPECT_EQ(perfil_().valor(c.ajuste), c.valor);
  }
  // The sign-in wish is written as it stands.
  EXPECT_EQ(leidos().config_social_account_enabled, g().config.config_social_account_enabled);
}

TEST_F(Ajustes, TheEffectSoundsAfterTheNewValue) {
  lista();
  for (bool derecha : {false, true}) {
    elegir(qm::Perfil::kFX);
    paso(k().panel_right_button());
    clear_sounds();
    pulsar(derecha ? k().right_button() : k().left_button(), 2);
    // Off is silent, on is heard.
    EXPECT_EQ(heard(qm::sfx::kOpen), derecha);
  }
}

TEST_F(Ajustes, MusicOffStopsEverySoundAndOnStartsTheRefugeTrack) {
  lista();
  auto& audio = game().audio();
  audio.play(qm::music::kRefuge, true, 1);
  audio.play(qm::sfx::kCoins, false, 2);
  ASSERT_TRUE(audio.is_playing(qm::music::kRefuge));
  responder(qm::Perfil::kMusica, false);
  EXPECT_FALSE(audio.is_playing(qm::music::kRefuge));
  EXPECT_FALSE(audio.is_playing(qm::sfx::kCoins));
  // The effect of the answer still sounds with the music off.
  EXPECT_TRUE(audio.is_playing(qm::sfx::kOpen));
  t->advance(1);
  responder(qm::Perfil::kMusica, true);
  EXPECT_TRUE(audio.is_playing(qm::music::kRefuge));
}

TEST_F(Ajustes, TheLanguageRebuildsTheItemsAndTheCarouselThenClosesThePanel) {
  lista();
  ASSERT_EQ(g().config.qlang, 1);
  const std::string item_en = qm::ob_info(g().objetos, 0).nombre;
  responder(qm::Perfil::kIdioma, false);
  EXPECT_EQ(g().config.qlang, 0);
  EXPECT_EQ(ctrl().nqlang_, 0);
  EXPECT_EQ(leidos().qlang, 0);
  qm::TablaObjetos es;
  qm::ob_start(es, 0, g().ficha.muertes);
  EXPECT_EQ(qm::ob_info(g().objetos, 0).nombre, qm::ob_info(es, 0).nombre);
  EXPECT_NE(qm::ob_info(g().objetos, 0).nombre, item_en);
  // The carousel is rebuilt on the next frame, the panel closes on the one after.
  EXPECT_EQ(ctrl().timer(qm::CTRL_Mascotas::kTimerCarrusel), 1);
  EXPECT_NE(perfil_abierto(), nullptr);
  t->advance(1);
  EXPECT_NE(perfil_abierto(), nullptr);
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(perfil_abierto(), nullptr);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
  // The next opening speaks the new language.
  EXPECT_EQ(abrir().principal[1].titulo, "Configuraci\u00f3n");
}

TEST_F(Ajustes, ChoosingTheSameLanguageStillRebuildsAndCloses) {
  lista();
  g().objetos = {};
  responder(qm::Perfil::kIdioma, true);
  EXPECT_EQ(g().config.qlang, 1);
  EXPECT_FALSE(qm::ob_info(g().objetos, 0).nombre.empty());
  EXPECT_EQ(ctrl().timer(qm::CTRL_Mascotas::kTimerCarrusel), 1);
  t->advance(2);
  EXPECT_EQ(perfil_abierto(), nullptr);
}

TEST_F(Ajustes, BackupOffWritesTheGameDataAtOnceOnDoesNot) {
  game().device.os_version = "8.0";
  lista();
  t->clock().advance_seconds(120);
  responder(qm::Perfil::kCopia, false);
  EXPECT_EQ(g().control.deactivated_BK, 1);
  auto datos = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
  ASSERT_TRUE(datos);
  EXPECT_EQ((*datos)["bk_disabled"], 1);
  t->advance(1);
  EXPECT_EQ(perfil_().valor(qm::Perfil::kCopia), 1);

  // Switching on with the permission missing asks for it and writes nothing.
  game().external.set_permitted(false);
  game().external.set_answer(false);
  responder(qm::Perfil::kCopia, true);
  EXPECT_EQ(g().control.deactivated_BK, 0);
  EXPECT_EQ(g().control.perm_request, 1);
  EXPECT_EQ(game().external.requests(), 1);
  datos = qm::qx_map_decode(t->save().read(qm::kDatosFile).value_or(""));
  EXPECT_EQ((*datos)["bk_disabled"], 1);
}

TEST_F(Ajustes, TheListsTwoPagesAndTheBackupCellOnIos) {
  lista();
  foto("settings_page0");
  clear_sounds();
  pulsar(k().next_arrow());
  EXPECT_EQ(perfil_().pagina8, 1);
  EXPECT_EQ(perfil_().sel8, qm::Perfil::kAvisos);
  EXPECT_TRUE(heard(qm::sfx::kPage));
  pulsar(k().cell(2));
  EXPECT_EQ(perfil_().sel8, qm::Perfil::kCopia);
  foto("settings_page1");
  // The fourth cell is empty.
  clear_sounds();
  pulsar(k().cell(3));
  EXPECT_EQ(perfil_().sel8, qm::Perfil::kCopia);
  EXPECT_FALSE(anything_heard());
  pulsar(k().previous_arrow());
  EXPECT_EQ(perfil_().pagina8, 0);
  EXPECT_EQ(perfil_().sel8, qm::Perfil::kIdioma);
  paso(k().panel_right_button());
  foto("settings_question_language");
  pulsar(k().right_button());
  t->advance(2);

  opts.os = platform::Os::iOS;
  start();
  put(0, test::criatura(0, 1, "ALBA"));
  g().config.qlang = 1;
  lista();
  EXPECT_EQ(perfil_()._bkinfo, 0);
  pulsar(k().next_arrow());
  pulsar(k().cell(2));
  EXPECT_EQ(perfil_().sel8, qm::Perfil::kAvisos);
  foto("settings_page1_ios");
}

TEST_F(Ajustes, EveryQuestionPageReads) {
  lista();
  for (int s = 0; s < qm::Perfil::kAjustesTotal; ++s) {
    elegir(s);
    foto("settings_list_" + std::to_string(s));
    paso(k().panel_right_button());
    foto("settings_question_" + std::to_string(s));
    // No back button: Return's place does nothing here.
    pulsar(k().panel_left_button());
    EXPECT_EQ(perfil_().paso, qm::Perfil::kPregunta + s);
    if (s == qm::Perfil::kIdioma) {
      // Leave the language as it is without closing: back through a fresh list.
      tap_bar(perfil, 1);
      lista();
      continue;
    }
    pulsar(k().right_button(), 2);
  }
}

}  // namespace
