// Fuzz target: the incubator file.
#include "fuzz/fuzz_game.hpp"
#include "save/incubator_file.hpp"
#include "shell/signals.hpp"

// Parses the input straight from memory, then stores the same text under the incubator's name and
// reads it back through the loader, stopping early when the write fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::Archivos a = qm::archivos(game);
    qm::leer_huevos(a, in, game.g.ficha.IDR);
    if (!game.save.write("user/incubator", in)) return;
    qm::Huevera h;
    qm::cargar_huevos(a, h, game.g.ficha.IDR);
  });
  return 0;
}
