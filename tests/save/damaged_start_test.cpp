// Starting with damaged game-data copies: a damaged main copy is kept aside before the intact second copy
// rewrites it; with both damaged, a restore from the backup leaves intact local files alone, and without a backup
// the intact incubator, keepers and message files keep the rescuer number they are bound to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "hub/hub_panel.hpp"
#include "save/backups.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "shell/bar_fixture.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/startup_fixture.hpp"
#include "shell/ui.hpp"
#include "start_loader.hpp"
#include "support/game_harness.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kIDR = 777777;
const std::string kDanado = "damaged beyond reading";

struct ArranqueDanado : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;

  fs::path save() const { return dir.path() / "save"; }
  void abrir(const std::string& sala = qm::sala::kTitulo) {
    t = nullptr;
    t = test::start_game({.room = sala, .save_dir = save()});
  }
  qm::Game& game() { return t->game(); }
  qm::Archivos archivos() { return {game().save, game().settings, t->globals().guardado}; }
  std::string file(const std::string& f) { return game().save.read(f).value_or(""); }

  // A named player's game, saved; slot 0 holds a hatched creature.
  void partida(const std::string& nombre) {
    auto& g = t->globals();
    qm::Album album;
    qm::cargar_juego(game(), album);
    g.ficha.rescatador = nombre;
    g.ficha.IDR = kIDR;
    g.refugio.slot[0].nivel = 1;
    g.refugio.slot[0].mas_nombre = "ZEZO";
    qm::guardar_datos(game());
  }
  void incubadora(int huevos) {
    qm::Huevera h;
    h.huevera_n = huevos;
    for (int i = 0; i < huevos; ++i) h.huevos[static_cast<std::size_t>(i)].mtipo = 9 + i;
    auto a = archivos();
    qm::guardar_huevos(a, h, kIDR);
  }
  void cuidadores(int crias) {
    qm::ListaCrias l;
    l.crias = crias;
    for (int i = 0; i < crias; ++i) l.cria[static_cast<std::size_t>(i)].cmas_nombre = "KIRA";
    auto a = archivos();
    qm::guardar_crias(a, l, kIDR);
  }
  void danar() {
    ASSERT_TRUE(game().save.write(qm::kDatosFile, kDanado));
    ASSERT_TRUE(game().save.write(qm::kDatosBkFile, kDanado));
  }
};

TEST_F(ArranqueDanado, ADamagedMainCopyIsKeptAsideBeforeTheSecondCopyRewritesIt) {
  abrir();
  partida("MIRA");
  const std::string intacto = file(qm::kDatosBkFile);
  // The player's name changed inside the main copy: it decodes, but its hash no longer matches.
  auto texto = qm::base64_decode(intacto);
  ASSERT_TRUE(texto);
  const auto pos = texto->find("\"MIRA\"");
  ASSERT_NE(pos, std::string::npos);
  texto->replace(pos, 6, "\"MIRO\"");
  const std::string danado = qm::base64_encode(*texto);
  const std::string apartado = std::string(qm::kDatosFile) + ".rejected";

  // A kill after any number of the start's writes (the last count kills nothing), then a start to the refuge:
  // the game is the second copy's, both copies are alike again and the damaged bytes are kept aside.
  for (int kill_at = 0; kill_at <= 12; ++kill_at) {
    ASSERT_TRUE(game().save.write(qm::kDatosFile, danado));
    ASSERT_TRUE(game().save.write(qm::kDatosBkFile, intacto));
    game().save.remove(apartado);
    abrir(qm::first_room());
    if (kill_at < 12) t->save().kill_after_writes(kill_at);
    test::hasta_sala(*t, qm::sala::kRefugio, 600);
    t->advance(2);
    if (kill_at < 12) abrir(qm::first_room());
    ASSERT_GE(test::hasta_sala(*t, qm::sala::kRefugio, 600), 0) << kill_at;
    t->advance(2);
    EXPECT_EQ(t->globals().ficha.rescatador, "MIRA") << kill_at;
    EXPECT_EQ(t->globals().refugio.slot[0].mas_nombre, "ZEZO") << kill_at;
    EXPECT_EQ(t->globals().control.aviso_datos_danados, 0) << kill_at;
    EXPECT_EQ(file(qm::kDatosFile), file(qm::kDatosBkFile)) << kill_at;
    EXPECT_NE(file(qm::kDatosFile), danado) << kill_at;
    EXPECT_EQ(file(apartado), danado) << kill_at;
  }
}

