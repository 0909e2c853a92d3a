// The new-egg recipe: every creature the game makes from nothing, as an egg in a refuge slot or the incubator, or
// as a gift-code creature at a given stage and level.
#pragma once
#include <optional>
#include <string>

namespace platform {
class Random;
}

namespace qm {

class Game;

struct ParametrosHuevo {
  /// 0-69; any other kind is taken as 10.
  double tipo = 0;
  /// Into slot 0 as the refuge's only creature.
  bool solo = false;
  /// The incubator origin (the day's element code, or "MIS"); without one the incubator is never used.
  std::optional<std::string> maz_el;
  /// The dungeon floor where it was found.
  double maz_piso = 0;
  double felicidad_incubadora = 20;
  /// Tiredness of an egg put into the refuge.
  double cansancio = 10;
  /// Gift codes: a form of 1 or more makes a hatched creature, brought to the level, with the name.
  double nivel = -1;
  double nv = 1;
  std::string nombre = " ";
};

enum class DestinoHuevo { refugio, incubadora, ninguno };

struct ResultadoHuevo {
  DestinoHuevo destino = DestinoHuevo::ninguno;
  /// The refuge slot or incubator index written, -1 for nowhere.
  int indice = -1;
};

/// Writes the creature where it goes. Writes the incubator file for an incubator egg; saves no game data and
/// rebuilds no figures (the caller does both).
ResultadoHuevo anadir_huevo(Game& game, const ParametrosHuevo& p);

/// The starter egg's kind (also an empty refuge's and the start-up placeholder's): 0-3 with 1/5 each, 4 and 5
/// with 1/10.
int tipo_huevo_inicial(platform::Random& rnd);
/// The kind of the egg that restarts a refuge where every creature died.
int tipo_huevo_reinicio(platform::Random& rnd);

}  // namespace qm
