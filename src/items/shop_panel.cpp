// The shop panel: its menu, the buy and sell lists with their quantity and result pages, and the refuge
// extension.
#include "items/shop_panel.hpp"

#include <algorithm>
#include <cmath>

#include "creature/care.hpp"
#include "data/achievement_tiers.hpp"
#include "data/shop_panel_texts.hpp"
#include "engine/engine.hpp"
#include "items/inventory.hpp"
#include "items/shop_stock.hpp"
#include "platform/checked_number.hpp"
#include "shell/achievements.hpp"
#include "shell/themes.hpp"
#include "save/gamedata_file.hpp"
#include "save/secure_hash.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/item_table.hpp"
#include "shell/panel_frame.hpp"
#include "shell/prewarm.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

const data::TextosTienda& T() { return data::textos_tienda(); }

// Over the refuge, like the inventory.
constexpr int kProfundidad = -40;
// Most units in one purchase or sale, whatever the purse or the stack would allow.
constexpr int kMaxUnidades = 99;
// Item pictures are smaller than a cell: centred in it.
constexpr double kMargenCelda = 8;

// Slot count forced into the array's range, so loops and index tests built on it stay inside
// ranura even if n_objetos is off.
int ranuras(const Mochila& m) { return std::clamp(m.n_objetos, 0, Mochila::max_ranuras); }

std::string num(double v) { return qx_texto(v); }

// Picture of an animation that moves on every 10 engine frames: with 4 pictures, frame 37 shows
// picture 3 and frame 40 picture 0 again. The max keeps the modulo from dividing by zero.
int animado(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s) {
  const int frames = std::max(1, c.info(s).frames);
  return static_cast<int>((self.engine().frame_number() / 10) % frames);
}

// A label where a button would stand, for a button that cannot act.
void etiqueta(engine::Canvas& c, double x, double y, std::string_view texto) {
  // The alignment is put back at the end but the font is not, so a caller that needs another font
  // sets it after this call. The other text helpers here work the same way.
  auto keep = c.halign();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Center);
  drawText(c, x, y, texto, -1);
  c.set_halign(keep);
}

void linea(engine::Canvas& c, engine::HAlign a, double x, double y, std::string_view texto) {
  auto keep = c.halign();
  c.set_font(engine::Font::font1);
  c.set_halign(a);
  drawText(c, x, y, texto, -1);
  c.set_halign(keep);
}

void cuerpo(engine::Canvas& c, double hv, std::string_view texto) {
  auto keep = c.halign();
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawText(c, 44, hv - 145, texto, 200);
  c.set_halign(keep);
}

// A question over the quantity arrows, a little wider than a title.
void pregunta(engine::Canvas& c, double hv, std::string_view texto) {
  auto keep = c.halign();
  c.set_font(engine::Font::font2);
  c.set_halign(engine::HAlign::Center);
  drawText(c, 144, hv - 165, texto, 205);
  c.set_halign(keep);
}

}  // namespace

// Price of the next place when the refuge holds m: 9000 times the difference of two neighbouring
// fourth powers. For m = 3 it is 9000 * (1 - 0) = 9000, for m = 4 it is 9000 * (16 - 1) = 135000.
double Tienda::precio_ampliacion(int m) {
  const double a = m - 2, b = m - 3;
  return 9000 * (a * a * a * a - b * b * b * b);
}

// ---- Building

