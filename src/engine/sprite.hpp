// Sprites are named images; a SpriteId is the interned name, the same in every game of the process.
#pragma once
#include <string>
#include <string_view>

namespace engine {

using SpriteId = int;
constexpr SpriteId no_sprite = -1;

/// The id of a name (made on first use).
SpriteId sprite(std::string_view name);
/// The name of an id ("" for no_sprite or an unknown id).
const std::string& sprite_name(SpriteId id);

}  // namespace engine
