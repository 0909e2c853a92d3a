// The shop's fixed articles by the missions completed.
#include "data/shop_base_articles.hpp"

namespace qm::data {

namespace {
constexpr int kNovato[] = {0, 1, 4, 6, 5};
constexpr int kIniciado[] = {7, 13, 4, 6, 5, 0, 1};
constexpr int kVeterano[] = {33, 34, 4, 1, 5, 13, 6, 0, 7};
constexpr int kExperto[] = {33, 35, 4, 1, 5, 13, 34, 6, 0, 7};

constexpr ArticulosBase kFilas[] = {
    {0, kNovato},
    {3, kIniciado},
    {9, kVeterano},
    {13, kExperto},
};
}  // namespace

std::span<const ArticulosBase> shop_base_articles() { return kFilas; }

}  // namespace qm::data
