// Fuzz target: the earlier release's main save, read alone and converted into the game.
#include "fuzz/fuzz_game.hpp"
#include "save/gamedata_file.hpp"
#include "save/hashed_names.hpp"
#include "save/legacy_save.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::leer_partida_legacy(in, false, 0);
    qm::leer_partida_legacy(in, true, 14000000);
    qm::Game& game = fuzz::game();
    if (game.save.write(qm::hashed_file_name(qm::kDatosLegacy), in)) qm::carga_legacy(game, qm::kDatosLegacy);
  });
  return 0;
}
