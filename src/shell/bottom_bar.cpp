// The bar buttons.
#include "shell/bottom_bar.hpp"

#include <type_traits>

#include "battle/run_dialogs.hpp"
#include "battle/run_menus.hpp"
#include "engine/engine.hpp"
#include "hub/hub_panel.hpp"
#include "hub/profile_panel.hpp"
#include "items/inventory_panel.hpp"
#include "items/shop_panel.hpp"
#include "online/inbox_panel.hpp"
#include "shell/creature_figures.hpp"
#include "shell/naming_pads.hpp"
#include "shell/run_room.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

constexpr double kTenue = 1.0 / 3.0;

// Every panel of the list but P.
template <class P, class... Paneles>
void destruir_otros(engine::Engine& e) {
  ((std::is_same_v<P, Paneles> ? void() : e.destroy_all<Paneles>()), ...);
}

template <class P>
void crear(engine::Engine& e) {
  destruir_otros<P, Inventario, hub::Game, Tienda, Perfil, SocialMenu>(e);
  e.destroy_all<MascotaP>();
  e.create<P>(0, 0);
}

}  // namespace

bool algun_panel_abierto(const engine::Engine& e) {
  return e.exists<Inventario>() || e.exists<hub::Game>() || e.exists<Tienda>() || e.exists<Perfil>() ||
         e.exists<SocialMenu>();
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
  if (p.sel != id() && p.ok == 1 && pista()) a = (1 + 2.0 * G().cabecera.hqver) / 3;
  draw_ext(c, *this, sprite, 0, x, y, a);
}

// ---- Refuge buttons

void BotonRefugio::on_press() {
  if (!guardas_comunes()) return;
  EstadoPantalla& p = pantalla();
  const bool propio = panel_abierto();
  if (!propio && !engine().exists<PonerNombre>()) {
    engine().destroy_all<Corazon>();
    p.sel = id();
    play_FX(game(), sfx::kOpen);
    // The creature on show becomes the acting one; switching panels keeps the one stored by the first.
    if (!algun_panel_abierto(engine())) {
      p.avista = p.vista;
      p.vista = -1;
    }
    crear_panel();
    al_abrir();
  } else if (propio) {
    p.sel = engine::noone;
    play_FX(game(), sfx::kClose);
    destruir_panel();
    engine().destroy_all<MascotaP>();
    p.vista = p.avista;
  }
}

void Bot_Inventario::on_create() {
  BotonRefugio::on_create();
  on_user(0);
}

void Bot_Inventario::on_user(int n) {
  if (n == 0) hint = G().tutorial.new_tutorial_morvel == 1 ? 1 : 0;
}

bool Bot_Inventario::pista() const { return hint == 1 || G().pantalla.parp_c == 1; }
bool Bot_Inventario::panel_abierto() const { return engine().exists<Inventario>(); }
void Bot_Inventario::crear_panel() { crear<Inventario>(engine()); }
void Bot_Inventario::destruir_panel() { engine().destroy_all<Inventario>(); }
void Bot_Inventario::al_abrir() { G().pantalla.parp_c = 0; }

void Bot_Game::on_create() {
  BotonRefugio::on_create();
  on_user(0);
}

void Bot_Game::on_user(int n) {
  if (n == 0) hint = G().tutorial.new_tutorial_morvel == 2 ? 1 : 0;
}

bool Bot_Game::panel_abierto() const { return engine().exists<hub::Game>(); }
void Bot_Game::crear_panel() { crear<hub::Game>(engine()); }
void Bot_Game::destruir_panel() { engine().destroy_all<hub::Game>(); }

bool Bot_Tienda::panel_abierto() const { return engine().exists<Tienda>(); }
void Bot_Tienda::crear_panel() { crear<Tienda>(engine()); }
void Bot_Tienda::destruir_panel() { engine().destroy_all<Tienda>(); }

bool Bot_Perfil::panel_abierto() const { return engine().exists<Perfil>(); }
void Bot_Perfil::crear_panel() { crear<Perfil>(engine()); }
void Bot_Perfil::destruir_panel() { engine().destroy_all<Perfil>(); }

double x_boton_refugio(int i) { return 12 + 72.0 * i; }

void poner_barra_refugio(engine::Engine& e) {
  e.create<Bot_Inventario>(x_boton_refugio(0), 0);
  e.create<Bot_Game>(x_boton_refugio(1), 0);
  e.create<Bot_Tienda>(x_boton_refugio(2), 0);
  e.create<Bot_Perfil>(x_boton_refugio(3), 0);
}

// ---- Run buttons

namespace {

// The run button's rule, with its menu and the dialogs that keep it still.
template <class... Bloquean>
bool nada_de(const engine::Engine& e) {
  return (!e.exists<Bloquean>() && ...);
}

}  // namespace

void Bot_Home::on_press() {
  if (!guardas_comunes()) return;
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  RunController* run = engine().first<RunController>();
  const bool libre = g.encuentro.batalla == 0 &&
                     nada_de<GoHome, GoHomeT, NuevoHuevo, NuevoItem, AvisoVolver, SubirPiso>(engine()) && run &&
                     run->listo == 1;
  if (libre) {
    p.sel = id();
    play_FX(game(), sfx::kOpen);
    if (engine().room_is("Dungeon")) engine().create<GoHome>(0, 0);
    else engine().create<GoHomeT>(0, 0);
    g.vista_mapa.dun_visu = 0;
    engine().destroy_all<SocialMenu>();
    run->img_show = 1;
  } else if (engine().exists<GoHome>() || engine().exists<GoHomeT>()) {
    p.sel = engine::noone;
    engine().destroy_all<MascotaP>();
    engine().destroy_all<GoHome>();
    engine().destroy_all<GoHomeT>();
    g.vista_mapa.dun_visu = 1;
    if (run) run->mostfl = 1;
    play_FX(game(), sfx::kClose);
  }
}

void Bot_Home::on_key(const engine::KeyEvent& k) {
  if (k.key == engine::Key::Back) on_press();
}

void Bot_HomeM::on_press() {
  if (!guardas_comunes()) return;
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  RunController* run = engine().first<RunController>();
  const bool libre =
      g.encuentro.batalla == 0 && nada_de<GoHomeM, CaminoLibre, AvisoVolver>(engine()) && run && run->listo == 1;
  if (libre) {
    p.sel = id();
    play_FX(game(), sfx::kOpen);
    engine().create<GoHomeM>(0, 0);
    g.vista_mapa.dun_visu = 0;
    engine().destroy_all<SocialMenu>();
    run->img_show = 1;
  } else if (engine().exists<GoHomeM>()) {
    p.sel = engine::noone;
    engine().destroy_all<MascotaP>();
    engine().destroy_all<GoHomeM>();
    g.vista_mapa.dun_visu = 1;
    if (run) run->mostfl = 1;
    play_FX(game(), sfx::kClose);
  }
}

void Bot_HomeM::on_key(const engine::KeyEvent& k) {
  if (k.key == engine::Key::Back) on_press();
}

}  // namespace qm
