// Process-wide interning of sprite names (names only; pixels live in each game's canvas).
#include "engine/sprite.hpp"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {
// Gives each distinct name a dense id, its position in a list that only grows, so an id is looked
// up by index and a name through a hash map.
struct Registry {
  std::unordered_map<std::string, SpriteId> ids;
  // A deque, because growth at the end leaves the references sprite_name has returned valid; a
  // vector would move its strings.
  std::deque<std::string> names;
};
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

SpriteId sprite(std::string_view name) {
  auto& r = registry();
  auto it = r.ids.find(std::string(name));
  if (it != r.ids.end()) return it->second;
  SpriteId id = static_cast<SpriteId>(r.names.size());
  r.names.emplace_back(name);
  r.ids.emplace(r.names.back(), id);
  return id;
}

const std::string& sprite_name(SpriteId id) {
  static const std::string empty;
  auto& r = registry();
  if (id < 0 || static_cast<std::size_t>(id) >= r.names.size()) return empty;
  return r.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
