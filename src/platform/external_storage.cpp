// External storage on the desktop: a private folder beside the save area.
#include "platform/external_storage.hpp"

#include <sys/stat.h>

#include <system_error>

namespace fs = std::filesystem;

namespace platform {

std::string ExternalStorage::GetDirectory() const {
  if (folder_.empty()) return "";
  std::string s = folder_.string();
  if (s.back() != '/') s += '/';
  return s;
}

bool ExternalStorage::exists(const std::string& path) const {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool ExternalStorage::copy(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::path dest(to);
  fs::path built;
  for (const auto& part : dest.parent_path()) {
    built /= part;
    if (!fs::exists(built, ec)) ::mkdir(built.c_str(), 0700);
  }
  fs::path tmp = dest;
  tmp += ".tmp";
  if (!fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec)) return false;
  ::chmod(tmp.c_str(), 0600);
  fs::rename(tmp, dest, ec);
  return !ec;
}

bool ExternalStorage::remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

}  // namespace platform
