// The browser opener: xdg-open started directly (no shell), for http(s) addresses only.
#include "platform/browser.hpp"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace platform {

bool Browser::acceptable(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!starts("http://") && !starts("https://")) return false;
  for (unsigned char ch : url)
    if (ch < 0x21 || ch == 0x7f) return false;  // no blanks or control characters
  return true;
}

bool Browser::open(const std::string& url) {
  if (!acceptable(url)) return false;
  opened_.push_back(url);
  if (!launch_) return true;
  pid_t pid;
  std::string arg = url;
  char prog[] = "xdg-open";
  char* argv[] = {prog, arg.data(), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  // The opener returns at once; do not leave a zombie behind.
  waitpid(pid, nullptr, WNOHANG);
  return true;
}

}  // namespace platform
