// Writing and reading the game data. A copy is read into a staging record and taken only once it verifies.
#include "save/gamedata_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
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

// Every record the file holds, copied whole so that a copy under test never touches the game.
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
};

DatosPartida tomar(const Globals& g) {
  return {g.ficha,   g.refugio, g.pantalla, g.guardado, g.mochila, g.tema,   g.equipo,   g.progreso,  g.jornada,
          g.mundo,   g.codigos, g.cuenta,   g.ordenes,  g.logros,  g.regalos, g.tutorial, g.preguntas, g.control};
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

// The game data's pairs into a map with the hash input in its accumulator (the export sends such a map).
class EscritorJson {
 public:
  EscritorJson(json& map, std::string& code) : map_(map), code_(code) { code_.clear(); }
  void num(std::string_view k, double v) { qx_map_add(map_, code_, k, v); }
  void txt(std::string_view k, std::string_view v) { qx_map_add(map_, code_, k, v); }
  void num(std::string_view prefix, double n, double v) { num(qx_key(prefix, n), v); }
  void sellar(std::string_view salt) { qx_map_seal(map_, code_, salt); }

 private:
  json& map_;
  std::string& code_;
};

// The game data's pairs straight into the file's line: hashed as they come, written in key order.
class EscritorTexto {
 public:
  EscritorTexto() { pares_.reserve(768); }
  void num(std::string_view k, double v) {
    hash_.numero(v);
    pares_.push_back({std::string(k), v, {}, false});
  }
  void txt(std::string_view k, std::string_view v) {
    std::string t = es_utf8(v) ? std::string(v) : texto_utf8(v);
    hash_.texto(t);
    pares_.push_back({std::string(k), 0, std::move(t), true});
  }
  void num(std::string_view prefix, double n, double v) { num(qx_key(prefix, n), v); }
  std::string cerrar(std::string_view salt) {
    pares_.push_back({"secure_hash", 0, hash_.cerrar(salt), true});
    EscritorMapa w(pares_.size() * 40);
    const std::vector<std::uint32_t>& orden = orden_de_claves();
    for (std::size_t i = 0; i < orden.size(); ++i) {
      const Par& par = pares_[orden[i]];
      // A key given twice keeps its first value, as in a map.
      if (i > 0 && pares_[orden[i - 1]].key == par.key) continue;
      if (par.es_texto) w.texto(par.key, par.texto);
      else w.numero(par.key, par.numero);
    }
    return w.cerrar();
  }

 private:
  struct Par {
    std::string key;
    double numero;
    std::string texto;
    bool es_texto;
  };
  // The pairs in key order (the first of equal keys first). Saves of one game give the same keys again, so the
  // last order found is kept and only checked.
  const std::vector<std::uint32_t>& orden_de_claves() {
    static std::vector<std::string> claves;
    static std::vector<std::uint32_t> orden;
    bool igual = claves.size() == pares_.size();
    for (std::size_t i = 0; igual && i < pares_.size(); ++i) igual = claves[i] == pares_[i].key;
    if (igual) return orden;
    claves.clear();
    orden.clear();
    for (std::size_t i = 0; i < pares_.size(); ++i) {
      claves.push_back(pares_[i].key);
      orden.push_back(static_cast<std::uint32_t>(i));
    }
    std::stable_sort(orden.begin(), orden.end(), [&](std::uint32_t x, std::uint32_t y) { return claves[x] < claves[y]; });
    return orden;
  }

  HashSeguro hash_;
  std::vector<Par> pares_;
};

class Lector {
 public:
  Lector(const json& map, std::string& code) : map_(map), code_(code) {}
  double num(std::string_view k) { return qx_map_load_real(map_, code_, k); }
  std::string txt(std::string_view k) { return qx_map_load_string(map_, code_, k); }
  double num(std::string_view prefix, double n) { return num(qx_key(prefix, n)); }
  bool hay(std::string_view k) const { return presente(map_, k); }
  /// A count as every reader takes one; a file holding more than the record is noted.
  CuentaLeida cuenta(std::string_view k, int max) {
    CuentaLeida c = qx_map_load_count(map_, code_, k, max);
    recortado = recortado || c.recortada;
    return c;
  }
  bool recortado = false;

 private:
  const json& map_;
  std::string& code_;
};

// 0 or 1 from a stored flag.
int bandera(double v) { return v != 0 ? 1 : 0; }

// Every key of the game data in file order, to either writer.
template <class W>
void escribir(Game& game, W& w) {
  Globals& g = game.g;
  const FichaRescatador& f = g.ficha;
  const ProgresoAventura& p = g.progreso;
  w.txt("rescuer_name", f.rescatador);
  w.num("saving_time", g.tiempo.hora_actual);
  w.txt("mku_hashkey", g.cuenta.rca_seccode);
  w.txt("mku_userid", g.cuenta.rca_userid);
  w.num("tutorial_step3", g.tutorial.new_tutorial_morvel);
  w.num("fullStart", g.ordenes.enablingConnectionMKU);
  w.num("ultimate_egg_got", p.final_mision_egg_got_ultimate);
  w.num("leaderboard_sync", g.logros.LeadBAdapter);
  w.num("leaderboard_sync2", g.logros.LeadBAdapter2);
  w.num("total_obtained_coins", f.total_obtained_coins);
  w.num("total_secret_floors", p.secret_floors_found);
  w.num("best_rank", f.bestRanked);
  w.num("battle_win", f.battle_victories);
  w.num("battle_lose", f.battle_defeated);
  w.num("battle_escape", f.battle_run);
  w.num("total_diamonds", f.totalDiamonds);

  const int mascotas = std::clamp(g.refugio.mascotas, 0, Refugio::max_slots);
  w.num("zezorav_n", mascotas);
  for (int n = 0; n < mascotas; ++n) {
    int campo = 0;
    FichaMascota::visitar(g.refugio.slot[idx(n)], [&](const char*, const auto& v) {
      std::string key = qx_key(kClavesSlot[campo++], n);
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) w.txt(key, v);
      else w.num(key, v);
    });
  }

  w.num("money", f.monedero);
  w.num("veilport_theme", g.tema.tema);
  const int objetos = std::clamp(g.mochila.n_objetos, 0, Mochila::max_ranuras);
  w.num("items_n", objetos);
  for (int i = 0; i < objetos; ++i) {
    w.num("item_", i, g.mochila.ranura[idx(i)].objeto);
    w.num("item_n", i, g.mochila.ranura[idx(i)].cobjeto);
  }
  w.num("dead_zezorav", f.muertes);
  w.num("saved_zezorav", f.rescates);
  w.num("refuge_slots", g.refugio.maxMascotas);
  w.num("zezorav_found", f.maxVistos);
  w.num("zezorav_max_n", monstruos);
  for (int k = 0; k < monstruos; ++k) {
    w.num("zezorav_max_", k, f.visto[idx(k)]);
    w.num("zezorav_maxstage_", k, f.maxiEvo[idx(k)]);
  }
  w.num("floor_record", p.maxRecord);
  w.num("completed_quests", p.misiones_c);
  const int misiones = std::clamp(p.misiones_t, 0, ProgresoAventura::max_misiones);
  w.num("t_quest_n", misiones);
  for (int i = 0; i < misiones; ++i) w.num("t_quest_", i, p.segunda[idx(i)]);
  const int legendarios = std::clamp(p.legendarios, 0, ProgresoAventura::max_legendarios);
  w.num("epic_zezorav_n", legendarios);
  for (int i = 0; i < legendarios; ++i) w.num("epic_zezorav_", i, p.legend[idx(i)]);
  w.num("exp_link", g.equipo.repartir);
  w.num("cape", g.equipo.capa);
  w.num("aura", g.equipo.aura);
  w.num("trimo", g.equipo.trimo);
  w.num("notifications", f.avisos);
  w.num("tower_floor", p.piso_torre);
  w.num("dungeon_floor", g.jornada.piso);
  w.num("dungeon_time", g.jornada.pisoTimeRecord);
  w.num("dungeon_record_today", g.jornada.record_hoy);
  w.num("zone", f.qzone);
  w.num("frozen", g.pantalla.bloqueo_t);
  w.num("tutorial_0", g.tutorial.tutorial_hinicial);
  w.num("tutorial_1", g.tutorial.tutorial_dungeon);
  w.num("tutorial_2", g.tutorial.tutorial_misiones);
  w.num("tutorial_3", g.tutorial.tutorial_info);
  w.num("IDR", f.IDR);
  w.num("seed", g.mundo.semilla);
  const int glimmet = std::clamp(g.codigos.glimmet_codes, 0, CodigosCanjeados::max_glimmet);
  w.num("glimmet_codes", glimmet);
  for (int i = 0; i < glimmet; ++i) w.num("glimmet_code_", i, g.codigos.glimmet_code[idx(i)]);
  const int ihvn = std::clamp(g.codigos.ihvn_codes, 0, CodigosCanjeados::max_ihvn);
  w.num("hvn_codes", ihvn);
  for (int i = 0; i < ihvn; ++i) w.num("hvn_code_", i, g.codigos.ihvn_code[idx(i)]);
  w.txt("hvn_hash", g.cuenta.sec_code);
  w.num("hvn_usr", g.cuenta.id_code);
  w.num("hvn_verif", g.cuenta.account_confirmed);
  w.num("insurance", f.insurances);
  w.num("insurance_notice", f.aviso_seguro);
  w.num("adapnotif", g.preguntas.avisoNotifAdapt);
  w.num("adapRC", g.preguntas.avisoVirnakAdapt);
  w.num("bonus_record", f.recordCombo);
  w.num("egg10_got", p.final_mision_egg_got);
  const int logros = std::clamp(g.logros.qx_achievements_total, 0, EstadoLogros::max_logros);
  w.num("achievements_n", logros);
  for (int i = 0; i < logros; ++i) w.num("achievement_", i, g.logros.qx_achievements_got[idx(i)]);
  w.txt("rescue_center_gifts", base64_encode(g.regalos.gift_map.dump(-1, ' ', false, json::error_handler_t::replace)));
  w.num("bk_disabled", g.control.deactivated_BK);
}

