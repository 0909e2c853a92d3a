// Standard base64 (RFC 4648 alphabet, with padding) for the save files; decoding refuses anything else.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qm {

std::string base64_encode(std::string_view bytes);
/// Nothing for text outside the alphabet, a length not a multiple of 4, misplaced padding or stray pad bits.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace qm
