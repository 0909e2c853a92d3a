// The view is 288 wide; its height follows the display's aspect and is always even.
#pragma once

namespace engine {

constexpr int kViewWidth = 288;

inline int view_height_for(int display_w, int display_h) {
  if (display_w <= 0 || display_h <= 0) return 512;
  // Whole pixels by truncation; an odd height gains one.
  long long h = static_cast<long long>(kViewWidth) * display_h / display_w;
  if (h % 2 != 0) ++h;
  return static_cast<int>(h);
}

}  // namespace engine
