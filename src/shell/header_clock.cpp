// The header clock.
#include "shell/header_clock.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/header_texts.hpp"
#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "save/secure_hash.hpp"
#include "shell/creature_figures.hpp"
#include "shell/handoffs.hpp"
#include "shell/naming_pads.hpp"
#include "shell/run_room.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"
#include "shell/templates.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// Only the newest messages count, as many as the inbox lists.
constexpr std::size_t kListados = 48;
constexpr std::size_t kLargoNombre = 8;

// Where the header's pieces stand.
constexpr double kCentro = 226;          // the clock's middle beside the inbox button
constexpr double kCentroSolo = 242;      // the clock's middle with no inbox button
constexpr double kAltoReloj = 14;        // the clock's top at its normal height
constexpr double kSubido = 7;            // how far the clock moves up to make room below it
constexpr double kBajoReloj = 21;        // the line beneath the clock
constexpr int kAnchoNombre = 48;         // the name's room between the plate's edge and the inbox button
constexpr double kXBuzon = 253, kYBuzon = 10;
constexpr double kXSeguro = 272, kYSeguro = 0;
// The plate the header strips paint behind the clock, top and bottom (its outline included).
constexpr double kArribaPlaca = 5, kAbajoPlaca = 38;
// How far the text helpers draw a text's shadow below it.
constexpr double kSombra = 3;

// In these rooms on_create sets enabledButton to 0, which also switches off the unread count, the
// name and the inbox tap.
bool es_inicio(const engine::Engine& e) {
  return e.room_is(sala::kCandado) || e.room_is(sala::kPrimeraVez) || e.room_is(sala::kArranque);
}

// A read flag is set when it holds a number other than 0.
bool leido(const nlohmann::json& map, double id) {
  // Without a JSON object there are no flags, so the message counts as unread.
  if (!map.is_object()) return false;
  auto it = map.find(qx_key("message_read_", id));
  if (it == map.end()) return false;
  if (it->is_number()) return it->get<double>() != 0;
  // A flag stored as text is parsed first: "1" means read, while "0" or text that is no number
  // means unread.
  if (it->is_string()) return qx_numero(it->get_ref<const std::string&>()).value_or(0) != 0;
  return false;
}

std::string dos_cifras(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

// Whole digits with no exponent, so 1500000 stays "1500000".
std::string numero(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.0f", v);
  return b;
}

}  // namespace

// The width is measured in the canvas's current font and the result is kept until the name
// changes, so the caller must select the small font first.
const std::string& Reloj::nombre_dibujado(engine::Canvas& c) {
  if (ajustado_de_ == nombre && !ajustado_.empty()) return ajustado_;
  ajustado_de_ = nombre;
  std::string base = nombre;
  // The full stop added by nombre_cabecera comes off before cutting; otherwise a shortened name
  // would end in two.
  if (!base.empty() && base.back() == '.' && c.string_width(base) > kAnchoNombre) base.pop_back();
  ajustado_ = nombre;
  // Wide letters: fewer of them, still ending in a full stop.
  while (c.string_width(ajustado_) > kAnchoNombre && base.size() > 1) {
    // Steps back over UTF-8 continuation bytes to the lead byte, so the whole last character is
    // removed.
    std::size_t fin = base.size() - 1;
    while (fin > 0 && (static_cast<unsigned char>(base[fin]) & 0xC0) == 0x80) --fin;
    base.erase(fin);
    ajustado_ = base + ".";
  }
  return ajustado_;
}

std::string nombre_cabecera(const std::string& name) {
  // Counted in characters, so a name in any script is never cut inside one.
  std::size_t chars = 0, i = 0;
  // The lead byte gives the length of each UTF-8 character, so i moves from one character start to
  // the next.
  while (i < name.size() && chars < kLargoNombre) {
    const auto b = static_cast<unsigned char>(name[i]);
    i += b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    ++chars;
  }
  // A name of exactly 8 characters ends here and gets no full stop; "Margarita", with 9, becomes
  // "Margarit.".
  if (i >= name.size()) return name;
  return name.substr(0, i) + ".";
}

// Rounded up to whole frames: a room speed of 25 gives 13.
int Reloj::medio_segundo() const { return static_cast<int>(std::ceil(engine().room_speed() / 2.0)); }

