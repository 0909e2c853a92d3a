// Writing and reading the game data. A copy is read into a staging record and taken only once it verifies.
#include "save/gamedata_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/game.hpp"
#include "platform/checked_number.hpp"
#include "save/album_file.hpp"
#include "save/base64.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save/legacy_save.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"

namespace qm {

using nlohmann::json;

namespace {

// The key prefixes of a refuge slot, in the order FichaMascota::visitar gives its fields.
constexpr const char* kClavesSlot[FichaMascota::campos] = {
    "morvel_happiness_",   "morvel_hunger_",      "morvel_param1_",      "morvel_energy_",  "morvel_health_",
    "morvel_stage_",       "morvel_kind_",        "morvel_maxHP_",       "morvel_HP_",      "morvel_level_",
    "morvel_name_",        "morvel_exp_",         "morvel_atk_",         "morvel_def_",     "morvel_agi_",
    "morvel_growingtime_", "morvel_feeding_",     "morvel_feedingtime_", "morvel_rubbing_", "morvel_status_",
    "morvel_gottime_",     "morvel_rescuername_", "morvel_rescuer",      "morvel_pills",    "morvel_star",
    "morvel_max_rubbing"};
constexpr int kCampoTipo = 6;
constexpr int kCampoMaxFrot = 25;

// Every record the file holds, copied whole so that a copy under test never touches the game. The clock's
// record rides along only because the writer takes the saving time from it.
struct DatosPartida {
  FichaRescatador ficha;
  Refugio refugio;
  EstadoPantalla pantalla;
  EstadoGuardado guardado;
  Mochila mochila;
  TemaRefugio tema;
  Equipamiento equipo;
  ProgresoAventura progreso;
  JornadaMazmorra jornada;
  MundoJuego mundo;
  CodigosCanjeados codigos;
  CuentaRescatador cuenta;
  OrdenesAutomaticas ordenes;
  EstadoLogros logros;
  RegalosCentro regalos;
  MarcasTutorial tutorial;
  PreguntasAdaptacion preguntas;
  ControlGuardado control;
  TiempoJuego tiempo;
};

DatosPartida tomar(const Globals& g) {
  return {g.ficha,   g.refugio,  g.pantalla, g.guardado, g.mochila, g.tema,    g.equipo,
          g.progreso, g.jornada, g.mundo,    g.codigos,  g.cuenta,  g.ordenes, g.logros,
          g.regalos, g.tutorial, g.preguntas, g.control, g.tiempo};
}

void poner(Globals& g, DatosPartida&& d) {
  g.ficha = std::move(d.ficha);
  g.refugio = std::move(d.refugio);
  g.pantalla = d.pantalla;
  g.guardado = std::move(d.guardado);
  g.mochila = d.mochila;
  g.tema = d.tema;
  g.equipo = d.equipo;
  g.progreso = d.progreso;
  g.jornada = std::move(d.jornada);
  g.mundo = d.mundo;
  g.codigos = d.codigos;
  g.cuenta = std::move(d.cuenta);
  g.ordenes = d.ordenes;
  g.logros = std::move(d.logros);
  g.regalos = std::move(d.regalos);
  g.tutorial = d.tutorial;
  g.preguntas = d.preguntas;
  g.control = d.control;
}

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

bool presente(const json& map, std::string_view key) {
  auto it = map.find(std::string(key));
  return it != map.end() && (it->is_number() || it->is_string());
}

// Every field of the game data in stored order, listed once: the writer walks it over the game, the reader over
// a staging copy (D is Globals or DatosPartida). What each kind of field does on the way out and in is the
// walker's; the order is the hash's.
template <class D, class V>
void campos(D& d, V& v) {
  auto& f = d.ficha;
  auto& p = d.progreso;
  v.nombre("rescuer_name", f.rescatador);
  // Written from the clock's last update, read as the last update of the creatures.
  v.num_de_a("saving_time", d.tiempo.hora_actual, f.ultima_sesion);
  v.texto("mku_hashkey", d.cuenta.rca_seccode);
  v.texto("mku_userid", d.cuenta.rca_userid);
  // Saves from before the hint steps have played them all.
  v.num_o("tutorial_step3", d.tutorial.new_tutorial_morvel, 3);
  v.num("fullStart", d.ordenes.enablingConnectionMKU);
  v.num("ultimate_egg_got", p.final_mision_egg_got_ultimate);
  v.num("leaderboard_sync", d.logros.LeadBAdapter);
  v.num("leaderboard_sync2", d.logros.LeadBAdapter2);
  v.num("total_obtained_coins", f.total_obtained_coins);
  v.num("total_secret_floors", p.secret_floors_found);
  v.num("best_rank", f.bestRanked);
  v.num("battle_win", f.battle_victories);
  v.num("battle_lose", f.battle_defeated);
  v.num("battle_escape", f.battle_run);
  v.num("total_diamonds", f.totalDiamonds);
  v.criaturas("zezorav_n", d.refugio);
  v.num("money", f.monedero);
  v.num("veilport_theme", d.tema.tema);
  v.objetos("items_n", d.mochila);
  v.num("dead_zezorav", f.muertes);
  v.num("saved_zezorav", f.rescates);
  v.capacidad("refuge_slots", d.refugio.maxMascotas);
  v.num("zezorav_found", f.maxVistos);
  v.especies("zezorav_max_n", "zezorav_max_", "zezorav_maxstage_", f.visto, f.maxiEvo);
  v.num("floor_record", p.maxRecord);
  v.num("completed_quests", p.misiones_c);
  v.banderas("t_quest_n", "t_quest_", p.misiones_t, p.segunda);
  v.banderas("epic_zezorav_n", "epic_zezorav_", p.legendarios, p.legend);
  v.num("exp_link", d.equipo.repartir);
  v.num("cape", d.equipo.capa);
  v.num("aura", d.equipo.aura);
  v.num("trimo", d.equipo.trimo);
  v.num("notifications", f.avisos);
  v.num("tower_floor", p.piso_torre);
  v.num("dungeon_floor", d.jornada.piso);
  v.num("dungeon_time", d.jornada.pisoTimeRecord);
  v.num("dungeon_record_today", d.jornada.record_hoy);
  v.num("zone", f.qzone);
  v.bandera("frozen", d.pantalla.bloqueo_t);
  v.num("tutorial_0", d.tutorial.tutorial_hinicial);
  v.num("tutorial_1", d.tutorial.tutorial_dungeon);
  v.num("tutorial_2", d.tutorial.tutorial_misiones);
  v.num("tutorial_3", d.tutorial.tutorial_info);
  v.num("IDR", f.IDR);
  v.num("seed", d.mundo.semilla);
  v.banderas("glimmet_codes", "glimmet_code_", d.codigos.glimmet_codes, d.codigos.glimmet_code);
  v.banderas("hvn_codes", "hvn_code_", d.codigos.ihvn_codes, d.codigos.ihvn_code);
  v.texto("hvn_hash", d.cuenta.sec_code);
  v.num("hvn_usr", d.cuenta.id_code);
  v.num("hvn_verif", d.cuenta.account_confirmed);
  v.num("insurance", f.insurances);
  v.num("insurance_notice", f.aviso_seguro);
  v.num("adapnotif", d.preguntas.avisoNotifAdapt);
  v.num("adapRC", d.preguntas.avisoVirnakAdapt);
  v.num("bonus_record", f.recordCombo);
  v.huevo_final("egg10_got", p.final_mision_egg_got, f, p);
  v.banderas("achievements_n", "achievement_", d.logros.qx_achievements_total, d.logros.qx_achievements_got);
  v.regalos("rescue_center_gifts", d.regalos.gift_map);
  v.num("bk_disabled", d.control.deactivated_BK);
}

// The game data's pairs into a map with the hash input in its accumulator (the export sends such a map).
class EscritorJson {
 public:
  EscritorJson(json& map, std::string& code) : map_(map), code_(code) { code_.clear(); }
  void num(std::string_view k, double v) { qx_map_add(map_, code_, k, v); }
  void txt(std::string_view k, std::string_view v) { qx_map_add(map_, code_, k, v); }
  void num(std::string_view prefix, double n, double v) { num(qx_key(prefix, n), v); }
  void txt(std::string_view prefix, double n, std::string_view v) { txt(qx_key(prefix, n), v); }
  void sellar(std::string_view salt) { qx_map_seal(map_, code_, salt); }

