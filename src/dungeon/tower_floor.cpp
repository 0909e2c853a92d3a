// The tower's floor generator.
#include "dungeon/tower_floor.hpp"

#include <algorithm>
#include <cmath>

#include "core/game.hpp"
#include "data/tower_monster_list.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/tower_controller.hpp"
#include "platform/checked_number.hpp"
#include "platform/random.hpp"

namespace qm {

int get_enemigo_torre(double f, platform::Random& rnd) {
  const auto especiales = data::tower_specials();
  const auto lista = data::tower_monsters();
  // Up to floor 34 the test stops at the first half and uses no random draw. Above it, about 17
  // picks in 100 come from the special list.
  if (f > 34 && rnd.real(100) < 17)
    return especiales[static_cast<std::size_t>(rnd.whole(static_cast<std::int64_t>(especiales.size()) - 1))];
  int i = 0;
  if (f < 5) {
    i = static_cast<int>(rnd.whole(5));
  } else {
    // A window of 13 entries that moves up the list with the floor.
    i = static_cast<int>(std::floor(std::min(51.0, std::max(0.0, f / 50 * 46 - 6 + std::round(rnd.real(12))))));
  }
  return lista[static_cast<std::size_t>(i)];
}

PisoTorre generar_torre(int piso_torre) {
  const auto f = static_cast<std::uint64_t>(std::max(0, piso_torre));
  // Seeded by the floor alone, away from the game's own source.
  platform::Random rnd(5641 + f * f * f);
  Cueva cueva;
  caminar_cueva(cueva, rnd, false);
  PisoTorre out;
  if (cueva.lista.empty()) return out;
  const int ie = elegir_indice(cueva, rnd);
  out.escalera = cueva.lista[static_cast<std::size_t>(ie)];
  cueva.at(out.escalera) = celda::marca;
  // A cave of a single cell has its start on the stairs.
  out.inicio = out.escalera;
  if (cueva.lista.size() > 1) {
    int is = elegir_indice(cueva, rnd);
    while (cueva.at(cueva.lista[static_cast<std::size_t>(is)]) != celda::libre) is = elegir_indice(cueva, rnd);
    out.inicio = cueva.lista[static_cast<std::size_t>(is)];
    cueva.at(out.inicio) = celda::marca;
  }
  // Floor 1 asks for 2 + 1 = 3 monsters, floor 50 for 2 + 23 = 25. A negative index from
  // elegir_libre places none, so fewer may stand there.
  const int n = 2 + static_cast<int>(std::ceil(piso_torre / 2.2));
  for (int k = 0; k < n; ++k) {
    const int i = elegir_libre(cueva, rnd);
    if (i < 0) continue;
    const Casilla c = cueva.lista[static_cast<std::size_t>(i)];
    cueva.at(c) = celda::monstruo;
    out.monstruos.push_back({c, get_enemigo_torre(piso_torre, rnd), 1});
  }
  out.muros = cubrir_muros(cueva);
  out.lista = cueva.lista;
  for (MonstruoTorre& m : out.monstruos) {
    const double a = rnd.real(4), b = rnd.real(4);
    // Floor 25 gives a base level of 46, moved by at most 4 either way; the difference of two
    // draws makes small shifts likelier. The result stays within 1 and 95.
    m.nv = static_cast<int>(std::min(95.0, std::max(1.0, std::round(piso_torre / 50.0 * 92) + std::round(a - b))));
  }
  return out;
}

void new_tower(Game& game, CTRL_Tower& ctrl) {
  engine::Engine& e = game.engine();
  const PisoTorre p = generar_torre(platform::to_int(game.g.progreso.piso_torre, 0, kPisoTorreHecha));
  // Cells become pixels through kCelda, while each wall rectangle becomes one block stretched by
  // its width and height in cells.
  ctrl.ini_mx = p.inicio.c * kCelda;
  ctrl.ini_my = p.inicio.r * kCelda;
  game.g.estado_piso.ene_creados = static_cast<double>(p.monstruos.size());
  for (const RectMuro& m : p.muros) {
    Bloque& b = e.create<Bloque>(m.col * kCelda, m.fila * kCelda);
    b.xscale = m.ancho;
    b.yscale = m.alto;
  }
  e.create<PuertaT>(p.escalera.c * kCelda, p.escalera.r * kCelda);
  for (const MonstruoTorre& m : p.monstruos) {
    Enemigo& en = e.create<Enemigo>(m.celda.c * kCelda, m.celda.r * kCelda);
    en.tipo = m.kind;
    en.nv = m.nv;
  }
  e.create<Border>(0, 0);
}

int tiempo_torre(int piso_torre, int monstruos) {
  // Floor 50 with 10 monsters allows 183 + ceil(450 * 0.85) = 566 seconds. Lower floors allow more
  // for each monster: floor 1 with 3 allows 183 + ceil(135 * 1.291) = 358.
  return 183 + static_cast<int>(std::ceil(monstruos * 45 * (0.85 + 0.45 * (50 - piso_torre) / 50.0)));
}

}  // namespace qm
