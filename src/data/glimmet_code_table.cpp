// The sibling game's codes in row order.
#include "data/glimmet_code_table.hpp"

#include <array>

namespace qm::data {

namespace {
constexpr std::array<PremioCodigo, 20> kFilas{{
    {"VFFFVMGP", 0, 14, 12, 1, "FEALAEX"},  // row 1
    {"QVVPFTHC", 2, 0, 100000, 1, " "},  // row 2
    {"DQZZDRBS", 1, 23, 1, 1, " "},  // row 3
    {"PAHDUQPF", 0, 11, 15, 1, "LUMENTIS"},  // row 4
    {"CCPDQJPX", 1, 22, 1, 1, " "},  // row 5
    {"AKTDBWKR", 1, 50, 5, 1, " "},  // row 6
    {"ZAKWZMPU", 0, 54, 16, 1, "RHINOP"},  // row 7
    {"SBQZPGTF", 0, 19, 18, 1, "SERMONE"},  // row 8
    {"KCVCVKQP", 1, 64, 1, 1, " "},  // row 9
    {"KGRYFSGU", 1, 8, 10, 1, " "},  // row 10
    {"FFGXUQYQ", 0, 22, 12, 1, "LETARUS"},  // row 11
    {"XMUNUJSS", 0, 51, 1, -1, " "},  // row 12
    {"HBZUFXEM", 2, 0, 2000000, 1, " "},  // row 13
    {"WNHDPTSR", 0, 59, 1, -1, " "},  // row 14
    {"PNCDPDWF", 1, 22, 3, 1, " "},  // row 15
    {"MPTNYMTZ", 1, 8, 50, 1, " "},  // row 16
    {"CSMHYMBB", 0, 52, 15, 1, "NONAMET"},  // row 17
    {"FLAYRFUY", 2, 0, 3000000, 1, " "},  // row 18
    {"TZXCFLXU", 0, 69, 14, 1, "ANKOLOS"},  // row 19
    {"WCWVSGWC", 1, 22, 10, 1, " "},  // row 20
}};
}  // namespace

std::span<const PremioCodigo> glimmet_code_table() { return kFilas; }

}  // namespace qm::data
