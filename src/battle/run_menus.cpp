// The run pause menus: their pages, the use of a run item, and the two ways out of the daily dungeon.
#include "battle/run_menus.hpp"

#include <algorithm>
#include <cmath>

#include "core/achievements.hpp"
#include "creature/care.hpp"
#include "creature/levels.hpp"
#include "creature/species.hpp"
#include "data/leaderboards.hpp"
#include "data/room_names.hpp"
#include "data/run_menu_texts.hpp"
#include "dungeon/map_hooks.hpp"
#include "engine/engine.hpp"
#include "items/refuge_links.hpp"
#include "platform/checked_number.hpp"
#include "save/floor_file_names.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/achievements.hpp"
#include "shell/item_table.hpp"
#include "shell/prewarm.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosMenusRun& T() { return data::run_menu_texts(); }

// Items usable in runs.
constexpr int kTipoRun = 2;

// Over the run's map and under the creature portrait it shows.
constexpr int kProfundidad = -40;

// The card leaves the run's side columns (the creature's and the day's figures) in sight.
constexpr double kCartaIzq = 36, kCartaDer = 252;

// Item pictures are smaller than a cell: centred in it.
constexpr double kMargenCelda = 8;

// The EXP bar's ticks.
constexpr int kMarcasExp = 28;

// The run's coins, paid into the purse without its usual cap, and the run's boards.
void pagar_monedas(Game& game) {
  // mon_ac is paid but not cleared here, so this must run once for a run; volver_piso_uno() clears
  // the count itself because play goes on. The figures change in memory only, and the caller has
  // to save them.
  Globals& g = game.g;
  g.ficha.monedero += g.aventura.mon_ac;
  g.ficha.total_obtained_coins += g.aventura.mon_ac;
  hvn_social_post_score(game, data::kMarcadorMonedas, g.ficha.total_obtained_coins);
  hvn_social_post_score(game, data::kMarcadorHuevos, g.aventura.hue_ac);
  hvn_social_post_score(game, data::kMarcadorObjetos, g.aventura.regalos);
  hvn_social_post_score(game, data::kMarcadorPagados, g.aventura.mon_ac);
}

// The gate stays closed: a later press of this frame would find the menu still there. The refuge opens it.
void al_refugio(Game& game) {
  EstadoPantalla& p = game.g.pantalla;
  p.vista = p.avista;
  game.engine().goto_room(sala::kRefugio);
}

// These two actions are not given to the creature: the question page shows no portrait and uses
// its own wording for them.
bool buscador(int accion) { return accion == kAccionBuscaHuevos || accion == kAccionBuscaObjetos; }

/// An animated picture's frame: one step every ten frames.
int animado(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s) {
  // A picture reporting no frames counts as one, which keeps the remainder below from dividing by
  // zero. With 3 frames, frame number 47 gives step 4 and so picture 1.
  const int frames = std::max(1, c.info(s).frames);
  return static_cast<int>((self.engine().frame_number() / 10) % frames);
}

void texto(engine::Canvas& c, double x, double y, std::string_view s, engine::HAlign a,
           engine::Font f = engine::Font::font1) {
  // The alignment is put back after drawing, but the font stays changed: later text has to set its
  // own.
  auto keep = c.halign();
  c.set_font(f);
  c.set_halign(a);
  drawText(c, x, y, s, -1);
  c.set_halign(keep);
}

void titulo(engine::Canvas& c, double hv, std::string_view s) {
  auto keep = c.halign();
  c.set_font(engine::Font::font2);
  c.set_halign(engine::HAlign::Center);
  drawText(c, 144, hv - 165, s, 205);
  c.set_halign(keep);
}

void cuerpo(engine::Canvas& c, double hv, std::string_view s) {
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawText(c, 44, hv - 145, s, 200);
}

std::string marca(double rondas, double multiplicador, double fuerte) {
  // Without rounds left there is no mark, whatever the multiplier. The comparison is strict: with
  // a limit of 1.5, a multiplier of 1.5 gives "+" and 1.6 gives "++".
  if (rondas <= 0) return "";
  return multiplicador > fuerte ? "++" : "+";
}

}  // namespace

std::array<std::string, 3> marcas_bono(const BonoVitamina& b) {
  // The order is attack, defence, speed, and the status page reads the marks by that position.
  // Speed counts as strong from a lower limit, above 1.4.
  return {marca(b.bonus_at, b.bonus_atc, 1.5), marca(b.bonus_def, b.bonus_defc, 1.5),
          marca(b.bonus_vel, b.bonus_velc, 1.4)};
}