 private:
  json& map_;
  std::string& code_;
};

// The game data's pairs straight into the file's line: hashed as they come, written in key order. Keys and texts
// gather in two strings, so a save allocates next to nothing per pair.
class EscritorTexto {
 public:
  EscritorTexto() {
    pares_.reserve(768);
    claves_.reserve(768 * 24);
    textos_.reserve(1024);
  }
  void num(std::string_view k, double v) {
    claves_.append(k);
    numero(k.size(), v);
  }
  void txt(std::string_view k, std::string_view v) {
    claves_.append(k);
    texto(k.size(), v);
  }
  void num(std::string_view prefix, double n, double v) {
    const std::size_t antes = claves_.size();
    claves_.append(prefix);
    qx_texto_en(claves_, n);
    numero(claves_.size() - antes, v);
  }
  void txt(std::string_view prefix, double n, std::string_view v) {
    const std::size_t antes = claves_.size();
    claves_.append(prefix);
    qx_texto_en(claves_, n);
    texto(claves_.size() - antes, v);
  }
  std::string cerrar(std::string_view salt) {
    claves_.append("secure_hash");
    texto(std::string_view("secure_hash").size(), hash_.cerrar(salt), false);
    EscritorMapa w(pares_.size() * 40);
    const std::vector<std::uint32_t>& orden = orden_de_claves();
    for (std::size_t i = 0; i < orden.size(); ++i) {
      const Par& par = pares_[orden[i]];
      // A key given twice keeps its first value, as in a map.
      if (i > 0 && clave(pares_[orden[i - 1]]) == clave(par)) continue;
      if (par.es_texto) w.texto(clave(par), std::string_view(textos_).substr(par.texto, par.texto_largo));
      else w.numero(clave(par), par.numero);
    }
    return w.cerrar();
  }