void Tienda::build() {
  depth = kProfundidad;
  paso = kMenu;
  sel2 = kComprar;
  // The day's offers are loaded before the loop below, which reads them for each price, and before
  // nomdo is looked up.
  const OfertasTienda o = cargar_tienda(game());
  oferta = o.oferta;
  doble = o.doble;
  const SurtidoTienda& s = G().surtido;
  articulos.clear();
  // Bounded by the array as well as by the count. Each article is a copy of its table entry, so
  // the pages read prices and limits from here without going back to the table.
  for (int i = 0; i < s.n_articulos && i < static_cast<int>(s.articulo.size()); ++i) {
    const FichaObjeto f = ob_info(G().objetos, s.articulo[static_cast<std::size_t>(i)]);
    Articulo a;
    a.id = s.articulo[static_cast<std::size_t>(i)];
    a.nom = f.nombre;
    a.des = f.desc;
    a.sp = f.ico;
    // The offers run parallel to the stock by index; an article past their end counts as having
    // none.
    a.oferta = i < static_cast<int>(oferta.size()) ? oferta[static_cast<std::size_t>(i)] : 0;
    // An offer halves the price and rounds up, so 75 becomes 38.
    a.pre = a.oferta == 1 ? std::ceil(f.precio * 0.5) : f.precio;
    a.cmax = f.cantm;
    a.ctipo = f.tipo;
    a.cid = f.idac;
    articulos.push_back(a);
  }
  nomdo = doble >= 0 ? ob_info(G().objetos, doble).nombre : "";
  amp_c = precio_ampliacion(G().refugio.maxMascotas);
}

engine::InstanceId Tienda::own_button() const {
  const auto* b = engine().first<Bot_Tienda>();
  return b ? b->id() : engine::noone;
}

// Null when the selection is outside the list, as with an empty stock; the pages test for it
// before they use the article.
const Tienda::Articulo* Tienda::articulo_elegido() const {
  if (lista.sel < 0 || lista.sel >= static_cast<int>(articulos.size())) return nullptr;
  return &articulos[static_cast<std::size_t>(lista.sel)];
}

const Tienda::Venta* Tienda::venta_elegida() const {
  if (lista.sel < 0 || lista.sel >= static_cast<int>(ventas.size())) return nullptr;
  return &ventas[static_cast<std::size_t>(lista.sel)];
}

// Page changes in this file go through here once build() has set the first page, so none of them
// misses the one-frame hold of the gate.
void Tienda::pagina(int p) {
  paso = p;
  hold_gate_one_frame();
}

// Refreshes what the buy pages know of the inventory: the full mark of each article and the units
// held of the selected one. comprable(), maximo_compra() and sumar() work from these copies, so it
// must run again whenever the selection or the inventory may have changed.
void Tienda::tomar_inventario() {
  const Mochila& m = G().mochila;
  const bool lleno = ranuras(m) >= Mochila::max_ranuras;
  // With all slots taken, only an article not yet held is marked as full; one already held has its
  // slot and is limited by its stack alone.
  for (Articulo& a : articulos) a.inv_full = lleno && ob_cantidad(m, a.id) == 0 ? 1 : 0;
  const Articulo* a = articulo_elegido();
  eninv = a ? ob_cantidad(m, a->id) : 0;
}

// Lists the slots from last to first: with 5 slots, position 0 is slot 4 and position 4 is slot 0.
// Each row keeps its slot number, which holds only until the inventory changes, so the list is
// rebuilt after a sale.
void Tienda::construir_ventas() {
  const Mochila& m = G().mochila;
  const int n = ranuras(m);
  ventas.clear();
  for (int j = 0; j < n; ++j) {
    const int slot = n - 1 - j;
    const double id = m.ranura[static_cast<std::size_t>(slot)].objeto;
    const FichaObjeto f = ob_info(G().objetos, id);
    // The day's doubled item sells at twice its table value. The price is fixed in the row here,
    // and the quantity page, the sale and the result page all use that figure.
    ventas.push_back({slot, f.nombre, f.desc, f.ico, id == doble ? 2 * f.precio_v : f.precio_v, f.venta});
  }
}

void Tienda::abrir_lista() {
  // The selection is reset first, because tomar_inventario() counts the units of the selected
  // article.
  lista.reset(static_cast<int>(articulos.size()));
  tomar_inventario();
  pagina(kLista);
}

void Tienda::abrir_venta() {
  construir_ventas();
  lista.reset(static_cast<int>(ventas.size()));
  pagina(kVenta);
}

// Decides both whether the buy button is drawn and whether its press is obeyed. It relies on eninv
// and inv_full, so the press handler refreshes them just before asking.
bool Tienda::comprable() const {
  const Articulo* a = articulo_elegido();
  return a && eninv < a->cmax && G().ficha.monedero >= a->pre && a->inv_full == 0;
}