TEST_F(ArranqueDanado, TheRestoreLeavesNewerIntactFilesAsTheyAre) {
  abrir();
  partida("MIRA");
  incubadora(0);
  cuidadores(0);
  ASSERT_EQ(qm::guardar_bk(game()), 1);
  // Played on after the backup: an egg found, a creature boarded; then both game-data copies are damaged.
  incubadora(1);
  cuidadores(1);
  danar();
  const std::string huevos = file("user/incubator"), huevos_bk = file("user/incubator_bk");
  const std::string crias = file("user/keepers"), crias_bk = file("user/keepers_bk");

  abrir(qm::first_room());
  ASSERT_GE(test::hasta_sala(*t, qm::sala::kRefugio, 600), 0);
  EXPECT_EQ(t->globals().ficha.rescatador, "MIRA");
  EXPECT_EQ(t->globals().huevera.huevera_n, 1);
  EXPECT_EQ(file("user/incubator"), huevos);
  EXPECT_EQ(file("user/incubator_bk"), huevos_bk);
  EXPECT_EQ(file("user/keepers"), crias);
  EXPECT_EQ(file("user/keepers_bk"), crias_bk);
  EXPECT_EQ(file(std::string(qm::kDatosFile) + ".rejected"), kDanado);
  EXPECT_EQ(file(std::string(qm::kDatosBkFile) + ".rejected"), kDanado);
  // Only what failed came from the backup: nothing intact was kept aside.
  for (const char* f : {"user/incubator.rejected", "user/keepers.rejected"}) EXPECT_FALSE(game().save.exists(f)) << f;
  qm::Album album;
  ASSERT_EQ(qm::qx_saving_map_load(game(), album, qm::kDatosBkFile), 1);
  EXPECT_EQ(t->globals().ficha.rescatador, "MIRA");
}

TEST_F(ArranqueDanado, WithoutABackupTheIntactIncubatorsEggSurvivesTheNewStart) {
  abrir();
  partida("MIRA");
  incubadora(1);
  danar();
  const std::string huevos = file("user/incubator");

  abrir(qm::first_room());
  test::partida_nueva(*t, "ANA");
  EXPECT_EQ(t->globals().ficha.IDR, kIDR);
  t->advance(2);
  // The refuge tells of the damaged files first.
  auto* aviso = t->find<qm::AvisoDatosDanados>();
  ASSERT_NE(aviso, nullptr);
  test::tap_notice_right(*t, *aviso);
  t->advance(3);
  ASSERT_EQ(t->find<qm::AvisoDatosDanados>(), nullptr);
  EXPECT_EQ(file("user/incubator"), huevos) << "the refuge entry rewrote the same egg";

  // The hub's incubator page shows the egg.
  test::tap_bar(*t, test::BarTest::hub);
  t->advance(3);
  auto* hub = t->find<qm::hub::Game>();
  ASSERT_NE(hub, nullptr);
  test::tocar(*t, hub->k().cell(3));
  t->advance(2);
  test::tocar(*t, hub->k().panel_right_button());
  t->advance(3);
  EXPECT_EQ(hub->paso, qm::hub::Game::kIncubadora);
  EXPECT_EQ(t->globals().huevera.huevera_n, 1);
  EXPECT_EQ(t->globals().huevera.huevos[0].mtipo, 9);
}

}  // namespace
