// The run items: the egg and item seekers and the decoy card of the daily dungeon, and the six vitamins that boost
// one battle stat of the creature on the run for a few battle rounds. Each follows the item action protocol.
#pragma once
#include "items/item_actions.hpp"

namespace qm {

class Game;
struct Globals;

void ob_buscah(Game& game, int slot, UsoObjeto& uso);
void ob_buscas(Game& game, int slot, UsoObjeto& uso);
void ob_buscao(Game& game, int slot, UsoObjeto& uso);
void ob_vita(Game& game, int slot, UsoObjeto& uso);
void ob_vitsa(Game& game, int slot, UsoObjeto& uso);
void ob_vitd(Game& game, int slot, UsoObjeto& uso);
void ob_vitsd(Game& game, int slot, UsoObjeto& uso);
void ob_vitv(Game& game, int slot, UsoObjeto& uso);
void ob_vitsv(Game& game, int slot, UsoObjeto& uso);

/// 1 while the current daily floor is a legendary-egg floor whose egg is still to be taken.
int piso_legendario_pendiente(const Globals& g);

}  // namespace qm
