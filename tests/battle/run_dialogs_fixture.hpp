// A run-dialog scenario: the real daily dungeon (or tower, or mission room) in a save folder of the test's own,
// so a test can stop the folder mid-save and start the game again on it; the tower floor and the mission the hub
// starts; pieces laid beside the avatar and stepped onto; a dialog opened as the run opens it; what the game
// service and the speaker heard.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/run_dialogs.hpp"
#include "data/leaderboards.hpp"
#include "data/mission_table.hpp"
#include "dungeon/map_hooks.hpp"
#include "dungeon/map_pieces.hpp"
#include "dungeon/run_fixture.hpp"
#include "save/album_file.hpp"
#include "save/floor_file_names.hpp"
#include "save/floor_files.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "shell/achievements.hpp"
#include "shell/item_table.hpp"
#include "shell/templates.hpp"
#include "start_loader.hpp"

namespace test {

struct DialogTest : RunTest {
  std::unique_ptr<TempDir> dir;

  void SetUp() override {
    dir = std::make_unique<TempDir>();
    opts.save_dir = dir->path() / "save";
    RunTest::SetUp();
    preparar();
  }
  /// What every scenario starts from: the item table, an Android player signed in to the game service, sound on.
  void preparar() {
    g().config.qlang = opts.lang == "es" ? 0 : 1;
    g().config.FX = 1;
    g().config.musica = 1;
    qm::ob_start(g().objetos, g().config.qlang, 0);
    g().ficha.IDR = 777;
    g().logros.LeadBAdapter = g().logros.LeadBAdapter2 = 1;
    qm::hvn_social_achievements_init(t->game());
    t->game().social.sign_in();
  }
  /// A fresh game in a fresh folder (for a scenario repeated with the kill at another place).
  void otra_vez() {
    t.reset();
    dir = std::make_unique<TempDir>();
    opts.save_dir = dir->path() / "save";
    start();
    preparar();
  }

  /// The daily dungeon with its floor built, the walk open and no monster about.
  void en_mazmorra() {
    enter("Dungeon", 6);
    t->engine().destroy_all<qm::Enemigo>();
    t->advance(1);
    ASSERT_EQ(p().ok, 1);
  }
  /// The tower on the given floor, with the game and the incubator saved as the hub leaves them.
  void en_torre(double piso) {
    g().progreso.piso_torre = piso;
    qm::guardar_datos(t->game());
    qm::Archivos a = qm::archivos(t->game());
    qm::guardar_huevos(a, g().huevera, g().ficha.IDR);
    enter("Torre", 3);
  }
  /// The mission as the hub starts it: its number, its row's tiers, the counts at 0, the start now.
  void mision(int m) {
    qm::ContextoMision& c = g().mision;
    c.mision_actual = m;
    const auto& fila = qm::data::mission_rows()[static_cast<std::size_t>(m - 1)];
    for (std::size_t i = 0; i < 3; ++i) {
      c.reco[i] = fila.tiers[i].id;
      c.reco_tipo[i] = fila.tiers[i].tipo;
      c.reco_cantidad[i] = fila.tiers[i].cantidad;
    }
    c.p_usadas = c.b_usados = 0;
    c.inicio_mision = qm::ahora_minutos(t->clock());
  }

  /// A direction (0 right, 1 up, 2 left, 3 down) whose next cell the avatar can walk onto and holds no stairs,
  /// cleared of pieces.
  int lado_libre() {
    const qm::M_Dungeon& a = avatar();
    for (int d = 0; d < 4; ++d) {
      const double cx = a.x + 24 * qm::paso_x(d) + 12, cy = a.y + 24 * qm::paso_y(d) + 12;
      if (qm::bloquea_avatar(t->engine(), cx, cy)) continue;
      bool escalera = false;
      for (const qm::Puerta* s : t->engine().all<qm::Puerta>()) escalera = escalera || s->contiene(cx, cy);
      if (escalera) continue;
      for (qm::PiezaMapa* m : t->engine().all<qm::PiezaMapa>())
        if (m != &a && m->contiene(cx, cy)) m->destroy();
      t->advance(1);
      return d;
    }
    ADD_FAILURE() << "the avatar is walled in";
    return 0;
  }
  /// Pieces of the kind last laid that stood on the map before it was laid.
  int piezas_antes = 0;
  /// Lays a piece beside the avatar, saves the floor with it (as leaving the floor would), and steps onto it.
  template <class Pieza>
  void pisar(double valor) {
    const int d = lado_libre();
    piezas_antes = t->engine().count<Pieza>();
    const qm::M_Dungeon& a = avatar();
    auto& pieza = t->engine().create<Pieza>(a.x + 24 * qm::paso_x(d), a.y + 24 * qm::paso_y(d));
    pieza.tipo = valor;
    qm::dungeon_save(t->game());
    static constexpr engine::Key kTeclas[] = {engine::Key::Right, engine::Key::Up, engine::Key::Left,
                                              engine::Key::Down};
    t->key(kTeclas[d]);
    t->advance(5);
  }

