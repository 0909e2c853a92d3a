// Fuzz target: the keepers file.
#include "fuzz/fuzz_game.hpp"
#include "save/album_file.hpp"
#include "save/keepers_file.hpp"
#include "shell/signals.hpp"

// Parses the input straight from memory, then stores the same text and reads it back through the
// loader. The album has to be built before that second pass, because cargar_crias takes it as an
// argument.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::Archivos a = qm::archivos(game);
    qm::leer_crias(a, in, game.g.ficha.IDR);
    if (!game.save.write("user/keepers", in)) return;
    qm::ListaCrias c;
    qm::Album album;
    qm::construir_bbdd(album, game.g.guardado);
    qm::cargar_crias(a, c, album, game.g.ficha.IDR);
  });
  return 0;
}
