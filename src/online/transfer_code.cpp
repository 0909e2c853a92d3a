// The two forms of the transfer code.
#include "online/transfer_code.hpp"

#include <cctype>

namespace qm {

namespace {
// The letter of each digit; O is skipped, being too like 0.
constexpr std::string_view kLetras = "GHIJKLMNPQ";
}  // namespace

std::string toQX(std::string_view codigo) {
  std::string out;
  out.reserve(codigo.size());
  for (char c : codigo) {
    if (c >= '0' && c <= '9') c = kLetras[static_cast<std::size_t>(c - '0')];
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string toHVN(std::string_view codigo) {
  std::string out;
  out.reserve(codigo.size());
  for (char c : codigo) {
    auto pos = kLetras.find(c);
    if (pos != std::string_view::npos) c = static_cast<char>('0' + pos);
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace qm
