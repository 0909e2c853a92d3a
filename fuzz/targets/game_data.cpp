// Fuzz target: the game data file, checked on its own and taken into the game as the loader takes it.
#include "fuzz/fuzz_game.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::comprobar_datos(game, in);
    if (!game.save.write(qm::kDatosFile, in)) return;
    qm::Album album;
    qm::cargar_datos(game, album);
  });
  return 0;
}
