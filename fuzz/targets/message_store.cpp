// Fuzz target: the message store of the inbox. What loads is written twice: the second write copies the first
// one's fields, and must give the same text.
#include <cstdlib>

#include "fuzz/fuzz_game.hpp"
#include "save/message_store.hpp"
#include "shell/signals.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::Archivos a = qm::archivos(game);
    qm::BuzonMensajes b;
    if (!qm::qx_messages_map_load_text(a, b, game.g.ficha.IDR, in)) return;
    const std::string primera = qm::qx_messages_map_create(a, b, game.g.ficha.IDR);
    if (qm::qx_messages_map_create(a, b, game.g.ficha.IDR) != primera) std::abort();
  });
  return 0;
}