 private:
  struct Par {
    std::size_t clave = 0, clave_largo = 0;  // in claves_
    double numero = 0;
    std::size_t texto = 0, texto_largo = 0;  // in textos_
    bool es_texto = false;
  };
  std::string_view clave(const Par& p) const { return std::string_view(claves_).substr(p.clave, p.clave_largo); }
  // The key just appended to claves_ (its last `largo` bytes) with its value.
  void numero(std::size_t largo, double v) {
    hash_.numero(v);
    pares_.push_back({claves_.size() - largo, largo, v, 0, 0, false});
  }
  void texto(std::size_t largo, std::string_view v, bool al_hash = true) {
    const std::size_t desde = textos_.size();
    if (es_utf8(v)) textos_.append(v);
    else textos_.append(texto_utf8(v));
    if (al_hash) hash_.texto(std::string_view(textos_).substr(desde));
    pares_.push_back({claves_.size() - largo, largo, 0, desde, textos_.size() - desde, true});
  }
  // The pairs in key order (the first of equal keys first). Saves of one game give the same keys again, so the
  // last order found is kept and only checked.
  const std::vector<std::uint32_t>& orden_de_claves() {
    static std::string claves;
    static std::vector<std::size_t> largos;
    static std::vector<std::uint32_t> orden;
    bool igual = claves == claves_ && largos.size() == pares_.size();
    for (std::size_t i = 0; igual && i < pares_.size(); ++i) igual = largos[i] == pares_[i].clave_largo;
    if (igual) return orden;
    claves = claves_;
    largos.clear();
    orden.clear();
    for (std::size_t i = 0; i < pares_.size(); ++i) {
      largos.push_back(pares_[i].clave_largo);
      orden.push_back(static_cast<std::uint32_t>(i));
    }
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::uint32_t x, std::uint32_t y) { return clave(pares_[x]) < clave(pares_[y]); });
    return orden;
  }