// enabledButton has to be set before kSenalMensajes is raised, because contar returns early when
// it is 0.
void Reloj::on_create() {
  depth = -200;
  on_user(kSenalSesion);
  enabledMenu = 0;
  enabledButton = es_inicio(engine()) ? 0 : 1;
  on_user(kSenalMensajes);
  G().cabecera.hqver = 1;
  dos_puntos = 1;
  set_timer(kTimerDosPuntos, medio_segundo());
  const bool refugio = engine().room_is(sala::kRefugio);
  set_timer(kTimerParpadeo, refugio ? 10 : medio_segundo());
  if (refugio) set_timer(kTimerContar, 1);
}

// The two blink timers set themselves again; kTimerContar does not, so that recount happens once
// per creation.
void Reloj::on_timer(int n) {
  if (n == kTimerDosPuntos) {
    dos_puntos = 1 - dos_puntos;
    set_timer(kTimerDosPuntos, medio_segundo());
  } else if (n == kTimerParpadeo) {
    int& h = G().cabecera.hqver;
    h = 1 - h;
    set_timer(kTimerParpadeo, medio_segundo());
  } else if (n == kTimerContar) {
    on_user(kSenalMensajes);
  }
}

void Reloj::on_global_press() {
  if (dentro(*this, kIzquierda, kArriba, kDerecha, kAbajo)) on_user(kSenalBuzonAbierto);
}

void Reloj::on_user(int n) {
  if (n == kSenalSesion) {
    nombre = nombre_cabecera(G().sesion.social_user_name);
    hay_nombre = nombre.empty() ? 0 : 1;
  } else if (n == kSenalBuzonAbierto) {
    alternar_buzon();
  } else if (n == kSenalMensajes) {
    contar();
  }
}

// Starts from the number listed and takes away the read ones: with 60 stored and 5 of the first 48
// read, sin_leer is 43. The early return clears only hay_sin_leer, so check that flag before using
// sin_leer.
void Reloj::contar() {
  hay_sin_leer = 0;
  if (enabledButton == 0) return;
  const BuzonMensajes& b = G().buzon;
  const std::size_t n = std::min(kListados, b.vpt_messages.size());
  int cuenta = static_cast<int>(n);
  for (std::size_t i = 0; i < n; ++i)
    if (leido(b.messages_map, b.vpt_messages[i])) --cuenta;
  sin_leer = cuenta;
  hay_sin_leer = cuenta > 0 ? 1 : 0;
}

// Opening closes the other panels and hides what lies beneath; closing brings it back. Both halves
// must stay matched, or the refuge view or the run's map stays hidden.
void Reloj::alternar_buzon() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  engine::Engine& e = engine();
  if (p.ok != 1 || p.bloqueo_t != 0 || p.importante != 0 || e.exists<PonerNombre>() || enabledButton == 0) return;
  const bool refugio = e.room_is(sala::kRefugio);
  RunController* run = e.first<RunController>();
  // Outside the refuge this demands a ready run with no battle, which is also what makes the later
  // uses of run valid there.
  if (!refugio && !(run && g.encuentro.batalla == 0 && run->listo == 1)) return;
  const EnlacesShell& s = enlaces_shell(game());
  // Both are read before anything is destroyed, since the branches below depend on what was open
  // at the tap.
  const bool abierto = s.buzon.existe(e);
  const bool menu_pausa = s.menu_pausa.existe(e);
  if (!abierto && (refugio || g.vista_mapa.dun_visu == 1 || menu_pausa)) {
    const bool panel =
        s.tienda.existe(e) || s.perfil.existe(e) || s.inventario.existe(e) || s.juego.existe(e);
    // With another panel already open, vista and avista stay untouched, so closing the inbox
    // returns to the view avista already held.
    if (refugio && !panel) {
      p.avista = p.vista;
      p.vista = -1;
      e.destroy_all<Corazon>();
    } else if (!refugio) {
      g.vista_mapa.dun_visu = 0;
      run->img_show = 0;
    }
    p.sel = id();
    play_FX(game(), sfx::kOpen);
    s.tienda.destruir(e);
    s.perfil.destruir(e);
    s.inventario.destruir(e);
    e.destroy_all<MascotaP>();
    s.juego.destruir(e);
    s.menu_pausa.destruir(e);
    s.buzon.crear(e);
  } else if (abierto) {
    s.buzon.destruir(e);
    play_FX(game(), sfx::kClose);
    p.sel = engine::noone;
    if (refugio) {
      // Undoes the swap made on opening.
      p.vista = p.avista;
    } else {
      // The map is shown again even when the inbox was opened from the pause menu, which was
      // destroyed then and is not recreated.
      g.vista_mapa.dun_visu = 1;
      run->mostfl = 1;
      run->img_show = 1;
    }
  }
}

