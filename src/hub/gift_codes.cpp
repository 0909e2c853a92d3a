// Checking gift codes and granting their rewards.
#include "hub/gift_codes.hpp"

#include <algorithm>
#include <span>

#include "core/game.hpp"
#include "creature/care.hpp"
#include "creature/species.hpp"
#include "data/achievement_ids.hpp"
#include "data/achievement_tiers.hpp"
#include "data/gift_code_texts.hpp"
#include "data/glimmet_code_table.hpp"
#include "data/hvn_code_table.hpp"
#include "data/leaderboards.hpp"
#include "items/inventory.hpp"
#include "items/refuge_links.hpp"
#include "platform/checked_number.hpp"
#include "platform/save_area.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "shell/achievements.hpp"
#include "shell/item_table.hpp"
#include "shell/new_egg.hpp"
#include "shell/signals.hpp"

namespace qm {

namespace {

// Looks a code up in one of two tables, grants its row's reward and marks it redeemed. Both public
// checks run the same comprobar, given the table, its saved flags and whether the game service is
// told. The reward is a creature or egg, an item, or coins; a refusal of any kind leaves the flag
// unset, so a code turned down for lack of room can be tried again. The screen works on its own
// copy of the flags, which is updated along with the saved ones.
constexpr double kTopeMonedero = 999999999;
// Rescue-centre notices: every kind registered, every form found.
constexpr double kAvisoEspeciesCompletas = 19;
constexpr double kAvisoFormasCompletas = 20;

struct Tabla {
  std::span<const data::PremioCodigo> filas;
  /// The sibling game's table reports to the game service and counts coins obtained.
  bool glimmet;
};

// The saved count is clamped to the table's size, so a count of 30 over 24 flags copies 24 and a
// negative one copies none. Flags past the count keep the copy's initial value.
PantallaCodigos copiar_banderas(std::span<const double> banderas, int cuenta) {
  PantallaCodigos p;
  p.regalos = static_cast<int>(banderas.size());
  const int n = std::clamp(cuenta, 0, p.regalos);
  for (int i = 0; i < n; ++i) p.cogidos[static_cast<std::size_t>(i)] = banderas[static_cast<std::size_t>(i)] != 0;
  return p;
}

// The stored notices are loaded first and saved back with the new one added; saving a fresh list
// would lose the others.
void avisar(Game& game, Archivos& a, double aviso) {
  Globals& g = game.g;
  Tareas t;
  cargar_tareas(t);
  t.anadir(aviso, 0);
  g.ficha.avisos = 1;
  ContextoBuzon cb{a, g.buzon, g.ficha.IDR, game.clock(), avisos_buzon(game)};
  guardar_tareas(cb, t);
}

// Asks for every tier reached, not just the newest: with thresholds 5, 10 and 20, a value of 12
// asks for the first two.
void pedir_escalones(Game& game, data::GrupoLogro grupo, double valor) {
  for (const auto& e : data::achievement_groups()[static_cast<std::size_t>(grupo)].escalones)
    if (valor >= e.umbral) hvn_social_achieve(game, e.indice);
}

// A creature or an egg into the next refuge slot, with the album and the kinds seen brought up to date.
void nueva_criatura(Game& game, const data::PremioCodigo& fila, bool glimmet, ResultadoCodigo& r) {
  Globals& g = game.g;
  const int tipo = fila.recompensa;
  ParametrosHuevo p;
  p.tipo = tipo;
  p.nivel = fila.et_mas;
  p.nv = fila.c_recompensa;
  p.nombre = fila.mas_nom;
  anadir_huevo(game, p);
  const std::string kind_name = datos_especie(tipo).nombre_r;

  Archivos a = archivos(game);
  Album album;
  construir_bbdd(album, g.guardado);
  cargar_bbdd(a, album);
  int totalVistas = album.totalVistas;
  const auto k = static_cast<std::size_t>(tipo);
  // totalVistas is a local copy, raised by hand for a kind seen for the first time. The completion
  // notice sits inside this branch, so having all kinds already does not send it again.
  if (g.ficha.visto[k] == 0) {
    g.ficha.visto[k] = 1;
    totalVistas += 1;
    if (glimmet) hvn_social_post_score(game, data::kMarcadorEspecies, totalVistas);
    g.ficha.maxVistos = std::max(g.ficha.maxVistos, static_cast<double>(tipo));
    if (totalVistas == monstruos) avisar(game, a, kAvisoEspeciesCompletas);
  }
  // et_mas counts forms from 1 and the album from 0, so 2 marks form 1. At 0 the reward is an egg,
  // which has no form to mark. The album is written only if marcar_forma returns true.
  if (fila.et_mas > 0 && marcar_forma(album, g.guardado, tipo, fila.et_mas - 1)) {
    if (glimmet) hvn_social_post_score(game, data::kMarcadorFormas, g.guardado.totalFormas);
    guardar_bbdd(a, album);
    if (g.guardado.totalFormas == g.guardado.maxFormasE) avisar(game, a, kAvisoFormasCompletas);
  }
  actualizar(game, 0);
  // The code's flag is still unset at this save; the transaction opened in comprobar is what binds
  // the two.
  guardar_datos(game);

  if (glimmet) {
    hvn_social_ios_update_achieve(game, data::kGrupoIosEspecies, totalVistas);
    hvn_social_achieve(game, data::kLogroPrimeraEspecie);
    pedir_escalones(game, data::kGrupoVistas, totalVistas);
    hvn_social_ios_update_achieve(game, data::kGrupoIosFormas, g.guardado.totalFormas);
    pedir_escalones(game, data::kGrupoFormas, g.guardado.totalFormas);
  }

  const auto& t = data::gift_code_texts();
  const int ql = platform::to_int(g.config.qlang);
  r.cabib = fila.et_mas > 0 ? std::string(t.criatura_antes.in(ql)) + kind_name + t.criatura_despues.in(ql)
                            : std::string(t.huevo.in(ql));
  r.showing = 0;
  pedir_carrusel(game);
}

ResultadoCodigo comprobar(Game& game, PantallaCodigos& pantalla, std::string_view codigo, const Tabla& tabla,
                          std::span<double> banderas) {
  Globals& g = game.g;
  const auto& t = data::gift_code_texts();
  const int ql = platform::to_int(g.config.qlang);
  ResultadoCodigo r;
  // The reward and the code's flag land together (with the album and notices a creature brings): a kill
  // between them would leave a reward whose code can be redeemed again.
  platform::SaveArea::Transaction tx(game.save);

  const auto it = std::find_if(tabla.filas.begin(), tabla.filas.end(),
                               [&](const data::PremioCodigo& f) { return codigo == f.codigo; });
  // A row's position is also the index of its flag, in the screen's copy and in the save.
  // Reordering or inserting rows would hand old flags to other codes; new rows belong at the end,
  // with flags to match.
  const auto indice = static_cast<std::size_t>(it - tabla.filas.begin());
  if (it == tabla.filas.end()) {
    r.error = 1;
  } else if (pantalla.cogidos[indice] != 0) {
    r.error = 2;
    // The reward kind is reported even for a code already redeemed, though nothing is granted.
    r.t_recompensa = it->t_recompensa;
  } else {
    const data::PremioCodigo& fila = *it;
    r.error = 0;
    r.t_recompensa = fila.t_recompensa;
    const std::string cantidad = qx_texto(fila.c_recompensa);
    if (fila.t_recompensa == 0) {
      const Refugio& ref = g.refugio;
      // The room is the lower of the player's limit and the fixed number of slots; a refuge at
      // either one refuses.
      if (ref.mascotas < std::min(ref.maxMascotas, Refugio::max_slots)) nueva_criatura(game, fila, tabla.glimmet, r);
      else r.error = 3;
    } else if (fila.t_recompensa == 1) {
      r.showing = 1;
      // A return of 0 means the item was not added, so the code stays unredeemed.
      if (ob_anadirM(game, fila.recompensa, fila.c_recompensa) == 0) {
        r.error = 4;
      } else {
        const FichaObjeto o = ob_info(g.objetos, fila.recompensa);
        r.nombre = o.nombre;
        r.ico = o.ico;
        r.cabib = std::string(t.objeto_antes.in(ql)) + o.nombre + "(x" + cantidad + ")!";
      }
    } else {
      FichaRescatador& f = g.ficha;
      // Only a wallet already at the top refuses. One holding 999999900 accepts 500 and ends at
      // 999999999, while the title and total_obtained_coins both count the full 500.
      if (f.monedero < kTopeMonedero) {
        f.monedero += fila.c_recompensa;
        r.cabib = std::string(t.monedas_antes.in(ql)) + cantidad + t.monedas_despues.in(ql);
        r.showing = 2;
        if (tabla.glimmet) {
          f.total_obtained_coins += fila.c_recompensa;
          hvn_social_post_score(game, data::kMarcadorMonedas, f.total_obtained_coins);
        }
        f.monedero = std::min(f.monedero, kTopeMonedero);
      } else {
        r.error = 5;
      }
    }
  }

  if (r.error == 0) {
    // The copy stops a second redemption from the same screen; the saved flag must be set before
    // guardar_datos, or the reward would be stored without it.
    pantalla.cogidos[indice] = 1;
    banderas[indice] = 1;
    actualizar(game, 0);
    guardar_datos(game);
  } else {
    // Error codes start at 1 and the texts at 0, so a full refuge, error 3, takes text 2.
    r.errori = t.errores[static_cast<std::size_t>(r.error - 1)].in(ql);
  }
  return r;
}

}  // namespace

PantallaCodigos carga_regalos(const CodigosCanjeados& c) { return copiar_banderas(c.ihvn_code, c.ihvn_codes); }

PantallaCodigos carga_glimmets(const CodigosCanjeados& c) {
  return copiar_banderas(c.glimmet_code, c.glimmet_codes);
}

ResultadoCodigo comprobar_code(Game& game, PantallaCodigos& pantalla, std::string_view codigo) {
  // The table and the flags must belong together, since the row index found in one is used in the
  // other.
  return comprobar(game, pantalla, codigo, {data::hvn_code_table(), false}, game.g.codigos.ihvn_code);
}

ResultadoCodigo comprobar_glimmet(Game& game, PantallaCodigos& pantalla, std::string_view codigo) {
  return comprobar(game, pantalla, codigo, {data::glimmet_code_table(), true}, game.g.codigos.glimmet_code);
}

}  // namespace qm
