// Adding, writing and loading the inbox's messages, and the pending-notice batch.
#include "save/message_store.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "platform/clock.hpp"
#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/base64.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"

namespace qm {

using nlohmann::json;

namespace {
constexpr double kMaxId = 9007199254740992.0;  // 2^53: beyond it id + 1 is id again
constexpr int kAvisos = 21;                     // rows of the rescue-centre notice table

// The fields of a message in file order. A gift or a text holds the seven from its titles to its English body;
// a local notice holds its notice number instead.
enum Campo { kTipo, kEs, kEn, kAdjunto, kCogido, kRemitente, kCuerpoEs, kCuerpoEn, kAviso, kLeido, kCaduca, kFecha,
             kCampos };
constexpr const char* kPrefijo[kCampos] = {
    "message_type_",   "message_es_",      "message_en_",      "message_attached_", "message_got_",
    "message_sender_", "message_body_es_", "message_body_en_", "message_localid_",  "message_read_",
    "message_expires_", "message_date_"};

bool numerico(int c) { return c == kTipo || c == kCogido || c == kAviso || c == kLeido || c == kCaduca || c == kFecha; }

// Whether a message of the type (above 0, or not) holds the field.
bool tiene(int c, bool servidor) {
  if (c == kAviso) return !servidor;
  if (c >= kEs && c <= kCuerpoEn) return servidor;
  return true;
}

// The fields in the byte order of their prefixes, the order the file's JSON text holds them in.
const std::array<int, kCampos>& campos_en_orden() {
  static const std::array<int, kCampos> orden = [] {
    std::array<int, kCampos> o{};
    for (int i = 0; i < kCampos; ++i) o[static_cast<std::size_t>(i)] = i;
    std::sort(o.begin(), o.end(), [](int x, int y) { return std::string_view(kPrefijo[x]) < kPrefijo[y]; });
    return o;
  }();
  return orden;
}

// The field a key names, with the id's text after the prefix; -1 for a key of no message field.
int campo_de(std::string_view key, std::string_view& sufijo) {
  constexpr std::string_view kRaiz = "message_";
  if (key.size() <= kRaiz.size() || key.substr(0, kRaiz.size()) != kRaiz) return -1;
  for (int c = 0; c < kCampos; ++c) {
    const std::string_view p = kPrefijo[c];
    if (p[kRaiz.size()] == key[kRaiz.size()] && key.substr(0, p.size()) == p) {
      sufijo = key.substr(p.size());
      return c;
    }
  }
  return -1;
}

// The position a key "message_" + n names (n as the file writes it); -1 for any other key.
long long posicion_de(std::string_view key) {
  constexpr std::string_view kRaiz = "message_";
  if (key.size() <= kRaiz.size() || key.size() > kRaiz.size() + 15 || key.substr(0, kRaiz.size()) != kRaiz) return -1;
  const std::string_view d = key.substr(kRaiz.size());
  if (d.size() > 1 && d[0] == '0') return -1;
  long long n = 0;
  for (char ch : d) {
    if (ch < '0' || ch > '9') return -1;
    n = n * 10 + (ch - '0');
  }
  return n;
}

double numero_de(const json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return qx_numero(v.get_ref<const std::string&>()).value_or(0);
  return 0;
}

bool escalar(const json& v) { return v.is_number() || v.is_string(); }

bool id_valido(double id) { return id >= 0 && id < kMaxId && id == std::floor(id); }

// An id that cannot serve as the next one (a tampered file) restarts after the highest listed id.
void sanear_siguiente(BuzonMensajes& b) {
  if (id_valido(b.vpt_lastID)) return;
  double next = 0;
  for (double id : b.vpt_messages)
    if (id_valido(id) && id + 1 > next) next = id + 1;
  b.vpt_lastID = next;
}

// 0 to n - 1 in the byte order of their decimal texts: 0, 1, 10, 100, ..., 11, ..., 2, ...
template <class F>
void en_orden_de_texto(std::size_t n, F&& f) {
  if (n == 0) return;
  f(std::size_t{0});
  std::size_t cur = 1;
  for (std::size_t i = 1; i < n; ++i) {
    f(cur);
    if (cur * 10 < n) {
      cur *= 10;
    } else {
      while (cur % 10 == 9 || cur + 1 >= n) cur /= 10;
      cur += 1;
    }
  }
}

// The listed ids by the text their keys end in. Whole ids of a plausible size are found by their number, the
// rest (a tampered file's) by their text.
class IndiceIds {
 public:
  explicit IndiceIds(std::size_t listados) : limite_(4 * listados + 1024) {}