// ---- The ways out of the daily dungeon

void volver_refugio_mazmorra(Game& game) {
  // Paid before the game data is written, so the save below already carries the coins.
  pagar_monedas(game);
  {
    // The floor left and the coins paid land together: no kill leaves one without the other.
    platform::SaveArea::Transaction tx(game.save);
    dungeon_save(game);
    actualizar(game, 0);
    guardar_datos(game);
  }
  al_refugio(game);
}

// Drops the stored floor and starts again from the first one, with the coins of the run paid. The
// removed files, the new floor number and the payment share one transaction, so the old floor
// cannot come back beside coins already paid.
void volver_piso_uno(Game& game) {
  Globals& g = game.g;
  {
    platform::SaveArea::Transaction tx(game.save);
    game.save.remove(kDungeonMapFile);
    game.save.remove(kDungeonDataFile);
    g.jornada.FloorRemember = 0;
    g.jornada.piso = 1;
    pagar_monedas(game);
    // Paid once: the run's coin count starts again.
    g.aventura.mon_ac = 0;
    // This way out does not pass through kTimerCierre, where the selection is otherwise released.
    g.pantalla.sel = engine::noone;
    actualizar(game, 0);
    guardar_datos(game);
  }
  game.engine().goto_room(sala::kMazmorra);
}

// ---- Opening

void MenuRun::build() {
  depth = kProfundidad;
  // Set to 0 while the menu is up; the run button sets it back to 1 when it closes the menu.
  if (auto* run = engine().first<RunController>()) run->mostfl = 0;
  paso = kPrincipal;
  sel2 = kEstado;
  // With no valid creature the kind's name and the base EXP are left as they were, and the status
  // page draws no figures.
  if (const FichaMascota* m = criatura()) {
    raza = datos_especie(platform::to_int(m->tipo)).nombre_r;
    expebasica = exp_necesaria(m->nv);
  }
  // The list is built before the page and selection are put at its start.
  construir_lista();
  paginas.pagina = 0;
  paginas.sel = 0;
  // The refuge is one press away.
  preparar_vuelta(game());
  // Reopened by kTimerPuerta, one frame from now.
  close_gate();
}

// Keeps the backpack's run items, last slot first, each with its own slot number. If slots 0 and 2
// of four hold usable items, the list is slot 2, then slot 0: a position in the list is therefore
// not a backpack index.
void MenuRun::construir_lista() {
  const Mochila& m = G().mochila;
  const int n = std::clamp(m.n_objetos, 0, Mochila::max_ranuras);
  lista.clear();
  for (int i = n - 1; i >= 0; --i) {
    const FichaObjeto o = ob_info(G().objetos, m.ranura[static_cast<std::size_t>(i)].objeto);
    if (o.tipo != kTipoRun) continue;
    lista.push_back({o.nombre, o.desc, o.accion, o.ico, o.tipo, i});
  }
  // The pager has its own count and must be told each time the list is rebuilt.
  paginas.count = maxobjetos();
}

const FichaMascota* MenuRun::criatura() const {
  const int a = pantalla().avista;
  const Refugio& r = G().refugio;
  // Null when the index is negative, beyond the creatures owned or beyond the array. Callers test
  // for it before reading the creature.
  if (a < 0 || a >= r.mascotas || a >= Refugio::max_slots) return nullptr;
  return &r.slot[static_cast<std::size_t>(a)];
}

bool MenuRun::criatura_lista() const {
  const FichaMascota* m = criatura();
  // A level of -1 is not ready to be given an item; preparar_pregunta() then keeps the list on
  // screen.
  return m && m->nivel > -1;
}

const MenuRun::Entrada* MenuRun::elegida() const {
  // The pointer goes into lista and is good only until construir_lista() runs again, so callers
  // ask for it anew instead of storing it. It is null for an empty list or a selection of -1.
  if (paginas.sel < 0 || paginas.sel >= maxobjetos()) return nullptr;
  return &lista[static_cast<std::size_t>(paginas.sel)];
}

// ---- Input

void MenuRun::on_key(const engine::KeyEvent& k) {
  // The back key is the run button's: it closes the menu.
  if (!gate_open() || paso != kPrincipal) return;
  if (k.key == engine::Key::Right) paginas.key_right();
  else if (k.key == engine::Key::Left) paginas.key_left();
}

