// A whole daily-dungeon run from the first-run save: the hub's launch, an egg and an item walked onto and
// accepted, the stairs, a vitamin used from the pause menu, and the way back to the refuge, then the game data
// read back.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>

#include "battle/run_dialogs.hpp"
#include "battle/run_menus.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "dungeon/map_pieces.hpp"
#include "engine/engine.hpp"
#include "hub/hub_panel.hpp"
#include "hub/hub_rules.hpp"
#include "items/inventory.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/startup_fixture.hpp"
#include "shell/ui.hpp"
#include "support/game_harness.hpp"
#include "support/scene.hpp"

namespace {

using Celda = std::pair<int, int>;  // row, column

constexpr double kVitamina = 40;
constexpr double kPalo = 43;

struct RunScenario : ::testing::Test {
  test::TempDir dir;
  std::unique_ptr<test::TestGame> t;

  std::filesystem::path carpeta() { return dir.path() / "save"; }
  qm::Globals& g() { return t->globals(); }
  qm::Controles k() { return test::controles(*t); }
  void pulsar(const qm::Area& a, int frames = 2) { test::pulsar(*t, a, frames); }
  /// A dialog's OK.
  void aceptar(int frames = 2) { pulsar(k().right_button(), frames); }
  void pulsar_hub() {
    t->tap(qm::x_boton_refugio(1) + 24, t->engine().view_h() - qm::BotonBarra::kAlto + 20);
    t->advance(2);
  }
  /// The run button in the middle of the bar.
  void pulsar_boton_run() {
    t->tap(144, t->engine().view_h() - 24);
    t->advance(2);
  }
  qm::M_Dungeon& avatar() { return *t->find<qm::M_Dungeon>(); }
  Celda donde(const qm::PiezaMapa& p) { return {static_cast<int>(p.y / 24), static_cast<int>(p.x / 24)}; }
  /// With QM_RUN_SHOTS set to a folder, writes <folder>/scenario_<name>.png of the current frame.
  void shot(const std::string& name) {
    if (const char* d = std::getenv("QM_RUN_SHOTS")) {
      t->engine().draw();
      t->screenshot(std::string(d) + "/scenario_" + name + ".png");
    }
  }

