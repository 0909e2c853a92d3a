// The 16 leaderboards: the figure each one ranks and its game-service ids (Android, every other system).
#pragma once
#include <span>

namespace qm::data {

struct FilaMarcador {
  const char* valor;  // the figure posted
  const char* id_android;
  const char* id_otro;
};

/// By board 0-15.
std::span<const FilaMarcador> leaderboards();

}  // namespace qm::data
