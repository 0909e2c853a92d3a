// The care items: foods, medicine, energy fruit, potions, stat pills, candies, the happiness test, the
// analyzers, the protection star, the paradise pass, the salvation card and the name card. Each acts on the
// acting creature (avista) and follows the item action protocol.
#pragma once
#include "items/item_actions.hpp"

namespace qm {

void ob_pienso_s(Game& game, int slot, UsoObjeto& uso);
void ob_gragea_HP(Game& game, int slot, UsoObjeto& uso);
void ob_gragea_ataque(Game& game, int slot, UsoObjeto& uso);
void ob_gragea_defensa(Game& game, int slot, UsoObjeto& uso);
void ob_gragea_velocidad(Game& game, int slot, UsoObjeto& uso);
void ob_pienso_m(Game& game, int slot, UsoObjeto& uso);
void ob_piensoL(Game& game, int slot, UsoObjeto& uso);
void ob_medicina(Game& game, int slot, UsoObjeto& uso);
void ob_fruta_energia(Game& game, int slot, UsoObjeto& uso);
void ob_pocima_s(Game& game, int slot, UsoObjeto& uso);
void ob_pocima_m(Game& game, int slot, UsoObjeto& uso);
void ob_pocima_L(Game& game, int slot, UsoObjeto& uso);
void ob_pocima_XL(Game& game, int slot, UsoObjeto& uso);
void ob_estrella_protection(Game& game, int slot, UsoObjeto& uso);
void ob_caramelo(Game& game, int slot, UsoObjeto& uso);
void ob_golosina(Game& game, int slot, UsoObjeto& uso);
void ob_test_felicidad(Game& game, int slot, UsoObjeto& uso);
void ob_dif_nv(Game& game, int slot, UsoObjeto& uso);
void ob_dif_felicidad(Game& game, int slot, UsoObjeto& uso);
void ob_pase(Game& game, int slot, UsoObjeto& uso);
void ob_salvacion(Game& game, int slot, UsoObjeto& uso);
void ob_name_card(Game& game, int slot, UsoObjeto& uso);

}  // namespace qm
