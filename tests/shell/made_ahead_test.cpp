// Pictures made ahead where the next screen is known: a run room's backgrounds on its launch page, a battle's
// pictures while its curtain closes, a theme's layers once it is chosen in a list (and the kept theme's through a
// trial), the refuge's while a run's home menu is open. Each is made once and drawn as made. The canvas's clock
// stands still, so every frame has time for the queue whatever the machine.
#include "hub/hub_fixture.hpp"

#include "battle/battle.hpp"
#include "battle/run_menus.hpp"
#include "data/room_names.hpp"
#include "dungeon/avatar.hpp"
#include "hub/hub_rules.hpp"
#include "engine/engine.hpp"
#include "items/inventory_panel.hpp"
#include "shell/run_room.hpp"
#include "shell/ui.hpp"
#include "support/presses.hpp"

namespace {

struct MadeAhead : test::HubTest {
  engine::Canvas& c() { return t->game().canvas(); }
  void SetUp() override {
    HubTest::SetUp();
    c().set_clock([] { return 0.0; });
  }
  /// The daily dungeon, launched from the hub, its floor open.
  void dungeon() {
    open_hub();
    choose_entry(qm::hub::kEntAventura);
    tap_accept(4);
    tap_right(1);
    ASSERT_EQ(t->engine().room(), qm::sala::kMazmorra);
    t->advance(10);
  }
};

TEST_F(MadeAhead, TheLaunchPagePaintsTheRunsBackgroundsAndTheRoomDrawsThem) {
  open_hub();
  choose_entry(qm::hub::kEntAventura);
  tap_accept(4);
  // The dungeon of the day, its map and battle backgrounds.
  qm::CapasTema capas;
  qm::carga_fondos_maz(capas, g().jornada.dun_tipo);
  const engine::SpriteId mapa = capas.sp_bg_mazmorra.sp, batalla = capas.sp_bg_batalla.sp;
  ASSERT_TRUE(c().has_texture(mapa));
  ASSERT_TRUE(c().has_texture(batalla));
  const std::uint32_t hecho = c().texture_picture(mapa);
  tap_right(1);
  ASSERT_EQ(t->engine().room(), qm::sala::kMazmorra);
  t->advance(10);
  EXPECT_EQ(g().capas.sp_bg_mazmorra.sp, mapa);
  EXPECT_EQ(c().texture_picture(mapa), hecho) << "the map background was made again";
}

TEST_F(MadeAhead, ABattlesPicturesAreMadeWhileItsCurtainClosesAndNotAfter) {
  dungeon();
  t->engine().destroy_all<qm::Enemigo>();
  t->advance(1);
  qm::Batalla* b = qm::iniciar_batalla(t->game(), 3, 1);
  ASSERT_NE(b, nullptr);
  t->advance(2);
  const engine::SpriteId fondo = g().capas.sp_bg_batalla.sp;
  ASSERT_TRUE(c().has_texture(fondo));
  const std::uint32_t hecho = c().texture_picture(fondo);
  const auto antes = c().stats().textures_made;
  // The opening, a round with both strikes, and its result.
  for (int i = 0; i < 400 && !(b->tolisto == 1 && p().ok == 1 && b->timer(qm::Batalla::kTimerAbrirVentana) < 0); ++i) t->advance(1);
  ASSERT_EQ(b->paso, qm::Batalla::kEleccion);
  b->luchadores.enemigo.veloc = 0;
  t->tap(195, b->hv + 28);
  t->advance(1);
  t->tap(195, b->hv + 28);
  for (int i = 0; i < 400 && b->paso != qm::Batalla::kEleccion; ++i) t->advance(1);
  EXPECT_EQ(c().stats().textures_made, antes) << "a picture of the battle was made as it showed";
  EXPECT_EQ(c().texture_picture(fondo), hecho);
}

TEST_F(MadeAhead, AThemeChosenInTheInventoryIsPaintedBeforeItIsTriedOnAndTheKeptOneOutlastsTheTrial) {
  enter();
  g().mochila.n_objetos = 1;
  g().mochila.ranura[0] = {3, 1};  // the Hearts theme
  tap_bar(inventario, 2);
  ASSERT_NE(t->find<qm::Inventario>(), nullptr);
  const qm::Controles kk(hv(), hv2());
  const test::Punto celda = test::centro(kk.cell(1));
  tap_at(celda.x, celda.y, 3);
  qm::CapasTema capas;
  double tema = g().tema.tema;
  qm::aplicar_tema(capas, tema, 1);
  const engine::SpriteId fondo = capas.tema_fondo_b.sp;
  ASSERT_TRUE(c().has_texture(fondo));
  const std::uint32_t hecho = c().texture_picture(fondo);
  const engine::SpriteId propio = g().capas.tema_fondo_b.sp;
  ASSERT_TRUE(c().has_texture(propio));
  const std::uint32_t hecho_propio = c().texture_picture(propio);
  tap_at(195, hv() - 32, 4);
  ASSERT_EQ(g().capas.tema_fondo_b.sp, fondo) << "the theme is not on trial";
  EXPECT_EQ(c().texture_picture(fondo), hecho) << "the tried theme was made again";
  // Put back after the trial's release of textures: the kept theme is drawn as it was made.
  t->advance(10);
  tap_left(10);
  ASSERT_EQ(g().capas.tema_fondo_b.sp, propio);
  EXPECT_EQ(c().texture_picture(propio), hecho_propio) << "the kept theme was made again";
}

TEST_F(MadeAhead, TheRefugeIsMadeWhileARunsHomeMenuIsOpenAndItsFirstFramesMakeNoPicture) {
  g().tutorial.tutorial_dungeon = 1;
  dungeon();
  for (int i = 0; i < 200 && !(t->find<qm::RunController>() && t->find<qm::RunController>()->listo == 1); ++i)
    t->advance(1);
  t->tap(144, bar_y());
  t->advance(10);
  ASSERT_NE(t->find<qm::GoHome>(), nullptr);
  tap_cell(2, 4);
  auto al_dibujar = [&] { return c().stats().textures_made - c().stats().textures_ahead; };
  const auto antes = al_dibujar();
  // The refuge option leaves the daily dungeon at once.
  tap_accept(30);
  ASSERT_EQ(t->engine().room(), qm::sala::kRefugio);
  EXPECT_EQ(al_dibujar(), antes) << "the refuge made pictures as it drew its first frames";
}

}  // namespace
