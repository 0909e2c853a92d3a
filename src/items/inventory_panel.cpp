// The inventory panel: its list, confirmation and result pages, and the sort by type.
#include "items/inventory_panel.hpp"

#include <algorithm>
#include <array>

#include "data/inventory_panel_texts.hpp"
#include "data/item_table.hpp"
#include "engine/engine.hpp"
#include "items/refuge_links.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/item_table.hpp"
#include "shell/panel_frame.hpp"
#include "shell/prewarm.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"
#include "shell/themes.hpp"

namespace qm {

namespace {

// Shows the bag as a paged list and leads a chosen item through confirmation and result. The step
// in paso decides which page is drawn and which handler gets a press, and timers carry out some of
// the changes between steps. Cells are copies of the table rows in reverse slot order, with a
// header at cell 0, so the list must be rebuilt when the bag is reordered. The item routines
// receive the slot worked out from the chosen cell and leave their wording in uso for the result
// page. While a choice is pending, importante is 1, and each way out sets it back or closes the
// panel.
const data::TextosInventario& T() { return data::textos_inventario(); }

int ranuras(const Mochila& m) { return std::clamp(m.n_objetos, 0, Mochila::max_ranuras); }

// The types that are used on a creature, and so need a hatched one.
bool de_criatura(int tipo) { return tipo == 0 || tipo == 2; }

// Over the refuge, under the creature portrait it shows.
constexpr int kProfundidad = -40;

}  // namespace

// Makes one pass per type, so items of one type keep their order. The list shows the last slot
// first, which makes the order on screen the reverse: bag types 0, 1, 4 become slots 1, 4, 0 and
// are shown as 0, 4, 1.
void ordenar_por_tipo(Mochila& m, const TablaObjetos& t) {
  const int n = ranuras(m);
  std::vector<RanuraMochila> orden;
  orden.reserve(static_cast<std::size_t>(n));
  // Every row's type is 0-4 (an id the table lacks reads as type 0), so no slot is lost.
  for (int tipo : {1, 4, 3, 2, 0})
    for (int i = 0; i < n; ++i)
      if (ob_info(t, m.ranura[static_cast<std::size_t>(i)].objeto).tipo == tipo)
        orden.push_back(m.ranura[static_cast<std::size_t>(i)]);
  for (std::size_t i = 0; i < orden.size(); ++i) m.ranura[i] = orden[i];
}

// ---- Building

void Inventario::build() {
  depth = kProfundidad;
  // Taken once at building, so the header keeps showing this amount until the panel is built
  // again.
  monedas = G().ficha.monedero;
  construir_lista();
  paginas.pagina = 0;
  paginas.sel = 0;
}

// Cell p stands for slot n - p, newest first: with 5 items, cell 1 is slot 4 and cell 5 is slot 0.
void Inventario::construir_lista() {
  const Mochila& m = G().mochila;
  const int n = ranuras(m);
  lista.clear();
  Celda cabecera;
  cabecera.nombre = t(T().cabecera_nombre);
  cabecera.desc = std::string(t(T().cabecera_desc.antes)) + qx_texto(monedas) + t(T().cabecera_desc.despues);
  cabecera.ico = engine::sprite("icon_bag");
  lista.push_back(cabecera);
  // Cleared on each rebuild, since sorting may move the small feed to another cell.
  id_aviso = -1;
  for (int p = 1; p <= n; ++p) {
    const double id = m.ranura[static_cast<std::size_t>(n - p)].objeto;
    const FichaObjeto o = ob_info(G().objetos, id);
    lista.push_back({o.nombre, o.desc, o.accion, o.ico, o.tipo, o.idac});
    if (id == data::kObjetoPiensoPequeno && G().tutorial.new_tutorial_morvel == 1) id_aviso = p;
  }
  // One more than the items, for the header cell.
  paginas.count = n + 1;
}

// The inverse of the order used in construir_lista. It holds from cell 1 on; the header would give
// a slot just past the last.
int Inventario::slot_de(int pos) const { return ranuras(G().mochila) - pos; }

const Inventario::Celda& Inventario::elegida() const {
  const int s = std::clamp(paginas.sel, 0, static_cast<int>(lista.size()) - 1);
  return lista[static_cast<std::size_t>(s)];
}

engine::InstanceId Inventario::own_button() const {
  const auto* b = engine().first<Bot_Inventario>();
  return b ? b->id() : engine::noone;
}

// A nivel of -1 is an egg, which cannot be given anything yet.
bool Inventario::criatura_lista() const {
  const EstadoPantalla& p = pantalla();
  const Refugio& r = G().refugio;
  if (p.avista < 0 || p.avista >= r.mascotas || p.avista >= Refugio::max_slots) return false;
  return r.slot[static_cast<std::size_t>(p.avista)].nivel > -1;
}

bool Inventario::usable(const Celda& c) const {
  // Themes and the type 4 switches need no creature. Type 3 falls through to the last line and is
  // never usable.
  if (c.tipo == 1 || c.tipo == 4) return true;
  // Care and run items need a hatched creature and a routine to run.
  return de_criatura(c.tipo) && criatura_lista() && accion_objeto(c.accion) != nullptr;
}

// ---- Input

void Inventario::on_key(const engine::KeyEvent& k) {
  if (k.key == engine::Key::Right || k.key == engine::Key::Left) {
    // The arrows turn pages only on the list; on the confirmation and result pages they are
    // swallowed.
    if (!gate_open() || paso != kLista) return;
    if (k.key == engine::Key::Right) paginas.key_right();
    else paginas.key_left();
    return;
  }
  PlantillaPanel::on_key(k);
}

// While the panel is closing no branch matches, so presses do nothing.
void Inventario::handle_press() {
  if (paso == kLista) {
    pulsar_lista();
  } else if (paso == kConfirma) {
    pulsar_confirmacion();
  } else if (paso == kResultado && k().right_button().hit(*this)) {
    play_FX(game(), sfx::kOpen);
    close_gate();
    pantalla().importante = 0;
    // The use of a creature item is saved here, when its result is accepted, and not when the
    // routine runs.
    guardar_datos(game());
    set_timer(kTimerCierre, 1);
  }
}

void Inventario::pulsar_lista() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    exit_panel();
    return;
  }
  if (kk.panel_right_button().hit(*this)) {
    if (ranuras(G().mochila) < 1) return;
    if (paginas.sel == 0) {
      hold_gate_one_frame();
      ordenar_por_tipo(G().mochila, G().objetos);
      // Must follow the sort at once: slot_de works from positions, so an old list would name one
      // item and use another.
      construir_lista();
      play_FX(game(), sfx::kOpen);
    } else if (usable(elegida())) {
      close_gate();
      pantalla().importante = 1;
      play_FX(game(), sfx::kOpen);
      // The step changes in preparar_confirmacion when the timer fires; until then paso is still
      // kLista and the closed gate holds the input.
      set_timer(kTimerConfirma, 1);
    }
    return;
  }
  const PagedList::Result r = paginas.press(*this, kk);
  if (r == PagedList::Result::Selected) {
    play_FX(game(), sfx::kSelect);
    // A theme may be tried on next: its pictures are painted while it stays chosen.
    if (paginas.sel > 0 && elegida().tipo == 1) preparar_tema(game(), elegida().idac);
  } else if (r == PagedList::Result::Turned) {
    play_FX(game(), sfx::kPage);
  }
}

