// The hub's rules.
#include "hub/hub_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/globals.hpp"
#include "creature/creature_record.hpp"

namespace qm::hub {

namespace {

// Integer division of the game's counts, toward zero.
int div4(int n) { return n / 4; }

// Counts are stored as doubles. Clamping before the cast keeps it defined for huge values;
// non-finite ones become 0 and fractions are dropped, so 2.9 gives 2.
int entero(double v) { return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1000.0, 1000.0)) : 0; }

}  // namespace

// Both limits are strict: health of exactly 30 or tiredness of exactly 80 fails. A nivel of -1 is
// an egg.
bool apto_aventura(const FichaMascota& m) {
  return m.nivel > -1 && m.muerto == 0 && m.salud > 30 && m.cansancio < 80;
}

// The result points at the live slot, not a copy, so it shows later changes to that slot.
const FichaMascota* criatura_activa(const Globals& g) {
  const int a = g.pantalla.avista;
  const Refugio& r = g.refugio;
  if (a < 0 || a >= r.mascotas || a >= Refugio::max_slots) return nullptr;
  return &r.slot[static_cast<std::size_t>(a)];
}

bool activa_apta(const Globals& g) {
  const FichaMascota* m = criatura_activa(g);
  return m && apto_aventura(*m);
}

Bloqueo bloqueo_entrada(int entrada, const Refugio& r, int avista, bool red) {
  // Same slot test as criatura_activa, repeated because this function gets no Globals; keep the
  // two in step.
  const bool hay = avista >= 0 && avista < r.mascotas && avista < Refugio::max_slots;
  const FichaMascota* m = hay ? &r.slot[static_cast<std::size_t>(avista)] : nullptr;
  switch (entrada) {
    case kEntAventura:
      if (m && apto_aventura(*m)) return Bloqueo::Ninguno;
      if (m && m->nivel <= -1) return Bloqueo::Huevo;
      if (m && m->muerto != 0) return Bloqueo::Fallecido;
      // Reached by a hatched, living but unfit creature, and also when the slot holds none.
      return Bloqueo::NoPuede;
    case kEntCompeticion:
      return Bloqueo::Pronto;
    case kEntDarUSM:
      if (m && m->nivel <= -1) return Bloqueo::Huevo;
      if (m && m->muerto != 0) return Bloqueo::Fallecido;
      // The last creature cannot be given away; an empty slot gives the same answer.
      return m && r.mascotas > 1 ? Bloqueo::Ninguno : Bloqueo::Unico;
    case kEntTransfer:
      return red ? Bloqueo::Ninguno : Bloqueo::Conexion;
    default:
      return Bloqueo::Ninguno;
  }
}

// 0 done lists 1 mission, 9 lists 10, and more stays at 10.
int misiones_listadas(double misiones_c) { return std::clamp(entero(misiones_c) + 1, 1, 10); }

// 10 lists no dragon, 11 lists one, and from 19 on it is 9.
int dragones_listados(double misiones_c) { return std::clamp(entero(misiones_c) - 10, 0, 9); }

int paginas_misiones(double misiones_c, int misiones_t) {
  return std::clamp(std::min(div4(entero(misiones_c)) + 1, div4(misiones_t - 1) + 1), 1, 3);
}

// With 15 done and 19 in total, both sides give 2 pages. Below 11 the first term can go negative,
// and the clamp restores 1.
int paginas_dragones(double misiones_c, int misiones_t) {
  return std::clamp(std::min(div4(entero(misiones_c) - 11) + 1, div4(misiones_t - 12) + 1), 1, 3);
}

}  // namespace qm::hub
