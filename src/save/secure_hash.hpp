// The integrity scheme of the save files: the text form of values, the hashed map routines, the map form and
// the number-line form.
#pragma once
#include <nlohmann/json.hpp>

#include <array>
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
/// Whether the text is well-formed UTF-8 (texto_utf8 leaves it as it is).
bool es_utf8(std::string_view text);

/// The hash of a file fed in pieces as they come: the same as qx_hash of the whole input and the salt, with no
/// copy of the input kept.
class HashSeguro {
 public:
  HashSeguro();
  ~HashSeguro();
  HashSeguro(const HashSeguro&) = delete;
  HashSeguro& operator=(const HashSeguro&) = delete;
  void texto(std::string_view s);
  void numero(double v) { texto(qx_texto(v)); }
  /// The hash of everything fed, then the salt; the hash is then spent.
  std::string cerrar(std::string_view salt);

 private:
  void vaciar();
  struct Contexto;
  Contexto* ctx_;
  std::array<char, 16384> buf_;
  std::size_t n_ = 0;
};

/// The one line of a map-form file written straight from its pairs, with no map built: the same text as
/// qx_map_encode of a map holding the same pairs. The pairs must come in the order the JSON text holds them,
/// the byte order of their keys, each key once.
class EscritorMapa {
 public:
  explicit EscritorMapa(std::size_t previsto = 0);
  void numero(std::string_view key, double v);
  /// A text that is well-formed UTF-8 (es_utf8).
  void texto(std::string_view key, std::string_view v);
  /// The base64 line.
  std::string cerrar();

 private:
  void clave(std::string_view key);
  void json(std::string_view s);
  void json(char c) {
    buf_[n_++] = c;
    if (n_ >= kBloque) volcar();
  }
  void volcar();
  /// The JSON text goes to base64 in blocks of whole 3-byte groups.
  static constexpr std::size_t kBloque = 3 * 4096;
  std::string out_;
  std::array<char, kBloque + 64> buf_;
  std::size_t n_ = 0;
  bool primero_ = true;
};

/// One value of a map-form file's JSON object as LectorMapa meets it.
struct ValorMapa {
  /// `otro` is a null, a true or false, an object or an array: present, but neither a number nor a text.
  enum class Tipo { otro, numero, texto } tipo = Tipo::otro;
  double numero = 0;
  std::string_view texto;
  bool escalar() const { return tipo != Tipo::otro; }
};

/// Reads the JSON text of a map-form file member by member, in file order, with no map built. It accepts what
/// the JSON parser accepts and gives the values it would give; where a key comes twice the parser keeps the
/// later value, so a caller lets the later member win. Texts are views into the input or into the reader's own
/// store, valid while both live.
class LectorMapa {
 public:
  explicit LectorMapa(std::string_view json_text);
  /// The next member; false at the object's end (fin()) or at the first fault (error()).
  bool siguiente(std::string_view& key, ValorMapa& value);
  bool fin() const { return fin_; }
  bool error() const { return error_; }
  /// How far into the text the reader is.
  std::size_t posicion() const { return pos_; }

 private:
  bool cadena(std::string_view& out);
  bool cadena_escapada(std::size_t inicio, std::string_view& out);
  bool numero(double& out);
  bool valor(ValorMapa& out);
  bool saltar_compuesto();
  bool literal(std::string_view palabra);
  void blancos();
  bool fallo();
  std::string_view t_;
  std::size_t pos_ = 0;
  bool empezado_ = false, fin_ = false, error_ = false;
  std::string propio_;
};

/// Appends the value's text form to the hash input and stores it; a key already present keeps its first value.
void qx_map_add(nlohmann::json& map, std::string& code, std::string_view key, double value);
void qx_map_add(nlohmann::json& map, std::string& code, std::string_view key, std::string_view value);
/// The same for a value that may be either kind (a number or a text); other kinds are skipped.
void qx_map_add_value(nlohmann::json& map, std::string& code, std::string_view key, const nlohmann::json& value);
/// The stored value as a text, its text form entering the hash input; "" and nothing appended when absent.
std::string qx_map_load_string(const nlohmann::json& map, std::string& code, std::string_view key);
/// The stored value as a number; a number stored as a text enters the hash input as that text. 0 when absent.
double qx_map_load_real(const nlohmann::json& map, std::string& code, std::string_view key);

#ifdef QM_FUZZ_ANY_HASH
/// Fuzzing builds only: while true, every hash check passes, so that the checks of the values behind it are fuzzed
/// too.
inline bool fuzz_any_hash = false;
#endif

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
