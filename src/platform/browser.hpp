// Opens web pages with the desktop's opener; only http(s) addresses, never through a shell.
#pragma once
#include <string>
#include <vector>

namespace platform {

class Browser {
 public:
  /// Returns false (and opens nothing) for anything but an http:// or https:// address.
  bool open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  /// Off in headless runs and tests: addresses are only recorded.
  void set_launch(bool launch) { launch_ = launch; }

  static bool acceptable(const std::string& url);

 private:
  std::vector<std::string> opened_;
  bool launch_ = true;
};

}  // namespace platform
