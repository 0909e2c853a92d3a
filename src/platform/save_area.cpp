// Save folder access with path checks and write-then-rename.
#include "platform/save_area.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// A file this large keeps the copy it replaces as its next write's temporary file: writing over blocks the file
// already holds costs far less than a new file's allocation, and the old copy's blocks are not freed (a freeing
// some disks make the rename wait for). Smaller files are not worth a second copy beside them.
constexpr std::size_t kReusoDesde = 256 * 1024;

constexpr std::string_view kJournal = ".journal";
constexpr std::string_view kJournalHead = "quillmora journal 1\n";
constexpr std::string_view kJournalEnd = "end\n";

std::string journal_text(const auto& cambios) {
  std::string out(kJournalHead);
  for (const auto& c : cambios) {
    using T = std::remove_cvref_t<decltype(c.tipo)>;
    const char letra = c.tipo == T::Escribir ? 'W' : c.tipo == T::Borrar ? 'R' : 'F';
    out += letra;
    out += ' ' + std::to_string(c.ruta.size()) + ' ' + std::to_string(c.datos.size()) + '\n';
    out += c.ruta;
    out += c.datos;
  }
  out += kJournalEnd;
  return out;
}

/// Reads a length-prefixed entry list; nothing when the text is not a whole journal.
template <class Cambio>
std::optional<std::vector<Cambio>> parse_journal(std::string_view t) {
  if (t.substr(0, kJournalHead.size()) != kJournalHead) return std::nullopt;
  t.remove_prefix(kJournalHead.size());
  std::vector<Cambio> out;
  while (t != kJournalEnd) {
    if (t.size() < 2 || t[1] != ' ') return std::nullopt;
    Cambio c;
    switch (t[0]) {
      case 'W': c.tipo = Cambio::Tipo::Escribir; break;
      case 'R': c.tipo = Cambio::Tipo::Borrar; break;
      case 'F': c.tipo = Cambio::Tipo::BorrarCarpeta; break;
      default: return std::nullopt;
    }
    const std::size_t eol = t.find('\n');
    if (eol == std::string_view::npos) return std::nullopt;
    std::size_t n_ruta = 0, n_datos = 0;
    std::istringstream head(std::string(t.substr(2, eol - 2)));
    if (!(head >> n_ruta >> n_datos) || !head.eof()) return std::nullopt;
    t.remove_prefix(eol + 1);
    if (n_ruta > t.size() || n_datos > t.size() - n_ruta) return std::nullopt;
    c.ruta = std::string(t.substr(0, n_ruta));
    c.datos = std::string(t.substr(n_ruta, n_datos));
    t.remove_prefix(n_ruta + n_datos);
    out.push_back(std::move(c));
  }
  return out;
}
}  // namespace

SaveArea::SaveArea(fs::path root) : root_(fs::absolute(std::move(root)).lexically_normal()) {
  make_private_dirs(root_);
  ::chmod(root_.c_str(), 0700);
  tidy();
  recover();
}

void SaveArea::tidy() {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status st = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_directory(st)) {
      // Another program (or a copy by hand) may have opened a folder to others: the game's own are private.
      if ((st.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
        ::chmod(it->path().c_str(), 0700);
    } else if (fs::is_regular_file(st) && it->path().extension() == ".tmp") {
      // The temporary file of a write that never reached its rename: the file it was for is still whole.
      std::error_code rm;
      fs::remove(it->path(), rm);
    }
  }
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
  if (const Cambio* c = pendiente(relative)) {
    if (c->tipo == Cambio::Tipo::Escribir) return c->datos;
    error_ = "save area: no file \"" + std::string(relative) + "\"";
    return std::nullopt;
  }
  const int fd = ::open(p->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_ = "save area: no file \"" + std::string(relative) + "\"";
    return std::nullopt;
  }
  // Read at its size in one go: a large inbox is read without growing and copying a stream's buffer.
  std::string out;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) out.resize(static_cast<std::size_t>(st.st_size));
  std::size_t leidos = 0;
  while (true) {
    char mas[4096];
    // Past the size found, a small read finds the end (or what a file that grew holds beyond it).
    const bool lleno = leidos == out.size();
    const ssize_t n = lleno ? ::read(fd, mas, sizeof mas) : ::read(fd, out.data() + leidos, out.size() - leidos);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // as before, what could be read is the text
    if (lleno) out.append(mas, static_cast<std::size_t>(n));
    leidos += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(leidos);
  return out;
}

bool SaveArea::alive() {
  if (changes_left_ < 0) return true;
  if (changes_left_ == 0) {
    error_ = "save area: stopped by the test hook";
    return false;
  }
  --changes_left_;
  return true;
}

