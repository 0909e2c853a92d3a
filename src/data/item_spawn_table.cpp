// The item rows of the daily dungeon's spawn table, in their order.
#include "data/item_spawn_table.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace qm::data {

namespace {

using V = ValoresReparto;
// Rounds to the nearest whole number with halves going away from zero, so 2.5 gives 3. Many rows
// round before they multiply, which makes their figure climb in steps of 2 or 3 instead of 1.
double r(double x) { return std::round(x); }

// A null elemento marks a row shared by every element. Each row's function works out its peso from
// v.f, v.M or neither: with f = 10, item 4 gives 5 + 2 * r(10 / 5) = 9, and item 34 with M = 8 as
// well gives 2 + 4 + 5 = 11. Two rows are capped: item 87 stays at 18 from f = 16, and item 8 at
// 15 from f = 24. The caps are written 8.0 and 15.0 because std::min needs both arguments of one
// type. The size is fixed at 49, so a removed row must lower it, or an empty row for item 0 is
// left at the end.
const std::array<FilaObjetoReparto, 49> comunes{{
    {nullptr, 96, [](const V&) { return 4.0; }},
    {nullptr, 0, [](const V&) { return 20.0; }},
    {nullptr, 1, [](const V&) { return 20.0; }},
    {nullptr, 43, [](const V&) { return 40.0; }},
    {nullptr, 5, [](const V&) { return 25.0; }},
    {nullptr, 4, [](const V& v) { return 5 + 2 * r(v.f / 5); }},
    {nullptr, 87, [](const V& v) { return 10 + std::min(r(v.f / 2), 8.0); }},
    {nullptr, 6, [](const V&) { return 25.0; }},
    {nullptr, 7, [](const V& v) { return 20 + r(v.M / 2); }},
    {nullptr, 8, [](const V& v) { return std::min(1 + r(1.75 * v.f / 3), 15.0); }},
    {nullptr, 9, [](const V&) { return 10.0; }},
    {nullptr, 14, [](const V& v) { return 5 + r(v.f / 2); }},
    {nullptr, 15, [](const V& v) { return 5 + r(v.f / 2); }},
    {nullptr, 16, [](const V& v) { return 5 + r(v.f / 2); }},
    {nullptr, 17, [](const V& v) { return 5 + r(v.f / 2); }},
    {nullptr, 51, [](const V& v) { return 3 + 2 * r(v.f / 4); }},
    {nullptr, 61, [](const V& v) { return 35 + 3 * r(v.f / 10); }},
    {nullptr, 62, [](const V& v) { return 13 + 2 * r(v.f / 4); }},
    {nullptr, 63, [](const V& v) { return 1 + 2 * r(v.f / 4); }},
    {nullptr, 52, [](const V& v) { return 1 + 2 * r(v.f / 6); }},
    {nullptr, 50, [](const V& v) { return 2 + 2 * r(v.f / 5); }},
    {nullptr, 49, [](const V&) { return 30.0; }},
    {nullptr, 22, [](const V& v) { return 1 + 2 * r(v.f / 10); }},
    {nullptr, 23, [](const V& v) { return 2 + 2 * r(v.f / 8); }},
    {nullptr, 24, [](const V& v) { return 5 + 2 * r(v.f / 3); }},
    {nullptr, 25, [](const V& v) { return 10 + 2 * r(v.f / 2); }},
    {nullptr, 33, [](const V& v) { return 5 + 2 * r(v.M / 3); }},
    {nullptr, 34, [](const V& v) { return 2 + 2 * r(v.M / 4) + r(v.f / 2); }},
    {nullptr, 35, [](const V& v) { return 1 + 2 * r(v.M / 4) + r(v.f / 3); }},
    {nullptr, 39, [](const V& v) { return 10 + 2 * r(v.f / 3); }},
    {nullptr, 40, [](const V& v) { return 7 + r(v.f / 2); }},
    {nullptr, 41, [](const V& v) { return 7 + r(v.f / 2); }},
    {nullptr, 42, [](const V& v) { return 7 + r(v.f / 2); }},
    {nullptr, 45, [](const V& v) { return 2 + r(v.f / 6); }},
    {nullptr, 47, [](const V& v) { return 10 + 2 * r(v.f / 5); }},
    {nullptr, 60, [](const V& v) { return 2 + 3 * r(v.f / 10); }},
    {nullptr, 66, [](const V&) { return 15.0; }},
    {nullptr, 67, [](const V&) { return 15.0; }},
    {nullptr, 68, [](const V& v) { return 5 + 3 * r(v.f / 7); }},
    {nullptr, 69, [](const V& v) { return 5 + 3 * r(v.f / 7); }},
    {nullptr, 70, [](const V& v) { return 5 + 3 * r(v.f / 7); }},
    {nullptr, 71, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
    {nullptr, 72, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
    {nullptr, 73, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
    {nullptr, 74, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
    {nullptr, 75, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
    {nullptr, 76, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
    {nullptr, 77, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
    {nullptr, 78, [](const V& v) { return 3 + 3 * r(v.f / 5); }},
}};

// Rows are grouped by element code, and no item here also stands in the shared rows. With f = 12,
// item 57 gives 3 + 4 = 7 and item 18 gives 2 + 3 = 5; at f = 0 the constant alone remains, so a
// row never drops to zero there.
const std::array<FilaObjetoReparto, 14> elementos{{
    {"AGU", 18, [](const V& v) { return 2 + r(v.f / 4); }},
    {"AGU", 44, [](const V& v) { return 2 + r(v.f / 5); }},
    {"AGU", 57, [](const V& v) { return 3 + r(v.f / 3); }},
    {"AGU", 89, [](const V& v) { return 1 + r(v.f / 5); }},
    {"FUE", 37, [](const V& v) { return 2 + r(v.f / 4); }},
    {"TIE", 12, [](const V& v) { return 2 + r(v.f / 4); }},
    {"TIE", 91, [](const V& v) { return 1 + r(v.f / 5); }},
    {"VIE", 38, [](const V& v) { return 2 + r(v.f / 4); }},
    {"VIE", 58, [](const V& v) { return 3 + r(v.f / 3); }},
    {"VIE", 92, [](const V& v) { return 1 + r(v.f / 5); }},
    {"OSC", 21, [](const V& v) { return 2 + r(v.f / 4); }},
    {"LUZ", 36, [](const V& v) { return 2 + r(v.f / 4); }},
    {"LUZ", 48, [](const V& v) { return 2 + r(v.f / 5); }},
    {"LUZ", 88, [](const V& v) { return 1 + r(v.f / 5); }},
}};

}  // namespace

// A view of the static table, not a copy; elemento is null in these rows, so test it before
// reading it as a string.
std::span<const FilaObjetoReparto> item_rows_common() { return comunes; }
// Returns the rows of all the codes together, so the caller has to pick those of its element by
// comparing the text of elemento, not the pointer.
std::span<const FilaObjetoReparto> item_rows_elements() { return elementos; }

}  // namespace qm::data
