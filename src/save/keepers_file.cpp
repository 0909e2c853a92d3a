// Writing, loading and converting the keepers files.
#include "save/keepers_file.hpp"

#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/hashed_names.hpp"
#include "save/legacy_names.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"

namespace qm {

using nlohmann::json;

namespace {
constexpr const char* kFiles[] = {"user/keepers", "user/keepers_bk"};

struct CopiaCrias {
  ListaCrias lista;
  std::vector<int> reparadas;  // kinds of keepers brought up from stage 0
  /// The file held more keepers than the list: the first ones were kept.
  bool recortada = false;
};

// A null album leaves the album alone (a check of the text only).
std::optional<CopiaCrias> leer_copia(Archivos& a, std::string_view text, Album* album, double IDR) {
  auto map = qx_map_decode(text);
  if (!map) return std::nullopt;
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  std::string probe;
  if (!map->contains("rescuer_id") || qx_map_load_real(*map, probe, "rescuer_id") != IDR) return std::nullopt;

  CopiaCrias out;
  ListaCrias& l = out.lista;
  const CuentaLeida cuenta = qx_map_load_count(*map, code, "saved_zezorav", kMaxCrias);
  out.recortada = cuenta.recortada;
  l.crias = cuenta.tomadas;
  // The album reader keeps its own hash input, so this one is left alone.
  if (album) {
    construir_bbdd(*album, a.estado);
    cargar_bbdd(a, *album);
  }
  for (int n = 0; n < cuenta.guardadas; ++n) {
    // Keepers beyond the list's room enter the hash only.
    FichaCria sobrante;
    const bool cabe = n < cuenta.tomadas;
    FichaCria& c = cabe ? l.cria[static_cast<std::size_t>(n)] : sobrante;
    FichaCria::visitar(c, [&](const char* prefix, auto& field) {
      std::string key = qx_key(prefix, n);
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
        field = acotar_nombre(qx_map_load_string(*map, code, key));
      else
        field = qx_map_load_real(*map, code, key);
    });
    if (cabe && c.cnivel == 0) {
      c.cnivel = 1;
      c.chambre *= 2;
      if (c.ctipo >= 0 && c.ctipo < monstruos) out.reparadas.push_back(static_cast<int>(c.ctipo));
    }
  }
  qx_map_load_real(*map, code, "rescuer_id");
  if (!qx_map_check(*map, code, a.settings.get("salt.keepers"))) return std::nullopt;
  return out;
}

std::optional<CopiaCrias> cargar_copia(Archivos& a, std::string_view path, Album& album, double IDR) {
  auto text = a.save.read(path);
  if (!text) return std::nullopt;
  return leer_copia(a, *text, &album, IDR);
}
}  // namespace

std::optional<ListaCrias> leer_crias(Archivos& a, std::string_view text, double IDR) {
  auto copia = leer_copia(a, text, nullptr, IDR);
  if (!copia) return std::nullopt;
  return copia->lista;
}

void guardar_crias(Archivos& a, const ListaCrias& l, double IDR) {
  std::string& code = a.estado.secureSaveCode;
  code.clear();
  json map = json::object();
  int count = acotar_cuenta(l.crias, kMaxCrias);
  qx_map_add(map, code, "saved_zezorav", count);
  for (int n = 0; n < count; ++n) {
    FichaCria::visitar(l.cria[n], [&](const char* prefix, const auto& field) {
      qx_map_add(map, code, qx_key(prefix, n), field);
    });
  }
  qx_map_add(map, code, "rescuer_id", IDR);
  qx_map_seal(map, code, a.settings.get("salt.keepers"));
  std::string text = qx_map_encode(map);
  for (const char* f : kFiles) qx_save(a.save, f, text);
}

void cargar_crias(Archivos& a, ListaCrias& l, Album& album, double IDR) {
  for (const char* f : kFiles) {
    auto copia = cargar_copia(a, f, album, IDR);
    if (!copia) continue;
    // The next save writes only what the list holds: the file as it was is kept aside first.
    if (copia->recortada) apartar_rechazado(a.save, f);
    l = copia->lista;
    // Only the accepted copy marks forms seen.
    for (int kind : copia->reparadas) marcar_forma(album, a.estado, kind, 0);
    if (!copia->reparadas.empty() && l.crias > 0) guardar_bbdd(a, album);
    return;
  }
  l.crias = 0;
  // Refused copies are kept aside before the next boarding replaces them.
  for (const char* f : kFiles)
    if (auto t = a.save.read(f); t && !t->empty()) apartar_rechazado(a.save, f);
}

void cargar_crias_legacy(Archivos& a, ListaCrias& l) {
  auto in = file_open_r(a.save, kCriasLegacy);
  if (!in) return;
  double first = in->numero();
  bool con_pastillas = first == -1;
  l.crias = acotar_cuenta(con_pastillas ? in->numero() : first, kMaxCrias);
  for (int n = 0; n < l.crias; ++n) {
    FichaCria& c = l.cria[n];
    c.cfelicidad = in->numero();
    c.chambre = in->numero();
    c.csucio = in->numero();
    c.ccansancio = in->numero();
    c.csalud = in->numero();
    c.cnivel = in->numero();
    c.ctipo = in->numero();
    c.cmaxHP = in->numero();
    c.cHP = in->numero();
    c.cnv = in->numero();
    c.cmas_nombre = nombre_legacy(in->texto());
    c.cexpe = in->numero();
    c.cataque = in->numero();
    c.cdefensa = in->numero();
    c.cvelocidad = in->numero();
    c.chora_evo = in->numero();
    c.ccomida = in->numero();
    c.ccomida_hora = in->numero();
    c.cfrot = in->numero();
    c.cmuerto = in->numero();
    c.chora_conseguido = in->numero();
    c.cmas_idr = acotar_texto(in->texto());
    c.cmas_idrn = in->numero();
    c.ctime = in->numero();
    c.cpastis = con_pastillas ? in->numero() : 0;
    c.cstar = 0;
  }
}

void convertir_crias_legacy(Archivos& a, double IDR) {
  if (!fil_exists(a.save, kCriasLegacy)) return;
  ListaCrias l;
  cargar_crias_legacy(a, l);
  guardar_crias(a, l, IDR);
  // The old file goes only once the new pair reads back as written.
  auto text = a.save.read(kFiles[0]);
  auto leido = text ? leer_crias(a, *text, IDR) : std::nullopt;
  if (leido && leido->crias == l.crias) fil_delete(a.save, kCriasLegacy);
}

}  // namespace qm
