// The egg rows of the daily dungeon's spawn table, in their order.
#include "data/egg_spawn_table.hpp"

#include <array>
#include <cmath>

namespace qm::data {

namespace {

using V = ValoresReparto;
// The condition for rows with no restriction. It takes the values and ignores them, so that such
// rows can be tested the same way as the rows with a lambda.
constexpr bool siempre(const V&) { return true; }
// Rounds halves away from zero, so 10.5 becomes 11. Several weights double the result after
// rounding, as in 2 * r(v.f / 3), which keeps the added part even. Moving the factor inside the
// call would change those weights.
double r(double x) { return std::round(x); }

// Six rows hold in every case at weight 15, and the other six need M above 11. The last three also
// each bar one value of Z: 68 bars 2, 64 bars 0 and 66 bars 1, so with Z at 0 kinds 68 and 66 stay
// and 64 drops out. With f at 12, kind 63 weighs 15 + 6 = 21 and kind 65 weighs 10 + 2 * 3 = 16.
// Kind 68 follows D instead of f: a D of 4 gives 1 + 2 * 2 = 5.
const std::array<FilaHuevo, 12> comunes{{
    {nullptr, 10, siempre, [](const V&) { return 15.0; }},
    {nullptr, 8, siempre, [](const V&) { return 15.0; }},
    {nullptr, 40, siempre, [](const V&) { return 15.0; }},
    {nullptr, 56, siempre, [](const V&) { return 15.0; }},
    {nullptr, 20, siempre, [](const V&) { return 15.0; }},
    {nullptr, 21, siempre, [](const V&) { return 15.0; }},
    {nullptr, 63, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + r(v.f / 2); }},
    {nullptr, 67, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + r(v.f / 2); }},
    {nullptr, 65, [](const V& v) { return v.M > 11; }, [](const V& v) { return 10 + 2 * r(v.f / 4); }},
    {nullptr, 68, [](const V& v) { return v.M > 11 && v.Z != 2; }, [](const V& v) { return 1 + 2 * r(v.D / 2); }},
    {nullptr, 64, [](const V& v) { return v.M > 11 && v.Z != 0; }, [](const V& v) { return 15 + r(v.f / 2); }},
    {nullptr, 66, [](const V& v) { return v.M > 11 && v.Z != 1; }, [](const V& v) { return 10 + r(v.f / 2); }},
}};

