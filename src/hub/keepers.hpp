// The keepers service's rules: the pickup fee, who may board, what boarding and pickup do to a creature's record,
// and the list's removal of one boarded creature.
#pragma once
#include "creature/creature_record.hpp"
#include "save/keepers_file.hpp"

namespace qm::hub {

/// The fee for a creature boarded at minute `ctime`, picked up at minute `ahora`: 5000 plus 3.3333 a minute either
/// way of the clock, at most 50000.
double coste_cria(double ctime, double ahora);

enum class Custodia { Posible, NoPuedes, Lleno };
/// More than one creature in the refuge, the acting one alive, hatched and with health, and room with the keepers.
Custodia puede_custodiar(const Refugio& r, int avista, int crias);

enum class Recogida { Posible, Monedero, RefugioLleno };
/// The coins reach the fee (tested first) and the refuge has a free slot.
Recogida puede_recoger(double monedero, double coste, const Refugio& r);

/// The boarded record of a refuge creature: full, rested, fairly healthy, HP refilled; happiness 20 unless it holds
/// the star; boarded at `ahora`.
FichaCria custodiar(const FichaMascota& m, double ahora);
/// The refuge record of a boarded creature, HP full.
FichaMascota recoger(const FichaCria& c);
/// Removes boarded creature k; the later ones move down.
void quitar_cria(ListaCrias& l, int k);

}  // namespace qm::hub
