// Notifications kept as a JSON list in the save area.
#include "platform/notifications.hpp"

#include <nlohmann/json.hpp>

#include "platform/save_area.hpp"

namespace platform {

// Keeps no list in memory: scheduling and cancelling read the stored list, change it and write it
// back whole. Missing text, or text that is not a JSON array, counts as an empty list, so the next
// store replaces it.
std::vector<Notification> Notifications::pending() const {
  std::vector<Notification> list;
  auto text = area_.read(kFile);
  if (!text) return list;
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_array()) return list;
  for (const auto& e : j) {
    // Entries skipped here also vanish from the file at the next store.
    if (!e.is_object()) continue;
    Notification n;
    n.id = e.value("id", std::int64_t{0});
    n.title = e.value("title", "");
    n.text = e.value("text", "");
    n.payload = e.value("payload", "");
    n.due = e.value("due", std::int64_t{0});
    list.push_back(std::move(n));
  }
  return list;
}

void Notifications::store(const std::vector<Notification>& list) {
  nlohmann::json j = nlohmann::json::array();
  for (const auto& n : list)
    j.push_back({{"id", n.id}, {"title", n.title}, {"text", n.text}, {"payload", n.payload}, {"due", n.due}});
  area_.write(kFile, j.dump());
}

std::int64_t Notifications::schedule(const std::string& title, const std::string& text, const std::string& payload,
                                     std::int64_t due) {
  auto list = pending();
  std::int64_t id = 1;
  // The new id is one above the highest pending: 1 and 4 give 5, an empty list gives 1. Cancelling
  // the highest frees its number for reuse.
  for (const auto& n : list) id = std::max(id, n.id + 1);
  list.push_back({id, title, text, payload, due});
  store(list);
  return id;
}

void Notifications::cancel(std::int64_t id) {
  auto list = pending();
  std::erase_if(list, [&](const Notification& n) { return n.id == id; });
  store(list);
}

void Notifications::cancel_all() { store({}); }

}  // namespace platform
