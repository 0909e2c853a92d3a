// The avatar's walk, its arrivals and touches, and the map monsters' steps.
#include "dungeon/avatar.hpp"

#include <cmath>

#include "creature/sprites.hpp"
#include "data/room_names.hpp"
#include "dungeon/map_drawing.hpp"
#include "dungeon/mission_controller.hpp"
#include "dungeon/mission_traps.hpp"
#include "dungeon/run_handoffs.hpp"
#include "items/inventory.hpp"
#include "platform/checked_number.hpp"
#include "shell/item_table.hpp"
#include "save/gamedata_file.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// Walks the avatar cell by cell and moves the map monsters in time with it. A key or a held touch
// leaves a wish that on_step reads at rest; empezar then clears ok and asks the monsters for a
// step, sub_paso spreads the move over four frames, and llegar decides what the new cell does.
// tocar runs after the move and settles contact with traps, coins and monsters. The shared flags
// ok, dun_visu and batalla decide whether a step may begin from rest, and larger events go out
// through the enlaces_run handoffs.
constexpr double kSubPaso = 6;
// How near two pieces come before they touch: a little inside their 24-pixel cells.
constexpr double kToque = 16;
// Frames a key press stays good for beginning a step (a key held down repeats faster than this).
constexpr int kVidaFlecha = 6;
constexpr double kAnimAvatar = 0.337;
constexpr double kAnimEnemigo = 0.225;

// Both axes must be closer than 16. Neighbours at rest are 24 apart and do not touch; walking
// towards a still piece gives 18, then 12, so contact comes on the second sub-step.
bool tocan(const PiezaMapa& a, const PiezaMapa& b) {
  return std::abs(a.x - b.x) < kToque && std::abs(a.y - b.y) < kToque;
}

// The creature in play, or null when avista lies outside the occupied slots or the array; callers
// must test for null.
FichaMascota* actor(Globals& g) {
  const int a = g.pantalla.avista;
  if (a < 0 || a >= g.refugio.mascotas || a >= Refugio::max_slots) return nullptr;
  return &g.refugio.slot[static_cast<std::size_t>(a)];
}

}  // namespace

// Screen y grows downwards, so up is -1. A direction outside 0-3, such as the -1 of a waiting
// monster, gives 0 on both axes.
int paso_x(int dir) { return dir == 0 ? 1 : dir == 2 ? -1 : 0; }
int paso_y(int dir) { return dir == 1 ? -1 : dir == 3 ? 1 : 0; }

// ---- The avatar

void M_Dungeon::on_create() {
  depth = 60;
  hv = engine().view_h() / 2.0;
}

bool M_Dungeon::puede_andar() const {
  const Globals& g = G();
  return g.pantalla.ok == 1 && g.vista_mapa.dun_visu == 1 && g.encuentro.batalla == 0;
}

// The latest arrow replaces an earlier one, and other keys leave the stored press alone. A press
// made as a step starts has 2 of its 6 frames left when the four walking frames are over, so it
// can still begin the next step.
void M_Dungeon::on_key(const engine::KeyEvent& k) {
  int d = -1;
  switch (k.key) {
    case engine::Key::Right:
      d = 0;
      break;
    case engine::Key::Up:
      d = 1;
      break;
    case engine::Key::Left:
      d = 2;
      break;
    case engine::Key::Down:
      d = 3;
      break;
    default:
      return;
  }
  flecha_ = d;
  vida_flecha_ = kVidaFlecha;
}

// A press made while a step runs does not arm steering, because move is 0 then; the finger has to
// be put down again at rest.
void M_Dungeon::on_global_press() {
  if (move == 1 && puede_andar()) enabled_click = 1;
}

// Worked out anew while the touch is held, so sliding the finger into another zone turns the walk.
void M_Dungeon::on_global_held() { zona_ = enabled_click == 1 ? zona(engine().pointer_x(), engine().pointer_y()) : -1; }

void M_Dungeon::on_global_release() {
  prepul = 0;
  enabled_click = 0;
  zona_ = -1;
}

