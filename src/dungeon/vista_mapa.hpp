// VistaMapa: whether a run room shows its map.
#pragma once

namespace qm {

struct VistaMapa {
  /// 1 while a run room shows its map, 0 while a menu or dialog covers it.
  int dun_visu = 1;
};

}  // namespace qm
