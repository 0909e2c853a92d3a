// Fuzz target: the record of a creature on its way to the online service.
#include "fuzz/fuzz_game.hpp"
#include "save/pending_send.hpp"
#include "shell/signals.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::Archivos a = qm::archivos(game);
    qm::leer_envio(a, in, game.g.ficha.IDR);
    if (!game.save.write(qm::kEnvioFile, in)) return;
    qm::cargar_envio(a, game.g.ficha.IDR);
  });
  return 0;
}