const SaveArea::Cambio* SaveArea::pendiente(std::string_view relative) const {
  for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
    if (it->ruta == relative) return &*it;
    if (it->tipo == Cambio::Tipo::BorrarCarpeta && relative.size() > it->ruta.size() &&
        relative.substr(0, it->ruta.size()) == it->ruta && relative[it->ruta.size()] == '/')
      return &*it;
  }
  return nullptr;
}

bool SaveArea::write(std::string_view relative, std::string_view data) {
  if (depth_ == 0) return write_now(relative, data);
  if (!checked(relative)) return false;
  pending_.push_back({Cambio::Tipo::Escribir, std::string(relative), std::string(data)});
  return true;
}

bool SaveArea::write_together(std::span<const Escritura> files) {
  if (depth_ == 0) return write_now(files);
  for (const Escritura& f : files)
    if (!checked(f.ruta)) return false;
  for (const Escritura& f : files) pending_.push_back({Cambio::Tipo::Escribir, std::string(f.ruta), std::string(f.datos)});
  return true;
}

bool SaveArea::write_now(std::string_view relative, std::string_view data) {
  const Escritura one{relative, data};
  return write_now(std::span<const Escritura>(&one, 1));
}

bool SaveArea::write_now(std::span<const Escritura> todas) {
  // A file written twice in one group is written once, with its later text (it would replace the earlier).
  std::vector<Escritura> files;
  files.reserve(todas.size());
  for (std::size_t i = 0; i < todas.size(); ++i) {
    bool despues = false;
    for (std::size_t j = i + 1; j < todas.size() && !despues; ++j) despues = todas[j].ruta == todas[i].ruta;
    if (!despues) files.push_back(todas[i]);
  }
  struct Temporal {
    fs::path final, tmp;
    int fd;
    bool reuso;
  };
  std::vector<Temporal> temporales;
  temporales.reserve(files.size());
  auto deshacer = [&](std::size_t desde) {
    for (std::size_t i = desde; i < temporales.size(); ++i) {
      if (temporales[i].fd >= 0) ::close(temporales[i].fd);
      ::unlink(temporales[i].tmp.c_str());
    }
    return false;
  };
  for (const Escritura& f : files) {
    auto p = checked(f.ruta);
    if (!p) return deshacer(0);
    fs::path tmp = *p;
    tmp += ".tmp";
    const bool reuso = f.datos.size() >= kReusoDesde;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (reuso ? 0 : O_TRUNC);
    int fd = ::open(tmp.c_str(), flags, 0600);
    if (fd < 0 && errno == ENOENT) {
      // Only a missing folder is made: a write to an existing one costs no walk of the path.
      make_private_dirs(p->parent_path());
      fd = ::open(tmp.c_str(), flags, 0600);
    }
    if (fd < 0) {
      error_ = "save area: cannot write \"" + std::string(f.ruta) + "\"";
      return deshacer(0);
    }
    temporales.push_back({std::move(*p), std::move(tmp), fd, reuso});
    const char* at = f.datos.data();
    std::size_t left = f.datos.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, at, left);
      if (n <= 0) {
        error_ = "save area: short write to \"" + std::string(f.ruta) + "\"";
        return deshacer(0);
      }
      at += n;
      left -= static_cast<std::size_t>(n);
    }
    // A kept copy longer than the new text loses its tail.
    if (reuso && ::ftruncate(fd, static_cast<off_t>(f.datos.size())) != 0) {
      error_ = "save area: short write to \"" + std::string(f.ruta) + "\"";
      return deshacer(0);
    }
  }
  // Every file on its way to the disk at once, then each waited for: one wait, not one per file.
  if (temporales.size() > 1)
    for (const Temporal& t : temporales) ::sync_file_range(t.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  for (std::size_t i = 0; i < temporales.size(); ++i) {
    if (::fdatasync(temporales[i].fd) != 0) {
      error_ = "save area: cannot sync \"" + std::string(files[i].ruta) + "\"";
      return deshacer(0);
    }
  }
  for (Temporal& t : temporales) {
    ::close(t.fd);
    t.fd = -1;
  }
  // Each file is replaced whole by its rename, in order: a kill between two leaves each one old or new.
  // The test hooks die here as the game would: the temporary files stay for the next start to clear.
  for (std::size_t i = 0; i < temporales.size(); ++i) {
    if (!alive()) return false;
    if (fail_next_rename_) {
      fail_next_rename_ = false;
      error_ = "save area: write of \"" + std::string(files[i].ruta) + "\" interrupted before the rename";
      return false;
    }
    // The copy being replaced keeps a second name through the rename, then becomes the next temporary file.
    // A kill in between leaves only temporary files, which the next start clears.
    const Temporal& t = temporales[i];
    fs::path anterior;
    if (t.reuso) {
      anterior = t.final;
      anterior += ".prev.tmp";
      int r = ::link(t.final.c_str(), anterior.c_str());
      if (r != 0 && errno == EEXIST) {
        ::unlink(anterior.c_str());
        r = ::link(t.final.c_str(), anterior.c_str());
      }
      // No old copy (a first write), or a file system without hard links: nothing is kept.
      if (r != 0) anterior.clear();
    }
    if (std::rename(t.tmp.c_str(), t.final.c_str()) != 0) {
      if (!anterior.empty()) ::unlink(anterior.c_str());
      error_ = "save area: cannot replace \"" + std::string(files[i].ruta) + "\"";
      return deshacer(i);
    }
    if (!anterior.empty() && changes_left_ != 0 && std::rename(anterior.c_str(), t.tmp.c_str()) != 0)
      ::unlink(anterior.c_str());
    auto n = escritas_.find(files[i].ruta);
    if (n == escritas_.end()) escritas_.emplace(std::string(files[i].ruta), 1);
    else ++n->second;
  }
  return true;
}

