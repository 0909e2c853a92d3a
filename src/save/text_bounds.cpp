// Cutting texts from files and replies to their bounds.
#include "save/text_bounds.hpp"

namespace qm {

// Counts characters by their lead bytes, so max limits characters and not bytes; a text within the
// limit comes back whole.
std::string acotar_texto(std::string_view text, std::size_t max) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A continuation byte belongs to the character before it.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // The cut falls just before the first character over the limit: with max 2, "añb" stops at
    // byte 3 and keeps "añ", both bytes of the ñ included.
    if (caracteres == max) return std::string(text.substr(0, i));
    ++caracteres;
  }
  return std::string(text);
}

void poner_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace qm