  std::size_t anadir(double id) {
    if (id >= 0 && id < static_cast<double>(limite_) && id == std::floor(id)) {
      const auto k = static_cast<std::size_t>(id);
      if (k >= por_numero_.size()) por_numero_.resize(std::max(k + 1, por_numero_.size() * 2), -1);
      if (por_numero_[k] < 0) por_numero_[k] = static_cast<long long>(total_++);
      return static_cast<std::size_t>(por_numero_[k]);
    }
    textos_.push_back(qx_texto(id));
    const auto [it, nuevo] = por_texto_.emplace(textos_.back(), total_);
    if (nuevo) ++total_;
    else textos_.pop_back();
    return it->second;
  }

  /// The entry whose text a key ends in, or -1.
  long long buscar(std::string_view sufijo) const {
    const long long k = entero(sufijo);
    if (k >= 0 && static_cast<std::size_t>(k) < limite_)
      return static_cast<std::size_t>(k) < por_numero_.size() ? por_numero_[static_cast<std::size_t>(k)] : -1;
    if (por_texto_.empty()) return -1;
    const auto it = por_texto_.find(sufijo);
    return it == por_texto_.end() ? -1 : static_cast<long long>(it->second);
  }

  std::size_t size() const { return total_; }

  /// A whole number written as the text form writes it (no sign, no leading zero), or -1.
  static long long entero(std::string_view s) {
    if (s.empty() || s.size() > 15 || (s.size() > 1 && s[0] == '0')) return -1;
    long long n = 0;
    for (char ch : s) {
      if (ch < '0' || ch > '9') return -1;
      n = n * 10 + (ch - '0');
    }
    return n;
  }

 private:
  std::size_t limite_;
  std::size_t total_ = 0;
  std::vector<long long> por_numero_;
  std::deque<std::string> textos_;
  std::unordered_map<std::string_view, std::size_t> por_texto_;
};

// The older notice list: a count, then a notice number and a read flag per notice.
void leer_lista_avisos(LectorBase64& in, Tareas& t) {
  double n = in.numero();
  double cabe = static_cast<double>(in.quedan() / 2);
  int count = n > 0 ? static_cast<int>(std::min(std::floor(n), cabe)) : 0;
  for (int i = 0; i < count; ++i) {
    double numero = in.numero();
    double leido = in.numero();
    // A notice outside the table could not be shown.
    if (numero >= 0 && numero < kAvisos && numero == std::floor(numero)) t.anadir(numero, leido);
  }
}

// What one pass over the file's members gathers for the load.
struct Leido {
  struct Valor {
    ValorMapa v;
    bool presente = false;
  };
  // Room for about what a file of this size holds, so the lists seldom move while they fill.
  explicit Leido(std::size_t bytes) : limite(bytes / 8 + 16) {
    valores.reserve(bytes / 32);
    campos.reserve(bytes / 256);
  }
  Valor rescuer_id, last_id, messages_n, secure_hash;
  std::vector<std::pair<long long, ValorMapa>> posiciones;
  // The fields of every id text the file names: whole ids of a size the file can hold by their number, the
  // rest by their text.
  std::size_t limite;
  std::vector<long long> por_numero;
  std::unordered_map<std::string_view, std::size_t> por_texto;
  // Per id, each field's value as its place in `valores` plus one (0: the file names none).
  std::vector<std::array<std::uint32_t, kCampos>> campos;
  std::vector<ValorMapa> valores;
  std::unordered_set<std::string_view> otras;
  std::size_t claves = 0;  // distinct keys

