// Fuzz target: the import's reply, every file in it checked, and the files written and loaded when all pass.
#include "fuzz/fuzz_game.hpp"
#include "online/game_import.hpp"
#include "platform/http.hpp"
#include "save/album_file.hpp"
#include "shell/service_protocol.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::HttpEvent e;
  e.id = 7;
  e.status = platform::HttpEvent::Status::Finished;
  e.http_code = 200;
  e.body = std::string(fuzz::text(data, size));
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
