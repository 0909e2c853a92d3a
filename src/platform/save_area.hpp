// The game's private save folder: whole-file reads and crash-safe writes under relative paths.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SaveArea {
 public:
  /// Uses (and makes, mode 0700) the given folder; tidies it (tidy()) and finishes an interrupted group
  /// (recover()).
  explicit SaveArea(std::filesystem::path root);

  /// $XDG_DATA_HOME/quillmora, else ~/.local/share/quillmora.
  static std::filesystem::path default_root();

  const std::filesystem::path& root() const { return root_; }

  /// The full path of a relative name, or nothing when the name is absolute or leaves the folder.
  std::optional<std::filesystem::path> resolve(std::string_view relative) const;

  std::optional<std::string> read(std::string_view relative) const;
  /// Writes a temporary file, then renames it over the old one, so a crash leaves either the old file or the new.
  /// A large file's replaced copy stays as its temporary file, for the next write to write over.
  bool write(std::string_view relative, std::string_view data);
  /// One file of a group written together.
  struct Escritura {
    std::string_view ruta;
    std::string_view datos;
  };
  /// Writes each file as write() does, with one wait for the disk for all of them: every temporary file is
  /// written and synced together, then each is renamed over its old one in order, so a kill at any moment leaves
  /// each file whole, old or new. In a transaction the files join it.
  bool write_together(std::span<const Escritura> files);
  bool exists(std::string_view relative) const;
  bool remove(std::string_view relative);
  bool remove_folder(std::string_view relative);

  /// The reason of the last failed call (empty after a success).
  const std::string& last_error() const { return error_; }

  /// How many times a file was replaced on disk by this area (for the tests' and benches' counts).
  int writes_of(std::string_view relative) const;

  /// Test hook: the next write stops after its temporary file, as if the game died before the rename.
  void fail_next_rename() { fail_next_rename_ = true; }
  /// Test hook: every change to the folder after the next n is refused, as if the game were killed there.
  /// A new SaveArea on the same folder is the restart.
  void kill_after_writes(int n) { changes_left_ = n; }

  /// Groups writes and removals so that they land together. While one is open, write() and remove() are
  /// collected and read() sees them; commit() writes them all to one journal, applies them and drops the
  /// journal, so a kill at any moment leaves either none or (after the next start) all of them.
  /// Nested transactions join the outer one; the outermost commits when it goes, if not before.
  class Transaction {
   public:
    explicit Transaction(SaveArea& area);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    /// False when the group could not be applied (what could not be written stays in the journal).
    bool commit();

   private:
    SaveArea& area_;
    bool done_ = false;
  };

  /// Finishes the journal of a transaction a kill interrupted. The constructor calls it.
  void recover();
  /// Removes the temporary files of writes a kill interrupted and makes every subfolder private (0700) again.
  /// The constructor calls it.
  void tidy();

 private:
  struct Cambio {
    enum class Tipo { Escribir, Borrar, BorrarCarpeta } tipo;
    std::string ruta;
    std::string datos;
  };

  std::optional<std::filesystem::path> checked(std::string_view relative) const;
  /// The collected change that decides what `relative` holds, if any.
  const Cambio* pendiente(std::string_view relative) const;
  bool write_now(std::string_view relative, std::string_view data);
  bool write_now(std::span<const Escritura> files);
  bool remove_now(std::string_view relative);
  bool remove_folder_now(std::string_view relative);
  bool apply(const std::vector<Cambio>& cambios);
  bool commit_pending();
  /// Counts one change to the folder; false once the test hook's kill has happened.
  bool alive();

  std::filesystem::path root_;
  mutable std::string error_;
  bool fail_next_rename_ = false;
  int changes_left_ = -1;
  int depth_ = 0;
  std::vector<Cambio> pending_;
  std::map<std::string, int, std::less<>> escritas_;
};

}  // namespace platform
