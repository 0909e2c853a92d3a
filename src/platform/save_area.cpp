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
  std::ifstream in(*p, std::ios::binary);
  if (!in) {
    error_ = "save area: no file \"" + std::string(relative) + "\"";
    return std::nullopt;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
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

bool SaveArea::write_now(std::string_view relative, std::string_view data) {
  auto p = checked(relative);
  if (!p) return false;
  if (!alive()) return false;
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
  return alive() && fs::remove(*p, ec);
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
  for (const Cambio& c : cambios) {
    switch (c.tipo) {
      case Cambio::Tipo::Escribir: ok = write_now(c.ruta, c.datos) && ok; break;
      // A removal already done before the kill is not a failure.
      case Cambio::Tipo::Borrar: remove_now(c.ruta); break;
      case Cambio::Tipo::BorrarCarpeta: remove_folder_now(c.ruta); break;
    }
    if (changes_left_ == 0) return false;
  }
  return ok;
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
