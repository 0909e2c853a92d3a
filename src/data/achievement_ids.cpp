// The game-service ids of the achievements, by index.
#include "data/achievement_ids.hpp"

#include <iterator>

namespace qm::data {

namespace {
// Maps an achievement index to the id string a game service knows it by. Two parallel tables hold
// one id per index, and each accessor returns a read-only view of one of them; choosing the table
// that fits the platform is left to the caller. Position is the only link between an index and its
// id, so both tables must keep the same order as the achievement numbers used elsewhere. For
// example, rescuer grade 2 gives 49 + 2 = 51, which picks qm_android_achievement_51 here and
// qm.achievement.51 in the other table.
const char* const kAndroid[] = {
    "qm_android_achievement_00", "qm_android_achievement_01", "qm_android_achievement_02", "qm_android_achievement_03", "qm_android_achievement_04", "qm_android_achievement_05",
    "qm_android_achievement_06", "qm_android_achievement_07", "qm_android_achievement_08", "qm_android_achievement_09", "qm_android_achievement_10", "qm_android_achievement_11",
    "qm_android_achievement_12", "qm_android_achievement_13", "qm_android_achievement_14", "qm_android_achievement_15", "qm_android_achievement_16", "qm_android_achievement_17",
    "qm_android_achievement_18", "qm_android_achievement_19", "qm_android_achievement_20", "qm_android_achievement_21", "qm_android_achievement_22", "qm_android_achievement_23",
    "qm_android_achievement_24", "qm_android_achievement_25", "qm_android_achievement_26", "qm_android_achievement_27", "qm_android_achievement_28", "qm_android_achievement_29",
    "qm_android_achievement_30", "qm_android_achievement_31", "qm_android_achievement_32", "qm_android_achievement_33", "qm_android_achievement_34", "qm_android_achievement_35",
    "qm_android_achievement_36", "qm_android_achievement_37", "qm_android_achievement_38", "qm_android_achievement_39", "qm_android_achievement_40", "qm_android_achievement_41",
    "qm_android_achievement_42", "qm_android_achievement_43", "qm_android_achievement_44", "qm_android_achievement_45", "qm_android_achievement_46", "qm_android_achievement_47",
    "qm_android_achievement_48", "qm_android_achievement_49", "qm_android_achievement_50", "qm_android_achievement_51", "qm_android_achievement_52", "qm_android_achievement_53",
    "qm_android_achievement_54", "qm_android_achievement_55", "qm_android_achievement_56", "qm_android_achievement_57", "qm_android_achievement_58", "qm_android_achievement_59",
    "qm_android_achievement_60", "qm_android_achievement_61", "qm_android_achievement_62", "qm_android_achievement_63",
};
// Same order as the Android table, but the ids are spelled with dots instead of underscores, so
// one form can't be used in place of the other.
const char* const kOther[] = {
    "qm.achievement.00", "qm.achievement.01", "qm.achievement.02", "qm.achievement.03", "qm.achievement.04", "qm.achievement.05",
    "qm.achievement.06", "qm.achievement.07", "qm.achievement.08", "qm.achievement.09", "qm.achievement.10", "qm.achievement.11",
    "qm.achievement.12", "qm.achievement.13", "qm.achievement.14", "qm.achievement.15", "qm.achievement.16", "qm.achievement.17",
    "qm.achievement.18", "qm.achievement.19", "qm.achievement.20", "qm.achievement.21", "qm.achievement.22", "qm.achievement.23",
    "qm.achievement.24", "qm.achievement.25", "qm.achievement.26", "qm.achievement.27", "qm.achievement.28", "qm.achievement.29",
    "qm.achievement.30", "qm.achievement.31", "qm.achievement.32", "qm.achievement.33", "qm.achievement.34", "qm.achievement.35",
    "qm.achievement.36", "qm.achievement.37", "qm.achievement.38", "qm.achievement.39", "qm.achievement.40", "qm.achievement.41",
    "qm.achievement.42", "qm.achievement.43", "qm.achievement.44", "qm.achievement.45", "qm.achievement.46", "qm.achievement.47",
    "qm.achievement.48", "qm.achievement.49", "qm.achievement.50", "qm.achievement.51", "qm.achievement.52", "qm.achievement.53",
    "qm.achievement.54", "qm.achievement.55", "qm.achievement.56", "qm.achievement.57", "qm.achievement.58", "qm.achievement.59",
    "qm.achievement.60", "qm.achievement.61", "qm.achievement.62", "qm.achievement.63",
};
// Both arrays take their length from their initializers, so this stops the build when an id is
// dropped or added, or when a lost comma joins two neighbouring ids into one and leaves 63. It
// checks only the counts: two ids in swapped places still pass.
static_assert(std::size(kAndroid) == 64 && std::size(kOther) == 64);
}  // namespace

// The span takes its length, 64, from the array itself. It owns nothing, and it stays valid for
// the whole run because the table has static storage.
std::span<const char* const> achievement_ids_android() { return kAndroid; }
// Indexing the span with [] does no portable range check, so the index must already be within
// 0-63.
std::span<const char* const> achievement_ids_other() { return kOther; }

}  // namespace qm::data