void Inventario::preparar_confirmacion() {
  const Celda& c = elegida();
  paso = kConfirma;
  if (de_criatura(c.tipo)) {
    // The two search items are not given to the creature, so no portrait is made for them.
    if (c.accion != kAccionBuscaHuevos && c.accion != kAccionBuscaObjetos)
      retrato = crear_retrato(game(), pantalla().avista, 200, engine().view_h() / 2.0);
  } else if (c.tipo == 1) {
    // A trial: the kept theme stays in tema.
    double prueba = G().tema.tema;
    // Works on a local copy, so G().tema.tema still holds the theme to go back to on a refusal.
    aplicar_tema(G().capas, prueba, c.idac);
    // The kept theme comes back when the trial ends.
    preparar_tema(game(), G().tema.tema);
    clean(game());
  }
  pantalla().ok = 1;
}

void Inventario::pulsar_confirmacion() {
  const Controles kk = k();
  // Held by value, so the item stays known whatever the routine run below does.
  const Celda c = elegida();
  EstadoPantalla& p = pantalla();
  if (kk.left_button().hit(*this)) {
    close_gate();
    if (c.tipo == 4) {
      paso = kResultado;
      // For type 4 the left button means switching off, not cancelling: the routine gets 0 in the
      // place of a slot, and 1 from the right button.
      ejecutar_accion(game(), c.accion, 0, uso);
      p.importante = 0;
      play_FX(game(), sfx::kOpen);
    } else {
      paso = kLista;
      p.importante = 0;
      play_FX(game(), sfx::kClose);
      if (de_criatura(c.tipo)) quitar_retrato();
      // Ends the trial by applying the kept theme again.
      if (c.tipo == 1) aplicar_tema(G().capas, G().tema.tema, G().tema.tema);
    }
    set_timer(kTimerPuerta, 1);
  } else if (kk.right_button().hit(*this)) {
    close_gate();
    paso = kResultado;
    play_FX(game(), sfx::kOpen);
    // Worked out before the routine runs, because removing the last unit shortens the bag: with 5
    // items cell 2 is slot 3, but with 4 left it would read as slot 2.
    const int slot = slot_de(paginas.sel);
    const Refugio& r = G().refugio;
    const bool vivo = p.avista >= 0 && p.avista < r.mascotas &&
                      r.slot[static_cast<std::size_t>(p.avista)].muerto == 0;
    // Only a living creature goes to the rename pad. For a dead one the card takes the ordinary
    // branch below and its refusal is shown as a result.
    if (de_criatura(c.tipo) && c.accion == kAccionTarjetaNombre && vivo) {
      // The rename pad takes over; the panel goes.
      paso = kCerrando;
      ejecutar_accion(game(), c.accion, slot, uso);
      quitar_retrato();
      set_timer(kTimerRenombra, 1);
    } else if (de_criatura(c.tipo)) {
      // importante stays 1 here, unlike in the other branches, until the result page is accepted.
      ejecutar_accion(game(), c.accion, slot, uso);
      quitar_retrato();
    } else if (c.tipo == 4) {
      ejecutar_accion(game(), c.accion, 1, uso);
      p.importante = 0;
      play_FX(game(), sfx::kOpen);
    } else if (c.tipo == 1) {
      // Keeping a theme has no result page, so the step set above is replaced. The trial theme
      // becomes the kept one and is saved at once.
      paso = kLista;
      G().tema.tema = c.idac;
      p.importante = 0;
      guardar_datos(game());
    }
    set_timer(kTimerPuerta, 1);
  }
}

