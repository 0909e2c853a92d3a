// The integrity scheme of the save files: the text form of values, the hashed map routines, the map form and
// the number-line form.
#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SaveArea;
}

namespace qm {

/// A number as it enters a hash: whole numbers as plain digits, others rounded to two decimals ("20.50").
std::string qx_texto(double v);
/// A stored value as it enters a hash: a text unchanged, a number as above; anything else gives "".
std::string qx_texto(const nlohmann::json& v);
/// The number a text stands for (blanks around it allowed); nothing when it is not a finite number.
std::optional<double> qx_numero(std::string_view text);
/// A count read from a file, made to fit a record of max entries (0 for anything not above 0).
int acotar_cuenta(double n, int max);
/// A count a map-form reader takes from its file: the first entries, up to what the record holds, are kept;
/// entries the file holds beyond them enter the hash and are dropped (never more than the map has keys, so no
/// count can stall a reader).
struct CuentaLeida {
  int guardadas = 0;
  int tomadas = 0;
  /// The file counts more than the record holds: the original file is kept aside.
  bool recortada = false;
};
/// Reads the count under the key through the hashing read and bounds it as above, keeping at most max.
CuentaLeida qx_map_load_count(const nlohmann::json& map, std::string& code, std::string_view key, int max);
/// A map key followed by a slot or index number ("egg_kind_" and 3 give "egg_kind_3").
std::string qx_key(std::string_view prefix, double n);

/// Lower-case hexadecimal SHA-1 of the bytes.
std::string sha1_hex(std::string_view bytes);
/// The hash of a file: SHA-1 of the hash input followed by the file's salt.
std::string qx_hash(std::string_view input, std::string_view salt);
/// The text with every ill-formed UTF-8 sequence replaced by U+FFFD, so it hashes as it is stored.
std::string texto_utf8(std::string_view text);

/// Appends the value's text form to the hash input and stores it; a key already present keeps its first value.
void qx_map_add(nlohmann::json& map, std::string& code, std::string_view key, double value);
void qx_map_add(nlohmann::json& map, std::string& code, std::string_view key, std::string_view value);
/// The same for a value that may be either kind (a number or a text); other kinds are skipped.
void qx_map_add_value(nlohmann::json& map, std::string& code, std::string_view key, const nlohmann::json& value);
/// The stored value as a text, its text form entering the hash input; "" and nothing appended when absent.
std::string qx_map_load_string(const nlohmann::json& map, std::string& code, std::string_view key);
/// The stored value as a number; a number stored as a text enters the hash input as that text. 0 when absent.
double qx_map_load_real(const nlohmann::json& map, std::string& code, std::string_view key);

/// Stores the hash of the input and salt under the hash key (outside the input).
void qx_map_seal(nlohmann::json& map, const std::string& code, std::string_view salt,
                 std::string_view hash_key = "secure_hash");
/// Whether the hash key exists and its text equals the hash of the input and salt, character for character.
bool qx_map_check(const nlohmann::json& map, const std::string& code, std::string_view salt,
                  std::string_view hash_key = "secure_hash");

/// The one line of a map-form file: base64 of the map's JSON text.
std::string qx_map_encode(const nlohmann::json& map);
/// The map of a map-form file's first line; nothing when it is not base64 of a JSON object.
std::optional<nlohmann::json> qx_map_decode(std::string_view file_text);

/// The text up to the first line end (a CR before it dropped).
std::string_view primera_linea(std::string_view text);
/// The lines of a text, CRs before line ends dropped; a last line end opens no empty line.
std::vector<std::string_view> lineas(std::string_view text);

/// Creates or replaces the file with the text as its whole content, through a write-then-rename.
bool qx_save(platform::SaveArea& save, std::string_view path, std::string_view text);
/// Keeps a file that failed its check beside it (path + ".rejected"), before a fresh write replaces it.
void apartar_rechazado(platform::SaveArea& save, std::string_view path);

/// Writer of a number-line file: one value a line, then the hash line.
class EscritorLineas {
 public:
  void add(double v);
  /// The whole file text, closed by the hash of everything added and the salt.
  std::string cerrar(std::string_view salt) const;

 private:
  std::string texto_;
  std::string code_;
};

/// Reader of a number-line file: values in the writer's order, then the check of the hash line.
class LectorLineas {
 public:
  explicit LectorLineas(std::string_view text);
  /// The next value; nothing when the lines ran out or the line is not a number.
  std::optional<double> siguiente();
  /// Reads the next line as the hash line and compares it with the hash of the values read and the salt.
  bool comprobar(std::string_view salt);
  std::size_t quedan() const { return lineas_.size() - pos_; }

 private:
  std::vector<std::string> lineas_;
  std::size_t pos_ = 0;
  std::string code_;
};

}  // namespace qm
