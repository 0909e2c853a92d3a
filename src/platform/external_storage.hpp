// The external-storage extension (Android backups): a folder, its write permission and full-path file copies.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class ExternalStorage {
 public:
  /// The storage is there, as a device's is: the folder (and the missing ones above it) is made, private to
  /// the user, when it does not exist.
  explicit ExternalStorage(std::filesystem::path folder);

  /// The folder of the external storage with a trailing "/", or "" when there is none.
  std::string GetDirectory() const;
  /// 1 when the game may write there.
  int ChkWriteExtStor() const { return permitted_ ? 1 : 0; }
  /// Asks the user for the permission; the answer is read later with ChkWriteExtStor.
  void WriteExtStor() {
    ++requests_;
    permitted_ = answer_;
  }

  // Full-path file operations outside the save area.
  bool exists(const std::string& path) const;
  bool copy(const std::string& from, const std::string& to);
  bool remove(const std::string& path);
  /// A file's whole text; nothing when it is missing, unreadable or larger than max_bytes.
  std::optional<std::string> read(const std::string& path, std::size_t max_bytes) const;
  /// Moves a file over another in one step.
  bool rename(const std::string& from, const std::string& to);
  /// Whether a folder exists there.
  bool folder_exists(const std::string& path) const;
  /// Makes a folder (and the missing ones above it, up to `base`) readable by the user alone, 0700.
  void make_private(const std::string& base, const std::string& folder);

  // Test knobs.
  void set_permitted(bool p) { permitted_ = p; }
  void set_answer(bool a) { answer_ = a; }
  void set_folder(std::filesystem::path f) { folder_ = std::move(f); }
  int requests() const { return requests_; }

 private:
  std::filesystem::path folder_;
  bool permitted_ = true;
  bool answer_ = true;
  int requests_ = 0;
};

}  // namespace platform