// The smallest of four limits: 99, what the purse pays for, the stack size and the room left in
// the stack. With 1000 coins, a price of 150, a stack of 10 and 7 held, the purse allows 6 but the
// stack 3, so the answer is 3. A full inventory is not looked at; the caller tests it.
int Tienda::maximo_compra() const {
  const Articulo* a = articulo_elegido();
  if (!a) return 0;
  double n = kMaxUnidades;
  // A free article skips this limit, which would otherwise divide by zero.
  if (a->pre > 0) n = std::min(n, std::floor(G().ficha.monedero / a->pre));
  n = std::min<double>(n, a->cmax);
  n = std::min<double>(n, a->cmax - eninv);
  // Never below 0, even when more units are held than the stack allows.
  return std::max(0, platform::to_int(n));
}

// Reads the live count from the slot rather than a copy in the row, limited to 99. A row whose
// slot is no longer in use gives 0, which stops the sale.
int Tienda::unidades_venta() const {
  const Venta* v = venta_elegida();
  const Mochila& m = G().mochila;
  if (!v || v->slot >= ranuras(m)) return 0;
  return platform::to_int(m.ranura[static_cast<std::size_t>(v->slot)].cobjeto, 0, 99);
}

void Tienda::probar_tema(int id) {
  // The trial is applied through a local copy, so the player's kept theme number stays as it was;
  // preparar_tema() below and quitar_tema() read it from there.
  double prueba = G().tema.tema;
  aplicar_tema(G().capas, prueba, id);
  // The kept theme comes back when the trial ends.
  preparar_tema(game(), G().tema.tema);
  clean(game());
  probando_ = true;
}

// Applies the kept theme again and drops the trial mark, so on_destroy() does not do it a second
// time.
void Tienda::quitar_tema() {
  aplicar_tema(G().capas, G().tema.tema, G().tema.tema);
  probando_ = false;
}

// Covers a panel that goes away while a theme is on trial, without the cancel or the purchase that
// would have ended it.
void Tienda::on_destroy() {
  if (probando_) quitar_tema();
}

// ---- Input

Area Tienda::mas() const { return {176, hv - 80, 208, hv - 48}; }

Area Tienda::menos() const {
  return paso == kCantidadVenta ? Area{80, hv - 80, 108, hv - 24} : Area{80, hv - 80, 112, hv - 24};
}

void Tienda::handle_press() {
  switch (paso) {
    case kMenu: pulsar_menu(); break;
    case kLista: pulsar_lista(); break;
    case kCantidad: pulsar_cantidad(); break;
    case kComprado:
      if (k().right_button().hit(*this)) {
        pantalla().importante = 0;
        tomar_inventario();
        uds = 1;
        play_FX(game(), sfx::kOpen);
        pagina(kLista);
      }
      break;
    case kVenta: pulsar_venta(); break;
    case kCantidadVenta: pulsar_cantidad_venta(); break;
    case kVendido:
      if (k().right_button().hit(*this)) {
        pantalla().importante = 0;
        construir_ventas();
        // A slot sold out shortens the list. If the last of 5 positions was sold, the selection
        // moves from 4 to 3 and the page from 1 to 0. With nothing left the selection is -1 and
        // the page 0, which draws the empty text.
        lista.count = static_cast<int>(ventas.size());
        if (lista.sel >= lista.count) lista.sel = lista.count - 1;
        if (lista.sel < 0 && lista.count > 0) lista.sel = 0;
        lista.pagina = std::max(0, lista.sel) / 4;
        uds = 1;
        play_FX(game(), sfx::kOpen);
        pagina(kVenta);
      }
      break;
    case kAmpliar: pulsar_ampliar(); break;
    case kAmpliado:
      if (k().right_button().hit(*this)) {
        pantalla().importante = 0;
        play_FX(game(), sfx::kOpen);
        pagina(kMenu);
      }
      break;
    default: break;
  }
}

