// Base64 encoding and strict decoding.
#include "save/base64.hpp"

#include <array>
#include <cstdint>
#include <cstring>

namespace qm {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> make_values() {
  std::array<int, 256> v{};
  // Every byte outside the alphabet stays -1, '=' included, so the decoder's sign test refuses a
  // misplaced '=' like any foreign character.
  for (auto& x : v) x = -1;
  for (int i = 0; i < 64; ++i) v[static_cast<unsigned char>(kAlphabet[i])] = i;
  return v;
}
constexpr std::array<int, 256> kValues = make_values();

// The two characters of every 12 bits.
struct Pares {
  std::array<char, 2 * 4096> c{};
  constexpr Pares() {
    // The index is a 12-bit value and its pair sits at 2 * i: i = 65 splits into 1 and 1 and
    // stores "BB".
    for (int i = 0; i < 4096; ++i) {
      c[static_cast<std::size_t>(2 * i)] = kAlphabet[i >> 6];
      c[static_cast<std::size_t>(2 * i + 1)] = kAlphabet[i & 63];
    }
  }
};
constexpr Pares kPares{};
}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  base64_encode_into(out, bytes);
  return out;
}

void base64_encode_into(std::string& out, std::string_view bytes) {
  const std::size_t start = out.size();
  // Rounds up to whole groups of four: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. The pointer
  // below is taken after the resize, which may move the buffer.
  out.resize(start + (bytes.size() + 2) / 3 * 4);
  char* o = out.data() + start;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8) | std::uint32_t(in[i + 2]);
    std::memcpy(o, &kPares.c[2 * (n >> 12)], 2);
    std::memcpy(o + 2, &kPares.c[2 * (n & 0xFFF)], 2);
    o += 4;
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    // One or two bytes are left, filled up with zero bits. The single byte 0x41 gives the 6-bit
    // values 16 and 16, hence "QQ==".
    std::uint32_t n = std::uint32_t(in[i]) << 16;
    if (rest == 2) n |= std::uint32_t(in[i + 1]) << 8;
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
    *o++ = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    *o++ = '=';
  }
}

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  // An empty text has no padding and decodes to an empty string, not to nothing. "QQ==" has pad 2,
  // so the output holds 4 / 4 * 3 - 2 = 1 byte.
  if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::string out(text.size() / 4 * 3 - pad, '\0');
  char* o = out.data();
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t whole = pad > 0 ? text.size() - 4 : text.size();
  for (std::size_t i = 0; i < whole; i += 4) {
    const int a = kValues[in[i]], b = kValues[in[i + 1]], c = kValues[in[i + 2]], d = kValues[in[i + 3]];
    // A -1 has its sign bit set and the OR keeps it, so one test covers all four characters.
    if ((a | b | c | d) < 0) return std::nullopt;
    const std::uint32_t n = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) | (std::uint32_t(c) << 6) | std::uint32_t(d);
    *o++ = static_cast<char>((n >> 16) & 0xFF);
    *o++ = static_cast<char>((n >> 8) & 0xFF);
    *o++ = static_cast<char>(n & 0xFF);
  }
  if (pad > 0) {
    const std::size_t i = whole;
    const int a = kValues[in[i]], b = kValues[in[i + 1]];
    // With two pads the third character is '=', whose -1 would refuse a good text, so it isn't
    // looked up.
    const int c = pad == 1 ? kValues[in[i + 2]] : 0;
    if ((a | b | c) < 0) return std::nullopt;
    const std::uint32_t n = (std::uint32_t(a) << 18) | (std::uint32_t(b) << 12) | (std::uint32_t(c) << 6);
    // The bits below the last real byte must be zero: "QR==" gives n = 0x411000 and is refused,
    // though its top byte equals that of "QQ==".
    if (pad == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    if (pad == 1 && (n & 0xFF) != 0) return std::nullopt;
    *o++ = static_cast<char>((n >> 16) & 0xFF);
    if (pad == 1) *o++ = static_cast<char>((n >> 8) & 0xFF);
  }
  return out;
}

}  // namespace qm
