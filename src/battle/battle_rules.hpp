// The battle's arithmetic: enemy levels and figures, the EXP reward, the timing bar and its windows, the combo
// multipliers, damage, the one-strike hint, flight and the size of a strike's effect.
#pragma once
#include <string>

namespace platform {
class Random;
}

namespace qm {

struct FichaEnemigo;

/// Where a battle is fought: the daily dungeon (room Dungeon), the tower (room Torre) or a mission room.
enum class SalaBatalla { mazmorra, torre, mision };
SalaBatalla sala_batalla(const std::string& room);

// ---- Set-up

/// A daily-dungeon monster's level for a creature of level `L` on floor `piso` (never below 1).
double nivel_enemigo_mazmorra(double L, double piso, platform::Random& rnd);
/// The stage factor of a monster level, before any room bonus.
double etapa_enemigo(double nv);

struct FigurasEnemigo {
  double veloc = 0, at = 0, def = 0, hp = 0;
  /// The stage factor with the room's bonus.
  double ene_etapa = 0;
};
/// The figures of a monster of the kind at level `nv` (uncapped), with the room's factors; `mision_dragon` while
/// a dragon mission is played. Draws speed, attack, defence and HP in that order.
FigurasEnemigo figuras_enemigo(const FichaEnemigo& e, double nv, SalaBatalla sala, bool mision_dragon,
                               platform::Random& rnd);
/// The EXP reward: kind's EXP base `e_exp`, monster level `N` (uncapped), stage factor `s` with its room bonus,
/// the creature's level `L`, the room and the cape (0 none, 1 King, 2 Boost; counted only in the dungeon).
double exp_enemigo(double e_exp, double N, double s, double L, SalaBatalla sala, double capa);
/// The EXP of a creature's whole level L (what a level-up leaves it needing).
double exp_basica(double L);

// ---- The timing bar

/// The strike multiplier of a combo count: 1 → 1, 2 → 1.25, 3 → 2, else floor(c² / 5.1).
double multiplicador_combo(int combo);
/// The target window's width at a combo count.
int ancho_ventana(int combo);
/// The window's far end for a near end `p1` (at most 62).
int fin_ventana(int p1, int combo);
/// How far the bar moves in one step at a combo count.
int avance_barra(int combo);
/// A stop at `status` inside the window p1..p2 (the head of the fill on or between the markers).
bool acierto(int status, int p1, int p2);

// ---- Strikes

/// The figures of the creature's strike on the monster.
struct GolpeCriatura {
  double E = 1;  // element multiplier
  double M = 1;  // combo multiplier
  double L = 1;  // level
  double S = 1;  // stage
  double maxlevels = 1;
  double v = 1;  // attack boost while it runs
  double A = 0;  // attack, unboosted
  double def = 0;  // the monster's defence
};
/// The creature's damage before it is rounded up.
double dano_criatura_real(const GolpeCriatura& g);
double dano_criatura(const GolpeCriatura& g);

/// The figures of the monster's strike on the creature.
struct GolpeEnemigo {
  double E = 1;  // element multiplier
  double P = 1;  // the monster's combo multiplier
  double nv = 1;
  double ene_etapa = 0.25;
  double at = 0;
  double w = 1;  // defence boost while it runs
  double D = 0;  // the creature's defence
};
double dano_enemigo(const GolpeEnemigo& g);

/// The one-strike hint from the monster's HP and the creature's plain strike (multiplier 1, unrounded).
double factor_un_golpe(double hp, double golpe_simple);

/// The monster's combo count for a draw `p` (a uniform real plus the level's share), with the cape's column in
/// the daily dungeon.
int combo_enemigo(double p, double capa, SalaBatalla sala);

/// The chance that a flight succeeds, creature level `L` against monster level `nv`.
double probabilidad_huida(double L, double nv);

/// The effect's size 0-2 of the creature's strike and of the monster's.
int tamano_efecto_criatura(double stage, double maxlevels, int combo, double L);
int tamano_efecto_enemigo(double ene_etapa, int combo_en);

}  // namespace qm
