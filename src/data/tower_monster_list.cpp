// The tower's monster list, index 0 first, and its specials.
#include "data/tower_monster_list.hpp"

#include <array>

namespace qm::data {

namespace {
constexpr std::array<int, 52> lista{
    13, 17, 26, 8,  23, 19, 0,  2,  9,  1,  40, 28, 3,   // 0-12
    16, 43, 14, 25, 48, 10, 51, 22, 55, 6,  12, 41, 46,  // 13-25
    50, 4,  56, 58, 39, 18, 44, 15, 47, 7,  52, 20, 60,  // 26-38
    11, 42, 45, 54, 31, 57, 59, 29, 30, 27, 53, 24, 21,  // 39-51
};
constexpr std::array<int, 6> especiales{64, 68, 72, 65, 69, 73};
}  // namespace

std::span<const int> tower_monsters() { return lista; }
std::span<const int> tower_specials() { return especiales; }

}  // namespace qm::data
