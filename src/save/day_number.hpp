// fecha_hoy: the day stamp (day + 100 × month + 10000 × year) that day-bound records compare with today.
#pragma once
#include "platform/clock.hpp"

namespace qm {

double fecha_hoy(const platform::LocalTime& t);
/// The stamp of the clock's current local date.
double fecha_hoy(const platform::Clock& clock);

}  // namespace qm
