// Bounds on texts read from save files and service replies: every text, names included, to one generous fixed
// length, so no stored or received text can grow the game's work without end. Names are kept as they were
// stored; where one is drawn, its place cuts it to what fits.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

/// Names, titles, bodies and other texts from files or the service: far beyond anything the game writes or shows.
inline constexpr std::size_t kLargoTexto = 2000;

/// The first `max` characters of a text; a UTF-8 sequence is never split.
std::string acotar_texto(std::string_view text, std::size_t max = kLargoTexto);

/// Appends one character, encoded in UTF-8.
void poner_utf8(std::string& out, char32_t c);

}  // namespace qm