// ---- Timers

void Inventario::on_timer(int n) {
  switch (n) {
    case kTimerCierre:
      // The portrait is a separate instance and would stay on screen if the base closed the panel
      // without it.
      quitar_retrato();
      PlantillaPanel::on_timer(kTimerCierre);
      break;
    case kTimerConfirma:
      preparar_confirmacion();
      break;
    case kTimerRenombra:
      // Leaves by its own timer and without the result page, so the selection is released here
      // before the panel goes.
      pantalla().sel = engine::noone;
      destroy();
      break;
    default:
      PlantillaPanel::on_timer(n);
      break;
  }
}

// The id is reset, so the several ways out may each call this and the portrait is destroyed once.
void Inventario::quitar_retrato() {
  if (retrato != engine::noone) engine().destroy(retrato);
  retrato = engine::noone;
}

// Covers the ways out that do not pass through the panel's own timers or buttons.
void Inventario::on_destroy() { quitar_retrato(); }

// ---- Drawing

namespace {

/// An animated picture's frame: one step every ten frames.
int animado(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s) {
  // At least 1, as the count is a divisor below. At frame 47 a picture of 3 frames shows 4 % 3 =
  // 1.
  const int frames = std::max(1, c.info(s).frames);
  return static_cast<int>((self.engine().frame_number() / 10) % frames);
}

// Item pictures are smaller than a cell: centred in it.
constexpr double kMargenCelda = 8;

void etiqueta(engine::Canvas& c, double x, double y, std::string_view texto) {
  // The alignment belongs to the shared canvas, so it is put back for whoever draws next.
  auto keep = c.halign();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Center);
  drawText(c, x, y, texto, -1);
  c.set_halign(keep);
}

}  // namespace

void Inventario::on_draw(engine::Canvas& c) {
  if (paso == kLista) dibujar_lista(c);
  else if (paso == kConfirma) dibujar_confirmacion(c);
  else if (paso == kResultado) dibujar_resultado(c);
}

void Inventario::dibujar_lista(engine::Canvas& c) {
  const Controles kk = k();
  dibujar_marco_panel(c, *this, elegida().nombre, t(T().salir));
  for (int col = 0; col < 4; ++col) {
    // Page 2, column 1 is cell 9; the last page may end before its fourth column.
    const int pos = paginas.pagina * 4 + col;
    if (pos >= static_cast<int>(lista.size())) break;
    const double x = 48 + 48.0 * col + kMargenCelda, y = hv + kMargenCelda;
    const engine::SpriteId ico = lista[static_cast<std::size_t>(pos)].ico;
    // The factor runs from 1/3 at phase 0 to 1 at phase 1, so the picture pulses without
    // vanishing.
    if (pos == id_aviso) draw_ext(c, *this, ico, 0, x, y, (1 + 2.0 * fase_parpadeo(game())) / 3);
    else draw(c, *this, ico, 0, x, y);
  }
  draw_pages(c, *this, paginas, kk);

  const Celda& e = elegida();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawText(c, 44, hv - 145, e.desc, 200);

  const bool hay = ranuras(G().mochila) >= 1;
  const char* derecha = "";
  // An empty label draws nothing: the header of an empty bag has no button, and neither has a
  // creature item when there is no creature.
  if (paginas.sel == 0) derecha = hay ? t(T().ordenar) : "";
  else if (e.tipo == 3) derecha = t(T().sin_uso);
  else if (de_criatura(e.tipo) && !criatura_lista()) {
    // With no creature at all there is nothing to give it to.
    const EstadoPantalla& p = pantalla();
    if (p.avista >= 0 && p.avista < G().refugio.mascotas) derecha = t(T().huevo);
  } else derecha = t(T().usar);
  // Uses the same test as pulsar_lista, so a button is drawn only where a press would act; other
  // labels are plain text.
  const bool actua = paginas.sel == 0 ? hay : usable(e);
  if (actua) draw_button(c, *this, 150, hv - 48, derecha);
  else if (*derecha) etiqueta(c, 195, hv - 40, derecha);

  // Themes and type 4 items are not used up by the unit, so no count is shown for them.
  if (paginas.sel > 0 && (de_criatura(e.tipo) || e.tipo == 3)) {
    const int slot = slot_de(paginas.sel);
    const double cuenta = G().mochila.ranura[static_cast<std::size_t>(std::clamp(slot, 0, 47))].cobjeto;
    auto keep = c.halign();
    c.set_font(engine::Font::font1);
    c.set_halign(engine::HAlign::Right);
    drawText(c, 244, hv - 80, std::string(t(T().tienes)) + qx_texto(cuenta), -1);
    c.set_halign(keep);
  }

  const int col = paginas.sel - paginas.pagina * 4;
  // Turning the page can leave the chosen cell on another page, and then no cursor is drawn.
  if (col >= 0 && col < 4) {
    const engine::SpriteId cursor = engine::sprite("cursor");
    draw(c, *this, cursor, animado(c, *this, cursor), 48 + 48.0 * col, hv);
  }
}

