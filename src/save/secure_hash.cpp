// The secure-hash scheme and the map and number-line file forms.
#include "save/secure_hash.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/save_area.hpp"
#include "save/base64.hpp"
#include "save/text_bounds.hpp"

namespace qm {

using nlohmann::json;

namespace {
// Doubles hold every whole number exactly up to 2^53, about 9.007e15, so the cast to a 64-bit
// integer loses nothing below this limit.
constexpr double kEnteroRapido = 1e15;  // whole numbers below it print as their 64-bit integer

// Whether v is a whole number other than zero that prints as its 64-bit integer.
bool entero_rapido(double v) { return v == std::floor(v) && v != 0 && v > -kEnteroRapido && v < kEnteroRapido; }

// The caller must have checked entero_rapido(v), because casting a double outside the integer's
// range is undefined. At most a sign and 15 digits are written, with no closing NUL; only the
// returned end tells the length.
char* entero(char* out, double v) { return std::to_chars(out, out + 24, static_cast<long long>(v)).ptr; }
}  // namespace

// This one text form feeds the hashes and the number-line files, so a change to it changes the
// hash of files already written. Whole numbers carry no decimals and all others carry two: 3 gives
// "3", 2.5 gives "2.50" and 0.126 gives "0.13".
std::string qx_texto(double v) {
  // The largest double takes 309 digits and a sign in fixed form, which fits. Values with a
  // fraction are far shorter, as they lie below 2^52.
  char buf[400];
  if (entero_rapido(v)) return std::string(buf, entero(buf, v));
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");  // never stored by the game
  if (v == std::floor(v)) {
    if (v == 0) return "0";  // no "-0"
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  // A small negative such as -0.004 rounds to "-0.00"; the sign is dropped so that it reads the
  // same as 0.004.
  if (s == "-0.00") return "0.00";
  return s;
}

// Appends exactly what qx_texto returns, but whole numbers skip the temporary string.
void qx_texto_en(std::string& out, double v) {
  if (entero_rapido(v)) {
    char buf[24];
    out.append(buf, entero(buf, v));
    return;
  }
  out += qx_texto(v);
}

// A number goes through double first, so 3 and 3.0 in a file both give "3" and hash alike.
// Booleans, nulls, arrays and objects give an empty text.
std::string qx_texto(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return qx_texto(v.get<double>());
  return "";
}

std::optional<double> qx_numero(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
  // therefore refused, and so is a lone "+".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // The whole text must be used up, so "12abc" fails. from_chars also accepts "inf" and "nan",
  // which the finite check turns away.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

int acotar_cuenta(double n, int max) {
  // Written as a negated comparison so that NaN, which compares false with everything, also gives
  // 0.
  if (!(n > 0)) return 0;
  // The bound is tested before the cast, so a huge count is never converted to int. With max 5,
  // 3.9 gives 3 and 1000 gives 5.
  return n >= max ? max : static_cast<int>(std::floor(n));
}

// Reads a stored count and bounds it twice: tomadas by the caller's max, and guardadas by the
// number of keys in the map, though never below tomadas. A count of 1000 in a map of 40 keys with
// max 20 gives tomadas 20, guardadas 40 and recortada true. The count itself enters code before
// any entry does.
CuentaLeida qx_map_load_count(const json& map, std::string& code, std::string_view key, int max) {
  const double n = qx_map_load_real(map, code, key);
  // Every entry a writer adds takes at least one key of its own; absent keys add nothing to the hash.
  const std::size_t claves = map.is_object() ? map.size() : 0;
  // Limited while still a size_t, so the narrowing to int cannot overflow.
  const int tope = static_cast<int>(std::min<std::size_t>(claves, static_cast<std::size_t>(INT32_MAX)));
  CuentaLeida c;
  c.tomadas = acotar_cuenta(n, std::max(max, 0));
  c.guardadas = std::max(c.tomadas, acotar_cuenta(n, tope));
  c.recortada = n > std::max(max, 0);
  return c;
}

// The number takes its qx_texto form, so the prefix "n" with 3 gives "n3", without decimals.
std::string qx_key(std::string_view prefix, double n) { return std::string(prefix) + qx_texto(n); }

// Gives 40 lowercase hex digits, the high half of each byte first. Comparisons elsewhere are
// exact, so the letter case matters.
std::string sha1_hex(std::string_view bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_sha1(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out += hex[md[i] >> 4];
    out += hex[md[i] & 15];
  }
  return out;
}

// The salt follows the input. HashSeguro::cerrar feeds it in the same place, so both ways give the
// same hash for the same bytes.
std::string qx_hash(std::string_view input, std::string_view salt) {
  std::string all;
  all.reserve(input.size() + salt.size());
  all.append(input).append(salt);
  return sha1_hex(all);
}

namespace {
// The length of the well-formed UTF-8 sequence at text[i], or 0 when none starts there.
std::size_t secuencia_utf8(std::string_view s, std::size_t i) {
  // The caller guarantees i < s.size(); the first byte is read without a check.
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  if (c < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
    // would encode a surrogate half.
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would pass
    // U+10FFFF, the last code point.
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  }
  // Also refuses a sequence cut off by the end of the text, which keeps the loop below inside its
  // bounds.
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const unsigned char d = b(i + k);
    if (k == 1 ? (d < lo || d > hi) : (d < 0x80 || d > 0xBF)) return 0;
  }
  return n;
}
}  // namespace

std::string texto_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t n = secuencia_utf8(s, i);
    if (n > 0) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      // Each byte that starts no valid sequence becomes its own U+FFFD, three bytes long. The
      // output can therefore be longer than the reserved size: a lone 0xFF grows from one byte to
      // three.
      out += "\xEF\xBF\xBD";
      i += 1;
    }
  }
  return out;
}

