// Fuzz target: the import's reply, every file in it checked, and the files written and loaded when all pass.
#include "fuzz/fuzz_game.hpp"
#include "online/game_import.hpp"
#include "save/album_file.hpp"
#include "shell/service_protocol.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::HttpEvent e = fuzz::reply(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    auto r = qm::leer_respuesta(e);
    if (!r) return;
    auto p = qm::leer_importacion(game, *r);
    if (!p) return;
    qm::Album album;
    qm::escribir_importacion(game, album, *p);
  });
  return 0;
}
