// Local-time conversions for the clock.
#include "platform/clock.hpp"

#include <charconv>
#include <ctime>

namespace platform {

LocalTime Clock::to_local(std::int64_t unix_seconds) {
  std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  // The C library counts years from 1900 and months from 0, so 124 and 0 become January 2024;
  // from_local undoes both shifts.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t Clock::from_local(const LocalTime& lt) {
  std::tm tm{};
  tm.tm_year = lt.year - 1900;
  tm.tm_mon = lt.month - 1;
  tm.tm_mday = lt.day;
  tm.tm_hour = lt.hour;
  tm.tm_min = lt.minute;
  tm.tm_sec = lt.second;
  // A negative value makes mktime work out whether summer time applies; 0 would read a summer time
  // as standard time.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

// Howard Hinnant's days-from-civil, shifted to the engine's origin.
std::int64_t Clock::days_since_origin(int year, int month, int day) {
  auto days_from_civil = [](std::int64_t y, unsigned m, unsigned d) {
    // January and February count with the year before, which puts the leap day last in its year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first: year -1 falls in era
    // -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 March gives 0, 1 January gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  };
  // 1970-01-01 gives 0 - (-25569) = 25569.
  return days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
         days_from_civil(1899, 12, 30);
}

// Works on the calendar fields alone, with every day 86400 seconds long: 1899-12-31 06:00 gives
// 1.25.
double Clock::date_value(const LocalTime& t) {
  return static_cast<double>(days_since_origin(t.year, t.month, t.day)) +
         (t.hour * 3600.0 + t.minute * 60.0 + t.second) / 86400.0;
}

std::optional<LocalTime> Clock::parse(std::string_view s) {
  auto num = [&](std::size_t pos, std::size_t len, int& out) {
    if (pos + len > s.size()) return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    // All the characters must be digits of the number, so "1 " fails.
    return r.ec == std::errc() && r.ptr == s.data() + pos + len;
  };
  LocalTime t;
  // This check comes first because the next line indexes up to s[13].
  if (s.size() != 16 && s.size() != 19) return std::nullopt;
  if (s[4] != '-' || s[7] != '-' || (s[10] != ' ' && s[10] != 'T') || s[13] != ':') return std::nullopt;
  if (!num(0, 4, t.year) || !num(5, 2, t.month) || !num(8, 2, t.day) || !num(11, 2, t.hour) ||
      !num(14, 2, t.minute))
    return std::nullopt;
  if (s.size() == 19 && (s[16] != ':' || !num(17, 2, t.second))) return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

std::int64_t SystemClock::now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace platform
