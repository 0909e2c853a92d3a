// The game's private save folder: whole-file reads and crash-safe writes under relative paths.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class SaveArea {
 public:
  /// Uses (and makes, mode 0700) the given folder.
  explicit SaveArea(std::filesystem::path root);

  /// $XDG_DATA_HOME/quillmora, else ~/.local/share/quillmora.
  static std::filesystem::path default_root();

  const std::filesystem::path& root() const { return root_; }

  /// The full path of a relative name, or nothing when the name is absolute or leaves the folder.
  std::optional<std::filesystem::path> resolve(std::string_view relative) const;

  std::optional<std::string> read(std::string_view relative) const;
  /// Writes a temporary file, then renames it over the old one, so a crash leaves either the old file or the new.
  bool write(std::string_view relative, std::string_view data);
  bool exists(std::string_view relative) const;
  bool remove(std::string_view relative);
  bool remove_folder(std::string_view relative);

  /// The reason of the last failed call (empty after a success).
  const std::string& last_error() const { return error_; }

  /// Test hook: the next write stops after its temporary file, as if the game died before the rename.
  void fail_next_rename() { fail_next_rename_ = true; }

 private:
  std::optional<std::filesystem::path> checked(std::string_view relative) const;

  std::filesystem::path root_;
  mutable std::string error_;
  bool fail_next_rename_ = false;
};

}  // namespace platform
