// The hand-built mission rooms, in the order they are entered (the Final Rescue's three rooms one after the
// other).
#include "data/mission_rooms.hpp"
#include "data/room_names.hpp"

#include <array>

namespace qm::data {

namespace {

// '#' rock, '.' floor, '@' the avatar, 'B' a barrier, 'E' a barrier that stops only monsters and traps, 'X' the
// exit, '>' and '<' a trap heading right or left, 'a'-'l' the room's placers in the order of its list (in a
// mission's last room 'a' is its boss, behind the barrier). A letter with no placer is floor.
constexpr std::array<const char*, 15> plano_a{
    "#################",
    "######.....######",
    "######..a..######",
    "######.....######",
    "########B########",
    "#.....#...#.....#",
    "#..b..#...#..c..#",
    "#.....>.......<.#",
    "#.....#...#.....#",
    "###E#########E###",
    "#.....#...#.....#",
    "#..d..#.@.#..e..#",
    "#.........<.....#",
    "#.....#...#.....#",
    "#################",
};
// The avatar starts in a bottom corridor that opens only into the two side rooms; the middle is
// reached through the gaps in their walls. The upper and lower trap rows are also the rows where
// those walls open, so a trap's lane crosses the doorways. The single 'B' is the only way to the
// boss. No room on this plan lists eight placers, so 'h' is floor in all of them.
constexpr std::array<const char*, 17> plano_b{
    "#####################",
    "########.....########",
    "########..a..########",
    "########.....########",
    "##########B##########",
    "#......#.....#......#",
    "#..b...#..c..#...d..#",
    "#......>..........<.#",
    "#......#.....#......#",
    "####E#####.#####E####",
    "#......#.....#......#",
    "#..e...#.....#...f..#",
    "#...........<.......#",
    "#......#.....#......#",
    "####.#########.######",
    "#....g...@......h...#",
    "#####################",
};
// The largest plan, with letters up to 'l'. Mision20 fills all twelve; Mision10 lists nine
// placers, so 'j', 'k' and 'l' become floor there.
constexpr std::array<const char*, 19> plano_c{
    "#########################",
    "##########.....##########",
    "##########..a..##########",
    "##########.....##########",
    "############B############",
    "#.....#...........#.....#",
    "#..b..#..c.....d..#..e..#",
    "#.....>...........<.....#",
    "#.....#...........#.....#",
    "###E#####.#####.#####E###",
    "#.....#.....#.....#.....#",
    "#..f..#..g..#..h..#..i..#",
    "#.......>.........<.....#",
    "#.....#.....#.....#.....#",
    "###E#######.#######E#####",
    "#.....#...........#.....#",
    "#..j..#.....@.....#..k..#",
    "#.........l.............#",
    "#########################",
};
// The layout of plano_a with the exit in the boss's place behind the barrier. With no boss, 'a' is
// an ordinary placer here and the letters stop at 'c'.
constexpr std::array<const char*, 15> plano_x{
    "#################",
    "######.....######",
    "######..X..######",
    "######.....######",
    "########B########",
    "#.....#...#.....#",
    "#..a..#...#..b..#",
    "#.....>.......<.#",
    "#.....#...#.....#",
    "###E#########E###",
    "#.....#...#.....#",
    "#.....#.@.#..c..#",
    "#.........<.....#",
    "#.....#...#.....#",
    "#################",
};

// A placer's position in its list picks its letter, whatever number its name carries: in Mision2
// the fourth name, Insta_M2_4, stands at 'd' and the fifth, Insta_M2_2, at 'e'. Mision4 lists
// four, so its 'e' is floor. Plans are shared, so an edit to one changes every room using it. Row
// order links Rescate1 to Rescate2 to the final room, and those three rows shift the later ones:
// Mision12 is at index 13, so find a room by name or mision, not by mission number. The table is
// const, not constexpr, because each row owns a vector.
const std::array<SalaMision, 22> salas{{
    {"Mision1", 1, plano_a, {"Jefe_M1", "Insta_M1_1", "Insta_M1_2", "Insta_M1_3", "Insta_M1_4"}},
    {"Mision2", 2, plano_a, {"JefeM2", "Insta_M2_1", "Insta_M2_3", "Insta_M2_4", "Insta_M2_2"}},
    {"Mision3", 3, plano_a, {"Jefe_M3", "Insta_M3_1", "InstaM3_2", "InstaM3_3", "InstaM3_4"}},
    {"Mision4", 4, plano_a, {"JefeM4", "InstaM4_1", "InstaM4_2", "InstaM4_3"}},
    {"Mision5", 5, plano_b, {"JefeM5", "InstaM5_1", "InstaM5_2", "InstaM5_3", "InstaM5_4", "InstaM5_5", "InstaM5_6"}},
    {"Mision6", 6, plano_a, {"JefeM6", "InstaM6_1", "InstaM6_2", "InstaM6_3", "InstaM6_4"}},
    {"Mision7", 7, plano_b, {"JefeM7", "InstaM7_1", "InstaM7_2", "InstaM7_3", "InstaM7_4", "InstaM7_5", "InstaM7_6"}},
    {"Mision8", 8, plano_b, {"JefeM8", "InstaM8_1", "InstaM8_2", "InstaM8_3", "InstaM8_4", "InstaM8_5", "InstaM8_6"}},
    {"Mision9", 9, plano_b, {"JefeM9", "InstaM9_1", "InstaM9_2", "InstaM9_3", "InstaM9_4", "InstaM9_5", "InstaM9_6"}},
    {"Mision10",
     10,
     plano_c,
     {"JefeM10", "InstaM10_1", "InstaM10_2", "InstaM10_3", "InstaM10_4", "InstaM10_5", "InstaM10_6", "InstaM10_7",
      "InstaM10_8"}},
    {"Rescate1", 11, plano_x, {"InstaMF_1", "InstaMF_2", "InstaMF5"}},
    {"Rescate2", 11, plano_x, {"InstaMF7", "InstaMF8", "InstaMF9"}},
    {sala::kRescateFinal, 11, plano_a, {"JefeMF", "InstaMF10", "InstaMF11", "InstaMF12"}},
    {"Mision12", 12, plano_a, {"JefeM12", "IM12_1", "IM12_2", "IM12_3", "IM12_4"}},
    {"Mision13", 13, plano_b, {"JefeM13", "IM13_1", "IM13_2", "IM13_3", "IM13_4", "IM13_5"}},
    {"Mision14", 14, plano_b, {"JefeM14", "IM14_1", "IM14_2", "IM14_5", "IM14_3", "IM14_4"}},
    {"Mision15", 15, plano_a, {"JefeM15", "IM15_1", "IM15_2", "IM15_3", "IM15_4"}},
    {"Mision16", 16, plano_b, {"JefeM16", "IM16_1", "IM16_2", "IM16_3", "IM16_4", "IM16_5"}},
    {"Mision17", 17, plano_a, {"JefeM17", "IM17_1", "IM17_2", "IM17_3", "IM17_4"}},
    {"Mision18", 18, plano_b, {"JefeM18", "IM18_1", "IM18_2", "IM18_3", "IM18_4", "IM18_5"}},
    {sala::kMision19, 19, plano_b, {"JefeM19", "IM19_1", "IM19_2", "IM19_3", "IM19_4", "IM19_5"}},
    {"Mision20",
     20,
     plano_c,
     {"JefeM20", "IM20_1", "IM20_2", "IM20_3", "IM20_4", "IM20_5", "IM20_6", "IM20_7", "IM20_8", "IM20_9", "IM20_10",
      "IM20_11"}},
}};

}  // namespace

// The view and the vectors inside its rows belong to the static table, so callers must not expect
// a copy of their own.
std::span<const SalaMision> mission_rooms() { return salas; }

}  // namespace qm::data
