// TemaRefugio: the refuge theme in use.
#pragma once

namespace qm {

struct TemaRefugio {
  /// Theme id 0-46; 0 the Bubbles theme.
  double tema = 0;

  bool operator==(const TemaRefugio&) const = default;
};

}  // namespace qm
