// A text in both languages; qlang 0 picks Spanish, any other value English.
#pragma once

namespace qm {

struct Texto {
  const char* es;
  const char* en;
  const char* in(int qlang) const { return qlang == 0 ? es : en; }
};

}  // namespace qm
