// Cutting texts from files and replies to their bounds.
#include "save/text_bounds.hpp"

namespace qm {

std::string acotar_texto(std::string_view text, std::size_t max) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A continuation byte belongs to the character before it.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (caracteres == max) return std::string(text.substr(0, i));
    ++caracteres;
  }
  return std::string(text);
}

}  // namespace qm
