// The day stamp.
#include "save/day_number.hpp"

namespace qm {

double fecha_hoy(const platform::LocalTime& t) { return t.day + t.month * 100.0 + t.year * 10000.0; }

double fecha_hoy(const platform::Clock& clock) { return fecha_hoy(clock.local()); }

}  // namespace qm
