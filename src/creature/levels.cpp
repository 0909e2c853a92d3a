// Level-ups. Every figure is a 64-bit real, step by step, so the gains match the game's own arithmetic to the bit.
#include "creature/levels.hpp"

#include <cmath>

#include "core/globals.hpp"
#include "creature/creature_record.hpp"
#include "creature/species.hpp"
#include "platform/checked_number.hpp"
#include "platform/random.hpp"

namespace qm {

namespace {

constexpr double tope = 999;

// The happiness multiplier m: 1 with chance 7/9, 0 and 2 with 1/9 each.
double sorteo_m(platform::Random& rnd) { return static_cast<double>(rnd.choose({1, 1, 1, 1, 0, 1, 1, 1, 2})); }

double ganancia(double base, double L, double felicidad, platform::Random& rnd) {
  const double m = sorteo_m(rnd);
  return crecimiento_base(base, L) + std::floor(m * felicidad / 48);
}

// Attack, defence, speed: the gain is cut so the stat stops at 999.
double aplicar(double& stat, double g) {
  if (stat + g > tope) g = tope - stat;
  stat += g;
  return g;
}

}  // namespace

double crecimiento_base(double base, double L) {
  const double doceavo = base / 12;
  const double entero = std::floor(doceavo);
  // The whole part of a twelfth each level; the fraction is paid as one extra point every p levels.
  const double f = doceavo - entero;
  if (f > 0) {
    const double p = std::ceil(1 / f);
    if (std::fmod(L, p) == 0) return entero + 1;
  }
  return entero;
}

double exp_necesaria(double L) {
  double expe = std::ceil(30 * (L * L) / 2);
  if (L > 59) expe = std::ceil(expe * 1.35);
  return expe;
}

GananciasNivel subir_nivel(FichaMascota& m, platform::Random& rnd) {
  GananciasNivel out;
  if (m.nv >= 100) return out;
  m.nv += 1;
  const double L = m.nv;
  const FichaEspecie& e = datos_especie(platform::to_int(m.tipo));
  const double fel = m.felicidad;
  double g_hp = ganancia(e.hp_r, L, fel, rnd);
  const double g_at = ganancia(e.at_r, L, fel, rnd);
  const double g_def = ganancia(e.def_r, L, fel, rnd);
  const double g_vel = ganancia(e.vel_r, L, fel, rnd);

  if (m.maxHP + g_hp < tope + 1) {
    m.maxHP += g_hp;
  } else {
    g_hp = tope - m.maxHP;
    m.maxHP = tope;
  }
  m.HP += g_hp;  // the gap below maximum HP stays as it was
  out.factor_hp = g_hp;
  out.factor_at = aplicar(m.ataque, g_at);
  out.factor_def = aplicar(m.defensa, g_def);
  out.factor_vel = aplicar(m.velocidad, g_vel);

  m.expe = exp_necesaria(L);
  return out;
}

GananciasNivel subir_nivel(Globals& g, int slot, platform::Random& rnd) {
  if (slot < 0 || slot >= Refugio::max_slots) return {};
  return subir_nivel(g.refugio.slot[static_cast<std::size_t>(slot)], rnd);
}

}  // namespace qm
