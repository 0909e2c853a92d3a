// The inventory routines: the count held, the ordinary add, the shop purchase, removal and the shop sale; the
// diamonds ever received and their achievements.
#pragma once

namespace qm {

class Game;
struct Mochila;

/// Units of the item held (its first slot), 0 when no slot holds it.
int ob_cantidad(const Mochila& m, double item);
int ob_cantidad(const Game& game, double item);

/// The ordinary add: 1 added, 0 refused. A held item grows to at most its most units; a new item takes a slot at
/// the end while fewer than 48 kinds are held. Counts diamonds and posts their achievements and board.
int ob_anadirM(Game& game, double item, double units);
/// The shop purchase at `precio` per unit (the shop panel's price of the article): grows to at most 99 and
/// charges the purse. Refused only when the inventory has no slot left.
void ob_anadir(Game& game, double item, double units, double precio);

/// Removes one unit from the slot; the default theme's slot is never reduced. An emptied slot goes and the
/// later ones move down.
void restar_objeto(Mochila& m, int slot);
void restar_objeto_ext(Mochila& m, int slot, double units);
/// The shop sale: removes the units and pays them into the purse (at most 999999999) and the lifetime total.
void ob_vender(Game& game, int slot, double units, double precio);

}  // namespace qm