void Tienda::pulsar_menu() {
  const Controles kk = k();
  // Pressing a cell only selects it; the right button opens the page of the selected one.
  for (int e = 0; e < 3; ++e) {
    if (kk.cell(e).hit(*this)) {
      sel2 = e;
      play_FX(game(), sfx::kSelect);
      return;
    }
  }
  if (kk.panel_left_button().hit(*this)) {
    exit_panel();
  } else if (kk.panel_right_button().hit(*this)) {
    play_FX(game(), sfx::kOpen);
    if (sel2 == kComprar) abrir_lista();
    else if (sel2 == kVender) abrir_venta();
    else pagina(kAmpliar);
  }
}

void Tienda::pulsar_lista() {
  const Controles kk = k();
  // The list gets the press first. When it takes it, the units held are counted again for the new
  // selection before the page is drawn.
  const PagedList::Result r = lista.press(*this, kk);
  if (r != PagedList::Result::None) {
    tomar_inventario();
    play_FX(game(), r == PagedList::Result::Selected ? sfx::kSelect : sfx::kPage);
    // A theme may be tried on next: its pictures are painted while it stays chosen.
    const Articulo* a = articulo_elegido();
    if (r == PagedList::Result::Selected && a && a->ctipo == 1) preparar_tema(game(), a->cid);
    return;
  }
  if (kk.panel_left_button().hit(*this)) {
    play_FX(game(), sfx::kClose);
    pagina(kMenu);
  } else if (kk.panel_right_button().hit(*this)) {
    // Another screen may have changed the inventory since the list was shown.
    tomar_inventario();
    if (!comprable()) return;
    close_gate();
    const Articulo& a = *articulo_elegido();
    uds = 1;
    // Stays 1 through the quantity and result pages; cancelling or the result's button sets it
    // back to 0.
    pantalla().importante = 1;
    if (a.ctipo == 1) probar_tema(a.cid);
    play_FX(game(), sfx::kOpen);
    pagina(kCantidad);
  }
}

// One unit more, going round to 1 past the limit. Holding 7 of a stack of 10, the quantity runs 1,
// 2, 3 and then 1 again, as 4 exceeds the 3 that still fit. Shared by the buy and sell pages, with
// sound on a press and without it on the held repeat.
void Tienda::sumar(bool sonido) {
  const int siguiente = uds + 1;
  if (paso == kCantidad) {
    const Articulo* a = articulo_elegido();
    if (!a) return;
    const bool pasa = siguiente > kMaxUnidades || siguiente * a->pre > G().ficha.monedero ||
                      siguiente > a->cmax - eninv;
    uds = pasa ? 1 : siguiente;
  } else {
    uds = siguiente > kMaxUnidades || siguiente > unidades_venta() ? 1 : siguiente;
  }
  if (sonido) play_FX(game(), sfx::kSelect);
}

// One unit less; below 1 it jumps to the largest quantity allowed, so a single press on minus from
// 1 picks the maximum. The outer max keeps it at 1 when nothing is allowed.
void Tienda::restar(bool sonido) {
  const int siguiente = uds - 1;
  if (siguiente >= 1) uds = siguiente;
  else uds = std::max(1, paso == kCantidad ? maximo_compra() : unidades_venta());
  if (sonido) play_FX(game(), sfx::kSelect);
}

// The wait before a held arrow starts to repeat, counted in frames: as many as the room runs in a
// second.
void Tienda::armar_repeticion() { set_timer(kTimerRepeticion, engine().room_speed()); }

void Tienda::pulsar_cantidad() {
  // Every press stops a running repeat, so holding an arrow again has to wait out the timer once
  // more.
  pulsado = pulsado2 = 0;
  const Articulo* a = articulo_elegido();
  if (!a) return;
  const bool tema = a->ctipo == 1;
  const Controles kk = k();
  // A theme has no arrows, so its quantity stays at the 1 set when the page opened.
  if (!tema && mas().hit(*this)) {
    sumar(true);
    armar_repeticion();
  } else if (!tema && menos().hit(*this)) {
    restar(true);
    armar_repeticion();
  } else if (kk.left_button().hit(*this)) {
    uds = 0;
    pantalla().importante = 0;
    play_FX(game(), sfx::kClose);
    if (tema) quitar_tema();
    pagina(kLista);
  } else if (kk.right_button().hit(*this) && uds > 0) {
    // Never more than the purse and the stack allow, whatever the quantity says.
    const int n = std::min(uds, maximo_compra());
    // maximo_compra() does not know about a full inventory, so it is refused here.
    if (n < 1 || a->inv_full == 1) return;
    // The gate shuts before the coins move: a second press of the same frame buys nothing.
    close_gate();
    pantalla().importante = 1;
    play_FX(game(), sfx::kOpen);
    // The bought theme goes to the inventory; the refuge keeps its own.
    if (tema) quitar_tema();
    ob_anadir(game(), a->id, n, a->pre);
    play_FX(game(), sfx::kCoins);
    guardar_datos(game());
    // The result page prints uds, so it must be the number bought and not the larger one that may
    // have been asked for.
    uds = n;
    pagina(kComprado);
  }
}

