// TablaObjetos, the item table as the game holds it (bdObjetos, built in the current language).
#pragma once
#include <nlohmann/json.hpp>

namespace qm {

struct TablaObjetos {
  /// Item ids are 0 to maxObjetosE - 1.
  int maxObjetosE = 97;
  /// Every row's columns under the column name followed by the id ("precio4").
  nlohmann::json bdObjetos = nlohmann::json::object();
};

}  // namespace qm
