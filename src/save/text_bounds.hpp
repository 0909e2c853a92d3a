// Bounds on texts read from save files and service replies: names as long as the letter pads write them, every
// other text to one generous fixed length, so no stored or received text can grow the game's work without end.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

/// The letter pads write names of at most this many letters.
inline constexpr std::size_t kLargoNombre = 8;
/// Titles, bodies and other texts from files or the service: far beyond anything the game writes or shows.
inline constexpr std::size_t kLargoTexto = 2000;

/// The first `max` characters of a text; a UTF-8 sequence is never split.
std::string acotar_texto(std::string_view text, std::size_t max = kLargoTexto);
/// A creature's or a rescuer's name, cut to what the pads can write.
inline std::string acotar_nombre(std::string_view text) { return acotar_texto(text, kLargoNombre); }

}  // namespace qm