void Tienda::pulsar_venta() {
  const Controles kk = k();
  const PagedList::Result r = lista.press(*this, kk);
  if (r != PagedList::Result::None) {
    play_FX(game(), r == PagedList::Result::Selected ? sfx::kSelect : sfx::kPage);
    return;
  }
  if (kk.panel_left_button().hit(*this)) {
    play_FX(game(), sfx::kClose);
    pagina(kMenu);
  } else if (kk.panel_right_button().hit(*this)) {
    const Venta* v = venta_elegida();
    // Some items cannot be sold. Their row is still listed with its description, but without price
    // or button, and the press is ignored here to match.
    if (!v || v->oventa != 1) return;
    play_FX(game(), sfx::kOpen);
    uds = 1;
    pagina(kCantidadVenta);
  }
}

void Tienda::pulsar_cantidad_venta() {
  pulsado = pulsado2 = 0;
  const Venta* v = venta_elegida();
  if (!v) return;
  const Controles kk = k();
  if (mas().hit(*this)) {
    sumar(true);
    armar_repeticion();
  } else if (menos().hit(*this)) {
    restar(true);
    armar_repeticion();
  } else if (kk.left_button().hit(*this)) {
    uds = 0;
    play_FX(game(), sfx::kClose);
    pagina(kVenta);
  } else if (kk.right_button().hit(*this) && uds > 0) {
    // Counted again at the moment of sale, so no more units are sold than the slot holds now.
    const int n = std::min(uds, unidades_venta());
    if (n < 1) return;
    close_gate();
    pantalla().importante = 1;
    // The row passes the doubled or plain price it was built with. The list itself is left alone
    // until the result page is closed, because that page still reads the price from the same row.
    ob_vender(game(), v->slot, n, v->opre);
    play_FX(game(), sfx::kCoins);
    play_FX(game(), sfx::kOpen);
    guardar_datos(game());
    uds = n;
    pagina(kVendido);
  }
}

void Tienda::pulsar_ampliar() {
  const Controles kk = k();
  Globals& g = G();
  if (kk.left_button().hit(*this)) {
    play_FX(game(), sfx::kClose);
    pagina(kMenu);
    return;
  }
  if (!kk.right_button().hit(*this)) return;
  const int m = g.refugio.maxMascotas;
  // Worked out afresh from the current capacity rather than taken from amp_c, which is the figure
  // the page draws.
  const double precio = precio_ampliacion(m);
  // Both conditions mirror the drawing, which puts a label in place of the button at the maximum
  // size or with too few coins.
  if (m >= kMaxRefugio || g.ficha.monedero < precio) return;
  close_gate();
  pantalla().importante = 1;
  g.ficha.monedero -= precio;
  g.refugio.maxMascotas = m + 1;
  play_FX(game(), sfx::kCoins);
  // Already the price of the next extension, for when the page is opened again from the menu.
  amp_c = precio_ampliacion(g.refugio.maxMascotas);
  const data::GrupoLogros& grupo = data::achievement_groups()[data::kGrupoCapacidad];
  hvn_social_ios_update_achieve(game(), grupo.grupo_ios, g.refugio.maxMascotas);
  // Reports every tier up to the new capacity, not just the one reached now, so lower tiers are
  // sent again each time.
  for (const data::EscalonLogro& e : grupo.escalones)
    if (g.refugio.maxMascotas >= e.umbral) hvn_social_achieve(game(), e.indice);
  actualizar(game(), 0);
  // One save after both the payment and the new capacity, so the file does not hold one without
  // the other.
  guardar_datos(game());
  play_FX(game(), sfx::kOpen);
  pagina(kAmpliado);
}