int SaveArea::writes_of(std::string_view relative) const {
  auto n = escritas_.find(relative);
  return n == escritas_.end() ? 0 : n->second;
}

bool SaveArea::exists(std::string_view relative) const {
  auto p = checked(relative);
  if (!p) return false;
  if (const Cambio* c = pendiente(relative)) return c->tipo == Cambio::Tipo::Escribir;
  std::error_code ec;
  return fs::is_regular_file(*p, ec);
}

bool SaveArea::remove(std::string_view relative) {
  if (depth_ == 0) return remove_now(relative);
  if (!exists(relative)) return false;
  pending_.push_back({Cambio::Tipo::Borrar, std::string(relative), {}});
  return true;
}

bool SaveArea::remove_now(std::string_view relative) {
  auto p = checked(relative);
  std::error_code ec;
  if (!p || !fs::exists(fs::symlink_status(*p, ec))) return false;
  if (!alive() || !fs::remove(*p, ec)) return false;
  // A large file's kept copy goes with it.
  fs::path copia = *p;
  copia += ".tmp";
  ::unlink(copia.c_str());
  return true;
}

bool SaveArea::remove_folder(std::string_view relative) {
  if (depth_ == 0) return remove_folder_now(relative);
  auto p = checked(relative);
  if (!p) return false;
  pending_.push_back({Cambio::Tipo::BorrarCarpeta, std::string(relative), {}});
  return true;
}

bool SaveArea::remove_folder_now(std::string_view relative) {
  auto p = checked(relative);
  std::error_code ec;
  if (!p || !fs::exists(fs::symlink_status(*p, ec))) return false;
  return alive() && fs::remove_all(*p, ec) > 0;
}

bool SaveArea::apply(const std::vector<Cambio>& cambios) {
  bool ok = true;
  std::vector<Escritura> seguidas;
  auto escribir_seguidas = [&] {
    if (!seguidas.empty()) ok = write_now(seguidas) && ok;
    seguidas.clear();
  };
  for (const Cambio& c : cambios) {
    if (c.tipo == Cambio::Tipo::Escribir) {
      seguidas.push_back({c.ruta, c.datos});
      continue;
    }
    escribir_seguidas();
    if (changes_left_ == 0) return false;
    // A removal already done before the kill is not a failure.
    if (c.tipo == Cambio::Tipo::Borrar) remove_now(c.ruta);
    else remove_folder_now(c.ruta);
    if (changes_left_ == 0) return false;
  }
  escribir_seguidas();
  return ok && changes_left_ != 0;
}

bool SaveArea::commit_pending() {
  std::vector<Cambio> cambios = std::move(pending_);
  pending_.clear();
  if (cambios.empty()) return true;
  if (cambios.size() == 1 && cambios[0].tipo == Cambio::Tipo::Escribir)
    return write_now(cambios[0].ruta, cambios[0].datos);
  if (!write_now(kJournal, journal_text(cambios))) return false;
  if (!apply(cambios)) return false;
  return remove_now(kJournal);
}

void SaveArea::recover() {
  auto texto = read(kJournal);
  if (!texto) return;
  auto cambios = parse_journal<Cambio>(*texto);
  bool valid = cambios.has_value();
  if (valid)
    for (const Cambio& c : *cambios) valid = valid && resolve(c.ruta) && c.ruta != kJournal;
  if (!valid) {
    // Not one of ours, or cut short: kept aside, never applied.
    write_now(std::string(kJournal) + ".rejected", *texto);
    remove_now(kJournal);
    return;
  }
  if (apply(*cambios)) remove_now(kJournal);
}

SaveArea::Transaction::Transaction(SaveArea& area) : area_(area) { ++area_.depth_; }

SaveArea::Transaction::~Transaction() { commit(); }

bool SaveArea::Transaction::commit() {
  if (done_) return true;
  done_ = true;
  if (--area_.depth_ > 0) return true;
  return area_.commit_pending();
}

}  // namespace platform