  HashSeguro hash_;
  std::vector<Par> pares_;
  std::string claves_, textos_;
};

// The writer: each field to either backend (the map or the file's text), in the list's order.
template <class W>
class Escritor {
 public:
  explicit Escritor(W& w) : w_(w) {}

  template <class T>
  void num(std::string_view k, const T& v) {
    w_.num(k, static_cast<double>(v));
  }
  /// A numbered key: the prefix and the number.
  template <class T>
  void num(std::string_view prefix, double n, const T& v) {
    w_.num(prefix, n, static_cast<double>(v));
  }
  void num_de_a(std::string_view k, double escrito, double) { num(k, escrito); }
  void num_o(std::string_view k, double v, double) { num(k, v); }
  void bandera(std::string_view k, int v) { num(k, v); }
  void capacidad(std::string_view k, int v) { num(k, v); }
  void nombre(std::string_view k, const std::string& v) { w_.txt(k, v); }
  void texto(std::string_view k, const std::string& v) { w_.txt(k, v); }

  void criaturas(std::string_view k, const Refugio& r) {
    const int mascotas = std::clamp(r.mascotas, 0, Refugio::max_slots);
    num(k, mascotas);
    for (int n = 0; n < mascotas; ++n) {
      int campo = 0;
      FichaMascota::visitar(r.slot[idx(n)], [&](const char*, const auto& v) {
        const char* prefijo = kClavesSlot[campo++];
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) w_.txt(prefijo, n, v);
        else num(prefijo, n, v);
      });
    }
  }
  void objetos(std::string_view k, const Mochila& m) {
    const int objetos = std::clamp(m.n_objetos, 0, Mochila::max_ranuras);
    num(k, objetos);
    for (int i = 0; i < objetos; ++i) {
      num("item_", i, m.ranura[idx(i)].objeto);
      num("item_n", i, m.ranura[idx(i)].cobjeto);
    }
  }
  template <std::size_t N>
  void especies(std::string_view k, const char* visto, const char* etapa, const std::array<double, N>& vistos,
                const std::array<double, N>& etapas) {
    num(k, static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
      num(visto, static_cast<double>(i), vistos[i]);
      num(etapa, static_cast<double>(i), etapas[i]);
    }
  }
  template <std::size_t N>
  void banderas(std::string_view k, const char* prefijo, int cuenta, const std::array<double, N>& valores) {
    const int n = std::clamp(cuenta, 0, static_cast<int>(N));
    num(k, n);
    for (int i = 0; i < n; ++i) num(prefijo, i, valores[idx(i)]);
  }
  void huevo_final(std::string_view k, double v, const FichaRescatador&, const ProgresoAventura&) { num(k, v); }
  void regalos(std::string_view k, const json& gifts) {
    texto(k, base64_encode(gifts.dump(-1, ' ', false, json::error_handler_t::replace)));
  }

 private:
  W& w_;
};

enum class Lectura { ausente, ilegible, rechazada, aceptada };

// What a read leaves beside the values: a slot repaired from the obsolete stage 0, and counts beyond the records.
struct Notas {
  bool reparado = false;
  bool recortado = false;
};

// The reader: each field from the map, its text form into the hash input, in the list's order. Counts are taken
// from the file; what lies beyond the records is hashed, then dropped. Texts, names among them, come back cut
// to the shared bound.
class Lector {
 public:
  Lector(Game& game, const json& map, std::string& code, DatosPartida& d, Album* album, Notas& notas)
      : game_(game), map_(map), code_(code), d_(d), album_(album), notas_(notas) {}