// ---- The held repeat

void Tienda::on_timer(int n) {
  // Other timers belong to the template and must reach it, or its own closing timer would be lost.
  if (n != kTimerRepeticion) {
    PlantillaPanel::on_timer(n);
    return;
  }
  // The page may have changed while the timer ran; the repeat belongs to the two quantity pages
  // only.
  if (paso != kCantidad && paso != kCantidadVenta) return;
  const Area zona{80, hv - 80, 232, hv - 24};
  // Starts the repeat only if the press is still held over the arrows. The flag raised here is
  // what on_global_held() waits for.
  if (gate_open() && engine().held() && (mas().hit(*this) || zona.hit(*this))) {
    if (paso == kCantidad) pulsado = 1;
    else pulsado2 = 1;
  }
}

// Takes one silent step per call while the flag of the current page is up. Each page has its own
// flag, so a repeat started on one does not run on the other.
void Tienda::on_global_held() {
  const bool corre = (paso == kCantidad && pulsado == 1) || (paso == kCantidadVenta && pulsado2 == 1);
  if (!corre || !gate_open()) return;
  const Area zona{80, hv - 80, 232, hv - 24};
  // Plus is tested first because its area lies inside the wider zone; the rest of that zone counts
  // as minus.
  if (mas().hit(*this)) sumar(false);
  else if (zona.hit(*this)) restar(false);
}

// Letting go anywhere ends the repeat, also when the pointer has left the arrows.
void Tienda::on_global_release() { pulsado = pulsado2 = 0; }

// ---- Drawing

void Tienda::on_draw(engine::Canvas& c) {
  switch (paso) {
    case kMenu: dibujar_menu(c); break;
    case kLista: dibujar_lista(c); break;
    case kCantidad: dibujar_cantidad(c); break;
    case kComprado: dibujar_comprado(c); break;
    case kVenta: dibujar_venta(c); break;
    case kCantidadVenta: dibujar_cantidad_venta(c); break;
    case kVendido: dibujar_vendido(c); break;
    case kAmpliar: dibujar_ampliar(c); break;
    case kAmpliado: dibujar_ampliado(c); break;
    default: break;
  }
}

void Tienda::dibujar_celdas(engine::Canvas& c, const std::vector<engine::SpriteId>& iconos, int elegido,
                            int primero) {
  // Draws at most four pictures from primero on and stops at the end of the list, so a last page
  // may be partly empty.
  for (int col = 0; col < 4; ++col) {
    const int pos = primero + col;
    if (pos >= static_cast<int>(iconos.size())) break;
    draw(c, *this, iconos[static_cast<std::size_t>(pos)], 0, 48 + 48.0 * col + kMargenCelda, hv + kMargenCelda);
  }
  // The cursor appears only when the selection is on the page shown. Position 6 on the page that
  // starts at 4 is column 2, drawn at x = 48 + 96 = 144.
  const int col = elegido - primero;
  if (col >= 0 && col < 4) {
    const engine::SpriteId cursor = engine::sprite("cursor");
    draw(c, *this, cursor, animado(c, *this, cursor), 48 + 48.0 * col, hv);
  }
}

void Tienda::dibujar_flechas(engine::Canvas& c) { draw_pages(c, *this, lista, k()); }

void Tienda::dibujar_menu(engine::Canvas& c) {
  const Texto* nombres[] = {&T().comprar, &T().vender, &T().ampliar};
  dibujar_marco_panel(c, *this, tr(*nombres[sel2]), tr(T().salir));
  std::string texto;
  if (sel2 == kComprar) texto = tr(T().desc_comprar);
  else if (sel2 == kVender) texto = std::string(tr(T().desc_vender)) + nomdo;
  else texto = tr(T().desc_ampliar);
  cuerpo(c, hv, texto);
  dibujar_celdas(c, {engine::sprite("icon_shop"), engine::sprite("icon_money"), engine::sprite("icon_refuge")},
                 sel2, 0);
  draw_button(c, *this, 150, hv - 48, tr(T().elegir));
}