// Each press is read by the page on show, and moving between pages is a change of paso. Both
// leaving questions take the gate on yes, as that press leaves the room; no returns to the main
// page.
void MenuRun::handle_press() {
  switch (paso) {
    case kPrincipal: pulsar_principal(); break;
    case kLista: pulsar_lista(); break;
    case kPreguntaUso: pulsar_pregunta_uso(); break;
    case kResultado: pulsar_resultado(); break;
    case kPreguntaPisoUno:
      if (k().left_button().hit(*this)) {
        volver_a(kPrincipal);
      } else if (k().right_button().hit(*this) && take_gate()) {
        play_FX(game(), sfx::kOpen);
        volver_piso_uno(game());
      }
      break;
    case kPreguntaSalir:
      if (k().left_button().hit(*this)) {
        volver_a(kPrincipal);
      } else if (k().right_button().hit(*this) && take_gate()) {
        // Nothing of the run is paid or kept.
        actualizar(game(), 0);
        guardar_datos(game());
        play_FX(game(), sfx::kOpen);
        // Reached through the base elegir_refugio(). The run's coins are not paid first, unlike in
        // the two ways out above.
        al_refugio(game());
      }
      break;
    default: break;
  }
}

void MenuRun::volver_a(int pagina) {
  // The gate is held for a frame so the press that turned back is not also read by the page it
  // returns to.
  hold_gate_one_frame();
  paso = pagina;
  play_FX(game(), sfx::kClose);
}

void MenuRun::pulsar_principal() {
  const Controles kk = k();
  // Touching an option only selects it. The right button carries it out, so a stray touch cannot
  // leave the run.
  for (int op = 0; op < n_opciones_; ++op) {
    if (kk.cell(op).hit(*this)) {
      sel2 = op;
      play_FX(game(), sfx::kSelect);
      return;
    }
  }
  // Cancelling shuts the gate and leaves the rest to kTimerCierre one frame later, which releases
  // the selection and resumes the run.
  if (kk.panel_left_button().hit(*this)) {
    close_gate();
    play_FX(game(), sfx::kClose);
    set_timer(kTimerCierre, 1);
    return;
  }
  // An inactive option stops here. The status option matches none of the branches below, so it
  // does nothing either.
  if (!kk.panel_right_button().hit(*this) || !opcion_activa(sel2)) return;
  if (sel2 == kInventario) {
    hold_gate_one_frame();
    play_FX(game(), sfx::kOpen);
    paso = kLista;
  } else if (sel2 == kRefugio) {
    elegir_refugio();
  } else if (sel2 == kPisoUno) {
    elegir_piso_uno();
  }
}

// The default asks before leaving. GoHome replaces it and leaves at once, since its floor is kept.
void MenuRun::elegir_refugio() {
  hold_gate_one_frame();
  play_FX(game(), sfx::kOpen);
  paso = kPreguntaSalir;
}

void MenuRun::pulsar_lista() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    volver_a(kPrincipal);
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    // On the empty page the right button has nothing to use, and the gate must stay open.
    if (maxobjetos() < 1) return;
    close_gate();
    play_FX(game(), sfx::kOpen);
    // The question is prepared a frame later with the gate shut in between; preparar_pregunta()
    // opens it again.
    set_timer(kTimerPreguntaUso, 1);
    return;
  }
  const PagedList::Result r = paginas.press(*this, kk);
  if (r == PagedList::Result::Selected) play_FX(game(), sfx::kSelect);
  else if (r == PagedList::Result::Turned) play_FX(game(), sfx::kPage);
}

void MenuRun::preparar_pregunta() {
  // An egg takes nothing: the list stays.
  const Entrada* e = elegida();
  if (e && criatura_lista()) {
    paso = kPreguntaUso;
    // The portrait shows who receives the item. Its id is kept in retrato so quitar_retrato() can
    // remove it when the question ends.
    if (!buscador(e->acc)) retrato = crear_retrato(game(), pantalla().avista, 200, engine().view_h() / 2.0);
  }
  // Set whether or not the page changed: the gate was shut on the way here, and without this a
  // refused item would leave the menu deaf to presses.
  pantalla().ok = 1;
}

