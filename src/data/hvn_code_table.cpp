// The maker's codes in row order.
#include "data/hvn_code_table.hpp"

#include <array>

namespace qm::data {

namespace {
constexpr std::array<PremioCodigo, 24> kFilas{{
    {"NEXMUZQS", 0, 37, 12, 1, "GAVIDRAK"},  // row 1
    {"BCFDEXQL", 2, 0, 1000000, 1, " "},  // row 2
    {"XCYECPEC", 1, 64, 1, 1, " "},  // row 3
    {"TKZFHXPG", 2, 0, 2000000, 1, " "},  // row 4
    {"VLCQXLUF", 2, 0, 5000000, 1, " "},  // row 5
    {"LDGNKFWX", 2, 0, 2000000, 1, " "},  // row 6
    {"ESASSKUU", 2, 0, 3000000, 1, " "},  // row 7
    {"SBPSGNRM", 1, 64, 1, 1, " "},  // row 8
    {"MCPXFVQA", 1, 64, 1, 1, " "},  // row 9
    {"JEXYEHUS", 1, 64, 1, 1, " "},  // row 10
    {"NFFAEGMK", 1, 64, 1, 1, " "},  // row 11
    {"JNKDUPSB", 0, 51, 1, -1, " "},  // row 12
    {"PGXJBLSP", 0, 19, 1, -1, " "},  // row 13
    {"MXYGWFNH", 0, 14, 1, -1, " "},  // row 14
    {"AYCJTEXP", 0, 43, 1, -1, " "},  // row 15
    {"LXGCPPQS", 0, 11, 1, -1, " "},  // row 16
    {"GNCUETQW", 0, 54, 1, -1, " "},  // row 17
    {"TVULUPUW", 0, 53, 65, 3, "ADAMAS"},  // row 18
    {"UHWCPTJS", 1, 22, 1, 1, " "},  // row 19
    {"YCMLYQCF", 1, 22, 1, 1, " "},  // row 20
    {"PTYFZERG", 1, 22, 1, 1, " "},  // row 21
    {"FWJCSTGU", 1, 22, 1, 1, " "},  // row 22
    {"BXKGAZGN", 1, 10, 1, 1, " "},  // row 23
    {"MUAJKYUJ", 1, 93, 1, 1, " "},  // row 24
}};
}  // namespace

std::span<const PremioCodigo> hvn_code_table() { return kFilas; }

}  // namespace qm::data
