// Save folder access with path checks and write-then-rename.
#include "platform/save_area.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace platform {

namespace {
void make_private_dirs(const fs::path& dir) {
  std::error_code ec;
  fs::path built;
  for (const auto& part : dir) {
    built /= part;
    if (!fs::exists(built, ec)) {
      ::mkdir(built.c_str(), 0700);
    }
  }
}
}  // namespace

SaveArea::SaveArea(fs::path root) : root_(fs::absolute(std::move(root)).lexically_normal()) {
  make_private_dirs(root_);
  ::chmod(root_.c_str(), 0700);
}

fs::path SaveArea::default_root() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "quillmora";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "quillmora";
}

std::optional<fs::path> SaveArea::resolve(std::string_view relative) const {
  if (relative.empty()) return std::nullopt;
  fs::path rel(relative);
  if (rel.is_absolute() || rel.has_root_name()) return std::nullopt;
  fs::path full = (root_ / rel).lexically_normal();
  auto [root_end, full_it] = std::mismatch(root_.begin(), root_.end(), full.begin(), full.end());
  if (root_end != root_.end() || full == root_) return std::nullopt;
  for (const auto& part : rel)
    if (part == "..") return std::nullopt;
  return full;
}

std::optional<fs::path> SaveArea::checked(std::string_view relative) const {
  auto p = resolve(relative);
  if (!p) error_ = "save area: refused a path outside the save folder: \"" + std::string(relative) + "\"";
  else error_.clear();
  return p;
}

std::optional<std::string> SaveArea::read(std::string_view relative) const {
  auto p = checked(relative);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) {
    error_ = "save area: no file \"" + std::string(relative) + "\"";
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool SaveArea::write(std::string_view relative, std::string_view data) {
  auto p = checked(relative);
  if (!p) return false;
  make_private_dirs(p->parent_path());
  fs::path tmp = *p;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = "save area: cannot write \"" + std::string(relative) + "\"";
    return false;
  }
  const char* at = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, at, left);
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      error_ = "save area: short write to \"" + std::string(relative) + "\"";
      return false;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  if (fail_next_rename_) {
    fail_next_rename_ = false;
    error_ = "save area: write of \"" + std::string(relative) + "\" interrupted before the rename";
    return false;
  }
  if (std::rename(tmp.c_str(), p->c_str()) != 0) {
    ::unlink(tmp.c_str());
    error_ = "save area: cannot replace \"" + std::string(relative) + "\"";
    return false;
  }
  return true;
}

bool SaveArea::exists(std::string_view relative) const {
  auto p = checked(relative);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool SaveArea::remove(std::string_view relative) {
  auto p = checked(relative);
  std::error_code ec;
  return p && fs::remove(*p, ec);
}

bool SaveArea::remove_folder(std::string_view relative) {
  auto p = checked(relative);
  std::error_code ec;
  return p && fs::remove_all(*p, ec) > 0;
}

}  // namespace platform