  template <class T>
  void num(std::string_view k, T& v) {
    v = leer(k);
  }
  void num_de_a(std::string_view k, double, double& leido) { leido = leer(k); }
  void num_o(std::string_view k, double& v, double ausente) { v = hay(k) ? leer(k) : ausente; }
  void bandera(std::string_view k, int& v) { v = leer(k) != 0 ? 1 : 0; }
  // The capacity indexes the slots: it stays within the refuge's real size.
  void capacidad(std::string_view k, int& v) {
    v = static_cast<int>(std::clamp(std::floor(leer(k)), 3.0, static_cast<double>(Refugio::max_slots)));
  }
  void texto(std::string_view k, std::string& v) { v = acotar_texto(qx_map_load_string(map_, code_, k)); }
  void nombre(std::string_view k, std::string& v) { texto(k, v); }

  void criaturas(std::string_view k, Refugio& r) {
    const CuentaLeida mascotas = cuenta(k, Refugio::max_slots);
    r.mascotas = mascotas.tomadas;
    Archivos a{game_.save, game_.settings, d_.guardado};
    if (album_) {
      construir_bbdd(*album_, d_.guardado);
      cargar_bbdd(a, *album_);
    }
    for (int n = 0; n < mascotas.guardadas; ++n) {
      FichaMascota sobrante;
      const bool cabe = n < mascotas.tomadas;
      FichaMascota& m = cabe ? r.slot[idx(n)] : sobrante;
      int campo = 0;
      FichaMascota::visitar(m, [&](const char*, auto& v) {
        const int este = campo++;
        std::string key = qx_key(kClavesSlot[este], n);
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
          nombre(key, v);
        } else if (este == kCampoMaxFrot) {
          v = hay(key) ? leer(key) : m.frot;
        } else {
          v = leer(key);
        }
        if (cabe && este == kCampoTipo && m.nivel == 0) {
          // Stage 0 is no longer used: it is the first form, at the same share of a larger capacity.
          m.nivel = 1;
          m.hambre *= 2;
          if (album_) marcar_forma(*album_, d_.guardado, static_cast<int>(m.tipo), 0);
          notas_.reparado = true;
        }
      });
    }
  }
  void objetos(std::string_view k, Mochila& m) {
    const CuentaLeida objetos = cuenta(k, Mochila::max_ranuras);
    m.n_objetos = objetos.tomadas;
    for (int i = 0; i < objetos.guardadas; ++i) {
      const double objeto = leer(qx_key("item_", i)), cobjeto = leer(qx_key("item_n", i));
      if (i < objetos.tomadas) m.ranura[idx(i)] = {objeto, cobjeto};
    }
  }
  template <std::size_t N>
  void especies(std::string_view k, const char* visto, const char* etapa, std::array<double, N>& vistos,
                std::array<double, N>& etapas) {
    const CuentaLeida kinds = cuenta(k, static_cast<int>(N));
    for (int i = 0; i < kinds.guardadas; ++i) {
      const double v = leer(qx_key(visto, i)), e = leer(qx_key(etapa, i));
      if (i < kinds.tomadas) {
        vistos[idx(i)] = v;
        etapas[idx(i)] = e;
      }
    }
  }
  // The count only says how many flags follow; the game's own count stays as it is.
  template <std::size_t N>
  void banderas(std::string_view k, const char* prefijo, int, std::array<double, N>& valores) {
    const CuentaLeida c = cuenta(k, static_cast<int>(N));
    for (int i = 0; i < c.guardadas; ++i) {
      const double v = leer(qx_key(prefijo, i));
      if (i < c.tomadas) valores[idx(i)] = v;
    }
  }
  void huevo_final(std::string_view k, double& v, const FichaRescatador& f, const ProgresoAventura& p) {
    if (hay(k)) {
      v = leer(k);
      return;
    }
    // Older saves: the Final Rescue's egg is the kind of the player's zone.
    const bool zona = f.qzone == 0 || f.qzone == 1 || f.qzone == 2;
    const bool visto = zona && f.visto[idx(60 + static_cast<int>(f.qzone))] != 0;
    v = p.misiones_c > 10 && visto ? 1 : 0;
  }
  void regalos(std::string_view k, json& destino) {
    json gifts = json::object();
    if (auto t = base64_decode(qx_map_load_string(map_, code_, k))) {
      json j = json::parse(*t, nullptr, false);
      if (!j.is_discarded() && j.is_object()) gifts = std::move(j);
    }
    destino = std::move(gifts);
  }

 private:
  double leer(std::string_view k) { return qx_map_load_real(map_, code_, k); }
  bool hay(std::string_view k) const { return presente(map_, k); }
  // A count as every reader takes one; a file holding more than the record is noted.
  CuentaLeida cuenta(std::string_view k, int max) {
    CuentaLeida c = qx_map_load_count(map_, code_, k, max);
    notas_.recortado = notas_.recortado || c.recortada;
    return c;
  }

  Game& game_;
  const json& map_;
  std::string& code_;
  DatosPartida& d_;
  Album* album_;
  Notas& notas_;
};

