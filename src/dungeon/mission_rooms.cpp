// The mission rooms built from their plans.
#include "dungeon/mission_rooms.hpp"

#include <cstring>
#include <string>

#include "core/game.hpp"
#include "data/mission_enemy_placers.hpp"
#include "data/mission_rooms.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/mission_controller.hpp"
#include "dungeon/mission_traps.hpp"

namespace qm {

namespace {

// Rock around the plan, deep enough to fill the view at its edges.
constexpr int kMargen = 14;

// Takes row before column, while create takes x before y: row 2, column 5 lands at x = 5 * kCelda,
// y = 2 * kCelda.
template <class T>
T& pieza(engine::Engine& e, int r, int c) {
  return e.create<T>(c * kCelda, r * kCelda);
}

}  // namespace

// Works in passes over the plan, so the order of creation is fixed: walls, barriers and exits, the
// avatar, enemies and traps. The controller comes last because its on_create looks for the avatar
// to set the scroll.
void poblar_mision(engine::Engine& e, const data::SalaMision& sala) {
  const int filas = static_cast<int>(sala.plano.size());
  // The first row gives the width for all, so every row must be at least as long. An empty plan
  // has no columns and becomes plain rock.
  const int cols = filas ? static_cast<int>(std::strlen(sala.plano[0])) : 0;
  auto en = [&](int r, int c) { return sala.plano[static_cast<std::size_t>(r)][c]; };

  // All cells start as rock and only those of the plan are overwritten, which leaves the margin
  // solid: a plan of 10 rows gives a grid of 38.
  std::vector<std::vector<bool>> roca(static_cast<std::size_t>(filas + 2 * kMargen),
                                      std::vector<bool>(static_cast<std::size_t>(cols + 2 * kMargen), true));
  for (int r = 0; r < filas; ++r)
    for (int c = 0; c < cols; ++c)
      roca[static_cast<std::size_t>(r + kMargen)][static_cast<std::size_t>(c + kMargen)] = en(r, c) == '#';
  for (const RectMuro& m : cubrir_roca(std::move(roca))) {
    // Back from grid to plan cells: grid row 14 is plan row 0, and rock in the margin gets
    // negative positions.
    BloqueM& b = pieza<BloqueM>(e, m.fila - kMargen, m.col - kMargen);
    b.xscale = m.ancho;
    b.yscale = m.alto;
  }

  // Barriers and the exit, then the avatar, the placed enemies and the traps.
  for (int r = 0; r < filas; ++r)
    for (int c = 0; c < cols; ++c) {
      const char ch = en(r, c);
      if (ch == 'B')
        pieza<Bloqueo>(e, r, c);
      else if (ch == 'E')
        pieza<BloqueoE>(e, r, c);
      else if (ch == 'X')
        pieza<Puerta>(e, r, c);
    }
  for (int r = 0; r < filas; ++r)
    for (int c = 0; c < cols; ++c)
      if (en(r, c) == '@') pieza<M_Dungeon>(e, r, c);
  for (int r = 0; r < filas; ++r)
    for (int c = 0; c < cols; ++c) {
      const char ch = en(r, c);
      if (ch >= 'a' && ch <= 'l') {
        // The letter picks an entry of the room's own list, 'c' being index 2. A letter past the
        // list's end, or an entry with no known placer, leaves the cell empty.
        const auto i = static_cast<std::size_t>(ch - 'a');
        if (i >= sala.colocadores.size()) continue;
        const data::ColocadorEnemigo* p = data::mission_enemy_placer(sala.colocadores[i]);
        if (!p) continue;
        Enemigo& en_ = pieza<Enemigo>(e, r, c);
        en_.tipo = p->kind;
        en_.nv = p->nv;
      } else if (ch == '>') {
        poner_trampa(e, c * kCelda, r * kCelda, 0);
      } else if (ch == '<') {
        poner_trampa(e, c * kCelda, r * kCelda, 180);
      }
    }

  // A room entered directly (not from the hub) plays as its own mission.
  Game& game = *static_cast<Game*>(e.app);
  // Must be set before the controller is created, since its on_create loads the backgrounds by
  // this number. A mission already chosen is kept.
  if (game.g.mision.mision_actual == 0) game.g.mision.mision_actual = sala.mision;
  e.create<CTRL_Misiones>(0, 0);
}

}  // namespace qm
