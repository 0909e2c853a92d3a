// Today's day number.
#include "shell/day_number.hpp"

#include "platform/clock.hpp"

namespace qm {

double fecha_hoy(const platform::Clock& clock) {
  const platform::LocalTime t = clock.local();
  return t.day + t.month * 100.0 + t.year * 10000.0;
}

}  // namespace qm
