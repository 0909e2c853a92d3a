// One list of records bound to the rescuer number, kept as a pair of map-form files: the count, every record's
// fields under its key prefix and index, the rescuer number, the hash. The incubator and the keepers are two such
// lists; each lists its record's fields once (campos(ficha, f) calls f(key prefix, field) for every field in
// stored order), and that one list drives both the writer and the reader.
#pragma once
#include <array>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/hashed_names.hpp"
#include "save/save_state.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"

namespace qm {

/// A list file's keys and names.
struct FormatoLista {
  /// The count's key.
  const char* cuenta;
  /// The salt's setting.
  const char* sal;
  /// The main file, then its second copy.
  std::array<const char*, 2> archivos;
};

/// A field stored as a number but held otherwise (an egg's place) brings its own conversion: guardar() for the
/// writer, cargar(number) for the reader.
template <class T>
concept CampoGuardable = requires(const T c) {
  { c.guardar() } -> std::convertible_to<double>;
};
template <class T>
concept CampoCargable = requires(T c, double v) { c.cargar(v); };

/// One copy read: the records, and whether the file held more than the list has room for (the first were kept).
template <class Ficha, std::size_t N>
struct CopiaLista {
  int n = 0;
  std::array<Ficha, N> fichas{};
  bool recortada = false;
};

/// The text of both files: at most N records, then the rescuer number, sealed with the file's salt.
template <class Ficha, std::size_t N, class Campos>
std::string escribir_lista(Archivos& a, const FormatoLista& f, Campos&& campos, const std::array<Ficha, N>& fichas,
                           int n, double IDR) {
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  nlohmann::json map = nlohmann::json::object();
  const int count = acotar_cuenta(n, static_cast<int>(N));
  qx_map_add(map, code, f.cuenta, count);
  for (int i = 0; i < count; ++i) {
    campos(fichas[static_cast<std::size_t>(i)], [&](const char* prefix, const auto& campo) {
      using T = std::decay_t<decltype(campo)>;
      if constexpr (CampoGuardable<T>) qx_map_add(map, code, qx_key(prefix, i), campo.guardar());
      else qx_map_add(map, code, qx_key(prefix, i), campo);
    });
  }
  qx_map_add(map, code, "rescuer_id", IDR);
  qx_map_seal(map, code, a.settings.get(f.sal));
  return qx_map_encode(map);
}

/// One copy's text read and checked (its rescuer number first, then its hash); nothing when it fails. Records
/// beyond the list's room enter the hash only. `antes` runs once the count is read; `leida` after each record
/// that is kept. Names come back as stored, within the shared bound on texts.
template <class Ficha, std::size_t N, class Campos, class Antes, class Leida>
std::optional<CopiaLista<Ficha, N>> leer_lista(Archivos& a, const FormatoLista& f, Campos&& campos,
                                              std::string_view text, double IDR, Antes&& antes, Leida&& leida) {
  auto map = qx_map_decode(text);
  if (!map) return std::nullopt;
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  std::string probe;
  if (!map->contains("rescuer_id") || qx_map_load_real(*map, probe, "rescuer_id") != IDR) return std::nullopt;

  CopiaLista<Ficha, N> out;
  const CuentaLeida cuenta = qx_map_load_count(*map, code, f.cuenta, static_cast<int>(N));
  out.recortada = cuenta.recortada;
  out.n = cuenta.tomadas;
  antes();
  for (int i = 0; i < cuenta.guardadas; ++i) {
    Ficha sobrante;
    const bool cabe = i < cuenta.tomadas;
    Ficha& r = cabe ? out.fichas[static_cast<std::size_t>(i)] : sobrante;
    campos(r, [&](const char* prefix, auto&& campo) {
      using T = std::decay_t<decltype(campo)>;
      const std::string key = qx_key(prefix, i);
      if constexpr (std::is_same_v<T, std::string>) campo = acotar_texto(qx_map_load_string(*map, code, key));
      else if constexpr (CampoCargable<T>) campo.cargar(qx_map_load_real(*map, code, key));
      else campo = qx_map_load_real(*map, code, key);
    });
    if (cabe) leida(r);
  }
  qx_map_load_real(*map, code, "rescuer_id");
  if (!qx_map_check(*map, code, a.settings.get(f.sal))) return std::nullopt;
  return out;
}

/// The first copy of the pair that reads and checks, after `leer`; a copy that held more than the list had its file
/// kept aside (the next save writes only what the list holds). With neither, every non-empty copy is kept aside
/// before the next save replaces it, and nothing comes back.
template <class Copia, class Leer>
std::optional<Copia> cargar_par(Archivos& a, const FormatoLista& f, Leer&& leer) {
  for (const char* archivo : f.archivos) {
    auto text = a.save.read(archivo);
    std::optional<Copia> copia = text ? leer(*text) : std::nullopt;
    if (!copia) continue;
    if (copia->recortada) apartar_rechazado(a.save, archivo);
    return copia;
  }
  for (const char* archivo : f.archivos)
    if (auto t = a.save.read(archivo); t && !t->empty()) apartar_rechazado(a.save, archivo);
  return std::nullopt;
}

/// Writes the text to both files.
inline void guardar_par(Archivos& a, const FormatoLista& f, const std::string& text) {
  for (const char* archivo : f.archivos) qx_save(a.save, archivo, text);
}

}  // namespace qm
