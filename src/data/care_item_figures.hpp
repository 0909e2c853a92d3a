// The figures of the care items: what each food, potion and candy gives or costs, the pills' limits, the
// analyzers' gap bands and what the medicine, the fruit and the salvation card set.
#pragma once
#include <array>

namespace qm::data {

/// Food S, M and L: fullness added and happiness added.
struct FiguraComida {
  double F;
  double H;
};
inline constexpr FiguraComida pienso_s{33, 0.5};
inline constexpr FiguraComida pienso_m{80, 0.7};
inline constexpr FiguraComida pienso_l{200, 0.8};
/// Food is refused from this fullness per stage (times stage + 1) and at this health or less.
inline constexpr double comida_saciedad = 98;
inline constexpr double comida_salud_minima = 15;

/// Medicine: accepted below this health, which it then sets.
inline constexpr double medicina_salud_enfermo = 50;
inline constexpr double medicina_salud = 70;
/// Energy fruit: accepted above this tiredness, which it then sets to 0.
inline constexpr double fruta_cansancio_minimo = 40;

/// Potions S, M, L and XL: HP restored, happiness lost, and lost further while the aura is on.
struct FiguraPocima {
  double P;
  double L;
  double A;
};
inline constexpr FiguraPocima pocima_s{50, 0.15, 0.1};
inline constexpr FiguraPocima pocima_m{200, 0.35, 0.3};
inline constexpr FiguraPocima pocima_l{500, 0.55, 0.5};
inline constexpr FiguraPocima pocima_xl{1000, 0.85, 0.8};

/// Stat pills: most taken, highest stat.
inline constexpr double gragea_maximas = 30;
inline constexpr double estadistica_maxima = 999;

/// Candy: happiness added. Heart candy: happiness and fullness added.
inline constexpr double caramelo_felicidad = 10;
inline constexpr double golosina_felicidad = 2;
inline constexpr double golosina_hambre = 10;

/// Upper bounds of the middle gap bands of the level and the happiness analyzers (the first band is G <= 0).
inline constexpr std::array<double, 3> bandas_hueco_nivel{3, 8, 20};
inline constexpr std::array<double, 3> bandas_hueco_felicidad{8, 15, 25};

/// What the salvation card gives back.
inline constexpr double salvacion_salud = 80;
inline constexpr double salvacion_hambre = 50;
inline constexpr double salvacion_felicidad = 10;

}  // namespace qm::data
