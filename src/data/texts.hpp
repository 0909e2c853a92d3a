// A text in both languages; qlang 0 picks Spanish, any other value English.
#pragma once

namespace qm {

struct Texto {
  const char* es;
  const char* en;
  const char* in(int qlang) const { return qlang == 0 ? es : en; }
  /// The stored setting as it is, so no value of it needs a conversion.
  const char* in(double qlang) const { return qlang == 0 ? es : en; }
};

}  // namespace qm