// Every key of the game data in file order, to either backend.
template <class W>
void escribir(Game& game, W& w) {
  Escritor<W> e(w);
  campos(std::as_const(game.g), e);
}

// Reads a copy's text over d (a staging copy of the game) and album. The album file is rewritten only by the
// caller, once the copy is accepted and a slot needed the stage repair. Without an album (a check of the text
// alone) no album is read or marked.
Lectura leer(Game& game, const std::optional<std::string>& text, DatosPartida& d, Album* album, Notas& notas) {
  if (!text) return Lectura::ausente;
  auto decoded = qx_map_decode(*text);
  if (!decoded) return Lectura::ilegible;
  const json& map = *decoded;
  std::string code;
  notas = Notas{};
  Lector r(game, map, code, d, album, notas);
  campos(d, r);
  return qx_map_check(map, code, game.settings.get("salt.gamedata")) ? Lectura::aceptada : Lectura::rechazada;
}

// Takes an accepted copy into the game.
void aceptar(Game& game, DatosPartida&& d, Album&& staged, Album& album, bool reparado) {
  poner(game.g, std::move(d));
  album = std::move(staged);
  if (reparado) {
    Archivos a{game.save, game.settings, game.g.guardado};
    guardar_bbdd(a, album);
  }
}

Lectura probar(Game& game, std::string_view path, Album& album) {
  DatosPartida d = tomar(game.g);
  Album staged = album;
  Notas notas;
  Lectura l = leer(game, game.save.read(path), d, &staged, notas);
  if (l != Lectura::aceptada) return l;
  // What the records could not hold goes with the next save: the file as it was is kept aside first.
  if (notas.recortado) apartar_rechazado(game.save, path);
  aceptar(game, std::move(d), std::move(staged), album, notas.reparado);
  return l;
}

// The rescuer number the first intact incubator, keepers or message file is bound to. With both game-data copies
// damaged the player keeps it, so those files stay theirs instead of being refused and rewritten empty.
std::optional<double> numero_de_intactos(Game& game) {
  EstadoGuardado estado;
  Archivos a{game.save, game.settings, estado};
  for (const char* f : {"user/incubator", "user/incubator_bk", "user/keepers", "user/keepers_bk", kMensajesFile}) {
    auto text = game.save.read(f);
    auto map = text ? qx_map_decode(*text) : std::nullopt;
    if (!map || !presente(*map, "rescuer_id")) continue;
    std::string ignorado;
    const double IDR = qx_map_load_real(*map, ignorado, "rescuer_id");
    const std::string_view path = f;
    bool intacto = false;
    if (path.starts_with("user/incubator")) intacto = leer_huevos(a, *text, IDR).has_value();
    else if (path.starts_with("user/keepers")) intacto = leer_crias(a, *text, IDR).has_value();
    else {
      BuzonMensajes b;
      intacto = qx_messages_map_load_text(a, b, IDR, *text);
    }
    if (intacto) return IDR;
  }
  return std::nullopt;
}

