// The scenarios' shared pieces.
#include "support/scene.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "shell/item_table.hpp"

namespace test {

void Fondo::on_draw(engine::Canvas& c) {
  c.set_colour({200, 220, 235});
  c.set_alpha(1);
  c.rect(0, 0, c.width(), c.height());
}

qm::FichaMascota& kira(qm::Globals& g) {
  auto& m = g.refugio.slot[0];
  // The whole record is emptied first, so nothing an earlier step left in slot 0 shows through the
  // fields set below.
  m = {};
  m.felicidad = 50;
  m.hambre = 60;
  m.salud = 90;
  m.nivel = 1;
  m.maxHP = m.HP = 40;
  m.nv = 3;
  m.mas_nombre = "KIRA";
  m.comida = -1;
  g.refugio.mascotas = 1;
  g.pantalla.avista = 0;
  g.pantalla.vista = -1;
  return m;
}

int tinta_del_aviso(TestGame& t, double hv) {
  auto& c = t.engine().canvas();
  // The band is 16 rows high and starts 80 above the anchor, whose fraction is cut off: with `hv`
  // at 400 it covers rows 320 to 335.
  const int y0 = static_cast<int>(hv) - 80;
  int n = 0;
  for (int y = y0; y < y0 + 16; ++y)
    for (int x = 44; x < 248; ++x) {
      const std::uint32_t px = c.pixel(x, y);
      // A pixel counts as ink when its three channels add up to less than 300. The backdrop of
      // Fondo adds up to 200 + 220 + 235 = 655, so it does not count.
      if (((px >> 16) & 0xff) + ((px >> 8) & 0xff) + (px & 0xff) < 300) ++n;
    }
  return n;
}

bool sono(qm::Game& game, int n) {
  const auto& log = game.audio().log();
  return std::find(log.begin(), log.end(), "play " + std::to_string(n)) != log.end();
}

void poner_mochila(qm::Globals& g, const std::vector<qm::RanuraMochila>& slots) {
  g.mochila = {};
  g.mochila.n_objetos = static_cast<int>(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) g.mochila.ranura[i] = slots[i];
}

qm::UsoObjeto usar_objeto(qm::Game& game, const std::vector<qm::RanuraMochila>& bolsa) {
  poner_mochila(game.g, bolsa);
  // Cleared after the bag is filled and before the action runs, so a later sono() tells only of
  // sounds played from here on.
  game.audio().clear_log();
  qm::UsoObjeto uso;
  // at(0) throws on an empty `bolsa`, before any action is run.
  const int item = static_cast<int>(bolsa.at(0).objeto);
  EXPECT_TRUE(qm::ejecutar_accion(game, qm::ob_info(game.g.objetos, item).accion, 0, uso)) << item;
  return uso;
}

void tocar(TestGame& t, const qm::Area& a) {
  const Punto c = centro(a);
  t.tap(c.x, c.y);
}

void pulsar(TestGame& t, const qm::Area& a, int frames) {
  tocar(t, a);
  t.advance(frames);
}

qm::Controles controles(TestGame& t) {
  const int h = t.engine().view_h();
  return qm::Controles(qm::anchor_hv(h), qm::anchor_hv2(h));
}

void foto(TestGame& t, const std::string& nombre) {
  const char* dir = std::getenv("QM_SHOTS");
  if (!dir) return;
  t.game().engine().draw();
  t.screenshot(std::string(dir) + "/" + nombre + ".png");
}

void Escena::foto(const std::string& nombre) {
  if (!std::getenv("QM_SHOTS")) return;
  // The backdrop is created once and reused by later screenshots. With QM_SHOTS unset the return
  // above comes first, so an ordinary run gets no extra object in its game.
  if (!t->find<Fondo>()) t->engine().create<Fondo>(0, 0);
  test::foto(*t, prefijo_ + nombre);
}

}  // namespace test