int M_Dungeon::zona(double px, double py) const {
  const double h = engine().view_h();
  struct Zona {
    int dir;
    double l, t, r, b;
  };
  // Tested strictly inside, left, right, up, down; the first hit wins.
  const Zona una[4] = {{2, -1, hv - 50, 120, hv + 50},
                       {0, 168, hv - 50, 289, hv + 50},
                       {1, 94, hv - 160, 194, hv - 19},
                       {3, 94, hv + 13, 194, hv + 164}};
  // This layout hangs from the middle of the view and ends 24 above its bottom, so its zones grow
  // with the view height. Up and down sit side by side between left and right; a point exactly on
  // x 138 hits neither.
  const Zona dos[4] = {{2, -1, hv + 18, 72, h - 24},
                       {0, 216, hv + 18, 289, h - 24},
                       {1, 72, hv + 80, 138, h - 24},
                       {3, 138, hv + 80, 216, h - 24}};
  const Zona* zonas = G().config.qcontrol == 1 ? dos : una;
  for (int k = 0; k < 4; ++k) {
    const Zona& z = zonas[k];
    if (px > z.l && px < z.r && py > z.t && py < z.b) return z.dir;
  }
  // With a view height of 400, hv is 200 and the point (50, 200) is left in the first layout,
  // while (144, 185) falls between the zones and ends here.
  return -1;
}

void M_Dungeon::on_step() {
  if (move == 1) {
    int d = -1;
    // A fresh arrow goes before a held touch.
    if (vida_flecha_ > 0)
      d = flecha_;
    else if (enabled_click == 1 && engine().held())
      d = zona_;
    if (d >= 0 && puede_andar()) {
      // The press is used up even if the next cell turns out to be blocked. While puede_andar
      // refuses, it is kept and merely ages below.
      vida_flecha_ = 0;
      // One point of the next cell, on the avatar's middle line.
      const double px = d == 0 ? x + 28 : d == 2 ? x - 14 : x + 12;
      const double py = d == 3 ? y + 28 : d == 1 ? y - 14 : y + 12;
      if (!bloquea_avatar(engine(), px, py)) empezar(d);
    }
  } else {
    sub_paso();
  }
  // Ages during a step as well as at rest, so an old press cannot start a walk much later.
  if (vida_flecha_ > 0) --vida_flecha_;
  // Tested after the move, so contact is judged at the new position, and at rest too.
  if (!destroyed()) tocar();
}

void M_Dungeon::empezar(int d) {
  move = 0;
  dir = d;
  anim_ = 1;
  sub_ = 0;
  // With ok at 0 puede_andar refuses until llegar sets it back to 1 or whatever the landing opened
  // does so.
  pantalla().ok = 0;
  prepul = 1;
  for (Enemigo* e : engine().all<Enemigo>()) e->empezar_paso();
}

void M_Dungeon::sub_paso() {
  VistaMapa& v = G().vista_mapa;
  x += kSubPaso * paso_x(dir);
  y += kSubPaso * paso_y(dir);
  // The view offset takes the opposite of the move, so x + desX and y + desY stay constant while
  // the avatar walks.
  v.desX -= kSubPaso * paso_x(dir);
  v.desY -= kSubPaso * paso_y(dir);
  engine().user_event_all<Trap>(Trap::kEventoSubPaso);
  anim_ += kAnimAvatar;
  // Four sub-steps of 6 make exactly one 24-pixel cell; changing either number alone would leave
  // the avatar off the grid.
  if (++sub_ >= 4) {
    sub_ = 0;
    llegar();
  }
}

void M_Dungeon::parar() {
  move = 1;
  anim_ = 0;
}

