// The bar buttons.
#include "shell/bottom_bar.hpp"

#include <array>

#include "engine/engine.hpp"
#include "shell/creature_figures.hpp"
#include "shell/handoffs.hpp"
#include "shell/naming_pads.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// Draws the bottom bar's buttons and makes each refuge button a toggle for its own full-screen
// panel. A press first passes the shared guards; it then either closes the button's own panel, or
// destroys the other panels and creates its own. The screen state ties this together: sel holds
// the highlighted button, and vista holds the creature on show, which is moved to avista while a
// panel covers the refuge and put back on closing. Subclasses supply the picture, the panel and,
// for two of them, a tutorial hint.
constexpr double kTenue = 1.0 / 3.0;

// The five panels, in the order they are closed for another.
std::array<const Creador*, 5> paneles(Game& game) {
  // None of the four buttons here opens buzon, but it is listed so that opening another panel
  // closes it too.
  const EnlacesShell& p = enlaces_shell(game);
  return {&p.inventario, &p.juego, &p.tienda, &p.perfil, &p.buzon};
}

}  // namespace

bool algun_panel_abierto(Game& game) {
  for (const Creador* c : paneles(game))
    if (c->existe(game.engine())) return true;
  return false;
}

// ---- Every button

void BotonBarra::on_create() {
  sprite = engine::sprite(imagen());
  frame_speed = 0;
  y = engine().view_h() - kAlto;
  depth = -200;
}

bool BotonBarra::hit_box(double& left, double& top, double& right, double& bottom) {
  const engine::SpriteInfo i = engine().canvas().info(sprite);
  left = engine().view_x + x - i.xorigin;
  top = engine().view_y + y - i.yorigin;
  right = left + i.width;
  bottom = top + i.height;
  return true;
}

bool BotonBarra::guardas_comunes() const {
  const EstadoPantalla& p = pantalla();
  return p.bloqueo_t == 0 && p.importante == 0 && p.ok == 1;
}

void BotonBarra::on_draw_screen(engine::Canvas& c) {
  const EstadoPantalla& p = pantalla();
  double a = p.sel == id() ? 1 : kTenue;
  // With hqver at 0 this gives 1/3, the same as kTenue, and with 1 it gives full opacity, so the
  // hint blinks as hqver changes.
  if (p.sel != id() && p.ok == 1 && pista()) a = (1 + 2.0 * G().cabecera.hqver) / 3;
  draw_ext(c, *this, sprite, 0, x, y, a);
}

// ---- Refuge buttons

void BotonRefugio::on_press() {
  if (!guardas_comunes()) return;
  EstadoPantalla& p = pantalla();
  const Creador& mio = panel();
  const bool propio = mio.existe(engine());
  // A naming pad blocks opening only; a panel that is already open can still be closed below.
  if (!propio && !engine().exists<PonerNombre>()) {
    engine().destroy_all<Corazon>();
    p.sel = id();
    play_FX(game(), sfx::kOpen);
    // The creature on show becomes the acting one; switching panels keeps the one stored by the first.
    if (!algun_panel_abierto(game())) {
      // This must run before the other panels are destroyed. Afterwards the test would find none
      // open, and avista would be overwritten with the -1 in vista.
      p.avista = p.vista;
      p.vista = -1;
    }
    // Only one panel covers the refuge.
    for (const Creador* c : paneles(game()))
      if (c != &mio) c->destruir(engine());
    // Old portraits go before crear runs, so those the new panel makes are kept.
    engine().destroy_all<MascotaP>();
    mio.crear(engine());
    al_abrir();
  } else if (propio) {
    p.sel = engine::noone;
    play_FX(game(), sfx::kClose);
    mio.destruir(engine());
    engine().destroy_all<MascotaP>();
    p.vista = p.avista;
  }
}

void Bot_Inventario::on_create() {
  BotonRefugio::on_create();
  on_user(kEventoPista);
}

void Bot_Inventario::on_user(int n) {
  if (n == kEventoPista) hint = G().tutorial.new_tutorial_morvel == 1 ? 1 : 0;
}

bool Bot_Inventario::pista() const { return hint == 1 || G().pantalla.parp_c == 1; }
const Creador& Bot_Inventario::panel() const { return enlaces_shell(game()).inventario; }
// Opening ends the parp_c cause of the blinking; hint keeps its value until kEventoPista is
// handled again.
void Bot_Inventario::al_abrir() { G().pantalla.parp_c = 0; }

void Bot_Game::on_create() {
  BotonRefugio::on_create();
  on_user(kEventoPista);
}

void Bot_Game::on_user(int n) {
  if (n == kEventoPista) hint = G().tutorial.new_tutorial_morvel == 2 ? 1 : 0;
}

const Creador& Bot_Game::panel() const { return enlaces_shell(game()).juego; }

const Creador& Bot_Tienda::panel() const { return enlaces_shell(game()).tienda; }

const Creador& Bot_Perfil::panel() const { return enlaces_shell(game()).perfil; }

double x_boton_refugio(int i) { return 12 + 72.0 * i; }

void poner_barra_refugio(engine::Engine& e) {
  e.create<Bot_Inventario>(x_boton_refugio(0), 0);
  e.create<Bot_Game>(x_boton_refugio(1), 0);
  e.create<Bot_Tienda>(x_boton_refugio(2), 0);
  e.create<Bot_Perfil>(x_boton_refugio(3), 0);
}

}  // namespace qm