bool es_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = secuencia_utf8(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Only the value enters code, in call order, so a reader must load the same keys in the same order
// to rebuild the hash. For a key already present the map keeps its first value, while code still
// grows.
void qx_map_add(json& map, std::string& code, std::string_view key, double value) {
  code += qx_texto(value);
  std::string k(key);
  if (!map.contains(k)) map[k] = value;
}

void qx_map_add(json& map, std::string& code, std::string_view key, std::string_view value) {
  // Repaired before it is used, so the hash input and the stored text are the same bytes.
  std::string v = texto_utf8(value);
  code += v;
  std::string k(key);
  if (!map.contains(k)) map[k] = std::move(v);
}

// Values that are neither number nor text are skipped in both the map and code, just as the
// loaders pass over them.
void qx_map_add_value(json& map, std::string& code, std::string_view key, const json& value) {
  if (value.is_number()) qx_map_add(map, code, key, value.get<double>());
  else if (value.is_string()) qx_map_add(map, code, key, value.get_ref<const std::string&>());
}

namespace {
// A value of another kind counts as absent. The pointer refers into the map and holds only while
// that entry stays in place.
const json* stored(const json& map, std::string_view key) {
  if (!map.is_object()) return nullptr;
  auto it = map.find(std::string(key));
  if (it == map.end() || !(it->is_number() || it->is_string())) return nullptr;
  return &*it;
}
}  // namespace

std::string qx_map_load_string(const json& map, std::string& code, std::string_view key) {
  const json* v = stored(map, key);
  if (!v) return "";
  std::string s = qx_texto(*v);
  code += s;
  return s;
}

// An absent key gives 0 and leaves code as it was, so a field missing from an older file does not
// disturb the hash.
double qx_map_load_real(const json& map, std::string& code, std::string_view key) {
  const json* v = stored(map, key);
  if (!v) return 0;
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    // The text enters the hash as stored, not as the number it parses to: "007" adds "007" and
    // returns 7. A text that is no number still enters the hash and returns 0.
    code += s;
    return qx_numero(s).value_or(0);
  }
  // The hash takes the qx_texto form while the caller gets the full value: 2.347 adds "2.35" and
  // returns 2.347.
  code += qx_texto(*v);
  return v->get<double>();
}

// Call it after the last qx_map_add, since code must be complete. The hash is stored in the map
// but is not part of its own input.
void qx_map_seal(json& map, const std::string& code, std::string_view salt, std::string_view hash_key) {
  map[std::string(hash_key)] = qx_hash(code, salt);
}

