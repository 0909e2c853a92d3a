// Wall clock: local calendar time and the engine's date value; replaceable for tests.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct LocalTime {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the Unix epoch (UTC).
  virtual std::int64_t now() const = 0;
  /// The current local date and time (honours TZ).
  LocalTime local() const { return to_local(now()); }
  /// Days since 1899-12-30 00:00 local time, with the time of day as a fraction.
  double date_value() const { return date_value(local()); }

  static LocalTime to_local(std::int64_t unix_seconds);
  static std::int64_t from_local(const LocalTime& t);
  static double date_value(const LocalTime& t);
  /// Whole days from 1899-12-30 to the given civil date.
  static std::int64_t days_since_origin(int year, int month, int day);
  /// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS", local time.
  static std::optional<LocalTime> parse(std::string_view text);
};

class SystemClock final : public Clock {
 public:
  std::int64_t now() const override;
};

/// A clock that only moves when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t unix_seconds = 0) : now_(unix_seconds) {}
  explicit ManualClock(const LocalTime& t) : now_(from_local(t)) {}
  std::int64_t now() const override { return now_; }
  void set(std::int64_t unix_seconds) { now_ = unix_seconds; }
  void set_local(const LocalTime& t) { now_ = from_local(t); }
  void advance_seconds(std::int64_t s) { now_ += s; }
  void advance_minutes(std::int64_t m) { now_ += m * 60; }

 private:
  std::int64_t now_;
};

}  // namespace platform
