// The 16 leaderboards: the figure each one ranks and its game-service ids (Android, every other system).
#pragma once
#include <span>

namespace qm::data {

struct FilaMarcador {
  const char* valor;  // the figure posted
  const char* id_android;
  const char* id_otro;
};

/// The boards by name, as the game posts them (the numbers are the table's rows).
enum Marcador : int {
  kMarcadorRescates = 0,        // eggs rescued
  kMarcadorPiso = 1,            // today's daily-dungeon floor
  kMarcadorCombo = 2,           // today's best combo
  kMarcadorMonedas = 3,         // coins obtained in the player's lifetime
  kMarcadorHuevos = 4,          // eggs of the run
  kMarcadorObjetos = 5,         // items of the run
  kMarcadorPagados = 6,         // coins of the run
  kMarcadorPisosSecretos = 7,   // secret floors found
  kMarcadorEspecies = 8,        // kinds seen
  kMarcadorFormas = 9,          // forms seen
  kMarcadorRango = 10,          // best rank
  kMarcadorMuertes = 11,        // deaths
  kMarcadorVictorias = 12,      // battles won
  kMarcadorDerrotas = 13,       // battles lost
  kMarcadorHuidas = 14,         // battles fled
  kMarcadorDiamantes = 15,      // diamonds ever added
};

/// By board 0-15.
std::span<const FilaMarcador> leaderboards();

}  // namespace qm::data