  std::size_t entrada(std::string_view sufijo) {
    const long long k = IndiceIds::entero(sufijo);
    if (k >= 0 && static_cast<std::size_t>(k) < limite) {
      const auto i = static_cast<std::size_t>(k);
      if (i >= por_numero.size()) por_numero.resize(std::min(limite, std::max(i + 1, por_numero.size() * 2)), -1);
      if (por_numero[i] < 0) {
        por_numero[i] = static_cast<long long>(campos.size());
        campos.emplace_back();
      }
      return static_cast<std::size_t>(por_numero[i]);
    }
    const auto [it, nuevo] = por_texto.emplace(sufijo, campos.size());
    if (nuevo) campos.emplace_back();
    return it->second;
  }
  /// The entry of an id, or -1 when the file names no field of it.
  long long buscar(double id) const {
    if (id >= 0 && id < static_cast<double>(limite) && id == std::floor(id)) {
      const auto i = static_cast<std::size_t>(id);
      return i < por_numero.size() ? por_numero[i] : -1;
    }
    if (por_texto.empty()) return -1;
    const auto it = por_texto.find(qx_texto(id));
    return it == por_texto.end() ? -1 : static_cast<long long>(it->second);
  }
};

// The texts gathered are views into the reader's input and store: the reader outlives them.
bool leer_miembros(LectorMapa& r, Leido& l) {
  std::string_view key;
  ValorMapa v;
  std::size_t repetidas = 0;
  auto poner = [&](Leido::Valor& slot) {
    if (slot.presente) ++repetidas;
    slot = {v, true};
  };
  while (r.siguiente(key, v)) {
    ++l.claves;
    std::string_view sufijo;
    if (key == "rescuer_id") poner(l.rescuer_id);
    else if (key == "last_id") poner(l.last_id);
    else if (key == "messages_n") poner(l.messages_n);
    else if (key == "secure_hash") poner(l.secure_hash);
    else if (const long long n = posicion_de(key); n >= 0) l.posiciones.emplace_back(n, v);
    else if (const int c = campo_de(key, sufijo); c >= 0) {
      std::uint32_t& slot = l.campos[l.entrada(sufijo)][static_cast<std::size_t>(c)];
      if (slot != 0) ++repetidas;
      if (l.valores.size() >= UINT32_MAX - 1) return false;
      l.valores.push_back(v);
      slot = static_cast<std::uint32_t>(l.valores.size());
    }
    else if (!l.otras.insert(key).second) ++repetidas;
  }
  if (!r.fin()) return false;
  // Positions named twice: counted once (the later one wins where they are placed).
  std::stable_sort(l.posiciones.begin(), l.posiciones.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (std::size_t i = 1; i < l.posiciones.size(); ++i)
    if (l.posiciones[i].first == l.posiciones[i - 1].first) ++repetidas;
  l.claves -= repetidas;
  return true;
}

// The hashed reads: a value's text form enters the hash; an absent value gives 0 or "".
double leer_real(HashSeguro& h, const ValorMapa* v) {
  if (!v || !v->escalar()) return 0;
  if (v->tipo == ValorMapa::Tipo::texto) {
    h.texto(v->texto);
    return qx_numero(v->texto).value_or(0);
  }
  h.numero(v->numero);
  return v->numero;
}

std::string_view leer_texto(HashSeguro& h, const ValorMapa* v, std::deque<std::string>& propios) {
  if (!v || !v->escalar()) return {};
  const std::string_view t = v->tipo == ValorMapa::Tipo::texto ? v->texto : propios.emplace_back(qx_texto(v->numero));
  h.texto(t);
  return t;
}

// One id text the list names, with what the load keeps of it.
struct Listado {
  std::string sufijo;
  bool servidor = false;
  std::array<double, kCampos> numeros{};
  std::array<std::string_view, kCampos> textos{};
};
}  // namespace

void Tareas::anadir(double numero, double leido_flag) {
  std::size_t keep = std::min({tarea.size(), leido.size(), static_cast<std::size_t>(std::max(tareas, 0))});
  tarea.resize(keep);
  leido.resize(keep);
  tarea.push_back(numero);
  leido.push_back(leido_flag);
  tareas = static_cast<int>(tarea.size());
}

// The file's last write: its JSON text and where each message field lies in it, so that the next write copies
// the fields whose key and value are as they were instead of formatting them again.
struct CopiaBuzon {
  struct Pieza {
    std::uint32_t desde = 0;  // `"key":value` in the JSON text
    std::uint32_t largo = 0;
    std::uint16_t clave = 0;  // the key's length (only keys that need no escape are kept)
    bool texto = false;
    bool literal = false;  // a text written as it is, between its quotes
    std::int8_t campo = 0;
    std::uint8_t prefijo = 0;  // the field's prefix length
    std::uint16_t forma_largo = 0;
    std::uint32_t forma = 0;  // a number's text form in the forms
    double numero = 0;
  };
  // Where a field's part of the hash input lies: a stored text, a text written as it is in the JSON text, or a
  // number's text form in the forms.
  struct ParaHash {
    enum class Donde : unsigned char { nada, texto, json, forma } donde = Donde::nada;
    const char* texto = nullptr;
    std::uint32_t desde = 0, largo = 0;
  };
  std::string json, formas;
  std::vector<Pieza> piezas;  // in key order
  // The write under way; swapped with the above when done, so each keeps its memory from write to write.
  std::string json_nuevo, formas_nuevas;
  std::vector<Pieza> piezas_nuevas;
  std::vector<ParaHash> valores;
  std::string linea;
};

namespace {
bool mismos_bits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

void cifras(std::string& out, std::size_t n) {
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

// The file's line built from the store, kept in the store's copy until its next write.
const std::string& crear_linea(Archivos& a, const BuzonMensajes& b, double IDR) {
  if (!b.copia) b.copia = std::make_shared<CopiaBuzon>();
  CopiaBuzon& k = *b.copia;
  using Pieza = CopiaBuzon::Pieza;
  using ParaHash = CopiaBuzon::ParaHash;
  constexpr std::size_t kTope = UINT32_MAX;  // pieces lie within 4 GB of JSON text; beyond it all is written afresh

  const json::object_t vacio;
  const json::object_t& m = b.messages_map.is_object() ? b.messages_map.get_ref<const json::object_t&>() : vacio;
  const std::vector<double>& ids = b.vpt_messages;
  const std::size_t n = ids.size();

  // Every listed id by the text its keys end in; ids that print alike share their keys.
  IndiceIds indice(n);
  std::vector<std::size_t> de_posicion(n);
  for (std::size_t p = 0; p < n; ++p) de_posicion[p] = indice.anadir(ids[p]);
  const std::size_t u_total = indice.size();

  // The types first (their keys sort last), so one walk of the store in key order writes every field.
  std::vector<char> servidor(u_total, 0);
  constexpr std::string_view kTipoClave = "message_type_";
  for (auto it = m.lower_bound(kTipoClave); it != m.end() && it->first.starts_with(kTipoClave); ++it) {
    const long long u = indice.buscar(std::string_view(it->first).substr(kTipoClave.size()));
    if (u >= 0) servidor[static_cast<std::size_t>(u)] = numero_de(it->second) > 0;
  }

  std::string& js = k.json_nuevo;
  std::string& formas = k.formas_nuevas;
  std::vector<Pieza>& piezas = k.piezas_nuevas;
  js.clear();
  formas.clear();
  piezas.clear();
  js.reserve(std::max(k.json.size() + 4096, m.size() * 48));
  formas.reserve(k.formas.size() + 256);
  piezas.reserve(k.piezas.size() + 16);
  js += "{\"last_id\":";
  json_numero(js, b.vpt_lastID);
  en_orden_de_texto(n, [&](std::size_t p) {
    js += ",\"message_";
    cifras(js, p);
    js += "\":";
    json_numero(js, ids[p]);
  });

  std::vector<ParaHash>& valores = k.valores;
  valores.assign(u_total * kCampos, ParaHash{});
  std::deque<std::string> limpios;  // texts mended to well-formed UTF-8, as they are stored
  const std::string_view viejo = k.json;
  const std::vector<Pieza>& viejas = k.piezas;
  auto clave_vieja = [&](std::size_t i) { return viejo.substr(viejas[i].desde + 1, viejas[i].clave); };
  std::size_t j = 0;
  // Pieces copied one after another from the old text are copied in one run.
  std::size_t corrida_desde = 0, corrida_largo = 0;
  auto cerrar_corrida = [&] {
    js.append(viejo.substr(corrida_desde, corrida_largo));
    corrida_largo = 0;
  };
  // The same for the numbers' text forms.
  std::size_t formas_desde = 0, formas_largo = 0;
  auto cerrar_formas = [&] {
    formas.append(std::string_view(k.formas).substr(formas_desde, formas_largo));
    formas_largo = 0;
  };
  for (const auto& [key, valor] : m) {
    // The same key as last time: its field is known.
    int orden = 1;
    while (j < viejas.size() && (orden = clave_vieja(j).compare(key)) < 0) ++j;
    std::string_view sufijo;
    int c = -1;
    if (orden == 0) {
      c = viejas[j].campo;
      sufijo = std::string_view(key).substr(viejas[j].prefijo);
    } else {
      c = campo_de(key, sufijo);
    }
    if (c < 0 || !escalar(valor)) continue;
    const long long u = indice.buscar(sufijo);
    if (u < 0 || !tiene(c, servidor[static_cast<std::size_t>(u)])) continue;
    ParaHash& v = valores[static_cast<std::size_t>(c) * u_total + static_cast<std::size_t>(u)];
    const double* d = valor.get_ptr<const double*>();
    const double numero = d ? *d : valor.is_number() ? valor.get<double>() : 0;
    const std::string* t = valor.get_ptr<const std::string*>();

    // With the same value too, it is copied as it was written.
    const Pieza* igual = nullptr;
    if (orden == 0) {
      const Pieza& x = viejas[j];
      bool mismo = false;
      if (!t) {
        mismo = !x.texto && mismos_bits(numero, x.numero);
      } else if (x.texto) {
        const std::string_view escrito = viejo.substr(x.desde + x.clave + 4u, x.largo - x.clave - 5u);
        mismo = x.literal ? escrito == *t : es_json_de(*t, escrito);
      }
      if (mismo) igual = &x;
    }

    Pieza nueva;
    bool guardar = true;
    std::string_view texto_hash;  // a text as it is stored
    if (t) texto_hash = *t;
    if (igual) {
      nueva = *igual;
      if (corrida_largo > 0 && igual->desde == corrida_desde + corrida_largo + 1) {
        corrida_largo += 1 + igual->largo;
      } else {
        if (corrida_largo > 0) cerrar_corrida();
        js += ',';
        corrida_desde = igual->desde;
        corrida_largo = igual->largo;
      }
      const std::size_t desde = js.size() + (igual->desde - corrida_desde);
      guardar = desde + igual->largo <= kTope;
      nueva.desde = static_cast<std::uint32_t>(std::min(desde, kTope));
      if (!nueva.texto) {
        if (formas_largo > 0 && igual->forma == formas_desde + formas_largo) {
          formas_largo += igual->forma_largo;
        } else {
          cerrar_formas();
          formas_desde = igual->forma;
          formas_largo = igual->forma_largo;
        }
        nueva.forma = static_cast<std::uint32_t>(formas.size() + (igual->forma - formas_desde));
      }
    } else {
      if (corrida_largo > 0) cerrar_corrida();
      js += ',';
      const std::size_t desde = js.size();
      guardar = key.size() < 0xFFFF && es_json_de(key, key);
      nueva.clave = static_cast<std::uint16_t>(key.size());
      nueva.campo = static_cast<std::int8_t>(c);
      nueva.prefijo = static_cast<std::uint8_t>(key.size() - sufijo.size());
      json_texto(js, key);
      js += ':';
      nueva.texto = t != nullptr;
      if (!t) {
        nueva.numero = numero;
        json_numero(js, numero);
        cerrar_formas();
        const std::size_t forma = formas.size();
        qx_texto_en(formas, numero);
        nueva.forma = static_cast<std::uint32_t>(forma);
        nueva.forma_largo = static_cast<std::uint16_t>(std::min<std::size_t>(formas.size() - forma, 0xFFFF));
        guardar = guardar && formas.size() - forma < 0xFFFF;
      } else {
        if (!es_utf8(*t)) {
          texto_hash = limpios.emplace_back(texto_utf8(*t));
          guardar = false;
        }
        const std::size_t valor_desde = js.size();
        json_texto(js, texto_hash);
        nueva.literal = js.size() - valor_desde == t->size() + 2;
      }
      guardar = guardar && js.size() <= kTope && formas.size() <= kTope;
      nueva.desde = static_cast<std::uint32_t>(std::min(desde, kTope));
      nueva.largo = static_cast<std::uint32_t>(std::min(js.size() - desde, kTope));
    }
    // A text written as it is hashes from the JSON text, which the hash reads next to the forms.
    if (!t) v = {ParaHash::Donde::forma, nullptr, nueva.forma, nueva.forma_largo};
    else if (nueva.literal && guardar)
      v = {ParaHash::Donde::json, nullptr, nueva.desde + nueva.clave + 4u, nueva.largo - nueva.clave - 5u};
    else v = {ParaHash::Donde::texto, texto_hash.data(), 0, static_cast<std::uint32_t>(texto_hash.size())};
    if (guardar) piezas.push_back(nueva);
  }
  if (corrida_largo > 0) cerrar_corrida();
  cerrar_formas();

  // The hash input, in the file's own order.
  HashSeguro h;
  h.numero(IDR);
  h.numero(b.vpt_lastID);
  h.numero(static_cast<double>(n));
  for (std::size_t p = 0; p < n; ++p) {
    h.numero(ids[p]);
    const std::size_t u = de_posicion[p];
    for (std::size_t c = 0; c < kCampos; ++c) {
      const ParaHash& v = valores[c * u_total + u];
      switch (v.donde) {
        case ParaHash::Donde::nada: break;
        case ParaHash::Donde::texto: h.texto(std::string_view(v.texto, v.largo)); break;
        case ParaHash::Donde::json: h.texto(std::string_view(js).substr(v.desde, v.largo)); break;
        case ParaHash::Donde::forma: h.texto(std::string_view(formas).substr(v.desde, v.largo)); break;
      }
    }
  }
  js += ",\"messages_n\":";
  json_numero(js, static_cast<double>(n));
  js += ",\"rescuer_id\":";
  json_numero(js, IDR);
  js += ",\"secure_hash\":";
  json_texto(js, h.cerrar(a.settings.get("salt.messages")));
  js += '}';

  k.linea.clear();
  k.linea.reserve((js.size() + 2) / 3 * 4);
  base64_encode_into(k.linea, js);
  std::swap(k.json, k.json_nuevo);
  std::swap(k.formas, k.formas_nuevas);
  std::swap(k.piezas, k.piezas_nuevas);
  return k.linea;
}

void escribir(ContextoBuzon& c) { qx_save(c.archivos.save, kMensajesFile, crear_linea(c.archivos, c.buzon, c.IDR)); }
}  // namespace

std::string qx_messages_map_create(Archivos& a, const BuzonMensajes& b, double IDR) {
  return crear_linea(a, b, IDR);
}

bool qx_messages_map_load(Archivos& a, BuzonMensajes& b, double IDR, std::string_view path) {
  auto text = a.save.read(path);
  if (!text) return false;
  return qx_messages_map_load_text(a, b, IDR, *text);
}

bool qx_messages_map_load_text(Archivos& a, BuzonMensajes& b, double IDR, std::string_view text) {
  auto bytes = base64_decode(primera_linea(text));
  if (!bytes) return false;
  LectorMapa r(*bytes);
  Leido l(bytes->size());
  if (!leer_miembros(r, l)) return false;

  b.vpt_messages.clear();
  b.messages_map = json::object();
  auto rechazar = [&] {
    b.vpt_messages.clear();
    sanear_siguiente(b);
    return false;
  };
  auto de = [](const Leido::Valor& v) { return v.presente ? &v.v : nullptr; };
  HashSeguro h;
  if (leer_real(h, de(l.rescuer_id)) != IDR) return rechazar();
  b.vpt_lastID = leer_real(h, de(l.last_id));
  const double n = leer_real(h, de(l.messages_n));
  // Every listed message has a key of its own, so the count of keys bounds the count.
  const std::size_t count =
      n > 0 ? static_cast<std::size_t>(std::min(std::floor(n), static_cast<double>(l.claves))) : 0;
  std::vector<const ValorMapa*> posicion(count, nullptr);
  for (const auto& [p, v] : l.posiciones)
    if (p < static_cast<long long>(count)) posicion[static_cast<std::size_t>(p)] = &v;

  // Each id text once: ids listed twice, or printing alike, read (and hash) the same fields again.
  std::vector<Listado> lista;
  lista.reserve(std::min(count, l.campos.size() + 16));
  std::vector<long long> listado_de(l.campos.size(), -1);
  std::unordered_map<std::string, std::size_t> sin_campos;
  std::deque<std::string> propios;
  Listado repetido;
  b.vpt_messages.reserve(count);
  for (std::size_t p = 0; p < count; ++p) {
    const double id = leer_real(h, posicion[p]);
    b.vpt_messages.push_back(id);
    const long long e = l.buscar(id);
    Listado* x = &repetido;
    if (e >= 0 && listado_de[static_cast<std::size_t>(e)] < 0) {
      listado_de[static_cast<std::size_t>(e)] = static_cast<long long>(lista.size());
      x = &lista.emplace_back();
      x->sufijo = qx_texto(id);
    } else if (e < 0) {
      std::string sufijo = qx_texto(id);
      if (sin_campos.emplace(sufijo, lista.size()).second) {
        x = &lista.emplace_back();
        x->sufijo = std::move(sufijo);
      }
    }
    const std::array<std::uint32_t, kCampos>* campos = e >= 0 ? &l.campos[static_cast<std::size_t>(e)] : nullptr;
    auto campo = [&](int c) -> const ValorMapa* {
      const std::uint32_t i = campos ? (*campos)[static_cast<std::size_t>(c)] : 0;
      return i > 0 ? &l.valores[i - 1] : nullptr;
    };
    x->numeros[kTipo] = leer_real(h, campo(kTipo));
    x->servidor = x->numeros[kTipo] > 0;
    for (int c = kTipo + 1; c < kCampos; ++c) {
      if (!tiene(c, x->servidor)) continue;
      const auto i = static_cast<std::size_t>(c);
      if (numerico(c)) x->numeros[i] = leer_real(h, campo(c));
      else x->textos[i] = leer_texto(h, campo(c), propios);
    }
  }
  const Leido::Valor& sello = l.secure_hash;
  const std::string esperado = h.cerrar(a.settings.get("salt.messages"));
  if (!sello.presente || !sello.v.escalar() ||
      (sello.v.tipo == ValorMapa::Tipo::texto ? std::string(sello.v.texto) : qx_texto(sello.v.numero)) != esperado)
    return rechazar();

  // The store's map, built in key order so every key goes in at the end; outside texts keep their bound.
  // The ids are laid out in that order first, so the walk for each field reads them one after another.
  std::vector<Listado*> orden;
  orden.reserve(lista.size());
  for (Listado& x : lista) orden.push_back(&x);
  std::sort(orden.begin(), orden.end(), [](const Listado* x, const Listado* y) { return x->sufijo < y->sufijo; });
  std::vector<Listado> ordenada;
  ordenada.reserve(orden.size());
  for (Listado* x : orden) ordenada.push_back(std::move(*x));
  lista.clear();
  auto& mapa = b.messages_map.get_ref<json::object_t&>();
  std::string key;
  for (int c : campos_en_orden()) {
    const auto i = static_cast<std::size_t>(c);
    const std::string_view prefijo = kPrefijo[c];
    for (const Listado& x : ordenada) {
      if (!tiene(c, x.servidor)) continue;
      key.assign(prefijo).append(x.sufijo);
      if (numerico(c)) mapa.emplace_hint(mapa.end(), key, x.numeros[i]);
      else mapa.emplace_hint(mapa.end(), key, acotar_texto(x.textos[i]));
    }
  }
  sanear_siguiente(b);
  return true;
}

namespace {
// Puts a message at the top of the list, without writing the file.
void poner_mensaje(ContextoBuzon& c, const FichaMensaje& msg) {
  BuzonMensajes& b = c.buzon;
  sanear_siguiente(b);
  double id = b.vpt_lastID;
  b.vpt_messages.insert(b.vpt_messages.begin(), id);
  json& m = b.messages_map;
  if (!m.is_object()) m = json::object();
  auto put = [&](std::string_view prefix, json v) { m[qx_key(prefix, id)] = std::move(v); };
  put("message_type_", msg.type);
  if (msg.type > 0) {
    put("message_es_", msg.es);
    put("message_en_", msg.en);
    put("message_attached_", msg.attached);
    put("message_got_", msg.got);
    put("message_sender_", msg.sender);
    put("message_body_es_", msg.body_es);
    put("message_body_en_", msg.body_en);
  } else {
    put("message_localid_", msg.localid);
  }
  put("message_read_", msg.read);
  put("message_expires_", msg.expires);
  put("message_date_", c.reloj.date_value());
  b.vpt_lastID = id + 1;
}
}  // namespace

void qx_message_add(ContextoBuzon& c, const FichaMensaje& msg) {
  poner_mensaje(c, msg);
  escribir(c);
  if (c.avisos.reloj) c.avisos.reloj();
  if (c.avisos.bandeja) c.avisos.bandeja();
}

void qx_messages_add(ContextoBuzon& c, const std::vector<FichaMensaje>& mensajes) {
  if (mensajes.empty()) return;
  // The list is in its order (the last ends newest) before anyone is told, and the file is written once.
  for (const FichaMensaje& m : mensajes) poner_mensaje(c, m);
  if (c.avisos.reloj) c.avisos.reloj();
  if (c.avisos.bandeja_varios) c.avisos.bandeja_varios(static_cast<int>(mensajes.size()));
  else if (c.avisos.bandeja)
    for (std::size_t i = 0; i < mensajes.size(); ++i) c.avisos.bandeja();
  escribir(c);
}

void qx_messages_sync(ContextoBuzon& c) {
  escribir(c);
  if (c.avisos.reloj) c.avisos.reloj();
}

void cargar_tareas(Tareas& t) {
  t.tareas = 0;
  t.tarea.clear();
  t.leido.clear();
}

void guardar_tareas(ContextoBuzon& c, Tareas& t) {
  std::size_t n = std::min({t.tarea.size(), t.leido.size(), static_cast<std::size_t>(std::max(t.tareas, 0))});
  for (std::size_t i = 0; i < n; ++i) {
    FichaMensaje m;
    m.type = -1;
    m.read = t.leido[i];
    m.expires = -1;
    m.localid = t.tarea[i];
    qx_message_add(c, m);
  }
  cargar_tareas(t);
}

void cargar_tareas_init(ContextoBuzon& c, Tareas& t) {
  cargar_tareas(t);
  Archivos& a = c.archivos;
  auto text = a.save.read(kMensajesFile);
  if (!text) return;
  if (qx_messages_map_load(a, c.buzon, c.IDR, kMensajesFile)) return;
  c.buzon.vpt_messages.clear();
  c.buzon.messages_map = json::object();
  LectorBase64 in(*text);
  LectorBase64 probe(*text);
  // A current file that failed its check stays beside the fresh one for the player's sake.
  if (!probe.numero_opt()) apartar_rechazado(a.save, kMensajesFile);
  leer_lista_avisos(in, t);
  guardar_tareas(c, t);
}

void cargar_tareas_legacy(Archivos& a, Tareas& t) {
  auto in = file_open_r(a.save, kTareasLegacy);
  if (!in) return;
  leer_lista_avisos(*in, t);
}

void convertir_tareas_legacy(ContextoBuzon& c, Tareas& t, bool congelado) {
  if (!fil_exists(c.archivos.save, kTareasLegacy)) return;
  cargar_tareas(t);
  if (!congelado) {
    cargar_tareas_init(c, t);
    cargar_tareas_legacy(c.archivos, t);
  }
  guardar_tareas(c, t);
  fil_delete(c.archivos.save, kTareasLegacy);
}

}  // namespace qm