  /// The dialog on screen, its gate open.
  template <class D>
  D& dialogo() {
    D* d = t->find<D>();
    EXPECT_NE(d, nullptr);
    for (int i = 0; i < 3 && p().ok == 0; ++i) t->advance(1);
    return *d;
  }
  /// A dialog opened as the run opens it, with the gate closed and the map hidden; once its gate is open.
  template <class D>
  D& abrir() {
    p().ok = 0;
    g().vista_mapa.dun_visu = 0;
    t->engine().create<D>(0, 0);
    return dialogo<D>();
  }

  // ---- What was heard and posted

  void callar() { t->game().audio().clear_log(); }
  bool oido(int sound) {
    const auto& log = t->game().audio().log();
    return std::find(log.begin(), log.end(), "play " + std::to_string(sound)) != log.end();
  }
  double logro(int n) { return g().logros.qx_achievements_got[static_cast<std::size_t>(n)]; }
  /// Marks achievements got already, so the one a test looks for is the first due (one goes out per second).
  void ya_conseguidos(std::initializer_list<int> ns) {
    for (int n : ns) g().logros.qx_achievements_got[static_cast<std::size_t>(n)] = 1;
  }
  double marcador(int b) {
    return t->game().social.score(g().logros.qx_leaderboard_ID[static_cast<std::size_t>(b)]);
  }

  // ---- Filling up

  /// The refuge full: three hatched creatures in three slots.
  void refugio_lleno() {
    g().refugio.maxMascotas = 3;
    for (int s = 1; s < 3; ++s) g().refugio.slot[static_cast<std::size_t>(s)] = criatura(3 + s, 1, "MATE");
    g().refugio.mascotas = 3;
  }
  /// n eggs in the incubator.
  void incubadora(int n) {
    g().huevera.huevera_n = n;
    for (int i = 0; i < n; ++i) {
      qm::FichaHuevo& h = g().huevera.huevos[static_cast<std::size_t>(i)];
      h = {};
      h.mtipo = 2;
      h.maz_el = "AGU";
      h.mfrot = 30;
    }
  }

  // ---- The restart

  /// The game started again on the same folder, loaded as the loader does.
  std::unique_ptr<TestGame> reiniciar() {
    auto nuevo = start_game({.clock = opts.clock, .save_dir = opts.save_dir});
    qm::Album album;
    qm::cargar_juego(nuevo->game(), album);
    return nuevo;
  }
  /// What the floor's data file holds, as the dungeon would resume it.
  static qm::DatosPiso piso_guardado(TestGame& juego) {
    auto texto = juego.save().read(qm::kDungeonDataFile);
    EXPECT_TRUE(texto.has_value());
    auto d = qm::leer_dungeondata(texto.value_or(""), juego.game().settings.get("salt.dungeondata"));
    EXPECT_TRUE(d.has_value());
    return d.value_or(qm::DatosPiso{});
  }

  /// With QM_RUN_SHOTS set to a folder, writes <folder>/<name>_en.png and <name>_es.png of the current frame,
  /// drawn in each language.
  void shot(const std::string& name) {
    const int lang = g().config.qlang;
    for (int l : {1, 0}) {
      g().config.qlang = l;
      RunTest::shot(name + (l == 0 ? "_es" : "_en"));
    }
    g().config.qlang = lang;
  }
};

}  // namespace test
