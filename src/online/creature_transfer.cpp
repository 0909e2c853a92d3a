// Creatures travelling to and from the online service.
#include "online/creature_transfer.hpp"

#include <cmath>
#include <string>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "data/achievement_ids.hpp"
#include "data/achievement_tiers.hpp"
#include "data/leaderboards.hpp"
#include "items/refuge_links.hpp"
#include "online/rescue_center_notices.hpp"
#include "platform/save_area.hpp"
#include "save/album_file.hpp"
#include "save/backups.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "save/pending_send.hpp"
#include "save/text_bounds.hpp"
#include "shell/achievements.hpp"
#include "shell/service_protocol.hpp"
#include "shell/signals.hpp"

namespace qm {

namespace {

// A number with a fraction counts as missing: 3.0 passes and 3.5 gives nothing. It serves the
// values that are later cast to table indices.
std::optional<double> entero(const nlohmann::json& r, const char* key) {
  auto v = numero_respuesta(r, key);
  if (!v || *v != std::floor(*v)) return std::nullopt;
  return v;
}

std::optional<std::string> texto(const nlohmann::json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The stored list is loaded, extended and written back whole, so notices already waiting are kept.
void avisar(Game& game, int numero) {
  Globals& g = game.g;
  Tareas t;
  cargar_tareas(t);
  t.anadir(numero, 0);
  g.ficha.avisos = 1;
  Archivos a = archivos(game);
  ContextoBuzon cb{a, g.buzon, g.ficha.IDR, game.clock(), avisos_buzon(game)};
  guardar_tareas(cb, t);
}

}  // namespace

// Hunger, dirt, tiredness, health and current HP stay out of the record; criatura_recibida gives
// them fresh values on arrival. A key renamed here must be renamed there too, since both sides
// spell the keys by hand.
nlohmann::ordered_json ficha_envio(const FichaMascota& m) {
  return {{"level", m.nv},          {"maxHP", m.maxHP},     {"atk", m.ataque},         {"def", m.defensa},
          {"vel", m.velocidad},     {"kind", m.tipo},       {"name", m.mas_nombre},    {"stage", m.nivel},
          {"idr", m.mas_idrn},      {"exp", m.expe},        {"time", m.hora_conseguido}, {"rescuer", m.mas_idr},
          {"pills", m.pastis},      {"star", m.mas_star},   {"happiness", m.felicidad}};
}

std::optional<FichaMascota> criatura_recibida(const nlohmann::json& r, double ahora) {
  if (!r.is_object()) return std::nullopt;
  FichaMascota m;
  // Writes the field only when the key holds a number; the caller gives up the whole creature on
  // the first false, so a half-filled record never leaves the function.
  auto num = [&](const char* key, double& campo) {
    auto v = numero_respuesta(r, key);
    if (!v) return false;
    campo = *v;
    return true;
  };
  auto kind = entero(r, "kind");
  auto stage = entero(r, "stage");
  auto name = texto(r, "name");
  auto rescuer = texto(r, "rescuer");
  if (!kind || !stage || !name || !rescuer) return std::nullopt;
  if (!num("level", m.nv) || !num("maxHP", m.maxHP) || !num("atk", m.ataque) || !num("def", m.defensa) ||
      !num("vel", m.velocidad) || !num("idr", m.mas_idrn) || !num("exp", m.expe) ||
      !num("time", m.hora_conseguido) || !num("pills", m.pastis) || !num("star", m.mas_star) ||
      !num("happiness", m.felicidad))
    return std::nullopt;
  // The kind and stage index the kind table and the album: only what the game has may come in.
  if (*kind < 0 || *kind >= monstruos) return std::nullopt;
  // The kind must have passed its range check before this lookup. The stage stops one short of
  // stages_r: with 4 there, stages 1, 2 and 3 are accepted.
  const int etapas = datos_especie(static_cast<int>(*kind)).stages_r;
  if (*stage < 1 || *stage >= etapas) return std::nullopt;
  m.tipo = *kind;
  m.nivel = *stage;
  m.mas_nombre = acotar_texto(*name);
  m.mas_idr = acotar_texto(*rescuer);
  m.HP = m.maxHP;
  // Hunger starts in proportion to the stage: 300 for a creature at stage 2.
  m.hambre = 100 * (m.nivel + 1);
  m.sucio = 0;
  m.cansancio = 10;
  m.salud = 95;
  m.hora_evo = ahora;
  m.comida_hora = 0;
  m.comida = -1;
  m.frot = 0;
  m.maxFrot = 10;
  m.muerto = 0;
  return m;
}

void devolver_criatura(Game& game, const FichaMascota& copia) {
  Globals& g = game.g;
  Refugio& r = g.refugio;
  // The creatures fill the slots from 0 without gaps, so the count is also the index of the first
  // free slot. With no free slot the function returns before it changes or saves anything.
  if (r.mascotas < 0 || r.mascotas >= Refugio::max_slots) return;
  FichaMascota& m = r.slot[static_cast<std::size_t>(r.mascotas)];
  m = copia;
  m.maxFrot = 10;
  g.pantalla.avista = r.mascotas;
  r.mascotas += 1;
  actualizar(game, 0);
  guardar_datos(game);
}

// The removal works on the acting creature, so `copia` must be taken before the call. The creature
// is gone from memory whatever the result: on false the caller still holds the copy, and nothing
// here puts it back.
bool retirar_para_envio(Game& game, const FichaMascota& copia) {
  Globals& g = game.g;
  platform::SaveArea::Transaction tx(game.save);
  eliminar_mascota(g);
  actualizar(game, 0);
  guardar_datos(game);
  Archivos a = archivos(game);
  guardar_envio(a, copia, g.ficha.IDR);
  return tx.commit();
}

void envio_entregado(Game& game) {
  {
    platform::SaveArea::Transaction tx(game.save);
    actualizar(game, 0);
    guardar_datos(game);
    borrar_envio(game.save);
  }
  guardar_bk(game, false);
}

void devolver_envio(Game& game, const FichaMascota& copia) {
  // devolver_criatura saves the game itself; the transaction around both calls keeps a kill
  // between them from leaving the creature in the refuge and still on record as travelling.
  platform::SaveArea::Transaction tx(game.save);
  devolver_criatura(game, copia);
  borrar_envio(game.save);
}

void anadir_recibida(Game& game, Album& album, const FichaMascota& nueva) {
  Globals& g = game.g;
  Refugio& r = g.refugio;
  if (r.mascotas < 0 || r.mascotas >= Refugio::max_slots) return;
  r.slot[static_cast<std::size_t>(r.mascotas)] = nueva;
  g.pantalla.avista = r.mascotas;
  r.mascotas += 1;

  // The album, the notices and the game data that holds the creature land together.
  platform::SaveArea::Transaction tx(game.save);
  Archivos a = archivos(game);
  EstadoGuardado& e = g.guardado;
  construir_bbdd(album, e);
  cargar_bbdd(a, album);

  const int kind = static_cast<int>(nueva.tipo);
  const auto k = static_cast<std::size_t>(kind);
  FichaRescatador& f = g.ficha;
  // Only a kind not seen before moves the total and posts a score. The total grows by one at a
  // time, so the equality below holds just once, on the arrival that completes the collection.
  if (f.visto[k] == 0) {
    f.visto[k] = 1;
    album.totalVistas += 1;
    hvn_social_post_score(game, data::kMarcadorEspecies, album.totalVistas);
    if (kind > f.maxVistos) f.maxVistos = kind;
    if (album.totalVistas == monstruos) avisar(game, kAvisoEspecies);
  }
  // Stages count from 1 and forms from 0, so stage 1 is form 0. The bounds are tested before the
  // album is indexed, and a form already held changes nothing.
  const int forma = static_cast<int>(nueva.nivel) - 1;
  if (forma >= 0 && forma < kMaxFormas && forma < album.bd_max[k] && album.bd_[k][static_cast<std::size_t>(forma)] == 0) {
    album.bd_[k][static_cast<std::size_t>(forma)] = 1;
    album.alguna[k] = 1;
    e.totalFormas += 1;
    hvn_social_post_score(game, data::kMarcadorFormas, e.totalFormas);
    guardar_bbdd(a, album);
    if (e.totalFormas == e.maxFormasE) avisar(game, kAvisoMorvelary);
  }

  actualizar(game, 0);
  guardar_datos(game);
  // The commit comes before the backup and the achievements, which therefore run outside the
  // transaction.
  tx.commit();
  guardar_bk(game, false);

  hvn_social_ios_update_achieve(game, data::kGrupoIosEspecies, album.totalVistas);
  hvn_social_achieve(game, data::kLogroPrimeraEspecie);
  const auto grupos = data::achievement_groups();
  // Each tier at or below the total is reported on every arrival, not just the one newly reached:
  // with thresholds of, say, 10 and 25, a total of 30 reports both.
  for (const auto& u : grupos[data::kGrupoVistas].escalones)
    if (album.totalVistas >= u.umbral) hvn_social_achieve(game, u.indice);
  hvn_social_ios_update_achieve(game, data::kGrupoIosFormas, e.totalFormas);
  for (const auto& u : grupos[data::kGrupoFormas].escalones)
    if (e.totalFormas >= u.umbral) hvn_social_achieve(game, u.indice);

  pedir_carrusel(game);
}

}  // namespace qm
