// CodigoPublico: the last code the player typed on a code screen (the online screens keep their transfer code in
// the same place).
#pragma once
#include <string>

namespace qm {

struct CodigoPublico {
  std::string batalla_public;
};

}  // namespace qm