void MenuRun::pulsar_pregunta_uso() {
  const Entrada* e = elegida();
  if (k().right_button().hit(*this) && e) {
    hold_gate_one_frame();
    // Stays at 1 while the result is on show; pulsar_resultado() sets it back to 0.
    pantalla().importante = 1;
    paso = kResultado;
    // Emptied first, so texts of an earlier use cannot show on this result page.
    uso = {};
    // Takes the backpack slot stored in the entry, not the position in the list.
    ejecutar_accion(game(), e->acc, e->idarray, uso);
    quitar_retrato();
    play_FX(game(), sfx::kOpen);
  } else if (k().left_button().hit(*this)) {
    hold_gate_one_frame();
    paso = kLista;
    quitar_retrato();
    play_FX(game(), sfx::kClose);
  }
}

void MenuRun::pulsar_resultado() {
  if (!k().right_button().hit(*this)) return;
  hold_gate_one_frame();
  play_FX(game(), sfx::kOpen);
  // The unit used may have emptied its slot and moved the later ones down.
  construir_lista();
  // The list may now be one shorter. With 5 entries and the last one used up, selection 4 becomes
  // 3 and the page goes from 1 to 0. When nothing is left, the selection becomes -1 and the page
  // 0.
  if (paginas.sel > maxobjetos() - 1) paginas.sel = maxobjetos() - 1;
  paginas.pagina = paginas.sel < 0 ? 0 : paginas.sel / 4;
  paso = kLista;
  // The use is saved once its result is accepted, after the list has been brought up to date.
  guardar_datos(game());
  pantalla().importante = 0;
}

// ---- Timers and closing

void MenuRun::on_timer(int n) {
  // The two timers of the menu are handled here; the rest, such as the one that opens the gate,
  // belong to the base class.
  if (n == kTimerPreguntaUso) {
    preparar_pregunta();
  } else if (n == kTimerCierre) {
    EstadoPantalla& p = pantalla();
    p.sel = engine::noone;
    G().vista_mapa.dun_visu = 1;
    if (limpia_importante_) p.importante = 0;
    // The run resumes two frames after the menu closes, when this object is already gone.
    if (auto* run = engine().first<RunController>()) run->set_timer(RunController::kTimerReanudar, 2);
    destroy();
  } else {
    PlantillaPanel::on_timer(n);
  }
}

void MenuRun::quitar_retrato() {
  // Can be called at any time: with no portrait it does nothing, and clearing the id afterwards
  // keeps a second call from destroying it again.
  if (retrato != engine::noone) engine().destroy(retrato);
  retrato = engine::noone;
}

// Covers the closings that skip the question page's own exits, such as the run button destroying
// the menu while the portrait is up.
void MenuRun::on_destroy() { quitar_retrato(); }

// ---- Drawing

void MenuRun::on_draw(engine::Canvas& c) {
  draw_card(c, kCartaIzq, hv - 180, kCartaDer, hv + 80);
  const data::TextosMenusRun& t = T();
  switch (paso) {
    case kPrincipal: dibujar_principal(c); break;
    case kLista: dibujar_lista(c); break;
    case kPreguntaUso: dibujar_pregunta_uso(c); break;
    case kResultado: dibujar_resultado(c); break;
    case kPreguntaPisoUno: dibujar_pregunta(c, tr(t.p1_titulo), tr(t.p1_pregunta), tr(t.p1_si)); break;
    case kPreguntaSalir:
      dibujar_pregunta(c, tr(t.salir_titulo), tr(variante_.pregunta_salir), tr(t.salir_si));
      break;
    default: break;
  }
}

void MenuRun::on_draw_screen(engine::Canvas& c) {
  // The page controls are drawn apart from the card, and only where there is a list to turn.
  if (paso == kLista && maxobjetos() > 0) draw_pages(c, *this, paginas, k());
}

void MenuRun::dibujar_principal(engine::Canvas& c) {
  const data::TextosMenusRun& t = T();
  static constexpr const char* kIconos[] = {"icon_info", "icon_bag", "icon_home", "icon_map"};
  // One icon per option, 48 apart and inset by the cell margin, so option 2 is drawn at x 152. The
  // table has four icons, which is the most options a menu may have.
  for (int op = 0; op < n_opciones_; ++op)
    draw(c, *this, engine::sprite(kIconos[op]), 0, 48 + 48.0 * op + kMargenCelda, hv + kMargenCelda);
  const engine::SpriteId cursor = engine::sprite("cursor");
  draw(c, *this, cursor, animado(c, *this, cursor), 48 + 48.0 * sel2, hv);
  draw_button(c, *this, 48, hv - 48, tr(t.cancelar));
  if (sel2 == kEstado) {
    titulo(c, hv, tr(t.opciones[kEstado].nombre));
    dibujar_estado(c);
    // The status page has no right button: dibujar_estado() puts the creature's name and kind in
    // its place.
    return;
  }
  titulo(c, hv, tr(t.opciones[static_cast<std::size_t>(sel2)].nombre));
  // The explanation for going home comes from the menu's own variant, because the dungeon, the
  // tower and the missions treat the run differently.
  cuerpo(c, hv, tr(sel2 == kRefugio ? variante_.explica_refugio : t.opciones[static_cast<std::size_t>(sel2)].explicacion));
  // An option that cannot be chosen shows a label, which may be empty, where its button would be.
  if (opcion_activa(sel2)) draw_button(c, *this, 150, hv - 48, tr(t.seleccionar));
  else texto(c, 195, hv - 40, etiqueta_opcion(sel2), engine::HAlign::Center);
}

