// EstadoOnline: what the online screens hand each other: the transfer code on show, the id and key typed for
// an import, and the form widget being pressed.
#pragma once
#include <string>

#include "engine/instance.hpp"

namespace qm {

struct EstadoOnline {
  /// The transfer code as the player sees it: 8 capital letters.
  std::string batalla_public;
  /// The import's account id (the typed digits as a number) and its export key (8 capitals).
  double transfer_id = 0;
  std::string transfer_key;
  /// The account-form widget under a press, or noone.
  engine::InstanceId mouse_select = engine::noone;
};

}  // namespace qm
