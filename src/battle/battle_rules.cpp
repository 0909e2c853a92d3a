// The battle's arithmetic, each figure a 64-bit real step by step as the rules write it.
#include "battle/battle_rules.hpp"

#include <algorithm>
#include <cmath>

#include "battle/enemy_kinds.hpp"
#include "creature/levels.hpp"
#include "data/enemy_combo_table.hpp"
#include "platform/random.hpp"

namespace qm {

// Turns levels, figures and combo counts into the numbers of a fight, keeping no state: each
// result depends on the arguments, the data tables and the Random handed in. The stage factor from
// etapa_enemigo gains its room bonus in figuras_enemigo and then weighs in both the EXP reward and
// the monster's damage. For the timing bar, a combo gives a width, the width a far end, and
// acierto judges the stop. Rounding happens between steps, so merging factors or reordering draws
// changes results.
SalaBatalla sala_batalla(const std::string& room) {
  if (room == "Dungeon") return SalaBatalla::mazmorra;
  if (room == "Torre") return SalaBatalla::torre;
  return SalaBatalla::mision;
}

double nivel_enemigo_mazmorra(double L, double piso, platform::Random& rnd) {
  const double r = rnd.real(piso / 2);
  // With L 10, piso 4 and r 1, 5 / 4 rounds to 1 and gives level 9; a draw of 3 below then makes
  // it 6.
  double nv = L + std::round((piso + r) / 4) - 2;
  // Past the first levels a monster may come a little weaker (or one level stronger).
  if (L > 3) nv -= static_cast<double>(rnd.choose({0, 1, 2, 0, 1, 0, 3, 0, -1}));
  return std::max(1.0, nv);
}

double etapa_enemigo(double nv) {
  if (nv < 15) return 0.25;
  if (nv < 25) return 0.3;
  if (nv < 35) return 0.35;
  if (nv < 55) return 0.45;
  if (nv < 65) return 0.65;
  if (nv < 80) return 0.8;
  return 0.9;
}

FigurasEnemigo figuras_enemigo(const FichaEnemigo& e, double nv, SalaBatalla sala, bool mision_dragon,
                               platform::Random& rnd) {
  // A base of 21 at level 25 gives 21 / 10.5 * 28 = 56, plus a draw scaled by the level's square
  // root, 5.
  auto figura = [&](double base) { return std::round(base / 10.5 * (nv + 3) + rnd.real(std::sqrt(nv))); };
  FigurasEnemigo f;
  f.ene_etapa = etapa_enemigo(nv);
  f.veloc = figura(e.e_vel);
  f.at = figura(e.e_at);
  f.def = figura(e.e_def);
  f.hp = figura(e.e_hp);
  f.at = std::round(f.at * 1.05);
  f.def = std::round(f.def * 1.05);
  f.hp = std::round(f.hp * 1.1);
  // The room's factor works on the already rounded figure: a defence of 10 becomes 11, then 17 in
  // the tower, where one joint factor would give 16.
  if (sala == SalaBatalla::torre) {
    f.at = std::round(f.at * 1.12);
    f.def = std::round(f.def * 1.5);
    f.hp = std::round(f.hp * 1.35);
    f.ene_etapa += 0.15;
  } else if (sala == SalaBatalla::mision && mision_dragon) {
    f.at = std::round(f.at * 1.1);
    f.def = std::round(f.def * 1.15);
    f.hp = std::round(f.hp * 1.5);
    f.ene_etapa += 0.1;
  }
  return f;
}

double exp_enemigo(double e_exp, double N, double s, double L, SalaBatalla sala, double capa) {
  const double b = std::max(1.0, std::sqrt(N) / 5);
  const double K = 1.23 * std::sqrt(2 * e_exp) * 7 * b * (1 + s / 1.5);
  double n = std::min(std::ceil(K * std::pow(N, 1.055)), std::ceil(K * 1.25 * N));
  if (L < N) n = std::ceil(n * 1.25);
  // From n = 100 the dungeon pays 125 with no cape, 250 with cape 1 and 70 with cape 2 (56 after
  // its division).
  if (sala == SalaBatalla::mazmorra) {
    if (capa == 1) n = n * 2;
    else if (capa == 2) n = std::ceil(n / 1.8);
    n = std::ceil(n * 1.25);
  }
  return n;
}

double exp_basica(double L) { return exp_necesaria(L); }

double multiplicador_combo(int combo) {
  if (combo == 1) return 1;
  if (combo == 2) return 1.25;
  if (combo == 3) return 2;
  // Combo 4 gives 3 and combo 5 gives 4. A count of 0 also lands here and gives 0, which makes the
  // whole strike 0.
  return std::floor(static_cast<double>(combo) * combo / 5.1);
}

int ancho_ventana(int combo) {
  if (combo <= 1) return 30;
  if (combo == 2) return 15;
  if (combo == 3) return 8;
  if (combo <= 5) return 5;
  if (combo <= 7) return 4;
  return 3;
}

int fin_ventana(int p1, int combo) { return std::min(62, p1 + ancho_ventana(combo)); }

int avance_barra(int combo) {
  if (combo < 6) return combo + 1;
  if (combo < 10) return 6;
  return 7;
}

// The window 1..31 accepts stops from 2 to 32. A full bar, 64, is a miss wherever the window lies.
bool acierto(int status, int p1, int p2) { return status < 64 && p1 + 1 <= status && status <= p2 + 1; }

double dano_criatura_real(const GolpeCriatura& g) {
  // Stays at 1 up to level 20, where the first factor is zero or negative; level 100 with attack
  // 1400 gives 2. The boost v enters only the ratio below.
  const double megabo = std::max(1.0, (g.L - 20) / 20 / 2 * g.A / (7 * g.L) * 0.5);
  const double razon = (g.v * g.A + 10) / (g.def + 10);
  return g.E * g.M * (4 + 1.2 * (g.L + 2) * ((g.S + 1) / g.maxlevels * 0.9) * std::pow(razon, 1.4)) * megabo;
}

double dano_criatura(const GolpeCriatura& g) { return std::ceil(dano_criatura_real(g)); }

double dano_enemigo(const GolpeEnemigo& g) {
  const double megabo = std::max(1.0, (g.nv - 20) / 20 / 2 * g.at / (7 * g.nv) * 0.85);
  const double razon = (g.at + 10) / (g.w * g.D + 10);
  return std::ceil(g.E * g.P * (4 + 1.5 * (g.nv + 2) * g.ene_etapa * std::pow(razon, 1.4)) * megabo);
}

double factor_un_golpe(double hp, double golpe_simple) {
  const double v = golpe_simple > 0 ? hp / golpe_simple : 0;
  // 1.25 is the multiplier of combo 2, so HP 110 against a strike of 100 hints that a second combo
  // is enough.
  if (v > 1 && v <= 1.25) return 1.25;
  return std::ceil(v);
}

int combo_enemigo(double p, double capa, SalaBatalla sala) {
  const int columna = sala == SalaBatalla::mazmorra && (capa == 1 || capa == 2) ? static_cast<int>(capa) : 0;
  const auto filas = data::enemy_combo_table(columna);
  // The first row whose bound lies above p wins, so the rows must stand in rising order; a p
  // beyond them all takes the last.
  for (const auto& f : filas)
    if (p < f.cota) return f.combo_en;
  return filas.back().combo_en;
}

// Not clamped: three levels above the monster gives about 1.03, seven below about -0.08.
double probabilidad_huida(double L, double nv) { return 0.7 + (L - nv) / 9; }

int tamano_efecto_criatura(double stage, double maxlevels, int combo, double L) {
  const double k = (stage + 1) / maxlevels * 0.5 + combo / 10.0 * 0.6 + L / 800;
  return k < 0.55 ? 0 : k < 0.9 ? 1 : 2;
}

int tamano_efecto_enemigo(double ene_etapa, int combo_en) {
  const double k = ene_etapa * 0.6 + combo_en / 8.0 * 0.5;
  return k < 0.5 ? 0 : k < 0.75 ? 1 : 2;
}

}  // namespace qm
