// The two offline gift-code tables at work: checking a code and granting its reward once (comprobar_code for the
// maker's table, comprobar_glimmet for the sibling game's), and a code screen's copy of a table's flags.
#pragma once
#include <string>
#include <string_view>

#include "engine/sprite.hpp"
#include "hub/legacy_codes.hpp"

namespace qm {

class Game;

/// What a check leaves for its screen.
struct ResultadoCodigo {
  /// 0 granted; 1 no such code, 2 redeemed before, 3 refuge full, 4 inventory full, 5 wallet full.
  int error = 1;
  /// The refusal's text, in the current language.
  std::string errori;
  /// The success title.
  std::string cabib;
  /// 0 creature or egg, 1 item, 2 coins.
  int showing = 0;
  /// The reward kind of the row found (-1 none found).
  int t_recompensa = -1;
  /// An item reward's name and icon.
  std::string nombre;
  engine::SpriteId ico = engine::no_sprite;
};

/// The maker's table (24 rows): the screen's copy of the redeemed flags.
PantallaCodigos carga_regalos(const CodigosCanjeados& c);
/// The sibling game's table (20 rows).
PantallaCodigos carga_glimmets(const CodigosCanjeados& c);

/// Looks the text up in the maker's table (exactly, case and all) and grants an unredeemed row's reward; the flag
/// and the game data are saved on success. Posts nothing to the game service.
ResultadoCodigo comprobar_code(Game& game, PantallaCodigos& pantalla, std::string_view codigo);
/// The same for the sibling game's table, which also counts coins obtained and reports to the game service.
ResultadoCodigo comprobar_glimmet(Game& game, PantallaCodigos& pantalla, std::string_view codigo);

}  // namespace qm
