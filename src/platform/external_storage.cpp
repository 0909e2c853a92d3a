// External storage on the desktop: a private folder beside the save area.
#include "platform/external_storage.hpp"

#include <sys/stat.h>

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {
// Handles full-path file work, reporting failed operations as false or an empty optional. Folders
// are created one component at a time: a missing one gets mode 0700, while one already there keeps
// its mode unless make_private tightens it.
void make_private_path(const fs::path& dir) {
  std::error_code ec;
  fs::path built;
  for (const auto& part : dir) {
    built /= part;
    if (!fs::exists(built, ec)) ::mkdir(built.c_str(), 0700);
  }
}
}  // namespace

ExternalStorage::ExternalStorage(fs::path folder) : folder_(std::move(folder)) {
  // Normalizing first keeps the walk from creating folders the path only passes through: "a/../b"
  // creates b but not a.
  if (!folder_.empty()) make_private_path(fs::absolute(folder_).lexically_normal());
}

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
  make_private_path(dest.parent_path());
  // The temporary file sits beside the destination, so the rename stays in one folder and replaces
  // the old file whole. The mode is narrowed to 0600 before the final name appears.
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

std::optional<std::string> ExternalStorage::read(const std::string& path, std::size_t max_bytes) const {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  auto size = fs::file_size(path, ec);
  // The size is checked before memory is allocated; a file of exactly max_bytes is accepted. An
  // empty file gives an empty string, not nullopt.
  if (ec || size > max_bytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (static_cast<std::size_t>(in.gcount()) != text.size()) return std::nullopt;
  return text;
}

bool ExternalStorage::rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

bool ExternalStorage::folder_exists(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

void ExternalStorage::make_private(const std::string& base, const std::string& folder) {
  std::error_code ec;
  fs::path built(base);
  for (const auto& part : fs::path(folder)) {
    // Appending "/" would discard base and restart at the root. With this skip, base "/a" and
    // folder "/b/" give "/a/b".
    if (part.empty() || part == "/") continue;
    built /= part;
    if (!fs::exists(built, ec)) ::mkdir(built.c_str(), 0700);
    ::chmod(built.c_str(), 0700);
  }
}

}  // namespace platform
