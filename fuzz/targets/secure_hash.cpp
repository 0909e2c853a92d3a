// Fuzz target: the map form (base64 of a JSON map under a secure hash) and the two line forms (number lines closed
// by a hash line, and base64 lines).
#include "fuzz/fuzz_game.hpp"
#include "save/hashed_names.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    if (auto map = qm::qx_map_decode(in)) {
      std::string code;
      for (const auto& [k, v] : map->items()) {
        if (v.is_string()) qm::qx_map_load_string(*map, code, k);
        else qm::qx_map_load_real(*map, code, k);
      }
      qm::qx_map_check(*map, code, "salt");
    }
    qm::LectorLineas lineas(in);
    while (lineas.quedan() > 1) lineas.siguiente();
    lineas.comprobar("salt");
    qm::LectorBase64 base64(in);
    for (int i = 0; base64.quedan() > 0; ++i) i % 2 ? (void)base64.numero() : (void)base64.texto();
    qm::qx_numero(in);
  });
  return 0;
}
