// fecha_hoy: today's day number on the device's local calendar.
#pragma once
#include "platform/clock.hpp"

namespace qm {

/// Day of the month + month x 100 + year x 10000.
inline double fecha_hoy(const platform::Clock& clock) {
  platform::LocalTime t = clock.local();
  return t.day + t.month * 100.0 + t.year * 10000.0;
}

}  // namespace qm