void Tienda::dibujar_lista(engine::Canvas& c) {
  const Articulo* a = articulo_elegido();
  dibujar_marco_panel(c, *this, a ? a->nom : "", tr(T().menu));
  std::vector<engine::SpriteId> iconos;
  for (const Articulo& x : articulos) iconos.push_back(x.sp);
  dibujar_celdas(c, iconos, lista.sel, lista.pagina * 4);
  dibujar_flechas(c);
  if (!a) return;
  cuerpo(c, hv, a->des);
  linea(c, engine::HAlign::Right, 244, hv - 80, std::string(tr(a->oferta == 1 ? T().oferta : T().precio)) + num(a->pre));
  if (comprable()) {
    draw_button(c, *this, 150, hv - 48, tr(T().boton_comprar));
  } else {
    // One reason is shown, in this order: stack at its limit, inventory full, and otherwise the
    // coins, the only cause left once comprable() has failed.
    const Texto& por_que = eninv >= a->cmax ? T().al_maximo : a->inv_full == 1 ? T().inv_max : T().sin_monedas;
    etiqueta(c, 195, hv - 40, tr(por_que));
  }
}

void Tienda::dibujar_cantidad(engine::Canvas& c) {
  const Articulo* a = articulo_elegido();
  dibujar_marco_panel(c, *this, "", "");
  if (!a) return;
  // A theme is put as a yes or no question without arrows or number; the price and total lines are
  // the same for both kinds.
  const bool tema = a->ctipo == 1;
  const data::Envoltorio& q = tema ? T().decides_comprar : T().cuantas_comprar;
  pregunta(c, hv, std::string(tr(q.antes)) + a->nom + tr(q.despues));
  if (!tema) {
    draw(c, *this, engine::sprite("icon_minus"), 0, 80, hv - 80);
    draw(c, *this, engine::sprite("icon_plus"), 0, 176, hv - 80);
    // Set here because the helpers above and below leave their own font on the canvas.
    c.set_font(engine::Font::font2);
    auto keep = c.halign();
    c.set_halign(engine::HAlign::Center);
    drawText(c, 144, hv - 72, num(uds), -1);
    c.set_halign(keep);
  }
  linea(c, engine::HAlign::Center, 144, hv - 104,
        std::string(tr(a->oferta == 1 ? T().oferta : T().precio)) + num(a->pre));
  linea(c, engine::HAlign::Center, 144, hv - 16, std::string(tr(T().total)) + num(a->pre * uds));
  draw_button(c, *this, 48, hv + 12, tr(T().cancelar));
  if (uds > 0) draw_button(c, *this, 150, hv + 12, tr(T().aceptar));
}

void Tienda::dibujar_comprado(engine::Canvas& c) {
  const Articulo* a = articulo_elegido();
  dibujar_marco_panel(c, *this, "", "");
  if (!a) return;
  pregunta(c, hv, std::string(tr(T().guardado_antes)) + a->nom + tr(T().guardado_x) + num(uds) +
                      tr(T().guardado_despues));
  draw(c, *this, a->sp, animado(c, *this, a->sp), 128, hv - 70);
  draw_button(c, *this, 150, hv + 12, tr(T().ok));
}

