// Recovering names stored by earlier releases.
#include "save/legacy_names.hpp"

#include <cctype>

namespace qm {

std::string nombre_legacy(std::string_view stored) {
  std::string prefix(kPrefijoNombreLegacy);
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string s(stored);
  for (auto at = s.find(prefix); at != std::string::npos; at = s.find(prefix, at)) s.erase(at, prefix.size());
  std::string out;
  int chars = 0;
  for (char c : s) {
    if (c == '#') continue;
    bool lead = (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // a continuation byte stays with its character
    if (lead && ++chars > 8) break;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace qm
