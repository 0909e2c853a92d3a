// The keepers service's rules.
#include "hub/keepers.hpp"

#include <cmath>

namespace qm::hub {

namespace {
constexpr double kBase = 5000;
constexpr double kPorMinuto = 3.3333;
constexpr double kTope = 50000;
}  // namespace

// An hour's stay gives 60 * 3.3333 = 199.998, rounded to 200, so 5200 in all. The limit is reached
// at 13500 minutes, a little over nine days.
double coste_cria(double ctime, double ahora) {
  // A clock set back counts as time kept.
  const double c = kBase + std::round(std::fabs(ctime - ahora) * kPorMinuto);
  // A time that is NaN or infinite makes the sum non-finite, and that is charged the limit.
  return std::isfinite(c) && c < kTope ? c : kTope;
}

Custodia puede_custodiar(const Refugio& r, int avista, int crias) {
  // Tested first, so a full list is the reason given even when the creature couldn't board anyway.
  if (crias >= kMaxCrias) return Custodia::Lleno;
  // The refuge must keep at least one creature. The index is checked against both the count and
  // the array before the slot is read.
  if (r.mascotas <= 1 || avista < 0 || avista >= r.mascotas || avista >= Refugio::max_slots) return Custodia::NoPuedes;
  const FichaMascota& m = r.slot[static_cast<std::size_t>(avista)];
  return m.muerto == 0 && m.nivel > -1 && m.salud > 0 ? Custodia::Posible : Custodia::NoPuedes;
}

Recogida puede_recoger(double monedero, double coste, const Refugio& r) {
  // Written as a negation so that a NaN purse or fee is refused too; a plain monedero < coste
  // would let it through.
  if (!(monedero >= coste)) return Recogida::Monedero;
  if (r.mascotas >= r.maxMascotas || r.mascotas >= Refugio::max_slots) return Recogida::RefugioLleno;
  return Recogida::Posible;
}

FichaCria custodiar(const FichaMascota& m, double ahora) {
  FichaCria c;
  c.cfelicidad = m.mas_star != 0 ? m.felicidad : 20;
  // The full value grows with the level: level 0 gets 100, level 2 gets 300.
  c.chambre = 100 * (m.nivel + 1);
  c.csucio = m.sucio;
  c.ccansancio = 10;
  c.csalud = 75;
  c.cnivel = m.nivel;
  c.ctipo = m.tipo;
  c.cmaxHP = m.maxHP;
  c.cHP = m.maxHP;
  c.cnv = m.nv;
  c.cmas_nombre = m.mas_nombre;
  c.cexpe = m.expe;
  c.cataque = m.ataque;
  c.cdefensa = m.defensa;
  c.cvelocidad = m.velocidad;
  c.chora_evo = m.hora_evo;
  c.ccomida = m.comida;
  c.ccomida_hora = m.comida_hora;
  c.cfrot = m.frot;
  c.cmuerto = m.muerto;
  c.chora_conseguido = m.hora_conseguido;
  c.cmas_idr = m.mas_idr;
  c.cmas_idrn = m.mas_idrn;
  c.cpastis = m.pastis;
  c.cstar = m.mas_star;
  c.ctime = ahora;
  return c;
}

FichaMascota recoger(const FichaCria& c) {
  FichaMascota m;
  m.felicidad = c.cfelicidad;
  m.hambre = c.chambre;
  m.sucio = c.csucio;
  m.cansancio = c.ccansancio;
  m.salud = c.csalud;
  m.nivel = c.cnivel;
  m.tipo = c.ctipo;
  m.maxHP = c.cmaxHP;
  // HP comes from the maximum, so cHP is not read here.
  m.HP = c.cmaxHP;
  m.nv = c.cnv;
  m.mas_nombre = c.cmas_nombre;
  m.expe = c.cexpe;
  m.ataque = c.cataque;
  m.defensa = c.cdefensa;
  m.velocidad = c.cvelocidad;
  m.hora_evo = c.chora_evo;
  m.comida = c.ccomida;
  m.comida_hora = c.ccomida_hora;
  m.frot = c.cfrot;
  m.muerto = c.cmuerto;
  m.hora_conseguido = c.chora_conseguido;
  m.mas_idr = c.cmas_idr;
  m.mas_idrn = c.cmas_idrn;
  m.pastis = c.cpastis;
  m.mas_star = c.cstar;
  // The boarded record is given no maxFrot in custodiar, so it starts again from 0.
  m.maxFrot = 0;
  return m;
}

void quitar_cria(ListaCrias& l, int k) {
  // An index outside the list leaves it untouched, and the count can't fall below zero.
  if (k < 0 || k >= l.crias || k >= kMaxCrias) return;
  // Removing 0 from a list of 3 copies 1 to 0 and 2 to 1. The old last entry stays in the array,
  // beyond the lowered count.
  for (int i = k; i + 1 < l.crias && i + 1 < kMaxCrias; ++i)
    l.cria[static_cast<std::size_t>(i)] = l.cria[static_cast<std::size_t>(i + 1)];
  l.crias -= 1;
}

}  // namespace qm::hub
