// Two presses that reach the game in one frame, as a tap with a right-button press, or two fast taps at a run's
// frame rate, do: the engine hands every queued press to the handlers within the same frame.
#pragma once
#include <ostream>

#include "shell/ui.hpp"
#include "support/game_harness.hpp"

namespace test {

/// Where a test taps a button or cell.
struct Punto {
  double x, y;
};
/// The middle of an area.
inline Punto centro(const qm::Area& a) { return {(a.left + a.right) / 2, (a.top + a.bottom) / 2}; }

enum class DosPulsaciones {
  /// Press and release, then a secondary press, before one frame.
  ToqueYSecundario,
  /// Press, release, press, release, before one frame.
  DosToques,
};

inline const char* nombre(DosPulsaciones d) {
  return d == DosPulsaciones::ToqueYSecundario ? "a tap and a secondary press" : "two taps";
}

inline std::ostream& operator<<(std::ostream& os, DosPulsaciones d) {
  return os << (d == DosPulsaciones::DosToques ? "DosToques" : "ToqueYSecundario");
}

/// Both presses at (x, y), then the one frame that hands them over.
inline void dos_en_un_cuadro(TestGame& t, double x, double y, DosPulsaciones d) {
  t.press(x, y);
  t.release(x, y);
  if (d == DosPulsaciones::ToqueYSecundario) {
    t.secondary(x, y);
  } else {
    t.press(x, y);
    t.release(x, y);
  }
  t.advance(1);
}

/// Both presses in the middle of an area.
inline void dos_en_un_cuadro(TestGame& t, const qm::Area& a, DosPulsaciones d) {
  const Punto c = centro(a);
  dos_en_un_cuadro(t, c.x, c.y, d);
}

constexpr DosPulsaciones kDosPulsaciones[] = {DosPulsaciones::ToqueYSecundario, DosPulsaciones::DosToques};

}  // namespace test