void MenuRun::dibujar_estado(engine::Canvas& c) {
  const FichaMascota* m = criatura();
  if (!m) return;
  const data::TextosMenusRun& t = T();
  // In place of the right button, as wide as it: the name over the kind.
  c.set_font(engine::Font::font1);
  texto(c, 194, hv - 50, nombre_ajustado(c, m->mas_nombre, 88), engine::HAlign::Center);
  texto(c, 194, hv - 31, raza, engine::HAlign::Center, engine::Font::small);

  const std::array<std::string, 3> marcas = marcas_bono(G().bono);
  // Label at x and value 34 to its right, with the bonus mark after a space when there is one.
  auto cifra = [&](double x, double y, const Texto& etiqueta, double valor, const std::string& marca) {
    texto(c, x, y, tr(etiqueta), engine::HAlign::Left);
    texto(c, x + 34, y, qx_texto(valor) + (marca.empty() ? "" : " " + marca), engine::HAlign::Left);
  };
  cifra(52, hv - 140, t.hp, m->maxHP, "");
  cifra(148, hv - 140, t.at, m->ataque, marcas[0]);
  cifra(52, hv - 116, t.df, m->defensa, marcas[1]);
  cifra(148, hv - 116, t.ve, m->velocidad, marcas[2]);

  texto(c, 52, hv - 90, tr(t.exp), engine::HAlign::Left);
  // A negative count means there is no next level to fill towards: the text for the maximum
  // replaces both the figure and the bar.
  if (marcas_exp() < 0) {
    texto(c, 100, hv - 90, tr(t.exp_maxima), engine::HAlign::Left);
    return;
  }
  texto(c, 100, hv - 90, qx_texto(m->expe), engine::HAlign::Left);
  draw(c, *this, engine::sprite("battle_exp_bar"), 0, 52, hv - 70);
  const engine::SpriteId segmento = engine::sprite("battle_exp_segment");
  // One segment per tick, 3 apart; a full bar of 28 places its last one at x 136.
  for (int i = 0, n = marcas_exp(); i < n; ++i) c.sprite(segmento, 0, 55 + 3.0 * i, hv - 67);
}

int MenuRun::marcas_exp() const {
  const FichaMascota* m = criatura();
  if (!m || m->nv >= 100) return -1;
  // expe is what is still missing, so the bar fills as it falls. With a base of 200 and 50
  // missing, the part is 0.75 and 21 of the 28 ticks show. A base of 0 gives an empty bar, and the
  // result is kept within 0 and 28.
  const double parte = expebasica > 0 ? (expebasica - m->expe) / expebasica : 0;
  return platform::to_int(std::floor(parte * kMarcasExp), 0, kMarcasExp);
}

void MenuRun::dibujar_lista(engine::Canvas& c) {
  const data::TextosMenusRun& t = T();
  if (maxobjetos() == 0) {
    titulo(c, hv, tr(t.vacia_titulo));
    cuerpo(c, hv, tr(t.vacia_texto));
    draw_button(c, *this, 48, hv - 48, tr(variante_.salir_vacia));
    return;
  }
  for (int col = 0; col < 4; ++col) {
    // Four entries to a page: column 2 of page 1 is entry 6. The last page may stop short.
    const int pos = paginas.pagina * 4 + col;
    if (pos >= maxobjetos()) break;
    const engine::SpriteId ico = lista[static_cast<std::size_t>(pos)].sp;
    draw(c, *this, ico, 0, 48 + 48.0 * col + kMargenCelda, hv + kMargenCelda);
  }
  const int col = paginas.sel - paginas.pagina * 4;
  // Turning the page does not have to move the selection. With entry 1 selected and page 1 on show
  // the column is -3, and no cursor is drawn.
  if (col >= 0 && col < 4 && elegida()) {
    const engine::SpriteId cursor = engine::sprite("cursor");
    draw(c, *this, cursor, animado(c, *this, cursor), 48 + 48.0 * col, hv);
  }
  draw_button(c, *this, 48, hv - 48, tr(t.atras));
  draw_button(c, *this, 150, hv - 48, tr(t.usar));
  const Entrada* e = elegida();
  if (!e) return;
  titulo(c, hv, e->nomo);
  cuerpo(c, hv, e->des);
  // The amount is read from the backpack on each draw through the stored slot, as the entry holds
  // no count of its own.
  const double cuenta = G().mochila.ranura[static_cast<std::size_t>(e->idarray)].cobjeto;
  texto(c, 244, hv - 76, std::string(tr(variante_.tienes)) + qx_texto(cuenta), engine::HAlign::Right);
}

