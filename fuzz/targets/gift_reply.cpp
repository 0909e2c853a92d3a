// Fuzz target: the rescue centre's gift reply, taken into the inbox and the gift list.
#include "fuzz/fuzz_game.hpp"
#include "platform/http.hpp"
#include "shell/gift_reply.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::HttpEvent e;
  e.id = 7;
  e.status = platform::HttpEvent::Status::Finished;
  e.http_code = 200;
  e.body = std::string(fuzz::text(data, size));
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    game.g.ordenes.MKU_gif = static_cast<double>(e.id);
    qm::recibir_regalos(game, e);
  });
  return 0;
}
