// A headless game in a temporary folder with a full refuge (12 creatures, 48 item kinds), for the save benches.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.hpp"
#include "shell/new_egg.hpp"
#include "wiring.hpp"

namespace bench {

// Builds a game with a full refuge in a folder of its own and deletes that folder when it goes out
// of scope. The fixed clock and seed give each bench the same starting state.
class Partida {
 public:
  explicit Partida(std::string start_room = {}) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quillmora-bench-XXXXXX").string();
    // mkdtemp writes the folder's final name over the six X's, so it needs a modifiable string.
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    qm::GameOptions o;
    o.montaje = qm::montaje();
    o.headless = true;
    o.save_dir = dir_ / "save";
    o.external_dir = dir_ / "external";
    o.clock = platform::LocalTime{2024, 3, 5, 12, 0, 0};
    o.seed = 7;
    o.start_room = std::move(start_room);
    game = std::make_unique<qm::Game>(o);
    qm::Globals& g = game->g;
    g.refugio.maxMascotas = 12;
    g.refugio.mascotas = 0;
    for (int i = 0; i < 12; ++i) {
      qm::ParametrosHuevo p;
      // The last creature, i = 11, gets tipo 55, nivel 3 and nv 21.
      p.tipo = i * 5;
      p.nivel = i % 3 + 1;
      p.nv = 10 + i;
      p.nombre = "KITO";
      qm::anadir_huevo(*game, p);
    }
    g.mochila.n_objetos = 48;
    for (int i = 0; i < 48; ++i) g.mochila.ranura[static_cast<std::size_t>(i)] = {static_cast<double>(i), 7};
    for (int i = 0; i < 30; ++i) g.regalos.gift_map[std::to_string(1000 + i)] = 1;
  }
  ~Partida() {
    // The game is destroyed before its folder is removed; a failed removal lands in ec and is
    // ignored instead of thrown.
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Partida(const Partida&) = delete;
  Partida& operator=(const Partida&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::unique_ptr<qm::Game> game;

 private:
  std::filesystem::path dir_;
};

}  // namespace bench
