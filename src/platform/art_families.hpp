// The families of the procedural artist, one drawing routine per family; each answers nothing for a name
// outside its family. Used only by art.cpp.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/art.hpp"
#include "platform/art_paint.hpp"

namespace platform::art_detail {

/// Element 0-8 (water, fire, wind, earth, light, dark, soul, cosmos, matter): its main colour and accent.
paint::Col element_colour(int element);
paint::Col element_accent(int element);
/// Draws the white symbol of an element centred on (cx, cy), `r` its half size.
void element_symbol(paint::Painter& p, int element, double cx, double cy, double r, paint::Col c);

/// "creature_..." names; `kind_elements` gives each kind's element (empty: derived from the kind number).
std::optional<Image> draw_creature(std::string_view name, const std::vector<int>& kind_elements);
/// Buttons, arrows, dots, cursor, bar and header pieces, gauges, hearts, food, "icon_<word>", "element".
std::optional<Image> draw_ui(std::string_view name);
/// Whether "icon_<word>" shows a symbol of its own for the word (else its first letter).
bool icon_has_symbol(std::string_view word);
/// "item_<id>".
std::optional<Image> draw_item(std::string_view name);
/// Theme layers and run backgrounds: "bg_...", "bgs_...", "bgc_..."; the backgrounds paint only `rows` (see Rows),
/// the small header strips all of theirs.
std::optional<Image> draw_scene(std::string_view name, Rows rows);
/// Battle art: "enemy_<kind>", "enemy_egg", "enemy_dragon", "battle_fx_<element>_<size>" and the bar pieces;
/// `enemy_elements` gives each enemy kind's element (empty: derived from the kind number). The strike effects paint
/// only `rows`, the rest all of theirs.
std::optional<Image> draw_battle(std::string_view name, const std::vector<int>& enemy_elements, Rows rows);
/// A tile coloured from the name with its first letter; `w` × `h`, origin at its centre when `centred`.
Image draw_generic(std::string_view name, int w, int h, bool centred);

/// The whole number that `s` spells (digits only), or -1.
int parse_number(std::string_view s);

}  // namespace platform::art_detail