// Each open panel answers for itself, so a new panel gets the purse display by returning true from
// muestra_monedero.
bool Reloj::modo_monedero() const {
  if (!engine().room_is(sala::kRefugio)) return false;
  for (const PlantillaPanel* p : engine().all<PlantillaPanel>())
    if (p->muestra_monedero()) return true;
  return false;
}

std::string Reloj::texto_monedero() const {
  const Globals& g = G();
  return std::string(data::header_texts().monedas.in(g.config.qlang)) + numero(g.ficha.monedero);
}

// Draws either the purse or the clock layout, then the insurance badge over both. Alignment is
// changed along the way and restored at the end; the font is not.
void Reloj::on_draw_screen(engine::Canvas& c) {
  const Globals& g = G();
  const auto keep = c.halign();
  if (modo_monedero()) {
    c.set_font(engine::Font::small);
    c.set_halign(engine::HAlign::Center);
    // The two lines a font's height apart, shadow included, in the middle of the plate.
    const double alto = c.string_height("0");
    // For a font height of 8 this is (5 + 38 - 16 - 3) / 2 = 12, which leaves 7 above the first
    // line and 7 below the last shadow.
    double y = std::round((kArribaPlaca + kAbajoPlaca - 2 * alto - kSombra) / 2);
    const std::string texto = texto_monedero();
    // The '#' in the label marks the line break; without one the whole text goes on the first
    // line.
    const std::size_t salto = texto.find('#');
    drawText(c, kCentroSolo, y, texto.substr(0, salto), -1);
    if (salto != std::string::npos) drawText(c, kCentroSolo, y + alto, texto.substr(salto + 1), -1);
  } else {
    const double cx = enabledButton == 1 ? kCentro : kCentroSolo;
    const bool con_nombre = hay_nombre == 1 && enabledButton == 1;
    auto reloj = [&](double y) {
      const platform::LocalTime t = game().clock().local();
      c.set_font(engine::Font::clock);
      // The digits stay put while the colon blinks.
      c.set_halign(engine::HAlign::Right);
      drawText(c, cx - 3, y, dos_cifras(t.hour), -1);
      c.set_halign(engine::HAlign::Left);
      drawText(c, cx + 3, y, dos_cifras(t.minute), -1);
      if (dos_puntos == 1) {
        c.set_halign(engine::HAlign::Center);
        drawText(c, cx, y, ":", -1);
      }
    };
    auto mensajes = [&](double y) {
      draw(c, *this, engine::sprite("header_mail"), 0, cx - 20, y + 1);
      c.set_font(engine::Font::small);
      c.set_halign(engine::HAlign::Left);
      drawText(c, cx + 2, y + 2, std::to_string(sin_leer), -1);
    };
    // With no name, the clock stands at 14, or moves up to 7 with the unread count at 21 - 7 + 5 =
    // 19.
    if (!con_nombre) {
      if (hay_sin_leer == 1) {
        reloj(kAltoReloj - kSubido);
        mensajes(kBajoReloj - kSubido + 5);
      } else {
        reloj(kAltoReloj);
      }
    } else {
      // The name takes the lower line at 21, leaving one row at 7, so unread messages replace the
      // clock there.
      if (hay_sin_leer == 1) mensajes(kAltoReloj - kSubido);
      else reloj(kAltoReloj - kSubido);
      c.set_font(engine::Font::small);
      c.set_halign(engine::HAlign::Center);
      drawText(c, cx, kBajoReloj, nombre_dibujado(c), -1);
    }
    // The button moves down 2 when the insurance badge is drawn, and its last argument is 1 while
    // the inbox is open and a third otherwise.
    if (enabledButton == 1)
      draw_ext(c, *this, engine::sprite("header_inbox"), 0, kXBuzon, kYBuzon + (g.ficha.insurances > 0 ? 2 : 0),
               enabledMenu == 1 ? 1 : 1.0 / 3.0);
  }
  if (g.ficha.insurances > 0) draw(c, *this, engine::sprite("header_insurance"), 0, kXSeguro, kYSeguro);
  c.set_halign(keep);
}

}  // namespace qm
