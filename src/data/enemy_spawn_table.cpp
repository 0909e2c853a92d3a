// The enemy lists of the daily dungeon, by element and difficulty band, in their order.
#include "data/enemy_spawn_table.hpp"

#include <array>

namespace qm::data {

namespace {

// Holds the daily dungeon's enemies as constant lists of number pairs and finds the right list by
// element code and band. One row stands apart from every list, and each of the six elements has a
// decoy row and five band lists. The band lists are separate arrays of different lengths, gathered
// into one block per element so that a single lookup can return any of them. A code outside the
// six finds neither decoy nor band list, and a separate short list exists for that case. All
// results point into static data, so nothing is copied or has to be freed.
constexpr FilaEnemigo primera{49, 2};

// Ties an element code to its decoy, so that the lookup can match the code and return just the
// row.
struct Senuelo {
  const char* elemento;
  FilaEnemigo fila;
};
// Kinds 33 to 38 are the decoy group of the enemy kinds table, and each one's element there
// matches the code here. Renumbering that table means changing these rows too.
constexpr std::array<Senuelo, 6> senuelos{{
    {"AGU", {33, 10}},
    {"FUE", {34, 10}},
    {"VIE", {35, 10}},
    {"TIE", {36, 10}},
    {"LUZ", {37, 10}},
    {"OSC", {38, 10}},
}};

// The first number of each pair is the enemy kind. A list is not limited to its own element: here
// 48, 26, 14, 25 and 2 are AGU kinds, while 8 and 51 are VIE, 23 is LUZ and 1 is OSC.
constexpr std::array<FilaEnemigo, 9> agu0{{
    {48, 20}, {26, 40}, {14, 20}, {25, 15}, {2, 40}, {8, 15}, {51, 10}, {23, 20}, {1, 15}}};
constexpr std::array<FilaEnemigo, 11> agu1{{
    {48, 40}, {26, 20}, {14, 40}, {25, 40}, {2, 20}, {50, 15}, {47, 15}, {54, 7}, {51, 20}, {55, 10}, {6, 15}}};
constexpr std::array<FilaEnemigo, 12> agu2{{
    {48, 25}, {26, 10}, {14, 25}, {25, 25}, {2, 10}, {50, 40}, {15, 30}, {47, 30}, {54, 20}, {51, 10}, {56, 15},
    {58, 15}}};
constexpr std::array<FilaEnemigo, 13> agu3{{
    {48, 5}, {26, 1}, {14, 5}, {25, 10}, {2, 2}, {50, 30}, {15, 40}, {47, 40}, {27, 8}, {54, 20}, {51, 10}, {56, 15},
    {58, 15}}};
// Differs from band 3 in two places only: kind 27 goes from 8 to 20, and kind 51 at 10 gives way
// to kind 52 at 20.
constexpr std::array<FilaEnemigo, 13> agu4{{
    {48, 5}, {26, 1}, {14, 5}, {25, 10}, {2, 2}, {50, 30}, {15, 40}, {47, 40}, {27, 20}, {54, 20}, {52, 20}, {56, 15},
    {58, 15}}};
constexpr std::array<FilaEnemigo, 7> fue0{{{17, 40}, {43, 30}, {3, 20}, {46, 6}, {13, 15}, {1, 15}, {5, 8}}};
constexpr std::array<FilaEnemigo, 9> fue1{{
    {17, 25}, {43, 40}, {3, 40}, {16, 40}, {46, 15}, {44, 8}, {13, 15}, {1, 15}, {5, 8}}};
constexpr std::array<FilaEnemigo, 11> fue2{{
    {17, 10}, {43, 25}, {3, 25}, {16, 25}, {46, 40}, {44, 25}, {18, 25}, {45, 10}, {41, 20}, {6, 15}, {31, 5}}};
constexpr std::array<FilaEnemigo, 12> fue3{{
    {17, 5}, {43, 10}, {3, 10}, {16, 10}, {46, 30}, {44, 40}, {18, 40}, {45, 40}, {30, 8}, {39, 20}, {6, 15}, {31, 5}}};
// Kind 30 appears only in the last two FUE bands, rising from 8 to 20. Kind 27 does the same for
// AGU, 53 for VIE and 29 for TIE.
constexpr std::array<FilaEnemigo, 12> fue4{{
    {17, 1}, {43, 5}, {3, 5}, {16, 5}, {46, 25}, {44, 40}, {18, 40}, {45, 50}, {30, 20}, {39, 20}, {6, 15}, {31, 5}}};
constexpr std::array<FilaEnemigo, 8> vie0{{{8, 40}, {9, 40}, {10, 20}, {51, 20}, {4, 8}, {26, 15}, {23, 15}, {19, 15}}};
constexpr std::array<FilaEnemigo, 9> vie1{{
    {8, 25}, {9, 30}, {10, 40}, {51, 40}, {4, 30}, {7, 8}, {26, 15}, {23, 15}, {19, 15}}};
constexpr std::array<FilaEnemigo, 11> vie2{{
    {8, 10}, {9, 20}, {10, 30}, {51, 30}, {4, 40}, {7, 30}, {52, 30}, {54, 10}, {50, 15}, {56, 15}, {58, 15}}};
constexpr std::array<FilaEnemigo, 12> vie3{{
    {8, 1}, {9, 5}, {10, 12}, {51, 12}, {4, 25}, {7, 40}, {52, 40}, {54, 30}, {53, 8}, {50, 15}, {56, 15}, {58, 15}}};
constexpr std::array<FilaEnemigo, 12> vie4{{
    {8, 1}, {9, 1}, {10, 8}, {51, 8}, {4, 20}, {7, 40}, {52, 40}, {54, 50}, {53, 20}, {50, 15}, {56, 15}, {58, 15}}};
// The early TIE kinds fade as the band rises: kind 0 goes 40, 25, 10, 5, 2 over the five lists,
// while kind 42 first appears in band 2 at 15 and then stays at 40.
constexpr std::array<FilaEnemigo, 9> tie0{{
    {0, 40}, {13, 40}, {40, 25}, {28, 40}, {41, 10}, {17, 15}, {16, 12}, {22, 10}, {19, 10}}};
constexpr std::array<FilaEnemigo, 10> tie1{{
    {0, 25}, {13, 20}, {40, 40}, {28, 30}, {41, 35}, {12, 12}, {17, 10}, {16, 20}, {22, 15}, {19, 15}}};
constexpr std::array<FilaEnemigo, 13> tie2{{
    {0, 10}, {13, 5}, {40, 30}, {28, 20}, {41, 40}, {12, 30}, {11, 20}, {42, 15}, {39, 25}, {18, 15}, {45, 10},
    {22, 15}, {19, 15}}};
constexpr std::array<FilaEnemigo, 14> tie3{{
    {0, 5}, {13, 1}, {40, 10}, {28, 10}, {41, 30}, {12, 40}, {11, 40}, {42, 40}, {39, 40}, {29, 8}, {18, 15}, {45, 10},
    {22, 15}, {19, 15}}};
constexpr std::array<FilaEnemigo, 14> tie4{{
    {0, 2}, {13, 1}, {40, 5}, {28, 3}, {41, 20}, {12, 20}, {11, 40}, {42, 40}, {39, 40}, {29, 20}, {18, 15}, {45, 10},
    {22, 15}, {19, 15}}};
constexpr std::array<FilaEnemigo, 9> luz0{{
    {23, 40}, {55, 40}, {22, 20}, {5, 6}, {56, 6}, {8, 15}, {26, 18}, {43, 18}, {44, 3}}};
constexpr std::array<FilaEnemigo, 9> luz1{{
    {23, 20}, {55, 30}, {22, 40}, {5, 30}, {56, 10}, {50, 10}, {54, 4}, {43, 12}, {44, 9}}};
constexpr std::array<FilaEnemigo, 10> luz2{{
    {23, 10}, {55, 15}, {22, 15}, {5, 40}, {56, 35}, {57, 10}, {54, 18}, {50, 20}, {43, 5}, {44, 25}}};
constexpr std::array<FilaEnemigo, 12> luz3{{
    {23, 1}, {55, 5}, {22, 5}, {5, 20}, {56, 30}, {57, 40}, {31, 40}, {24, 9}, {54, 18}, {50, 20}, {43, 5}, {44, 25}}};
// Kind 24 is found only here and in band 3, going from 9 to 15.
constexpr std::array<FilaEnemigo, 12> luz4{{
    {23, 1}, {55, 1}, {22, 1}, {5, 10}, {56, 20}, {57, 40}, {31, 40}, {24, 15}, {54, 18}, {50, 20}, {43, 5}, {44, 30}}};
constexpr std::array<FilaEnemigo, 8> osc0{{
    {1, 40}, {19, 40}, {6, 20}, {58, 6}, {26, 15}, {14, 15}, {40, 25}, {17, 12}}};
constexpr std::array<FilaEnemigo, 10> osc1{{
    {1, 20}, {19, 25}, {6, 40}, {58, 25}, {60, 8}, {20, 8}, {26, 8}, {14, 15}, {40, 28}, {17, 12}}};
constexpr std::array<FilaEnemigo, 11> osc2{{
    {1, 8}, {19, 10}, {6, 20}, {58, 30}, {60, 25}, {20, 40}, {59, 20}, {50, 15}, {14, 10}, {46, 18}, {41, 15}}};
constexpr std::array<FilaEnemigo, 10> osc3{{
    {21, 10}, {19, 2}, {6, 10}, {58, 30}, {60, 40}, {20, 30}, {59, 50}, {50, 15}, {45, 20}, {11, 18}}};
// Kinds may drop out entirely between bands: kind 1 is gone from band 3 on, and kind 19 is missing
// here. The lists therefore cannot be matched up by position.
constexpr std::array<FilaEnemigo, 9> osc4{{
    {21, 20}, {6, 10}, {58, 30}, {60, 40}, {20, 20}, {59, 50}, {50, 15}, {45, 20}, {11, 18}}};

// Spans let arrays of different lengths sit side by side under one type. They only view the
// arrays, which must outlive the block, as static data does.
struct Bloque {
  const char* elemento;
  std::array<std::span<const FilaEnemigo>, 5> bandas;
};
// A list's place in the braces is its band, 0 to 4. Swapping two names still compiles and silently
// changes which enemies a band gets.
const std::array<Bloque, 6> bloques{{
    {"AGU", {agu0, agu1, agu2, agu3, agu4}},
    {"FUE", {fue0, fue1, fue2, fue3, fue4}},
    {"VIE", {vie0, vie1, vie2, vie3, vie4}},
    {"TIE", {tie0, tie1, tie2, tie3, tie4}},
    {"LUZ", {luz0, luz1, luz2, luz3, luz4}},
    {"OSC", {osc0, osc1, osc2, osc3, osc4}},
}};

// Takes no band, so one list serves every difficulty.
constexpr std::array<FilaEnemigo, 6> otros{{{1, 25}, {19, 35}, {6, 5}, {13, 20}, {17, 15}, {8, 10}}};

}  // namespace

// The row is kept out of the band lists, so a caller that wants it has to ask for it here.
const FilaEnemigo& enemy_row_first() { return primera; }

// Compares the code by content and returns a pointer into the static table, which the caller must
// not delete.
const FilaEnemigo* enemy_decoy(std::string_view elemento) {
  for (const Senuelo& s : senuelos)
    if (elemento == s.elemento) return &s.fila;
  // A code without a decoy, such as ALM, gives null, so the result needs a test before use.
  return nullptr;
}

// Finds the element's block first and then picks the band by index, so the answer is a view of one
// of the thirty lists.
std::span<const FilaEnemigo> enemy_rows(std::string_view elemento, int banda) {
  // This test has to come before the cast below, which would turn -1 into a huge index.
  if (banda < 0 || banda > 4) return {};
  for (const Bloque& b : bloques)
    if (elemento == b.elemento) return b.bandas[static_cast<std::size_t>(banda)];
  // An unknown code gives an empty span, just as a bad band does, and does not switch to the list
  // for other codes. The caller has to ask for that one itself.
  return {};
}

// Takes no arguments and checks nothing, so deciding that a code is outside the six is left to the
// caller.
std::span<const FilaEnemigo> enemy_rows_other() { return otros; }

}  // namespace qm::data
