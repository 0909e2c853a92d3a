// The missions' scoring requirements and first-completion notices.
#include "data/mission_requirements.hpp"
#include "data/room_names.hpp"

#include <array>

namespace qm::data {

namespace {

using R = Requisito;

// sala            Silver (adds 2)                          Gold (adds 1)
constexpr std::array<FilaPuntuacion, 20> kPuntuacion{{
    {"Mision1", {R::sin_pocion}, {R::elemento, 0, "VIE"}},
    {"Mision2", {R::tipo, 4}, {R::nivel_menor, 16}},
    {"Mision3", {R::elemento, 0, "AGU"}, {R::menos_pociones, 3}},
    {"Mision4", {R::elemento_no, 0, "FUE"}, {R::elemento, 0, "TIE"}},
    {"Mision5", {R::menos_pociones, 4}, {R::elemento, 0, "OSC"}},
    {"Mision6", {R::tipo, 40}, {R::sin_vitamina}},
    {"Mision7", {R::menos_pociones, 3}, {R::tipo, 10}},
    {"Mision8", {R::sin_pocion}, {R::tipo, 21}},
    {"Mision9", {R::menos_minutos, 20}, {R::tipo, 47}},
    {"Mision10", {R::menos_pociones, 7}, {R::sin_vitamina}},
    // The Final Rescue gives its Gold tier until its egg has been received once.
    {sala::kRescateFinal, {R::rescate_pendiente}, {R::rescate_pendiente}},
    {"Mision12", {R::menos_pociones, 3}, {R::tipo, 49}},
    {"Mision13", {R::menos_pociones, 3}, {R::elemento, 0, "LUZ"}},
    {"Mision14", {R::menos_pociones, 5}, {R::elemento, 0, "ALM"}},
    {"Mision15", {R::sin_pocion}, {R::tipo, 45}},
    {"Mision16", {R::menos_pociones, 5}, {R::menos_minutos, 15}},
    {"Mision17", {R::menos_pociones, 3}, {R::elemento, 0, "MAT"}},
    {"Mision18", {R::sin_pocion}, {R::elemento_no, 0, "ALM", "TIE"}},
    {sala::kMision19, {R::refugio_completo, 12}, {R::formas_sin_epico, 175}},
    {"Mision20", {R::menos_pociones, 5}, {R::menos_minutos, 20}},
}};

// The notice lists are named arrays because AvisosMision holds only a span, which does not own its
// numbers; they must outlive kAvisos. Each name spells its contents in order. This one serves
// missions 1, 2, 3 and 9, so editing it changes all four.
constexpr int k15[] = {15};
constexpr int k15_18[] = {15, 18};
constexpr int k0_15[] = {0, 15};
// Notices are appended in the order written, 15 before 13, so these lists must not be sorted.
constexpr int k15_13[] = {15, 13};
constexpr int k1_15[] = {1, 15};
constexpr int k15_14[] = {15, 14};
constexpr int k2_6[] = {2, 6};
constexpr int k9_8_7[] = {9, 8, 7};
constexpr int k3_16_10[] = {3, 16, 10};
constexpr int k16_11[] = {16, 11};
constexpr int k16_2[] = {16, 2};
constexpr int k4_16[] = {4, 16};
// Shared by missions 16, 17 and 19.
constexpr int k16[] = {16};
constexpr int k5_16[] = {5, 16};
constexpr int k17[] = {17};

// Each span takes its length from its array: mission 1 queues one notice, mission 11 three (9, 8,
// 7).
constexpr std::array<AvisosMision, 20> kAvisos{{
    {1, k15},      {2, k15},     {3, k15},    {4, k15_18},  {5, k0_15},  {6, k15_13},  {7, k1_15},
    {8, k15_14},   {9, k15},     {10, k2_6},  {11, k9_8_7}, {12, k3_16_10}, {13, k16_11}, {14, k16_2},
    {15, k4_16},   {16, k16},    {17, k16},   {18, k5_16},  {19, k16},   {20, k17},
}};

}  // namespace

// Rows are matched by the final room's name, so the Final Rescue's first two rooms have none.
// Silver alone scores 2, Gold alone 1 and both 3; the Final Rescue repeats one condition in both
// places, so it scores 3 or 0. In element conditions the 0 only fills n, so that the code lands in
// elemento.
std::span<const FilaPuntuacion> mission_scoring() { return kPuntuacion; }
// A view of the static rows, where mission m stands at index m - 1.
std::span<const AvisosMision> mission_first_notices() { return kAvisos; }

}  // namespace qm::data
