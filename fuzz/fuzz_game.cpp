// The fuzz targets' shared game.
#include "fuzz/fuzz_game.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/clock.hpp"
#include "wiring.hpp"

namespace fuzz {
namespace {

std::filesystem::path carpeta;
std::unique_ptr<qm::Game> partida;
// Copy of the game's records taken once, right after the game is built and before any input runs;
// reset() assigns it back.
std::unique_ptr<qm::Globals> inicial;

// The game is destroyed first, so it has closed before its folder goes; the error code keeps a
// failed removal from throwing while the process exits.
void borrar_carpeta() {
  partida.reset();
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
}

}  // namespace

qm::Game& game() {
  if (!partida) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // In memory where the system has it: the readers' writes sync every file, which on a disk slows each input.
    std::error_code ec;
    const auto base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                    : std::filesystem::temp_directory_path();
    std::string plantilla = (base / "quillmora-fuzz-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) std::abort();
    carpeta = plantilla;
    qm::GameOptions o;
    o.montaje = qm::montaje();
    o.headless = true;
    o.save_dir = carpeta / "save";
    o.external_dir = carpeta / "external";
    o.clock = platform::Clock::parse("2024-03-05 12:00");
    o.seed = 1;
    o.lang = "en";
    o.network = false;
    partida = std::make_unique<qm::Game>(o);
    inicial = std::make_unique<qm::Globals>(partida->g);
    // Registered once the globals above exist, so it runs before their destructors and carpeta can
    // still be read.
    std::atexit(borrar_carpeta);
  }
  return *partida;
}

// Only g and the entries inside save go back; the save folder itself and external stay. A first
// call builds the game through game().
void reset() {
  qm::Game& g = game();
  g.g = *inicial;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(carpeta / "save", ec))
    std::filesystem::remove_all(e.path(), ec);
}

}  // namespace fuzz
