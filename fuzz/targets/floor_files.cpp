// Fuzz target: the two floor files of the daily dungeon (the map and the pieces on it).
#include "fuzz/fuzz_game.hpp"
#include "save/floor_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::leer_dungeonmap(in, game.settings.get("salt.dungeonmap"));
    qm::leer_dungeondata(in, game.settings.get("salt.dungeondata"));
  });
  return 0;
}