// Call it once every sealed key has been loaded, because code is built by those loads. A map
// without the hash entry fails.
bool qx_map_check(const json& map, const std::string& code, std::string_view salt, std::string_view hash_key) {
  const json* v = stored(map, hash_key);
#ifdef QM_FUZZ_ANY_HASH
  if (fuzz_any_hash) return true;
#endif
  return v && qx_texto(*v) == qx_hash(code, salt);
}

std::string qx_map_encode(const json& map) {
  // The dump is compact, with keys in sorted order. The replace handler puts U+FFFD for malformed
  // UTF-8, where the default handler would throw.
  return base64_encode(map.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::optional<json> qx_map_decode(std::string_view file_text) {
  auto text = base64_decode(primera_linea(file_text));
  if (!text) return std::nullopt;
  // With exceptions off, bad JSON comes back as a discarded value, tested next together with the
  // demand for an object at the top.
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

std::string_view primera_linea(std::string_view text) {
  auto end = text.find('\n');
  if (end != std::string_view::npos) text = text.substr(0, end);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

// The views point into text, which must outlive them. Empty lines inside are kept, but a final
// newline opens no extra line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> lineas(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

bool qx_save(platform::SaveArea& save, std::string_view path, std::string_view text) {
  return save.write(path, text);
}

// Only copies the file; the original stays in place until the caller removes it, as cargar_envio
// does within one transaction.
void apartar_rechazado(platform::SaveArea& save, std::string_view path) {
  auto old = save.read(path);
  if (old) save.write(std::string(path) + ".rejected", *old);
}

// The line break goes into the file but not into the hash: 1 and 2.5 write "1\n2.50\n" and hash as
// "12.50".
void EscritorLineas::add(double v) {
  std::string t = qx_texto(v);
  code_ += t;
  texto_ += t;
  texto_ += '\n';
}

std::string EscritorLineas::cerrar(std::string_view salt) const { return texto_ + qx_hash(code_, salt) + "\n"; }

LectorLineas::LectorLineas(std::string_view text) {
  for (auto l : lineas(text)) lineas_.emplace_back(l);
}

// A line that is no number gives nothing, as the end does, yet it is used up. The hash takes the
// number written anew, so "+3" counts as "3".
std::optional<double> LectorLineas::siguiente() {
  if (pos_ >= lineas_.size()) return std::nullopt;
  auto v = qx_numero(lineas_[pos_++]);
  if (v) code_ += qx_texto(*v);
  return v;
}

// Takes the line at the current position as the hash, so every number must have been read first.
bool LectorLineas::comprobar(std::string_view salt) {
  if (pos_ >= lineas_.size()) return false;
#ifdef QM_FUZZ_ANY_HASH
  if (fuzz_any_hash) return ++pos_, true;
#endif
  return lineas_[pos_++] == qx_hash(code_, salt);
}

// ---- The hash in pieces

struct HashSeguro::Contexto {
  EVP_MD_CTX* md = nullptr;
};

HashSeguro::HashSeguro() : ctx_(new Contexto{EVP_MD_CTX_new()}) { EVP_DigestInit_ex(ctx_->md, EVP_sha1(), nullptr); }

HashSeguro::~HashSeguro() {
  EVP_MD_CTX_free(ctx_->md);
  delete ctx_;
}

void HashSeguro::vaciar() {
  if (n_ > 0) EVP_DigestUpdate(ctx_->md, buf_.data(), n_);
  n_ = 0;
}

void HashSeguro::texto(std::string_view s) {
  // n_ never exceeds the buffer's size, so this subtraction cannot wrap. What is gathered goes out
  // before a piece that does not fit, which keeps the bytes in order.
  if (s.size() > buf_.size() - n_) {
    vaciar();
    if (s.size() >= buf_.size()) {
      EVP_DigestUpdate(ctx_->md, s.data(), s.size());
      return;
    }
  }
  std::memcpy(buf_.data() + n_, s.data(), s.size());
  n_ += s.size();
}

// Feeds the same bytes as qx_texto(v), so hashes made in pieces match those made from a joined
// text.
void HashSeguro::numero(double v) {
  if (entero_rapido(v)) {
    char buf[24];
    texto(std::string_view(buf, static_cast<std::size_t>(entero(buf, v) - buf)));
    return;
  }
  texto(qx_texto(v));
}

// The salt must be the last piece, and the buffer must be emptied before the digest ends.
// Finishing closes the digest, so each object gives one hash.
std::string HashSeguro::cerrar(std::string_view salt) {
  texto(salt);
  vaciar();
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx_->md, md, &len);
  static const char* hex = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out += hex[md[i] >> 4];
    out += hex[md[i] & 15];
  }
  return out;
}

// ---- Writing a map-form line straight from its pairs

EscritorMapa::EscritorMapa(std::size_t previsto) {
  // Base64 turns 3 bytes into 4 characters: 300 expected bytes reserve 408. The 8 more cover the
  // rounding and the final padding.
  out_.reserve(previsto / 3 * 4 + 8);
  json('{');
}

// Encodes the whole 3-byte groups gathered; the 0 to 2 bytes left wait for the next.
void EscritorMapa::volcar() {
  // Only multiples of 3 are encoded, since a shorter group would put padding inside the line. With
  // 8 bytes gathered, 6 go out and 2 move to the front.
  const std::size_t n = n_ / 3 * 3;
  base64_encode_into(out_, std::string_view(buf_.data(), n));
  std::memmove(buf_.data(), buf_.data() + n, n_ - n);
  n_ -= n;
}

void EscritorMapa::json(std::string_view s) {
  while (!s.empty()) {
    const std::size_t cabe = std::min(s.size(), buf_.size() - n_);
    std::memcpy(buf_.data() + n_, s.data(), cabe);
    n_ += cabe;
    s.remove_prefix(cabe);
    // Flushing here leaves at most 2 bytes behind, so the next round finds room and the loop keeps
    // advancing.
    if (n_ >= kBloque) volcar();
  }
}

namespace {
// A text as the JSON writer escapes it: quote, backslash and control characters, the others as they are.
template <class Out>
void escapar(Out&& out, std::string_view s) {
  static const char* hex = "0123456789abcdef";
  std::size_t desde = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Bytes of multi-byte UTF-8 characters are above 0x20 and pass unchanged, joined to the plain
    // stretch that starts at desde.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out(s.substr(desde, i - desde));
    desde = i + 1;
    switch (c) {
      case '"': out("\\\""); break;
      case '\\': out("\\\\"); break;
      case '\b': out("\\b"); break;
      case '\t': out("\\t"); break;
      case '\n': out("\\n"); break;
      case '\f': out("\\f"); break;
      case '\r': out("\\r"); break;
      default: {
        const char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
        out(std::string_view(u, 6));
      }
    }
  }
  out(s.substr(desde));
}

// A number as the JSON writer writes it, into 64 chars at out; the end of what it wrote.
char* numero_json(char* out, double v) {
  // The JSON library writes whole doubles with ".0", so 5 becomes "5.0". From 1e15 on it switches
  // to an exponent, and those values take the last path, as zero does.
  if (entero_rapido(v)) {
    char* fin = entero(out, v);
    *fin++ = '.';
    *fin++ = '0';
    return fin;
  }
  // JSON has no form for infinity or NaN. The null written instead counts as absent when stored()
  // looks it up.
  if (!std::isfinite(v)) {
    std::memcpy(out, "null", 4);
    return out + 4;
  }
  return nlohmann::detail::to_chars(out, out + 64, v);
}
}  // namespace

void json_numero(std::string& out, double v) {
  char buf[64];
  out.append(buf, numero_json(buf, v));
}

void json_texto(std::string& out, std::string_view v) {
  out += '"';
  escapar([&out](std::string_view p) { out.append(p); }, v);
  out += '"';
}

// Compares without building the escaped text; escrito is the form between the outer quotes. Each
// piece must match the front of what remains, and nothing may be left over.
bool es_json_de(std::string_view texto, std::string_view escrito) {
  bool igual = true;
  escapar(
      [&](std::string_view p) {
        if (!igual) return;
        igual = escrito.substr(0, p.size()) == p;
        escrito.remove_prefix(std::min(p.size(), escrito.size()));
      },
      texto);
  return igual && escrito.empty();
}

// Keys go out in call order without a check for repeats. qx_map_encode writes them sorted, so
// matching its line needs calls in that order.
void EscritorMapa::clave(std::string_view key) {
  if (!primero_) json(',');
  primero_ = false;
  json('"');
  escapar([this](std::string_view p) { json(p); }, key);
  json("\":");
}

void EscritorMapa::numero(std::string_view key, double v) {
  clave(key);
  char buf[64];
  json(std::string_view(buf, static_cast<std::size_t>(numero_json(buf, v) - buf)));
}

void EscritorMapa::texto(std::string_view key, std::string_view v) {
  clave(key);
  json('"');
  escapar([this](std::string_view p) { json(p); }, v);
  json('"');
}

std::string EscritorMapa::cerrar() {
  json('}');
  // The last 0 to 2 bytes are encoded only here, where padding may stand.
  base64_encode_into(out_, std::string_view(buf_.data(), n_));
  n_ = 0;
  // The text is moved out, so the writer is finished after this call.
  return std::move(out_);
}

// ---- Reading a map-form object member by member

LectorMapa::LectorMapa(std::string_view json_text) : t_(json_text) {}

// The error is lasting: siguiente returns false on every later call.
bool LectorMapa::fallo() {
  error_ = true;
  return false;
}

void LectorMapa::blancos() {
  while (pos_ < t_.size()) {
    const char c = t_[pos_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
    ++pos_;
  }
}

bool LectorMapa::literal(std::string_view palabra) {
  if (t_.substr(pos_, palabra.size()) != palabra) return false;
  pos_ += palabra.size();
  return true;
}

namespace {
int hex_de(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// At the opening quote. A text without escapes is a view into the input.
bool LectorMapa::cadena(std::string_view& out) {
  const std::size_t inicio = ++pos_;
  while (pos_ < t_.size()) {
    const auto c = static_cast<unsigned char>(t_[pos_]);
    if (c == '"') {
      out = t_.substr(inicio, pos_ - inicio);
      ++pos_;
      return true;
    }
    // Plain texts cost no copy. At the first backslash the rest goes to cadena_escapada, with pos_
    // still on that backslash.
    if (c == '\\') return cadena_escapada(inicio, out);
    if (c < 0x20) return false;
    if (c < 0x80) {
      ++pos_;
      continue;
    }
    const std::size_t n = secuencia_utf8(t_, pos_);
    if (n == 0) return false;
    pos_ += n;
  }
  return false;
}

bool LectorMapa::cadena_escapada(std::size_t inicio, std::string_view& out) {
  // Decoded texts are never longer than their escaped form, so the store never moves once reserved.
  if (propio_.capacity() < t_.size()) propio_.reserve(t_.size());
  // Decoded texts follow one another in propio_, so views handed out earlier keep pointing at
  // their own stretch.
  const std::size_t desde = propio_.size();
  propio_.append(t_.substr(inicio, pos_ - inicio));
  // Reads four hex digits, "00e9" giving 233. It returns -1 without moving when one is missing or
  // wrong.
  auto cuatro = [&]() -> int {
    if (pos_ + 4 > t_.size()) return -1;
    int v = 0;
    for (int k = 0; k < 4; ++k) {
      const int h = hex_de(t_[pos_ + static_cast<std::size_t>(k)]);
      if (h < 0) return -1;
      v = v * 16 + h;
    }
    pos_ += 4;
    return v;
  };
  while (pos_ < t_.size()) {
    const auto c = static_cast<unsigned char>(t_[pos_]);
    if (c == '"') {
      out = std::string_view(propio_).substr(desde);
      ++pos_;
      return true;
    }
    if (c < 0x20) return false;
    if (c == '\\') {
      if (++pos_ >= t_.size()) return false;
      const char e = t_[pos_++];
      switch (e) {
        case '"': propio_ += '"'; break;
        case '\\': propio_ += '\\'; break;
        case '/': propio_ += '/'; break;
        case 'b': propio_ += '\b'; break;
        case 'f': propio_ += '\f'; break;
        case 'n': propio_ += '\n'; break;
        case 'r': propio_ += '\r'; break;
        case 't': propio_ += '\t'; break;
        case 'u': {
          const int a = cuatro();
          if (a < 0) return false;
          std::uint32_t cp = static_cast<std::uint32_t>(a);
          if (a >= 0xD800 && a <= 0xDBFF) {
            if (!literal("\\u")) return false;
            const int b = cuatro();
            if (b < 0xDC00 || b > 0xDFFF) return false;
            // Joins the two halves of a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = 0x1F600. A half on its own is refused.
            cp = 0x10000 + ((static_cast<std::uint32_t>(a) - 0xD800) << 10) + (static_cast<std::uint32_t>(b) - 0xDC00);
          } else if (a >= 0xDC00 && a <= 0xDFFF) {
            return false;
          }
          poner_utf8(propio_, cp);
          break;
        }
        default:
          return false;
      }
      continue;
    }
    const std::size_t n = c < 0x80 ? 1 : secuencia_utf8(t_, pos_);
    if (n == 0) return false;
    propio_.append(t_.substr(pos_, n));
    pos_ += n;
  }
  return false;
}

// A JSON number, converted as the JSON parser converts it: whole numbers through 64-bit integers, the others
// (and whole numbers beyond them) as the nearest double; one beyond the double's range is refused.
bool LectorMapa::numero(double& out) {
  const std::size_t inicio = pos_;
  auto digito = [&] { return pos_ < t_.size() && t_[pos_] >= '0' && t_[pos_] <= '9'; };
  const bool negativo = pos_ < t_.size() && t_[pos_] == '-';
  if (negativo) ++pos_;
  if (!digito()) return false;
  // Nothing may follow a leading zero: for "012" the token ends after "0", and the caller then
  // fails on the "1" where it expects a comma or a close.
  if (t_[pos_] == '0') {
    ++pos_;
  } else {
    while (digito()) ++pos_;
  }
  bool entero = true;
  if (pos_ < t_.size() && t_[pos_] == '.') {
    ++pos_;
    if (!digito()) return false;
    while (digito()) ++pos_;
    entero = false;
  }
  if (pos_ < t_.size() && (t_[pos_] == 'e' || t_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < t_.size() && (t_[pos_] == '+' || t_[pos_] == '-')) ++pos_;
    if (!digito()) return false;
    while (digito()) ++pos_;
    entero = false;
  }
  const std::string_view token = t_.substr(inicio, pos_ - inicio);
  if (entero) {
    const std::string_view cifras = negativo ? token.substr(1) : token;
    std::uint64_t v = 0;
    bool cabe = true;
    for (char d : cifras) {
      const auto x = static_cast<std::uint64_t>(d - '0');
      // Tested before multiplying, so v never wraps. With v at 1844674407370955161 a last digit 5
      // still fits and 6 does not.
      if (v > (UINT64_MAX - x) / 10) {
        cabe = false;
        break;
      }
      v = v * 10 + x;
    }
    if (cabe && !negativo) {
      out = static_cast<double>(v);
      return true;
    }
    // Negative whole numbers reach down to -2^63; anything beyond goes on to the conversion as a
    // double.
    if (cabe && v <= (std::uint64_t{1} << 63)) {
      out = v == 0 ? 0.0 : -static_cast<double>(v);  // "-0" is the whole number 0
      return true;
    }
  }
  auto r = std::from_chars(token.data(), token.data() + token.size(), out, std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    const std::string copia(token);
    // from_chars reports too large and too small alike and leaves out unset. strtod tells them
    // apart: "1e-400" comes near 0 and is taken, "1e400" becomes infinity and is refused below. It
    // needs a closing NUL, hence the copy.
    out = std::strtod(copia.c_str(), nullptr);
  } else if (r.ec != std::errc() || r.ptr != token.data() + token.size()) {
    return false;
  }
  return std::isfinite(out);
}

// An object or array as a value: checked whole, kept only as present.
bool LectorMapa::saltar_compuesto() {
  // The open brackets are kept here instead of in recursive calls, so deep nesting does not use up
  // the call stack.
  std::vector<char> pila;
  enum class Espera { valor_o_cierre, valor, coma_o_cierre, clave_o_cierre, clave } espera = Espera::valor;
  std::string_view basura;
  double numero_basura = 0;
  while (true) {
    blancos();
    if (pos_ >= t_.size()) return false;
    const char c = t_[pos_];
    const bool objeto = !pila.empty() && pila.back() == '{';
    if (espera == Espera::coma_o_cierre) {
      if (c == ',') {
        ++pos_;
        // After a comma a close is not accepted, so "[1,]" and a trailing comma in an object are
        // refused.
        espera = objeto ? Espera::clave : Espera::valor;
        continue;
      }
      if (c != (objeto ? '}' : ']')) return false;
      ++pos_;
      pila.pop_back();
      if (pila.empty()) return true;
      espera = Espera::coma_o_cierre;
      continue;
    }
    if (espera == Espera::clave_o_cierre || espera == Espera::clave) {
      if (c == '}' && espera == Espera::clave_o_cierre) {
        ++pos_;
        pila.pop_back();
        if (pila.empty()) return true;
        espera = Espera::coma_o_cierre;
        continue;
      }
      if (c != '"' || !cadena(basura)) return false;
      blancos();
      if (pos_ >= t_.size() || t_[pos_] != ':') return false;
      ++pos_;
      espera = Espera::valor;
      continue;
    }
    // A value, or (just after an opening bracket) the array's close.
    if (c == ']' && espera == Espera::valor_o_cierre) {
      ++pos_;
      pila.pop_back();
      if (pila.empty()) return true;
      espera = Espera::coma_o_cierre;
      continue;
    }
    if (c == '{' || c == '[') {
      pila.push_back(c);
      ++pos_;
      espera = c == '{' ? Espera::clave_o_cierre : Espera::valor_o_cierre;
      continue;
    }
    bool ok = false;
    if (c == '"') ok = cadena(basura);
    else if (c == '-' || (c >= '0' && c <= '9')) ok = numero(numero_basura);
    else ok = literal("true") || literal("false") || literal("null");
    if (!ok) return false;
    espera = Espera::coma_o_cierre;
  }
}

bool LectorMapa::valor(ValorMapa& out) {
  // Cleared first, so true, false, null, objects and arrays leave the value at its default,
  // neither text nor number.
  out = ValorMapa{};
  if (pos_ >= t_.size()) return false;
  const char c = t_[pos_];
  if (c == '"') {
    out.tipo = ValorMapa::Tipo::texto;
    return cadena(out.texto);
  }
  if (c == '-' || (c >= '0' && c <= '9')) {
    out.tipo = ValorMapa::Tipo::numero;
    return numero(out.numero);
  }
  if (c == '{' || c == '[') return saltar_compuesto();
  return literal("true") || literal("false") || literal("null");
}

// False means either the end of the object or an error, and error_ tells them apart. Repeated keys
// are each delivered as they come, and members already handed out may precede a failure further
// on.
bool LectorMapa::siguiente(std::string_view& key, ValorMapa& value) {
  if (fin_ || error_) return false;
  bool miembro = false;
  if (!empezado_) {
    empezado_ = true;
    // A byte-order mark may open the text.
    if (!t_.empty() && static_cast<unsigned char>(t_[0]) == 0xEF) {
      if (t_.substr(0, 3) != "\xEF\xBB\xBF") return fallo();
      pos_ = 3;
    }
    blancos();
    if (pos_ >= t_.size() || t_[pos_] != '{') return fallo();
    ++pos_;
    blancos();
    // A text that ends right after the brace counts as having a member, so the key check below
    // reports it as a failure.
    miembro = pos_ >= t_.size() || t_[pos_] != '}';
    if (!miembro) ++pos_;
  } else {
    blancos();
    if (pos_ >= t_.size() || (t_[pos_] != ',' && t_[pos_] != '}')) return fallo();
    // A comma promises another member: a close straight after it fails at the key check.
    miembro = t_[pos_++] == ',';
    blancos();
  }
  if (!miembro) {
    // The object closed: only blanks may follow (the parser also takes a NUL as the input's end).
    blancos();
    if (pos_ < t_.size() && t_[pos_] != '\0') return fallo();
    fin_ = true;
    return false;
  }
  if (pos_ >= t_.size() || t_[pos_] != '"' || !cadena(key)) return fallo();
  blancos();
  if (pos_ >= t_.size() || t_[pos_] != ':') return fallo();
  ++pos_;
  blancos();
  if (!valor(value)) return fallo();
  return true;
}

}  // namespace qm
