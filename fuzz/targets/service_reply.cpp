// Fuzz target: a reply of the online service as it arrives (the envelope every order's reply passes), and the
// creature record the creature orders take from it.
#include "creature/care.hpp"
#include "fuzz/fuzz_game.hpp"
#include "online/creature_transfer.hpp"
#include "shell/service_protocol.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::HttpEvent e = fuzz::reply(data, size);
  fuzz::both_ways([&] {
    for (auto keys : {std::initializer_list<const char*>{}, {"gifts_n"}, {"hash", "code"}, {"result"}}) {
      auto r = qm::leer_respuesta(e, keys);
      if (!r) continue;
      qm::estado_respuesta(*r);
      for (const char* k : {"code", "gifts_n", "rescuer_id", "result"}) qm::numero_respuesta(*r, k);
      qm::criatura_recibida(*r, qm::ahora_minutos(fuzz::game().clock()));
    }
  });
  return 0;
}
