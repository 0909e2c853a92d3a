// Fuzz target: the shop file (the day's articles).
#include "fuzz/fuzz_game.hpp"
#include "items/shop_stock.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    // The item count a loaded game has (97), when the game in memory holds none yet.
    const int ids = game.g.objetos.maxObjetosE > 0 ? game.g.objetos.maxObjetosE : 97;
    qm::leer_tienda(in, game.settings.get("salt.shop"), ids);
  });
  return 0;
}
