// fecha_hoy: today's day number (yyyymmdd) on the device's local calendar, the unit of every day stamp.
#pragma once

namespace platform {
class Clock;
}

namespace qm {

/// Day of the month + month * 100 + year * 10000.
double fecha_hoy(const platform::Clock& clock);

}  // namespace qm
