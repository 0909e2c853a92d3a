// Local notifications. A closed desktop game cannot wake itself, so the list is kept in the save area
// where the game (and its tests) can read it back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class SaveArea;

struct Notification {
  std::int64_t id = 0;
  std::string title, text, payload;
  /// Due time, seconds since the Unix epoch.
  std::int64_t due = 0;
};

class Notifications {
 public:
  explicit Notifications(SaveArea& area) : area_(area) {}
  std::vector<Notification> pending() const;
  std::int64_t schedule(const std::string& title, const std::string& text, const std::string& payload,
                        std::int64_t due);
  void cancel(std::int64_t id);
  void cancel_all();

  static constexpr const char* kFile = "system/notifications";

 private:
  void store(const std::vector<Notification>& list);
  SaveArea& area_;
};

}  // namespace platform