// Runs once per cell reached. Stairs are looked for first, then an egg, then an item, and the
// first one found ends the method; otherwise a held touch may carry the walk on, or the avatar
// comes to rest. If a battle has begun, these pieces stay in place and the avatar just stops.
void M_Dungeon::llegar() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  const bool lucha = g.encuentro.batalla == 1;
  const double cx = x + 8, cy = y + 8;
  // Stops the walk and hides the map with dun_visu 0, so no step can begin under the window that
  // the handoff opens.
  auto abrir = [&] {
    parar();
    prepul = 0;
    p.ok = 0;
    g.vista_mapa.dun_visu = 0;
  };

  Puerta* puerta = pieza_en<Puerta>(engine(), cx, cy);
  // In the tower, a door whose enable is not 1 is treated as absent, and the search goes on to
  // eggs and items.
  if (puerta && engine().room_is(sala::kTorre)) {
    const auto* t = dynamic_cast<PuertaT*>(puerta);
    if (!t || t->enable != 1) puerta = nullptr;
  }
  if (puerta) {
    if (lucha) return parar();
    abrir();
    if (engine().room_is(sala::kMazmorra)) {
      enlaces_run(game()).subir_piso.crear(engine());
    } else if (engine().room_is(sala::kTorre)) {
      enlaces_run(game()).torre_ok_piso.crear(engine());
    } else {
      play_FX(game(), sfx::kUp);
      engine().next_room();
    }
    return;
  }

  if (HuevoM* h = pieza_en<HuevoM>(engine(), cx, cy)) {
    if (lucha) return parar();
    // The kind is copied before destroy, as the handoff needs it afterwards.
    const double kind = h->tipo;
    h->destroy();
    abrir();
    enlaces_run(game()).nuevo_huevo(game(), kind);
    return;
  }

  if (Objeto* o = pieza_en<Objeto>(engine(), cx, cy)) {
    if (lucha) return parar();
    const FichaObjeto f = ob_info(g.objetos, o->tipo);
    const int held = ob_cantidad(g.mochila, o->tipo);
    // A kind already carried needs room below its cantm, while a new kind needs a free slot. An
    // item that does not fit stays on the map, and the handoff is still called with cabe false.
    const bool cabe = held > 0 ? held < f.cantm : g.mochila.n_objetos < Mochila::max_ranuras;
    const double item = o->tipo;
    if (cabe) o->destroy();
    abrir();
    enlaces_run(game()).nuevo_item(game(), item, f.nombre, f.ico, cabe);
    return;
  }

  // Here ok is still 0 from empezar, so puede_andar cannot be asked and the conditions are tested
  // one by one.
  if (enabled_click == 1 && engine().held() && g.vista_mapa.dun_visu == 1 && !lucha && prepul == 1) {
    const int d = zona_;
    if (d >= 0) {
      // One point of the next cell, on its top or left line.
      const double px = d == 0 ? x + 28 : d == 2 ? x - 14 : x;
      const double py = d == 3 ? y + 28 : d == 1 ? y - 14 : y;
      if (!bloquea_avatar(engine(), px, py)) {
        // move stays 0 and sub_ is already 0, so the next frame goes straight into the new cell
        // without a pause; the monsters must be asked again, since empezar is skipped.
        dir = d;
        for (Enemigo* e : engine().all<Enemigo>()) e->empezar_paso();
        return;
      }
    }
  }
  parar();
  p.ok = 1;
}

void M_Dungeon::tocar() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  for (Trap* t : engine().all<Trap>()) {
    if (!tocan(*this, *t)) continue;
    // Outside this condition the trap is still removed below, but costs no HP and makes no sound.
    if (g.encuentro.batalla == 0 && p.importante == 0) {
      // Traps lie in mission rooms: the blink is the mission controller's.
      if (!engine().room_is(sala::kMazmorra))
        if (RunController* run = engine().first<RunController>()) {
          run->set_timer(CTRL_Misiones::kTimerParpadeo, 10);
          run->set_timer(CTRL_Misiones::kTimerFinParpadeo, 2 * engine().room_speed());
        }
      if (FichaMascota* m = actor(g)) {
        // Rounded up, so small creatures lose at least 1: a maxHP of 30 loses 10, and one of 100
        // loses 34.
        m->HP -= std::ceil(m->maxHP * 0.3333333);
        if (m->HP < 1) {
          m->HP = 0;
          p.ok = 0;
          // Raising importante also keeps other traps touched in this same pass from hitting
          // again.
          p.importante = 1;
          g.vista_mapa.dun_visu = 0;
          enlaces_run(game()).aviso_volver.crear(engine());
          guardar_datos(game());
        }
      }
      play_FX(game(), sfx::kHit);
    }
    t->destroy();
  }
  for (Moneda* m : engine().all<Moneda>()) {
    if (!tocan(*this, *m)) continue;
    // Each unit of misiones_c adds a quarter of the coin's value: a coin of 100 with misiones_c 2
    // pays 100 * 6 / 4 = 150.
    g.aventura.mon_ac += std::round(m->valor * (g.progreso.misiones_c + 4) / 4);
    play_FX(game(), sfx::kCoin);
    m->destroy();
  }
  for (Enemigo* e : engine().all<Enemigo>()) {
    if (e->destroyed() || !tocan(*this, *e)) continue;
    // A monster touched while a battle is already starting vanishes without a fight.
    enlaces_run(game()).batalla(game(), platform::to_int(e->tipo), e->nv);
    e->destroy();
  }
}

