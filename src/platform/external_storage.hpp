// The external-storage extension (Android backups): a folder, its write permission and full-path file copies.
#pragma once
#include <filesystem>
#include <string>

namespace platform {

class ExternalStorage {
 public:
  explicit ExternalStorage(std::filesystem::path folder) : folder_(std::move(folder)) {}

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