// The new start takes the number of the intact files, its placeholder egg's first owner with it.
void adoptar_numero(Globals& g, double IDR) {
  const double sorteado = g.ficha.IDR;
  g.ficha.IDR = IDR;
  for (int n = 0; n < std::clamp(g.refugio.mascotas, 0, Refugio::max_slots); ++n) {
    FichaMascota& m = g.refugio.slot[idx(n)];
    if (m.mas_idrn == sorteado) m.mas_idrn = IDR;
  }
}

}  // namespace

json qx_saving_map_create(Game& game) {
  json map = json::object();
  EscritorJson w(map, game.g.guardado.secureSaveCode);
  escribir(game, w);
  w.sellar(game.settings.get("salt.gamedata"));
  return map;
}

std::string qx_saving_text_create(Game& game) {
  EscritorTexto w;
  escribir(game, w);
  return w.cerrar(game.settings.get("salt.gamedata"));
}

void guardar_datos(Game& game) {
  Globals& g = game.g;
  if (g.control.SavingEnabledBK_ == 0) return;
  g.ficha.ultima_sesion = g.tiempo.hora_actual;
  if (g.control.file_av == 0) return;
  g.control.file_av = 0;
  // One text for both copies, synced together: a kill at any moment leaves each copy whole, old or new.
  const std::string text = qx_saving_text_create(game);
  const platform::SaveArea::Escritura copias[] = {{kDatosFile, text}, {kDatosBkFile, text}};
  game.save.write_together(copias);
  if (game.save.exists(kRescuerLoginFile)) game.save.remove(kRescuerLoginFile);
  g.control.file_av = 1;
}

std::optional<double> comprobar_datos(Game& game, std::string_view text) {
  DatosPartida d = tomar(game.g);
  Notas notas;
  if (leer(game, std::string(text), d, nullptr, notas) != Lectura::aceptada) return std::nullopt;
  return d.ficha.IDR;
}

int qx_saving_map_load(Game& game, Album& album, std::string_view path) {
  return probar(game, path, album) == Lectura::aceptada ? 1 : 0;
}

int cargar_datos(Game& game, Album& album, const LectorDatosLegacy& legacy) {
  platform::SaveArea& save = game.save;
  const Lectura principal = probar(game, kDatosFile, album);
  if (principal == Lectura::aceptada) return 1;
  const Lectura copia = probar(game, kDatosBkFile, album);
  if (copia == Lectura::aceptada) {
    // The next save rewrites the damaged main copy from this one: it is kept aside first.
    if (principal != Lectura::ausente) apartar_rechazado(save, kDatosFile);
    return 1;
  }
  // No current copy can be trusted: an earlier release's save that reads whole takes over.
  const bool hay_legacy = fil_exists(save, kDatosLegacy) || fil_exists(save, kDatosLegacyBk);
  if (hay_legacy && legacy && (legacy(game, kDatosLegacy) || legacy(game, kDatosLegacyBk))) {
    if (principal != Lectura::ausente) apartar_rechazado(save, kDatosFile);
    if (copia != Lectura::ausente) apartar_rechazado(save, kDatosBkFile);
    game.g.pantalla.bloqueo_t = fil_exists(save, kMarcaCongelado) ? 1 : 0;
    guardar_datos(game);
    // The old files go only once both new copies read back as written.
    const std::string text = qx_map_encode(qx_saving_map_create(game));
    if (save.read(kDatosFile) == text && save.read(kDatosBkFile) == text) borrar_partida_legacy(save);
    return 1;
  }
  if (principal == Lectura::ausente && copia == Lectura::ausente) return 0;
  // Neither copy can be trusted: the start values stand, the damaged files stay aside for the player's sake
  // (the next save replaces them) and the refuge tells the player.
  if (principal != Lectura::ausente) apartar_rechazado(save, kDatosFile);
  if (copia != Lectura::ausente) apartar_rechazado(save, kDatosBkFile);
  if (auto IDR = numero_de_intactos(game)) adoptar_numero(game.g, *IDR);
  game.g.control.aviso_datos_danados = 1;
  return 0;
}

}  // namespace qm
