// The secure-hash scheme and the map and number-line file forms.
#include "save/secure_hash.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>

#include "platform/save_area.hpp"
#include "save/base64.hpp"

namespace qm {

using nlohmann::json;

std::string qx_texto(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");  // never stored by the game
  char buf[400];
  if (v == std::floor(v)) {
    if (v == 0) return "0";  // no "-0"
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
  }
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  std::string s(buf, r.ptr);
  if (s == "-0.00") return "0.00";
  return s;
}

std::string qx_texto(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return qx_texto(v.get<double>());
  return "";
}

std::optional<double> qx_numero(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

int acotar_cuenta(double n, int max) {
  if (!(n > 0)) return 0;
  return n >= max ? max : static_cast<int>(std::floor(n));
}

CuentaLeida qx_map_load_count(const json& map, std::string& code, std::string_view key, int max) {
  const double n = qx_map_load_real(map, code, key);
  // Every entry a writer adds takes at least one key of its own; absent keys add nothing to the hash.
  const std::size_t claves = map.is_object() ? map.size() : 0;
  const int tope = static_cast<int>(std::min<std::size_t>(claves, static_cast<std::size_t>(INT32_MAX)));
  CuentaLeida c;
  c.tomadas = acotar_cuenta(n, std::max(max, 0));
  c.guardadas = std::max(c.tomadas, acotar_cuenta(n, tope));
  c.recortada = n > std::max(max, 0);
  return c;
}

std::string qx_key(std::string_view prefix, double n) { return std::string(prefix) + qx_texto(n); }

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

std::string qx_hash(std::string_view input, std::string_view salt) {
  std::string all;
  all.reserve(input.size() + salt.size());
  all.append(input).append(salt);
  return sha1_hex(all);
}

std::string texto_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (c < 0x80) n = 1;
    else if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
      n = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    }
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) {
      unsigned char d = b(i + k);
      if (k == 1 ? (d < lo || d > hi) : (d < 0x80 || d > 0xBF)) ok = false;
    }
    if (ok) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      i += 1;
    }
  }
  return out;
}

void qx_map_add(json& map, std::string& code, std::string_view key, double value) {
  code += qx_texto(value);
  std::string k(key);
  if (!map.contains(k)) map[k] = value;
}

void qx_map_add(json& map, std::string& code, std::string_view key, std::string_view value) {
  std::string v = texto_utf8(value);
  code += v;
  std::string k(key);
  if (!map.contains(k)) map[k] = std::move(v);
}

void qx_map_add_value(json& map, std::string& code, std::string_view key, const json& value) {
  if (value.is_number()) qx_map_add(map, code, key, value.get<double>());
  else if (value.is_string()) qx_map_add(map, code, key, value.get_ref<const std::string&>());
}

namespace {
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

double qx_map_load_real(const json& map, std::string& code, std::string_view key) {
  const json* v = stored(map, key);
  if (!v) return 0;
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    code += s;
    return qx_numero(s).value_or(0);
  }
  code += qx_texto(*v);
  return v->get<double>();
}

void qx_map_seal(json& map, const std::string& code, std::string_view salt, std::string_view hash_key) {
  map[std::string(hash_key)] = qx_hash(code, salt);
}

bool qx_map_check(const json& map, const std::string& code, std::string_view salt, std::string_view hash_key) {
  const json* v = stored(map, hash_key);
  return v && qx_texto(*v) == qx_hash(code, salt);
}

std::string qx_map_encode(const json& map) {
  return base64_encode(map.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::optional<json> qx_map_decode(std::string_view file_text) {
  auto text = base64_decode(primera_linea(file_text));
  if (!text) return std::nullopt;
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

void apartar_rechazado(platform::SaveArea& save, std::string_view path) {
  auto old = save.read(path);
  if (old) save.write(std::string(path) + ".rejected", *old);
}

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

std::optional<double> LectorLineas::siguiente() {
  if (pos_ >= lineas_.size()) return std::nullopt;
  auto v = qx_numero(lineas_[pos_++]);
  if (v) code_ += qx_texto(*v);
  return v;
}

bool LectorLineas::comprobar(std::string_view salt) {
  if (pos_ >= lineas_.size()) return false;
  return lineas_[pos_++] == qx_hash(code_, salt);
}

}  // namespace qm
