// Opens web pages with the desktop's opener; only http(s) addresses, never through a shell.
#pragma once
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace platform {

class Browser {
 public:
  /// Returns false (and opens nothing) for anything but an http:// or https:// address, and when no opener can
  /// be started.
  bool open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  /// Off in headless runs and tests: addresses are only recorded.
  void set_launch(bool launch) { launch_ = launch; }
  /// The program that opens an address (the desktop's xdg-open unless replaced).
  void set_opener(std::string program) { opener_ = std::move(program); }

  /// Collects the openers that have ended, never waiting; once a frame. The last address's opener ending in
  /// failure means it found nothing to open the page with.
  void poll();
  /// The last address could not be opened: refused, no opener started, or its opener ended in failure.
  bool failed() const { return failed_; }
  /// The last address's opener has not ended yet.
  bool opening() const { return last_ > 0; }

  static bool acceptable(const std::string& url);

 private:
  std::vector<std::string> opened_;
  bool launch_ = true;
  std::string opener_ = "xdg-open";
  /// Openers not yet collected, and the last address's (0: none running).
  std::vector<pid_t> running_;
  pid_t last_ = 0;
  bool failed_ = false;
};

}  // namespace platform