  /// A cell the avatar may walk over on the way: no wall, and no egg, item or stairs unless it is the goal.
  bool libre(Celda c, Celda destino) {
    auto [r, col] = c;
    if (r < 0 || col < 0 || r >= 35 || col >= 35) return false;
    if (c != destino) {
      const double px = col * 24 + 12, py = r * 24 + 12;
      for (const qm::PiezaMapa* p : t->engine().all<qm::PiezaMapa>())
        if ((dynamic_cast<const qm::HuevoM*>(p) || dynamic_cast<const qm::Objeto*>(p) ||
             dynamic_cast<const qm::Puerta*>(p)) &&
            p->contiene(px, py))
          return false;
    }
    return !qm::bloquea_avatar(t->engine(), col * 24 + 12, r * 24 + 12);
  }
  /// Every cell reachable from the avatar, nearest first, with the cell each is reached from.
  std::vector<std::pair<Celda, Celda>> alcanzables(Celda destino) {
    const Celda inicio = donde(avatar());
    std::map<Celda, Celda> de{{inicio, inicio}};
    std::vector<std::pair<Celda, Celda>> orden{{inicio, inicio}};
    for (std::size_t i = 0; i < orden.size(); ++i) {
      const Celda c = orden[i].first;
      if (c == destino) break;
      for (auto [dr, dc] : {Celda{0, 1}, Celda{-1, 0}, Celda{0, -1}, Celda{1, 0}}) {
        const Celda n{c.first + dr, c.second + dc};
        if (libre(n, destino) && !de.count(n)) {
          de[n] = c;
          orden.push_back({n, c});
        }
      }
    }
    return orden;
  }
  /// Walks by the arrow keys, the shortest way over free cells, onto the cell; false when there is no such way.
  bool andar_a(Celda destino) {
    const Celda inicio = donde(avatar());
    if (destino == inicio) {
      // A piece under the avatar opens only when the avatar steps onto it anew: off and back.
      for (auto [dr, dc] : {Celda{0, 1}, Celda{-1, 0}, Celda{0, -1}, Celda{1, 0}}) {
        const Celda n{inicio.first + dr, inicio.second + dc};
        if (libre(n, destino)) return andar_a(n) && andar_a(destino);
      }
      return false;
    }
    std::map<Celda, Celda> de;
    for (const auto& [c, desde] : alcanzables(destino)) de[c] = desde;
    if (!de.count(destino)) return false;
    std::vector<Celda> camino;
    for (Celda c = destino; c != inicio; c = de[c]) camino.push_back(c);
    std::reverse(camino.begin(), camino.end());
    Celda en = inicio;
    for (const Celda& c : camino) {
      const engine::Key k = c.second > en.second  ? engine::Key::Right
                            : c.second < en.second ? engine::Key::Left
                            : c.first < en.first   ? engine::Key::Up
                                                   : engine::Key::Down;
      t->key(k);
      t->advance(5);
      if (donde(avatar()) != c) return false;
      en = c;
    }
    return true;
  }
  /// The nearest reachable piece of a kind, walked onto.
  template <class Pieza>
  bool andar_a_una() {
    for (const Pieza* p : t->engine().all<Pieza>())
      if (andar_a(donde(*p))) return true;
    return false;
  }
};

TEST_F(RunScenario, ADailyRunFromTheFirstRunSaveBringsItsFindsHome) {
  std::filesystem::copy(test::fixture("first_run"), carpeta(), std::filesystem::copy_options::recursive);
  t = test::start_game({.clock = "2026-12-29 10:00", .seed = 7, .room = qm::first_room(), .save_dir = carpeta()});
  ASSERT_GE(test::hasta_sala(*t, "room0", 600), 0);
  t->advance(30);
  ASSERT_EQ(g().refugio.mascotas, 1);
  ASSERT_EQ(g().refugio.slot[0].mas_nombre, "ZED");
  shot("refuge_before");
  // Two vitamins bought beforehand: the day's shop stock is not fixed, so they are put in the bag here.
  ASSERT_EQ(qm::ob_anadirM(t->game(), kVitamina, 2), 1);
  const double monedas = g().ficha.monedero;
  const int clases = g().mochila.n_objetos;
  const double rescates = g().ficha.rescates;

  // The hub's adventure entry, the daily dungeon, its launch.
  pulsar_hub();
  ASSERT_NE(t->find<qm::hub::Game>(), nullptr);
  pulsar(k().cell(qm::hub::kEntAventura));
  pulsar(k().panel_right_button());
  // The adventures page opens on the daily dungeon.
  pulsar(k().panel_right_button());
  ASSERT_EQ(t->find<qm::hub::Game>()->paso, qm::hub::Game::kLanzaMazmorra);
  shot("launch");
  aceptar(1);
  ASSERT_TRUE(t->engine().room_is("Dungeon"));
  t->advance(6);
  auto* ctrl = t->find<qm::CTRL_Dungeon>();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_EQ(ctrl->listo, 1);
  // The first visit's explanation, three pages.
  for (int pagina = 0; pagina < 3; ++pagina) {
    ASSERT_NE(t->find<qm::EXP_D>(), nullptr) << pagina;
    aceptar();
  }
  t->advance(3);
  ASSERT_EQ(t->find<qm::EXP_D>(), nullptr);
  ASSERT_EQ(g().pantalla.ok, 1);
  // The walk is the map's: the monsters, who would start battles on the way, go.
  t->engine().destroy_all<qm::Enemigo>();
  t->advance(1);
  shot("floor");

  // The first floor's egg, walked onto and taken.
  ASSERT_EQ(t->engine().count<qm::HuevoM>(), 1);
  const double tipo_huevo = t->find<qm::HuevoM>()->tipo;
  ASSERT_TRUE(andar_a_una<qm::HuevoM>());
  auto* huevo = t->find<qm::NuevoHuevo>();
  ASSERT_NE(huevo, nullptr);
  t->advance(1);
  shot("egg");
  aceptar(4);
  ASSERT_EQ(t->find<qm::NuevoHuevo>(), nullptr);
  ASSERT_EQ(g().refugio.mascotas, 2);

  // This floor holds no item: a stick lies on a free cell a few steps off, and is walked onto.
  std::optional<Celda> sitio;
  const auto cerca = alcanzables({-1, -1});
  for (std::size_t i = 4; i < cerca.size() && !sitio; ++i) {
    const Celda c = cerca[i].first;
    bool vacia = true;
    for (const qm::PiezaMapa* p : t->engine().all<qm::PiezaMapa>())
      if (p->contiene(c.second * 24 + 12, c.first * 24 + 12)) vacia = false;
    if (vacia) sitio = c;
  }
  ASSERT_TRUE(sitio.has_value());
  t->engine().create<qm::Objeto>(sitio->second * 24, sitio->first * 24).tipo = kPalo;
  ASSERT_TRUE(andar_a(*sitio));
  auto* objeto = t->find<qm::NuevoItem>();
  ASSERT_NE(objeto, nullptr);
  EXPECT_EQ(objeto->bien, 1);
  t->advance(1);
  shot("item");
  aceptar(4);
  ASSERT_EQ(t->find<qm::NuevoItem>(), nullptr);
  ASSERT_EQ(qm::ob_cantidad(g().mochila, kPalo), 1);

  // Up the stairs.
  ASSERT_TRUE(andar_a_una<qm::Puerta>());
  auto* subir = t->find<qm::SubirPiso>();
  ASSERT_NE(subir, nullptr);
  t->advance(1);
  shot("stairs");
  aceptar(1);
  t->advance(6);
  ASSERT_TRUE(t->engine().room_is("Dungeon"));
  ctrl = t->find<qm::CTRL_Dungeon>();
  ASSERT_EQ(ctrl->listo, 1);
  ASSERT_EQ(g().jornada.piso, 2);
  t->engine().destroy_all<qm::Enemigo>();
  t->advance(2);
  ASSERT_EQ(g().pantalla.ok, 1);

  // The pause menu by the run button: Inventory, the vitamin, given to the creature.
  pulsar_boton_run();
  auto* menu = t->find<qm::GoHome>();
  ASSERT_NE(menu, nullptr);
  const qm::Controles menu_k = menu->k();
  pulsar(menu_k.cell(qm::MenuRun::kInventario), 1);
  pulsar(menu_k.panel_right_button());
  ASSERT_EQ(menu->paso, qm::MenuRun::kLista);
  ASSERT_EQ(menu->maxobjetos(), 1);
  shot("menu_list");
  pulsar(menu_k.panel_right_button());
  ASSERT_EQ(menu->paso, qm::MenuRun::kPreguntaUso);
  pulsar(menu_k.right_button());
  ASSERT_EQ(menu->paso, qm::MenuRun::kResultado);
  shot("menu_result");
  EXPECT_EQ(g().bono.bonus_at, 3) << "the vitamin's boost";
  pulsar(menu_k.right_button());
  pulsar(menu_k.panel_left_button());
  ASSERT_EQ(menu->paso, qm::MenuRun::kPrincipal);

  // Back to the refuge, paying the run's coins.
  const double del_run = g().aventura.mon_ac;
  EXPECT_GT(del_run, 0) << "coins were picked up on the way";
  pulsar(menu_k.cell(qm::MenuRun::kRefugio), 1);
  pulsar(menu_k.panel_right_button(), 4);
  ASSERT_TRUE(t->engine().room_is("room0"));
  t->advance(10);
  shot("refuge_after");

  auto comprobar = [&](const qm::Globals& o, const char* cual) {
    ASSERT_EQ(o.refugio.mascotas, 2) << cual;
    EXPECT_EQ(o.refugio.slot[1].nivel, -1) << cual;
    EXPECT_EQ(o.refugio.slot[1].tipo, tipo_huevo) << cual;
    EXPECT_EQ(qm::ob_cantidad(o.mochila, kPalo), 1) << cual;
    EXPECT_EQ(qm::ob_cantidad(o.mochila, kVitamina), 1) << cual;
    EXPECT_EQ(o.mochila.n_objetos, clases + 1) << cual;
    EXPECT_EQ(o.ficha.monedero, monedas + del_run) << cual;
    EXPECT_EQ(o.ficha.rescates, rescates + 1) << cual;
  };
  comprobar(g(), "in play");
  qm::guardar_datos(t->game());
  t.reset();
  auto otra = test::start_game({.clock = "2026-12-29 10:30", .seed = 8, .save_dir = carpeta()});
  qm::Album album;
  ASSERT_EQ(qm::cargar_datos(otra->game(), album), 1);
  comprobar(otra->globals(), "read back");
}

}  // namespace
