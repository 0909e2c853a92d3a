// Fuzz target: the rescue centre's gift reply, taken into the inbox and the gift list.
#include "fuzz/fuzz_game.hpp"
#include "shell/gift_reply.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::HttpEvent e = fuzz::reply(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    game.g.ordenes.MKU_gif = static_cast<double>(e.id);
    qm::recibir_regalos(game, e);
  });
  return 0;
}
