// Hashed names of earlier releases' files and the base64-line reader.
#include "save/hashed_names.hpp"

#include "platform/save_area.hpp"
#include "save/base64.hpp"
#include "save/secure_hash.hpp"

namespace qm {

// Turns a logical name into the hashed file name and hands out such a file's base64 lines as text
// or numbers. A reader moves on with each call, so callers must ask for values in stored order.
std::string hashed_file_name(std::string_view logical) { return sha1_hex(logical); }

LectorBase64::LectorBase64(std::string_view text) {
  // Copied, because the text in file_open_r is gone once the reader is returned.
  for (auto l : qm::lineas(text)) lineas_.emplace_back(l);
}

std::string LectorBase64::texto() {
  if (pos_ >= lineas_.size()) return "";
  // An undecodable line is passed over too, so later fields keep their places.
  return base64_decode(lineas_[pos_++]).value_or("");
}

std::optional<double> LectorBase64::numero_opt() { return qx_numero(texto()); }

std::optional<LectorBase64> file_open_r(const platform::SaveArea& save, std::string_view logical) {
  auto text = save.read(hashed_file_name(logical));
  if (!text) return std::nullopt;
  return LectorBase64(*text);
}

bool fil_exists(const platform::SaveArea& save, std::string_view logical) {
  return save.exists(hashed_file_name(logical));
}

void fil_delete(platform::SaveArea& save, std::string_view logical) { save.remove(hashed_file_name(logical)); }

std::string base64_linea(std::string_view text) { return base64_encode(text) + "\n"; }

}  // namespace qm
