// The browser opener: xdg-open started directly (no shell), for http(s) addresses only.
#include "platform/browser.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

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
  last_ = 0;
  failed_ = true;
  if (!acceptable(url)) return false;
  opened_.push_back(url);
  if (!launch_) {
    failed_ = false;
    return true;
  }
  pid_t pid;
  std::string arg = url;
  std::string prog = opener_;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  failed_ = false;
  running_.push_back(pid);
  last_ = pid;
  // The opener usually returns at once; poll() collects it, so none is left behind as a zombie.
  poll();
  return true;
}

void Browser::poll() {
  std::erase_if(running_, [this](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == 0) return false;
    if (pid == last_) {
      // xdg-open ends with a status of its own when nothing can open the page; a child that could not run the
      // opener at all, with 127.
      failed_ = r == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0;
      last_ = 0;
    }
    return true;
  });
}

}  // namespace platform