// Each block opens with a row that needs M above 11 and weighs 15 + 2 * r(f / 3), which is 23 at f
// 12. A kind may stand twice in a block with separate conditions: for AGU at f 12 and M 12, both
// rows of kind 0 hold, at 23 and 22. Not all conditions open up as f grows, since OSC drops kind
// 41 from 15 on and kind 6 from 20 on. The size is fixed at 46, so adding a row means raising it.
const std::array<FilaHuevo, 46> elementos{{
    {"AGU", 0, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + 2 * r(v.f / 3); }},
    {"AGU", 0, [](const V& v) { return v.f > 6; }, [](const V&) { return 22.0; }},
    {"AGU", 15, siempre, [](const V&) { return 5.0; }},
    {"AGU", 25, siempre, [](const V&) { return 30.0; }},
    {"AGU", 32, [](const V& v) { return v.Z != 1; }, [](const V& v) { return 20 + 2 * r(v.f / 4); }},
    {"AGU", 55, [](const V& v) { return v.f > 7; }, [](const V&) { return 25.0; }},
    {"AGU", 15, [](const V& v) { return v.f > 10; }, [](const V& v) { return 15 + r(v.f / 2); }},
    {"AGU", 39, siempre, [](const V& v) { return 5 + 2 * r(v.f / 3); }},
    {"AGU", 7, [](const V& v) { return v.f > 30; }, [](const V& v) { return 15 + 2 * r(v.f / 3); }},

    {"FUE", 3, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + 2 * r(v.f / 3); }},
    {"FUE", 16, [](const V& v) { return v.Z != 0; }, [](const V& v) { return 19 + r(v.f / 2); }},
    {"FUE", 23, [](const V& v) { return v.Z != 1; }, [](const V&) { return 32.0; }},
    {"FUE", 31, siempre, [](const V& v) { return 9 + 2 * r(v.f / 3); }},
    {"FUE", 33, siempre, [](const V& v) { return 20 + 2 * r(v.f / 4); }},
    {"FUE", 42, [](const V& v) { return v.Z != 2; }, [](const V& v) { return 19 + 2 * r(v.f / 2); }},
    {"FUE", 51, [](const V& v) { return v.f > 10; }, [](const V& v) { return 1 + std::ceil(20 * v.F / 220); }},

    {"TIE", 1, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + 2 * r(v.f / 3); }},
    {"TIE", 12, siempre, [](const V& v) { return 25 + 2 * r(v.f / 4); }},
    {"TIE", 22, [](const V& v) { return v.f > 10; }, [](const V& v) { return 5 + 2 * r(v.f / 3); }},
    {"TIE", 28, siempre, [](const V& v) { return 25 + 2 * r(v.f / 4); }},
    {"TIE", 34, siempre, [](const V& v) { return 8 + r(v.f / 2); }},
    {"TIE", 37, [](const V& v) { return v.f > 24; }, [](const V& v) { return 12 + 2 * r(v.f / 3); }},
    {"TIE", 53, [](const V& v) { return v.Z != 0; }, [](const V& v) { return 1 + 2 * r(v.D / 2); }},
    {"TIE", 58, siempre, [](const V& v) { return 20 + r(v.f / 2); }},

    {"VIE", 2, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + 2 * r(v.f / 3); }},
    {"VIE", 13, [](const V& v) { return v.Z != 2 && v.M > 5; }, [](const V& v) { return 7 + r(v.f / 2); }},
    {"VIE", 26, siempre, [](const V& v) { return 25 + 2 * r(v.f / 4); }},
    {"VIE", 29, siempre, [](const V& v) { return 8 + r(v.f / 2); }},
    {"VIE", 38, [](const V& v) { return v.Z != 1 && v.f > 6; }, [](const V& v) { return 12 + r(v.f / 2); }},
    {"VIE", 46, siempre, [](const V&) { return 27.0; }},
    {"VIE", 50, [](const V& v) { return v.Z != 2 && v.f > 17; }, [](const V& v) { return 15 + r(v.f / 2); }},

    {"OSC", 4, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + 2 * r(v.f / 3); }},
    {"OSC", 6, [](const V& v) { return v.f < 20; }, [](const V& v) { return 10 + r(v.f / 2); }},
    {"OSC", 27, [](const V& v) { return v.Z != 0 && v.f > 10; }, [](const V& v) { return 25 + r(v.f / 3); }},
    {"OSC", 36, [](const V& v) { return v.Z != 0; }, [](const V& v) { return 25 + 2 * r(v.f / 3); }},
    {"OSC", 41, [](const V& v) { return v.f < 15; }, [](const V& v) { return 15 + r(0.75 * v.f); }},
    {"OSC", 43, [](const V& v) { return v.f > 25; }, [](const V& v) { return 10 + r(v.f / 2); }},
    {"OSC", 57, siempre, [](const V&) { return 32.0; }},

    {"LUZ", 5, [](const V& v) { return v.M > 11; }, [](const V& v) { return 15 + 2 * r(v.f / 3); }},
    {"LUZ", 11, siempre, [](const V& v) { return 7 + r(v.f / 2); }},
    {"LUZ", 30, siempre, [](const V&) { return 30.0; }},
    {"LUZ", 17, [](const V& v) { return v.Z != 2 && v.f > 11; }, [](const V& v) { return 8 + r(v.f / 2); }},
    {"LUZ", 44, siempre, [](const V& v) { return 20 + r(v.f / 2); }},
    {"LUZ", 48, [](const V& v) { return v.Z != 1; }, [](const V&) { return 35.0; }},
    {"LUZ", 54, [](const V& v) { return v.f > 19; }, [](const V& v) { return 1 + r(v.R / 15); }},
    {"LUZ", 59, [](const V& v) { return v.M > 15; }, [](const V& v) { return 5 + 2 * r(v.f / 4); }},
}};

// Kinds 10 and 8 also stand among the common rows at 15, so these rows come on top of those. The
// element pointer is null here and must not be read as a string.
const std::array<FilaHuevo, 2> otros{{
    {nullptr, 10, siempre, [](const V&) { return 40.0; }},
    {nullptr, 8, siempre, [](const V&) { return 40.0; }},
}};

// Holds only when f is exactly 15, not at 14 or 16. The test travels with the row, so handing the
// row out does not mean that it applies.
const FilaHuevo piso15{nullptr, 9, [](const V& v) { return v.f == 15; }, [](const V&) { return 70.0; }};

}  // namespace

// The span looks into the static array without copying it, so it stays valid for the whole run.
std::span<const FilaHuevo> egg_rows_common() { return comunes; }
// Returns all six blocks together. The caller has to compare each row's element code as well as
// test its condition.
std::span<const FilaHuevo> egg_rows_elements() { return elementos; }
std::span<const FilaHuevo> egg_rows_other() { return otros; }
// Gives the row whatever the current values are, so its condition still has to be tested before
// its weight is used.
const FilaHuevo& egg_row_floor15() { return piso15; }

}  // namespace qm::data
