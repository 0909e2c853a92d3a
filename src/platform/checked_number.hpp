// The one checked conversion of a number from a file or a reply into an int or an index: clamp, then cast.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>

namespace platform {

/// The number as an int in [lo, hi], cut toward zero as a cast would; NaN gives `nan`. A value a saved file or
/// a reply holds can be anything (1e12, -inf, NaN), and casting one outside the int range is undefined.
constexpr int to_int(double v, int lo, int hi, int nan) {
  if (v != v) return nan;
  if (v <= lo) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(v);
}
/// The same in [lo, hi], NaN giving lo.
constexpr int to_int(double v, int lo, int hi) { return to_int(v, lo, hi, lo); }
/// The same over the whole int range, NaN giving 0.
constexpr int to_int(double v) { return to_int(v, INT_MIN, INT_MAX, 0); }

/// The number as a 64-bit whole number (cut toward zero), held inside +-2^53 where doubles stay exact; NaN gives 0.
constexpr std::int64_t to_int64(double v) {
  constexpr double kLimit = 9007199254740992.0;
  if (v != v) return 0;
  if (v <= -kLimit) return -static_cast<std::int64_t>(kLimit);
  if (v >= kLimit) return static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(v);
}

/// An index into a table of `size` entries (size > 0): the number cut toward zero and held in [0, size - 1];
/// NaN gives 0.
constexpr std::size_t to_index(double v, std::size_t size) {
  return static_cast<std::size_t>(to_int(v, 0, static_cast<int>(size) - 1));
}

}  // namespace platform