enum class Lectura { ausente, ilegible, rechazada, aceptada };

// What a read leaves beside the values: a slot repaired from the obsolete stage 0, and counts beyond the records.
struct Notas {
  bool reparado = false;
  bool recortado = false;
};

// Reads a copy's text over d (a staging copy of the game) and album. The album file is rewritten only by the
// caller, once the copy is accepted and a slot needed the stage repair. Without an album (a check of the text
// alone) no album is read or marked. Entries beyond what a record holds enter the hash and are then dropped;
// names come back cut to what the pads write, other texts to the shared bound.
Lectura leer(Game& game, const std::optional<std::string>& text, DatosPartida& d, Album* album, Notas& notas) {
  if (!text) return Lectura::ausente;
  auto decoded = qx_map_decode(*text);
  if (!decoded) return Lectura::ilegible;
  const json& map = *decoded;

  FichaRescatador& f = d.ficha;
  ProgresoAventura& p = d.progreso;
  std::string code;
  Lector r(map, code);
  notas = Notas{};

  f.rescatador = acotar_nombre(r.txt("rescuer_name"));
  f.ultima_sesion = r.num("saving_time");
  d.cuenta.rca_seccode = acotar_texto(r.txt("mku_hashkey"));
  d.cuenta.rca_userid = acotar_texto(r.txt("mku_userid"));
  d.tutorial.new_tutorial_morvel = r.hay("tutorial_step3") ? r.num("tutorial_step3") : 3;
  d.ordenes.enablingConnectionMKU = r.num("fullStart");
  p.final_mision_egg_got_ultimate = r.num("ultimate_egg_got");
  d.logros.LeadBAdapter = r.num("leaderboard_sync");
  d.logros.LeadBAdapter2 = r.num("leaderboard_sync2");
  f.total_obtained_coins = r.num("total_obtained_coins");
  p.secret_floors_found = r.num("total_secret_floors");
  f.bestRanked = r.num("best_rank");
  f.battle_victories = r.num("battle_win");
  f.battle_defeated = r.num("battle_lose");
  f.battle_run = r.num("battle_escape");
  f.totalDiamonds = r.num("total_diamonds");

  // Counts are taken from the file; what lies beyond the records is hashed, then dropped.
  const CuentaLeida mascotas = r.cuenta("zezorav_n", Refugio::max_slots);
  d.refugio.mascotas = mascotas.tomadas;
  Archivos a{game.save, game.settings, d.guardado};
  if (album) {
    construir_bbdd(*album, d.guardado);
    cargar_bbdd(a, *album);
  }
  for (int n = 0; n < mascotas.guardadas; ++n) {
    FichaMascota sobrante;
    const bool cabe = n < mascotas.tomadas;
    FichaMascota& m = cabe ? d.refugio.slot[idx(n)] : sobrante;
    int campo = 0;
    FichaMascota::visitar(m, [&](const char*, auto& v) {
      const int este = campo++;
      std::string key = qx_key(kClavesSlot[este], n);
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
        v = acotar_nombre(r.txt(key));
      } else if (este == kCampoMaxFrot) {
        v = r.hay(key) ? r.num(key) : m.frot;
      } else {
        v = r.num(key);
      }
      if (cabe && este == kCampoTipo && m.nivel == 0) {
        // Stage 0 is no longer used: it is the first form, at the same share of a larger capacity.
        m.nivel = 1;
        m.hambre *= 2;
        if (album) marcar_forma(*album, d.guardado, platform::to_int(m.tipo), 0);
        notas.reparado = true;
      }
    });
  }

  f.monedero = r.num("money");
  d.tema.tema = r.num("veilport_theme");
  const CuentaLeida objetos = r.cuenta("items_n", Mochila::max_ranuras);
  d.mochila.n_objetos = objetos.tomadas;
  for (int i = 0; i < objetos.guardadas; ++i) {
    const double objeto = r.num("item_", i), cobjeto = r.num("item_n", i);
    if (i < objetos.tomadas) d.mochila.ranura[idx(i)] = {objeto, cobjeto};
  }
  f.muertes = r.num("dead_zezorav");
  f.rescates = r.num("saved_zezorav");
  // The capacity indexes the slots: it stays within the refuge's real size.
  d.refugio.maxMascotas = static_cast<int>(std::clamp(std::floor(r.num("refuge_slots")), 3.0,
                                                      static_cast<double>(Refugio::max_slots)));
  f.maxVistos = r.num("zezorav_found");
  const CuentaLeida kinds = r.cuenta("zezorav_max_n", monstruos);
  for (int k = 0; k < kinds.guardadas; ++k) {
    const double visto = r.num("zezorav_max_", k), maxi = r.num("zezorav_maxstage_", k);
    if (k < kinds.tomadas) {
      f.visto[idx(k)] = visto;
      f.maxiEvo[idx(k)] = maxi;
    }
  }
  p.maxRecord = r.num("floor_record");
  p.misiones_c = r.num("completed_quests");
  // The counts only say how many flags follow; the game's own counts stay as they are.
  auto banderas = [&](const char* clave_n, const char* prefijo, int max, auto& destino) {
    const CuentaLeida c = r.cuenta(clave_n, max);
    for (int i = 0; i < c.guardadas; ++i) {
      const double v = r.num(prefijo, i);
      if (i < c.tomadas) destino[idx(i)] = v;
    }
  };
  banderas("t_quest_n", "t_quest_", ProgresoAventura::max_misiones, p.segunda);
  banderas("epic_zezorav_n", "epic_zezorav_", ProgresoAventura::max_legendarios, p.legend);
  d.equipo.repartir = r.num("exp_link");
  d.equipo.capa = r.num("cape");
  d.equipo.aura = r.num("aura");
  d.equipo.trimo = r.num("trimo");
  f.avisos = r.num("notifications");
  p.piso_torre = r.num("tower_floor");
  d.jornada.piso = r.num("dungeon_floor");
  d.jornada.pisoTimeRecord = r.num("dungeon_time");
  d.jornada.record_hoy = r.num("dungeon_record_today");
  f.qzone = r.num("zone");
  d.pantalla.bloqueo_t = bandera(r.num("frozen"));
  d.tutorial.tutorial_hinicial = r.num("tutorial_0");
  d.tutorial.tutorial_dungeon = r.num("tutorial_1");
  d.tutorial.tutorial_misiones = r.num("tutorial_2");
  d.tutorial.tutorial_info = r.num("tutorial_3");
  f.IDR = r.num("IDR");
  d.mundo.semilla = r.num("seed");
  banderas("glimmet_codes", "glimmet_code_", CodigosCanjeados::max_glimmet, d.codigos.glimmet_code);
  banderas("hvn_codes", "hvn_code_", CodigosCanjeados::max_ihvn, d.codigos.ihvn_code);
  d.cuenta.sec_code = acotar_texto(r.txt("hvn_hash"));
  d.cuenta.id_code = r.num("hvn_usr");
  d.cuenta.account_confirmed = r.num("hvn_verif");
  f.insurances = r.num("insurance");
  f.aviso_seguro = r.num("insurance_notice");
  d.preguntas.avisoNotifAdapt = r.num("adapnotif");
  d.preguntas.avisoVirnakAdapt = r.num("adapRC");
  f.recordCombo = r.num("bonus_record");
  if (r.hay("egg10_got")) {
    p.final_mision_egg_got = r.num("egg10_got");
  } else {
    // Older saves: the Final Rescue's egg is the kind of the player's zone.
    const bool zona = f.qzone == 0 || f.qzone == 1 || f.qzone == 2;
    const bool visto = zona && f.visto[idx(60 + static_cast<int>(f.qzone))] != 0;
    p.final_mision_egg_got = p.misiones_c > 10 && visto ? 1 : 0;
  }
  banderas("achievements_n", "achievement_", EstadoLogros::max_logros, d.logros.qx_achievements_got);
  {
    json gifts = json::object();
    if (auto t = base64_decode(r.txt("rescue_center_gifts"))) {
      json j = json::parse(*t, nullptr, false);
      if (!j.is_discarded() && j.is_object()) gifts = std::move(j);
    }
    d.regalos.gift_map = std::move(gifts);
  }
  d.control.deactivated_BK = r.num("bk_disabled");
  notas.recortado = r.recortado;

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
  if (copia == Lectura::aceptada) return 1;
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
