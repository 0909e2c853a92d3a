// Removal of a refuge slot.
#include "creature/creature_record.hpp"

#include "core/globals.hpp"

namespace qm {

void eliminar_mascota(Globals& g) {
  Refugio& r = g.refugio;
  int& avista = g.pantalla.avista;
  // Without a live acting creature the shift would start below slot 0 or past the last one.
  if (avista < 0 || avista >= r.mascotas) return;
  r.mascotas -= 1;
  r.salidas += 1;
  for (int k = avista; k < r.mascotas && k + 1 < Refugio::max_slots; ++k)
    r.slot[static_cast<std::size_t>(k)] = r.slot[static_cast<std::size_t>(k + 1)];
  if (avista >= r.mascotas) avista = r.mascotas - 1;
}

}  // namespace qm