void M_Dungeon::on_draw(engine::Canvas& c) {
  const Globals& g = G();
  if (!mapa_visible() || g.vista_mapa.vermd != 1) return;
  const int a = g.pantalla.avista;
  if (a < 0 || a >= g.refugio.mascotas || a >= Refugio::max_slots) return;
  const FichaMascota& m = g.refugio.slot[static_cast<std::size_t>(a)];
  engine::SpriteId s = m.muerto == 1 ? sprite_tumba() : carga(platform::to_int(m.nivel), platform::to_int(m.tipo)).sp;
  if (s == engine::no_sprite) return;
  // The figure stands on the cell's bottom line, bobbing while it walks.
  const double bob = move == 0 && static_cast<int>(anim_) % 2 == 1 ? -1 : 0;
  // From rest, anim_ runs 1.337, 1.674, 2.011, 2.348 over a step, so the figure is lifted one
  // pixel for the first two frames and level for the last two.
  draw_scale(c, *this, s, 0, sx() + 12, sy() + 1 + bob, 0.5, 0.5);
}

// ---- Map monsters

void Enemigo::on_create() {
  depth = 70;
  x0_ = x;
  y0_ = y;
  i = static_cast<int>(game().random().whole(3));
  // The creator sets tipo only after create has returned, so the kind cannot be judged here and
  // waits for the timer.
  set_timer(kTimerAspecto, 1);
}

void Enemigo::on_timer(int n) {
  if (n != kTimerAspecto) return;
  if (es_senuelo(tipo)) {
    estatico = 1;
    const Globals& g = G();
    // On a floor with a legendary egg (legendSeek 1) the decoys are not marked here, even with
    // card uses left.
    if (g.estado_piso.legendSeek == 0 && g.aventura.tarjSenUsos > 0) marcado = 1;
  }
}

bool Enemigo::bloqueado(int d) const {
  const double dx = paso_x(d) * kCelda, dy = paso_y(d) * kCelda;
  const double cx = x + dx + kCelda / 2.0, cy = y + dy + kCelda / 2.0;
  if (bloquea_paso(engine(), cx, cy)) return true;
  // Another monster on the next cell, two ahead, or beside the next cell across the way.
  const double px = paso_y(d) != 0 ? kCelda : 0, py = paso_x(d) != 0 ? kCelda : 0;
  // For a step right from (48, 48) the points are (84, 60), (108, 60), (84, 84) and (84, 36).
  // Monsters on the last three could step into the same cell, so they block as well.
  const double puntos[4][2] = {{cx, cy}, {cx + dx, cy + dy}, {cx + px, cy + py}, {cx - px, cy - py}};
  for (const Enemigo* o : engine().all<Enemigo>()) {
    if (o == this) continue;
    for (const auto& q : puntos)
      if (o->contiene(q[0], q[1])) return true;
  }
  return false;
}

// Tries the preferred direction i first and turns from there: with i 2 the order is left, down,
// right, up. If all four are blocked, dir stays -1 and on_step gives the step up.
void Enemigo::elegir() {
  platform::Random& rnd = game().random();
  if (rnd.whole(6) < 2) i = static_cast<int>(rnd.whole(3));
  dir = -1;
  for (int k = 0; k < 4; ++k) {
    // Counter-clockwise: right, up, left, down.
    const int d = (i + k) % 4;
    if (!bloqueado(d)) {
      dir = d;
      break;
    }
  }
  comp = 1;
}

void Enemigo::on_step() {
  if (estatico == 1) {
    x = x0_;
    y = y0_;
    pendiente_ = false;
    anim_ += marcado == 1 ? 0.1125 : 0.1;
    return;
  }
  // A request that arrives during a step waits in pendiente_ until comp is back to 0.
  if (comp == 0) {
    if (!pendiente_) return;
    // Cleared before choosing, so a hemmed-in monster loses this step instead of trying again
    // every frame.
    pendiente_ = false;
    elegir();
    if (dir < 0) {
      comp = 0;
      return;
    }
    sub_ = 0;
    anim_ = 1;
  }
  x += kSubPaso * paso_x(dir);
  y += kSubPaso * paso_y(dir);
  anim_ += kAnimEnemigo;
  // The same four sub-steps of 6 as the avatar keep the monster on the grid. dir is kept, so it
  // goes on facing the way it walked.
  if (++sub_ >= 4) {
    sub_ = 0;
    comp = 0;
    anim_ = 0;
  }
}

void Enemigo::on_draw(engine::Canvas& c) {
  if (!mapa_visible() || !en_ventana()) return;
  if (estatico == 1)
    dibujar_huevo(c, sx(), sy(), anim_, marcado == 1);
  else
    dibujar_monstruo(c, sx(), sy(), dir < 0 ? 3 : dir, anim_);
}

}  // namespace qm
