// Fuzz target: the album file (the forms seen, as number lines under a hash line).
#include "fuzz/fuzz_game.hpp"
#include "save/album_file.hpp"
#include "shell/signals.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::Archivos a = qm::archivos(game);
    qm::comprobar_bbdd(a, in);
    if (!game.save.write(qm::kAlbumFile, in)) return;
    qm::Album album;
    qm::construir_bbdd(album, game.g.guardado);
    qm::cargar_bbdd(a, album);
  });
  return 0;
}
