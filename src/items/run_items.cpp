// The run items' routines. Refusals leave the inventory, the boosts, the card and the vitamin count as they were.
#include "items/run_items.hpp"

#include <string>

#include "core/game.hpp"
#include "data/legendary_floors.hpp"
#include "data/room_names.hpp"
#include "data/run_item_texts.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

const data::TextosObjetosRun& T() { return data::textos_objetos_run(); }

// Text column: language 0 reads column 0 and every other value reads column 1.
int idioma(const Game& game) { return game.g.config.qlang == 0 ? 0 : 1; }

// Overwrites both title and body, so a routine can write its refusal text first and replace it
// once the checks have passed.
void poner(Game& game, UsoObjeto& uso, const data::Resultado& r) {
  uso.usa_cab = r.cab.in(idioma(game));
  uso.usa_txt = r.txt.in(idioma(game));
}

void rechazar(Game& game) { play_FX(game, sfx::kRefuse); }

bool en_mazmorra(Game& game) { return game.engine().room_is(sala::kMazmorra); }

// ---- Vitamins

enum Estadistica { kAtaque, kDefensa, kVelocidad };

// What sets one vitamin apart from another; the six routines at the end of the file each pass one
// row to vitamina().
struct Vitamina {
  Estadistica stat;
  double rondas;
  double multiplicador;
  /// Its success text.
  int miembro;
};

// Shared body of the six vitamins. The refuge text is written before the room test, so the early
// return already carries the right message; the unit is taken only after both refusals are behind.
void vitamina(Game& game, int slot, UsoObjeto& uso, const Vitamina& v) {
  poner(game, uso, T().vitamina_refugio);
  if (game.engine().room_is(sala::kRefugio)) return rechazar(game);
  BonoVitamina& b = game.g.bono;
  // References into the saved boost, chosen by stat: the two assignments further down write
  // straight to the rounds and the multiplier of that stat.
  double& rondas = v.stat == kAtaque ? b.bonus_at : v.stat == kDefensa ? b.bonus_def : b.bonus_vel;
  double& mult = v.stat == kAtaque ? b.bonus_atc : v.stat == kDefensa ? b.bonus_defc : b.bonus_velc;
  // A boost with as many rounds left as this vitamin gives is kept. With 4 rounds left, a 3-round
  // vitamin is refused, while a 5-round one sets the count to 5, not 9, and replaces the
  // multiplier.
  if (rondas >= v.rondas) {
    poner(game, uso, T().vitamina_lleno);
    return rechazar(game);
  }
  rondas = v.rondas;
  mult = v.multiplicador;
  game.g.mision.b_usados += 1;
  restar_objeto(game.g.mochila, slot);
  const int a = game.g.pantalla.avista;
  const Refugio& r = game.g.refugio;
  // The creature in view may be none or out of range; the name is then empty and the text is
  // joined without it.
  const std::string nombre =
      a >= 0 && a < r.mascotas
          ? nombre_en_texto(game.canvas(), r.slot[static_cast<std::size_t>(a)].mas_nombre, engine::Font::font1)
          : "";
  const data::ResultadoCon& t = T().vitamina_exito[static_cast<std::size_t>(v.miembro)];
  const int q = idioma(game);
  uso.usa_cab = t.cab.in(q);
  uso.usa_txt = std::string(t.txt.antes.in(q)) + nombre + t.txt.despues.in(q);
}

// ---- Seekers

void buscador(Game& game, int slot, UsoObjeto& uso, ClasePieza pieza, const data::Resultado& fuera,
              const data::Resultado& si, const data::Resultado& no) {
  // Outside the dungeon this text stands and the unit is kept. Inside, the unit is spent whether
  // or not a piece is found.
  poner(game, uso, fuera);
  if (!en_mazmorra(game)) return rechazar(game);
  restar_objeto(game.g.mochila, slot);
  // Decoy eggs are map enemies, never eggs; what was picked up is gone from the map.
  poner(game, uso, contar_piezas(game, pieza) > 0 ? si : no);
}

}  // namespace

// Returns 1 at the first row that matches in full: same floor, more missions than the row's
// threshold (a count equal to it does not qualify) and a legend entry still 0.
int piso_legendario_pendiente(const Globals& g) {
  for (const auto& f : data::legendary_floors())
    if (g.jornada.piso == f.piso && g.progreso.misiones_c > f.misiones_mas_de &&
        g.progreso.legend[static_cast<std::size_t>(f.legend)] == 0)
      return 1;
  return 0;
}

void ob_buscah(Game& game, int slot, UsoObjeto& uso) {
  buscador(game, slot, uso, ClasePieza::HuevoM, T().buscah_fuera, T().buscah_si, T().buscah_no);
}

void ob_buscao(Game& game, int slot, UsoObjeto& uso) {
  buscador(game, slot, uso, ClasePieza::Objeto, T().buscao_fuera, T().buscao_si, T().buscao_no);
}

void ob_buscas(Game& game, int slot, UsoObjeto& uso) {
  poner(game, uso, T().buscah_fuera);
  // The room is tested before the floor and the running card, so those two texts can appear only
  // in the dungeon.
  if (!en_mazmorra(game)) return rechazar(game);
  // Refused in silence: a floor whose energy blocks the card, or a card still running.
  if (en_piso_secreto(game) == 1 || piso_legendario_pendiente(game.g) == 1) {
    poner(game, uso, T().tarjeta_bloqueada);
    return;
  }
  EstadoAventura& a = game.g.aventura;
  if (a.tarjSenUsos > 0) {
    poner(game, uso, T().tarjeta_activa);
    return;
  }
  restar_objeto(game.g.mochila, slot);
  desenmascarar_senuelos(game);
  // Set to 3 outright; the test above lets this run only when no uses are left, so uses never add
  // up.
  a.tarjSenUsos = 3;
  poner(game, uso, T().tarjeta_exito);
}

void ob_vita(Game& game, int slot, UsoObjeto& uso) { vitamina(game, slot, uso, {kAtaque, 3, 1.25, 0}); }
void ob_vitsa(Game& game, int slot, UsoObjeto& uso) { vitamina(game, slot, uso, {kAtaque, 5, 1.52, 1}); }
void ob_vitd(Game& game, int slot, UsoObjeto& uso) { vitamina(game, slot, uso, {kDefensa, 3, 1.25, 2}); }
void ob_vitsd(Game& game, int slot, UsoObjeto& uso) { vitamina(game, slot, uso, {kDefensa, 5, 1.55, 3}); }
void ob_vitv(Game& game, int slot, UsoObjeto& uso) { vitamina(game, slot, uso, {kVelocidad, 3, 1.25, 4}); }
void ob_vitsv(Game& game, int slot, UsoObjeto& uso) { vitamina(game, slot, uso, {kVelocidad, 5, 1.5, 5}); }

}  // namespace qm
