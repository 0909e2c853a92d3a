// The leaderboards, by board number.
#include "data/leaderboards.hpp"

#include <iterator>

namespace qm::data {

namespace {
// Maps each board number to the figure it ranks and its two service ids, the number being simply
// the row's position. The Marcador constants index these rows: kMarcadorDiamantes is 15 and must
// land on "totalDiamonds". Moving a row without its constant would post a figure to another board.
const FilaMarcador kMarcadores[] = {
    {"rescates", "qm_android_leaderboard_00", "qm.leaderboard.00"},
    {"piso", "qm_android_leaderboard_01", "qm.leaderboard.01"},
    {"todayRecordCombo", "qm_android_leaderboard_02", "qm.leaderboard.02"},
    {"total_obtained_coins", "qm_android_leaderboard_03", "qm.leaderboard.03"},
    {"hue_ac", "qm_android_leaderboard_04", "qm.leaderboard.04"},
    {"regalos", "qm_android_leaderboard_05", "qm.leaderboard.05"},
    {"mon_ac", "qm_android_leaderboard_06", "qm.leaderboard.06"},
    {"secret_floors_found", "qm_android_leaderboard_07", "qm.leaderboard.07"},
    {"totalVistas", "qm_android_leaderboard_08", "qm.leaderboard.08"},
    {"totalFormas", "qm_android_leaderboard_09", "qm.leaderboard.09"},
    {"bestRanked", "qm_android_leaderboard_10", "qm.leaderboard.10"},
    {"muertes", "qm_android_leaderboard_11", "qm.leaderboard.11"},
    {"battle_victories", "qm_android_leaderboard_12", "qm.leaderboard.12"},
    {"battle_defeated", "qm_android_leaderboard_13", "qm.leaderboard.13"},
    {"battle_run", "qm_android_leaderboard_14", "qm.leaderboard.14"},
    {"totalDiamonds", "qm_android_leaderboard_15", "qm.leaderboard.15"},
};
// The array takes its size from its rows, so this catches an added or dropped row, but not two
// rows swapped.
static_assert(std::size(kMarcadores) == 16);
}  // namespace

// Valid indexes are 0 to 15.
std::span<const FilaMarcador> leaderboards() { return kMarcadores; }

}  // namespace qm::data
