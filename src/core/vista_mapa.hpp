// VistaMapa: how a run room shows its map (the scroll under the avatar, the map window, the map shown or hidden).
#pragma once

namespace qm {

struct VistaMapa {
  /// Added to every map piece's position when drawn; the avatar stays at screen (132, view height / 2 - 12).
  double desX = 0;
  double desY = 0;
  /// Top of the square map window (x 0 to 294, y inicio_d to inicio_d + 294); small pieces show only inside it.
  int inicio_d = 0;
  /// The avatar is drawn; blinks after a trap hit in a mission room.
  int vermd = 1;
  /// 1 while a run room shows its map, 0 while a menu or dialog covers it.
  int dun_visu = 1;
};

}  // namespace qm