void Inventario::dibujar_confirmacion(engine::Canvas& c) {
  dibujar_marco_panel(c, *this, "", "");
  const Celda& e = elegida();
  std::string pregunta;
  const char* izquierda = t(T().cancelar);
  const char* derecha = t(T().aceptar);
  // These have a creature type but are run, not given, so they get the question without a name and
  // a picture in the middle.
  const bool buscador = e.accion == kAccionBuscaHuevos || e.accion == kAccionBuscaObjetos;
  if (de_criatura(e.tipo) && !buscador) {
    const EstadoPantalla& p = pantalla();
    const Refugio& r = G().refugio;
    // The name is prepared for font2, the font the question is drawn in.
    const std::string criatura =
        p.avista >= 0 && p.avista < r.mascotas
            ? nombre_en_texto(c, r.slot[static_cast<std::size_t>(p.avista)].mas_nombre, engine::Font::font2)
            : "";
    pregunta = std::string(t(T().dar_antes)) + e.nombre + t(T().dar_enlace) + criatura + t(T().dar_despues);
    derecha = t(T().dar);
    draw(c, *this, e.ico, 0, 57, engine().view_h() / 2.0 - 18);
  } else if (de_criatura(e.tipo)) {
    pregunta = std::string(t(T().usar_en.antes)) + e.nombre + t(T().usar_en.despues);
    derecha = t(T().usar);
    draw(c, *this, e.ico, animado(c, *this, e.ico), 120, hv - 80);
  } else if (e.tipo == 4) {
    pregunta = std::string(t(T().activar.antes)) + e.nombre + t(T().activar.despues);
    // The left label changes with the meaning the button has for this type in pulsar_confirmacion.
    izquierda = t(T().desactivar);
    derecha = t(T().activar_boton);
    draw(c, *this, e.ico, animado(c, *this, e.ico), 120, hv - 80);
  } else {
    pregunta = std::string(t(T().dejar_tema.antes)) + e.nombre + t(T().dejar_tema.despues);
  }
  auto keep = c.halign();
  c.set_font(engine::Font::font2);
  c.set_halign(engine::HAlign::Center);
  drawText(c, 144, hv - 165, pregunta, 205);
  c.set_halign(keep);
  draw_button(c, *this, 48, hv + 12, izquierda);
  draw_button(c, *this, 150, hv + 12, derecha);
}

// The list has not been rebuilt since the item was used, so elegida still gives its picture even
// when its last unit has left the bag.
void Inventario::dibujar_resultado(engine::Canvas& c) {
  const Celda& e = elegida();
  dibujar_marco_panel(c, *this, "", "");
  draw_title_body(c, hv, uso.usa_cab, uso.usa_txt);
  // These two show a picture of their own in place of the item's icon.
  if (e.accion == kAccionPiensoS) {
    draw(c, *this, engine::sprite("icon_feed"), 0, 132, hv - 60);
  } else if (e.accion == kAccionMedicina) {
    const engine::SpriteId s = engine::sprite("icon_medicine");
    draw(c, *this, s, animado(c, *this, s), 120, hv - 50);
  } else {
    draw(c, *this, e.ico, animado(c, *this, e.ico), 120, hv - 58);
  }
  draw_button(c, *this, 150, hv + 12, t(T().aceptar));
}

}  // namespace qm