void Tienda::dibujar_venta(engine::Canvas& c) {
  const Venta* v = venta_elegida();
  // No selection means an empty inventory, since construir_ventas() makes a row for each slot. The
  // page then has only its text and the way back to the menu.
  if (!v) {
    dibujar_marco_panel(c, *this, tr(T().vacio_titulo), tr(T().menu));
    cuerpo(c, hv, tr(T().vacio_texto));
    return;
  }
  dibujar_marco_panel(c, *this, v->onom, tr(T().menu));
  std::vector<engine::SpriteId> iconos;
  for (const Venta& x : ventas) iconos.push_back(x.osp);
  dibujar_celdas(c, iconos, lista.sel, lista.pagina * 4);
  dibujar_flechas(c);
  cuerpo(c, hv, v->odes);
  if (v->oventa != 1) return;
  const Mochila& m = G().mochila;
  // The slot is checked against the live inventory before it is read, as the row may be older than
  // the last change.
  const double id = v->slot < ranuras(m) ? m.ranura[static_cast<std::size_t>(v->slot)].objeto : -1;
  const int tiene = v->slot < ranuras(m) ? platform::to_int(m.ranura[static_cast<std::size_t>(v->slot)].cobjeto) : 0;
  linea(c, engine::HAlign::Right, 244, hv - 80,
        std::string(tr(id == doble ? T().hoy : T().valor)) + num(v->opre) + " (" + num(tiene) + ")");
  draw_button(c, *this, 150, hv - 48, tr(T().boton_vender));
}

void Tienda::dibujar_cantidad_venta(engine::Canvas& c) {
  const Venta* v = venta_elegida();
  dibujar_marco_panel(c, *this, "", "");
  if (!v) return;
  pregunta(c, hv, std::string(tr(T().cuantas_vender.antes)) + v->onom + tr(T().cuantas_vender.despues));
  draw(c, *this, engine::sprite("icon_minus"), 0, 80, hv - 80);
  draw(c, *this, engine::sprite("icon_plus"), 0, 176, hv - 80);
  c.set_font(engine::Font::font2);
  auto keep = c.halign();
  c.set_halign(engine::HAlign::Center);
  drawText(c, 144, hv - 72, num(uds), -1);
  c.set_halign(keep);
  const Mochila& m = G().mochila;
  const bool hoy = v->slot < ranuras(m) && m.ranura[static_cast<std::size_t>(v->slot)].objeto == doble;
  linea(c, engine::HAlign::Center, 144, hv - 104, std::string(tr(hoy ? T().hoy : T().valor)) + num(v->opre));
  linea(c, engine::HAlign::Center, 144, hv - 16, std::string(tr(T().total)) + num(v->opre * uds));
  draw_button(c, *this, 48, hv + 12, tr(T().cancelar));
  if (uds > 0) draw_button(c, *this, 150, hv + 12, tr(T().aceptar));
}

void Tienda::dibujar_vendido(engine::Canvas& c) {
  const Venta* v = venta_elegida();
  dibujar_marco_panel(c, *this, "", "");
  // Price of the row times the units sold; it works because the row outlives the sale until this
  // page is closed.
  const double total = v ? v->opre * uds : 0;
  pregunta(c, hv, std::string(tr(T().recibido.antes)) + num(total) + tr(T().recibido.despues));
  const engine::SpriteId moneda = engine::sprite("icon_coin");
  draw(c, *this, moneda, animado(c, *this, moneda), 128, hv - 70);
  draw_button(c, *this, 150, hv + 12, tr(T().ok));
}

void Tienda::dibujar_ampliar(engine::Canvas& c) {
  const int m = G().refugio.maxMascotas;
  // At the maximum size the text gives no price and the button becomes a label, whatever the purse
  // holds.
  const bool maximo = m >= kMaxRefugio;
  std::string texto = tr(T().ampliacion);
  texto += maximo ? std::string(tr(T().maxima)) : std::string(tr(T().coste)) + num(amp_c);
  dibujar_marco_panel(c, *this, tr(T().ampliar), "");
  cuerpo(c, hv, texto);
  draw_button(c, *this, 48, hv + 12, tr(T().cancelar));
  if (maximo) etiqueta(c, 195, hv + 20, tr(T().boton_maximo));
  else if (G().ficha.monedero >= amp_c) draw_button(c, *this, 150, hv + 12, tr(T().boton_ampliar));
  else etiqueta(c, 195, hv + 20, tr(T().sin_monedas));
}

void Tienda::dibujar_ampliado(engine::Canvas& c) {
  dibujar_marco_panel(c, *this, tr(T().ampliado_titulo), "");
  cuerpo(c, hv, tr(T().ampliado_texto));
  draw_button(c, *this, 150, hv + 12, tr(T().ok));
}

}  // namespace qm
