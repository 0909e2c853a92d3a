// The map pieces: their boxes, their drawing and the stairs' day watch.
#include "dungeon/map_pieces.hpp"

#include "data/room_names.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "dungeon/map_drawing.hpp"
#include "save/day_number.hpp"

namespace qm {

namespace {

// The band of rock around a generated floor's 33 × 33 cells, deep enough to fill the view.
constexpr double kMarco = 14 * kCelda;
constexpr double kLadoMapa = 33 * kCelda;
// Walls are tested against a screen 300 wide.
constexpr double kAnchoPantalla = 300;

// The shift comes from the caller, so a batch drawer places walls by its own desX and desY instead
// of the view's scroll that sx() and sy() add.
void dibujar_muro(engine::Canvas& c, const Muro& m, double dx, double dy) {
  dibujar_roca(c, m.x + dx, m.y + dy, m.ancho(), m.alto());
}

}  // namespace

bool Muro::en_pantalla() const {
  const double X = sx(), Y = sy();
  // The block counts as on screen unless it lies wholly past an edge. The comparisons are strict,
  // so one whose right side is exactly at 0 is still drawn.
  return !(X + ancho() < 0 || Y + alto() < 0 || X > kAnchoPantalla || Y > engine().view_h());
}

void Bloque::on_draw(engine::Canvas& c) {
  // Once a Border has set en_capa, the wall is part of its kept picture and must not draw itself a
  // second time.
  if (!en_capa && mapa_visible() && en_pantalla()) dibujar_roca(c, sx(), sy(), ancho(), alto());
}

void BloqueM::on_draw(engine::Canvas& c) {
  if (mapa_visible() && en_pantalla()) dibujar_roca(c, sx(), sy(), ancho(), alto());
}

void Bloqueo::on_draw(engine::Canvas& c) {
  if (mapa_visible() && en_pantalla()) dibujar_barrera(c, sx(), sy(), ancho(), alto(), false);
}

void BloqueoE::on_draw(engine::Canvas& c) {
  if (mapa_visible() && en_pantalla()) dibujar_barrera(c, sx(), sy(), ancho(), alto(), true);
}

void Puerta::on_create() {
  depth = 100;
  ver = 1;
  // The day is watched only in the daily dungeon's room; in any other room neither timer is ever
  // armed and ver stays 1.
  if (engine().room_is(sala::kMazmorra)) set_timer(kTimerDia, engine().room_speed());
}

void Puerta::on_timer(int n) {
  if (n == kTimerDia) {
    // The watch rearms itself while the day is unchanged. Once lastf differs from today it is not
    // armed again and the blink timer takes over for as long as the stairs exist.
    if (G().jornada.lastf != fecha_hoy(game().clock()))
      set_timer(kTimerParpadeo, 10);
    else
      set_timer(kTimerDia, engine().room_speed());
  } else if (n == kTimerParpadeo) {
    ver = ver == 1 ? 0 : 1;
    set_timer(kTimerParpadeo, 10);
  }
}

void Puerta::on_draw(engine::Canvas& c) {
  if (ver != 1 || !se_ve() || !mapa_visible() || !en_ventana()) return;
  // The stairs are hidden while the avatar stands exactly on them. Both coordinates must be equal,
  // so they show again as soon as it is off the cell by any amount.
  if (const M_Dungeon* a = engine().first<M_Dungeon>(); a && a->x == x && a->y == y) return;
  dibujar_escalera(c, sx(), sy());
}

void Moneda::on_step() { anim_ += 0.1; }

void Moneda::on_draw(engine::Canvas& c) {
  if (mapa_visible() && en_ventana()) dibujar_moneda(c, sx(), sy(), anim_);
}

void HuevoM::on_step() { anim_ += 0.1; }

void HuevoM::on_draw(engine::Canvas& c) {
  if (!mapa_visible() || !en_ventana()) return;
  if (const M_Dungeon* a = engine().first<M_Dungeon>(); a && a->x == x && a->y == y) return;
  dibujar_huevo(c, sx(), sy(), anim_, false);
}

void Border::on_create() {
  depth = 150;
  // The walls of its floor are made before it; from now on it draws them.
  for (Bloque* b : engine().all<Bloque>()) b->en_capa = true;
}

void Border::on_draw(engine::Canvas& c) {
  if (!mapa_visible()) return;
  std::vector<Roca> rocas;
  for (Bloque* b : engine().all<Bloque>()) {
    // Set again at every draw, so that a wall created after the frame is also handed over to it.
    b->en_capa = true;
    // An inactive or hidden wall is left out, which changes the list and so has the kept picture
    // drawn again.
    if (b->active() && b->visible) rocas.push_back({b->x, b->y, b->ancho(), b->alto()});
  }
  // The top and bottom bands span the corners too: 14 + 33 + 14 = 61 cells. The side bands start
  // at row 0 and run one cell into the bottom band.
  const double ancho = kLadoMapa + 2 * kMarco;
  rocas.push_back({-kMarco, -kMarco, ancho, kMarco});
  rocas.push_back({-kMarco, kLadoMapa, ancho, kMarco});
  rocas.push_back({-kMarco, 0, kMarco, kLadoMapa + kCelda});
  rocas.push_back({kLadoMapa, 0, kMarco, kLadoMapa + kCelda});
  // The floor's joints under the walls, which the daily dungeon's and the tower's controller show once ready.
  const CTRL_Dungeon* ctrl = engine().first<CTRL_Dungeon>();
  // The rocks stay in map coordinates and the scroll is passed apart, so scrolling alone leaves
  // the list equal to the last one.
  dibujar_rocas(c, rocas, G().vista_mapa.desX, G().vista_mapa.desY, ctrl && ctrl->active() && ctrl->listo == 1);
}

void BloqueDrawer::on_draw(engine::Canvas& c) {
  if (G().vista_mapa.dun_visu != 1) return;
  // Neither en_capa nor en_pantalla() is asked here: every Bloque is drawn, and dibujar_roca
  // leaves out what falls off the screen.
  for (const Bloque* b : engine().all<Bloque>()) dibujar_muro(c, *b, desX, desY);
}

void BloqueDrawerM::on_draw(engine::Canvas& c) {
  if (G().vista_mapa.dun_visu != 1) return;
  for (const BloqueM* b : engine().all<BloqueM>()) dibujar_muro(c, *b, desX, desY);
}

// Goes through every kind of wall and lets para_avatar() decide, so a BloqueoE on the point is
// passed over and the search goes on.
bool bloquea_avatar(const engine::Engine& e, double px, double py) {
  for (const Muro* m : e.all<Muro>())
    if (m->para_avatar() && m->contiene(px, py)) return true;
  return false;
}

bool bloquea_paso(const engine::Engine& e, double px, double py) {
  // Here para_avatar() is not asked, so a BloqueoE blocks as well, and the stairs keep monsters
  // and traps off their cell.
  return pieza_en<Muro>(e, px, py) != nullptr || pieza_en<Puerta>(e, px, py) != nullptr;
}

}  // namespace qm
