// The damage multiplier rules between elements, tried in order.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace qm::data {

/// One side of a rule: exactly `codigo`, or, when it is empty, any code but the two in `excepto`.
struct LadoBonus {
  std::string_view codigo;
  std::array<std::string_view, 2> excepto{};
};

struct ReglaBonus {
  LadoBonus atacante;
  LadoBonus defensor;
  double multiplicador;
};

/// The first rule that matches gives the multiplier; none matching gives 1.
std::span<const ReglaBonus> element_bonus_rules();

}  // namespace qm::data
