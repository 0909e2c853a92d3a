// Fuzz target: the settings file, in its current form and in the earlier release's.
#include "fuzz/fuzz_game.hpp"
#include "save/hashed_names.hpp"
#include "save/settings_file.hpp"
#include "shell/signals.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view in = fuzz::text(data, size);
  fuzz::both_ways([&] {
    qm::Game& game = fuzz::game();
    qm::Archivos a = qm::archivos(game);
    qm::ConfigUsuario c;
    if (game.save.write("config/userconfig", in)) qm::cargar_config(a, c);
    if (game.save.write(qm::hashed_file_name("configt168"), in)) qm::cargar_config(a, c);
  });
  return 0;
}