std::string MenuRun::pregunta_uso() const {
  const Entrada* e = elegida();
  if (!e) return "";
  const data::TextosMenusRun& t = T();
  // A search item is asked about with the item's name alone; the other items also name the
  // creature that receives them.
  if (buscador(e->acc)) return std::string(tr(t.usar_en.antes)) + e->nomo + tr(t.usar_en.despues);
  const FichaMascota* m = criatura();
  const std::string nombre = m ? nombre_en_texto(game().canvas(), m->mas_nombre, engine::Font::font2) : "";
  return std::string(tr(t.dar_antes)) + e->nomo + tr(t.dar_enlace) + nombre + tr(t.dar_despues);
}

void MenuRun::dibujar_pregunta_uso(engine::Canvas& c) {
  const Entrada* e = elegida();
  if (!e) return;
  const data::TextosMenusRun& t = T();
  // A search item is animated in the middle of the card. Any other stands still on the left, level
  // with the portrait created at x 200.
  if (buscador(e->acc)) draw(c, *this, e->sp, animado(c, *this, e->sp), 120, hv - 80);
  else draw(c, *this, e->sp, 0, 57, engine().view_h() / 2.0 - 18);
  titulo(c, hv, pregunta_uso());
  draw_button(c, *this, 48, hv + 12, tr(t.cancelar));
  draw_button(c, *this, 150, hv + 12, tr(buscador(e->acc) ? t.usar : t.dar));
}

void MenuRun::dibujar_resultado(engine::Canvas& c) {
  titulo(c, hv, uso.usa_cab);
  cuerpo(c, hv, uso.usa_txt);
  // The list is rebuilt only when the result is accepted, so the item's picture still shows here
  // even if its last unit was just used.
  if (const Entrada* e = elegida()) draw(c, *this, e->sp, animado(c, *this, e->sp), 120, hv - 58);
  draw_button(c, *this, 150, hv + 12, tr(T().aceptar));
}

void MenuRun::dibujar_pregunta(engine::Canvas& c, const char* tit, const char* cue, const char* si) {
  titulo(c, hv, tit);
  cuerpo(c, hv, cue);
  draw_button(c, *this, 48, hv + 12, tr(T().cancelar));
  draw_button(c, *this, 150, hv + 12, si);
}

// ---- The three menus

GoHome::GoHome() : MenuRun(4, false, data::run_menu_texts().mazmorra) {}

void GoHome::elegir_refugio() {
  // No question: the floor is kept for the next visit, and the run's coins are paid once.
  if (!take_gate()) return;
  // The gate has been taken by now, so a second press cannot pay the coins again.
  play_FX(game(), sfx::kOpen);
  volver_refugio_mazmorra(game());
}

// Going back to the first floor gives up the stored one, so it is asked about, unlike going home.
void GoHome::elegir_piso_uno() {
  hold_gate_one_frame();
  play_FX(game(), sfx::kOpen);
  paso = kPreguntaPisoUno;
}

bool GoHome::opcion_activa(int op) const {
  // Available from the second floor up; on the first there is nowhere lower to go.
  if (op == kPisoUno) return G().jornada.piso > 1;
  return MenuRun::opcion_activa(op);
}

std::string GoHome::etiqueta_opcion(int op) const { return op == kPisoUno ? tr(data::run_menu_texts().estas) : ""; }

// With three options the last cell is not offered, and going home keeps the question of the base
// menu.
GoHomeT::GoHomeT() : MenuRun(3, true, data::run_menu_texts().torre) {}

GoHomeM::GoHomeM() : MenuRun(3, true, data::run_menu_texts().mision) {}

}  // namespace qm
