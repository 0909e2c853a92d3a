// The seven artifacts: switched on (1) or off (0) from the inventory, never used up, never refused. What is on
// lives in Equipamiento (g.equipo), saved with the game data.
#pragma once
#include "items/item_actions.hpp"

namespace qm {

void ob_rexp(Game& game, int on, UsoObjeto& uso);
void ob_detectorM(Game& game, int on, UsoObjeto& uso);
void ob_amuletoS(Game& game, int on, UsoObjeto& uso);
void ob_visorT(Game& game, int on, UsoObjeto& uso);
void ob_auraF(Game& game, int on, UsoObjeto& uso);
void ob_capaRey(Game& game, int on, UsoObjeto& uso);
void ob_capaRefuerzo(Game& game, int on, UsoObjeto& uso);

}  // namespace qm
