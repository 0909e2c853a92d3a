// Standard base64 (RFC 4648 alphabet, with padding) for the save files; decoding refuses anything else.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qm {

std::string base64_encode(std::string_view bytes);
/// Appends the encoding of the bytes to `out`. A text encoded in pieces equals the whole one's encoding when
/// every piece but the last holds a multiple of 3 bytes.
void base64_encode_into(std::string& out, std::string_view bytes);
/// Nothing for text outside the alphabet, a length not a multiple of 4, misplaced padding or stray pad bits.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace qm
