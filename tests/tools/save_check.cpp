// The kill loop's checker: seeds a save folder with a game, and reads one back with the game's own readers.
//   quillmora_save_check seed DIR   a game with creatures, eggs in the incubator and young with the keepers
//   quillmora_save_check peek DIR   reads the game data as it lies (nothing in DIR is touched: the game may run)
//   quillmora_save_check check DIR  opens DIR as the game starts it (a journal left by a kill is finished), then
//                                   reads the game data, the incubator and the keepers
// peek and check print the saved clock ("saving_time", minutes) and exit 1 when a file does not verify.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "platform/clock.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/signals.hpp"
#include "support/sample_game.hpp"
#include "wiring.hpp"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<qm::Game> abrir(const fs::path& dir, const fs::path& external) {
  qm::GameOptions o;
  o.headless = true;
  o.save_dir = dir;
  o.external_dir = external;
  o.clock = platform::Clock::parse("2024-03-05 12:00");
  o.seed = 1;
  o.network = false;
  o.montaje = qm::montaje();
  return std::make_unique<qm::Game>(o);
}

void sembrar(qm::Game& game) {
  game.g.tiempo.hora_actual = qm::ahora_minutos(game.clock());
  test::partida_de_muestra(game);
}

/// The saved clock of a game data text that verifies; nothing otherwise.
std::optional<double> leer_datos(qm::Game& scratch, const std::string& text) {
  if (!qm::comprobar_datos(scratch, text)) return std::nullopt;
  auto map = qm::qx_map_decode(text);
  auto it = map->find("saving_time");
  if (it == map->end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillmora_save_check seed|peek|check DIR\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string modo = argv[1];
  const fs::path dir = argv[2];
  if (modo == "seed") {
    auto game = abrir(dir, dir.parent_path() / "external");
    sembrar(*game);
    return 0;
  }
  if (modo == "peek") {
    // A folder of its own for the reader's game, so that nothing opens the folder under test.
    const fs::path scratch = dir.parent_path() / (dir.filename().string() + "-peek");
    std::optional<double> t;
    {
      auto game = abrir(scratch / "save", scratch / "external");
      std::ifstream in(dir / qm::kDatosFile, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      t = leer_datos(*game, text.str());
    }
    fs::remove_all(scratch);
    if (!t) {
      std::printf("damaged game data\n");
      return 1;
    }
    std::printf("%.0f\n", *t);
    return 0;
  }
  if (modo == "check") {
    auto game = abrir(dir, dir.parent_path() / "external");
    qm::Archivos a = qm::archivos(*game);
    bool ok = true;
    auto t = leer_datos(*game, game->save.read(qm::kDatosFile).value_or(""));
    if (!t) std::printf("damaged game data\n"), ok = false;
    const double IDR = qm::comprobar_datos(*game, game->save.read(qm::kDatosFile).value_or("")).value_or(0);
    if (!qm::leer_huevos(a, game->save.read("user/incubator").value_or(""), IDR))
      std::printf("damaged incubator\n"), ok = false;
    if (!qm::leer_crias(a, game->save.read("user/keepers").value_or(""), IDR))
      std::printf("damaged keepers\n"), ok = false;
    if (!ok) return 1;
    std::printf("%.0f\n", *t);
    return 0;
  }
  std::fprintf(stderr, "unknown mode %s\n", modo.c_str());
  return 2;
}
