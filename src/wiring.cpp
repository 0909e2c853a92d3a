// The game's wiring: what lower folders open of higher ones, and what the platform pieces show of the game.
#include "wiring.hpp"

#include "battle/battle.hpp"
#include "battle/enemy_kinds.hpp"
#include "battle/run_dialogs.hpp"
#include "battle/run_menus.hpp"
#include "core/creators.hpp"
#include "creature/elements.hpp"
#include "data/achievement_texts.hpp"
#include "dungeon/run_handoffs.hpp"
#include "hub/handoffs.hpp"
#include "hub/hub_panel.hpp"
#include "hub/profile_panel.hpp"
#include "items/inventory_panel.hpp"
#include "items/shop_panel.hpp"
#include "online/account_form.hpp"
#include "online/data_transfer.hpp"
#include "online/inbox_panel.hpp"
#include "online/online_handoff.hpp"
#include "shell/handoffs.hpp"

namespace qm {

namespace {

// Fills the tables of callables that let lower folders open screens they do not include, along
// with the element colours and the bilingual texts the engine shows. Nothing is wired on load:
// montaje returns montar and the first room's name, and the wiring happens when montar is called
// with a Game. It sets colours and texts, then the shell, run and hub tables, and registers the
// rooms last.
engine::ServiceListTexts textos_servicio() {
  const auto& t = data::service_list_texts();
  engine::ServiceListTexts out;
  const Texto* texts[] = {&t.logros, &t.marcadores, &t.cerrar, &t.cerrar_paginas, &t.vacia};
  // Runs parallel to texts: a position here must belong to the same position there, or a text
  // lands in the wrong field without a compile error. The loop's length comes from texts, so a
  // text added there needs its field here.
  std::string* fields[] = {out.achievements, out.leaderboards, out.hint, out.hint_pages, out.empty};
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    fields[i][0] = texts[i]->es;
    fields[i][1] = texts[i]->en;
  }
  return out;
}

void enlazar_shell(EnlacesShell& s) {
  s.inventario = creador_de<Inventario>();
  s.juego = creador_de<hub::Game>();
  s.tienda = creador_de<Tienda>();
  s.perfil = creador_de<Perfil>();
  s.buzon = creador_de<SocialMenu>();
  // Any of the three, found and closed by their shared base.
  s.menu_pausa = creador_de<MenuRun>();
  s.formulario_cuenta = creador_de<MKU_Form>();
  s.transferencia = creador_de<DataTransferCTRL>();
  // With no SocialMenu in the engine the loop has nothing to visit and the count is dropped.
  s.buzon_mensajes_nuevos = [](engine::Engine& e, int nuevos) {
    for (SocialMenu* m : e.all<SocialMenu>()) m->mensaje_nuevo(nuevos);
  };
}

void enlazar_run(EnlacesRun& r) {
  r.batalla = [](Game& game, int tipo, double nv) { iniciar_batalla(game, tipo, nv); };
  r.figuras_batalla = [](Game& game, FigurasBatalla& f) {
    const Batalla* b = game.engine().first<Batalla>();
    // Returning false leaves f untouched, so the caller's figures mean something only after true.
    if (!b || b->dibujaya != 1) return false;
    const auto& [ene, cri] = b->luchadores;
    // Filled by position, so this order has to follow the field order of FigurasBatalla.
    f = {ene.nv, ene.hp, ene.maxhp, cri.index_mas, ene.index_ene};
    return true;
  };
  r.subir_piso = creador_de<SubirPiso>();
  r.torre_ok_piso = creador_de<TorreOkPiso>();
  r.aviso_volver = creador_de<AvisoVolver>();
  r.nuevo_huevo = [](Game& game, int tipo) { game.engine().create<NuevoHuevo>(0, 0).id_mas = tipo; };
  r.nuevo_item = [](Game& game, double id, const std::string& nombre, engine::SpriteId ico, bool cabe) {
    NuevoItem& d = game.engine().create<NuevoItem>(0, 0);
    d.idobjeto = id;
    d.nombre = nombre;
    d.ico = ico;
    // Written only when the item does not fit; otherwise bien keeps the value the dialog was
    // created with.
    if (!cabe) d.bien = 0;
  };
  r.explicacion_mazmorra = creador_de<EXP_D>();
  r.explicacion_mision = creador_de<EXP_M>();
  r.menu_mazmorra = creador_de<GoHome>();
  r.menu_torre = creador_de<GoHomeT>();
  r.menu_mision = creador_de<GoHomeM>();
}

void montar(Game& game) {
  // Creature figures take their kind's element colours; set before anything is drawn.
  game.art.set_kind_elements(kind_elements());
  game.art.set_enemy_elements(enemy_elements());
  game.textos_servicio = textos_servicio();
  enlazar_shell(game.enlaces<EnlacesShell>());
  enlazar_run(game.enlaces<EnlacesRun>());
  game.enlaces<EnlacesHub>().abrir_online = abrir_online_game;
  register_rooms(game);
}

}  // namespace

Montaje montaje() { return {montar, first_room()}; }

}  // namespace qm
