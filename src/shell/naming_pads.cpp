// The letter pads.
#include "shell/naming_pads.hpp"

#include <algorithm>

#include "creature/care.hpp"
#include "creature/species.hpp"
#include "data/achievement_ids.hpp"
#include "data/achievement_tiers.hpp"
#include "data/leaderboards.hpp"
#include "data/naming_pad_texts.hpp"
#include "engine/engine.hpp"
#include "platform/checked_number.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "shell/achievements.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/creature_figures.hpp"
#include "shell/first_run.hpp"
#include "shell/refuge_controller.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace qm {

namespace {

// The notice "All kinds!" of the rescue-centre table.
constexpr double kAvisoEspeciesCompletas = 19;

const data::TextosPad& textos() { return data::naming_pad_texts(); }

// Null when the viewed index is negative, beyond the creatures held or beyond the slot array, so
// each caller tests the result before using it.
FichaMascota* acting(Globals& g) {
  const int s = g.pantalla.avista;
  if (s < 0 || s >= g.refugio.mascotas || s >= Refugio::max_slots) return nullptr;
  return &g.refugio.slot[static_cast<std::size_t>(s)];
}

// Arms the controller's timer instead of rebuilding here; without a controller nothing happens.
void reconstruir_carrusel(engine::Engine& e) {
  if (auto* c = e.first<CTRL_Mascotas>()) c->set_timer(CTRL_Mascotas::kTimerCarrusel, 1);
}

// The minutes spent on the pad reach the creatures before the save.
void guardar(Game& game) {
  actualizar(game, 0);
  guardar_datos(game);
}

}  // namespace

// ---- The shared dialog

void PadLetras::on_create() {
  PlantillaAviso::on_create();
  // Under the portrait beside the name row, and under the bar.
  depth = -40;
}

double PadLetras::x_fila() const { return x_centrada(); }

// Delete is tested first, then OK, then the keys and arrows. With fewer than two letters the OK
// area is not tested, so that tap goes on to the pad like any other.
void PadLetras::handle_press() {
  const Controles kk = k();
  if (kk.panel_left_button().hit(*this)) {
    borrar(*this);
  } else if (len >= 2 && kk.panel_right_button().hit(*this)) {
    // The gate closes before the name is handed over, and on_key ignores the arrow keys while it
    // is closed.
    close_gate();
    play_FX(game(), sfx::kOpen);
    // The keys give capitals only, but a name loaded with set_nombre may hold small letters, so
    // the whole text is converted.
    confirmar(mayusculas(nombre()));
    set_timer(kTimerCierre, 2);
  } else {
    pulsar(*this, kk);
  }
}

void PadLetras::on_key(const engine::KeyEvent& key) {
  if (!gate_open()) return;
  // Arrow keys turn the page without a sound, since siguiente and anterior play none.
  if (key.key == engine::Key::Right) siguiente();
  else if (key.key == engine::Key::Left) anterior();
}

void PadLetras::on_draw(engine::Canvas& cv) {
  const auto& t = textos();
  const int ql = qlang();
  const auto keep = cv.halign();
  draw_card(cv, 2, hv - 184, 286, hv2 + 22);
  draw_title_body(cv, hv, titulo(), "");
  dibujar_extras(cv);
  dibujar(cv, *this, k(), x_fila(), y_fila());
  // The buttons appear at the same lengths at which handle_press lets them act: Delete from one
  // letter, OK from two.
  if (len > 0) draw_button(cv, *this, 48, hv - 48, t.borrar.in(ql));
  if (len >= 2) draw_button(cv, *this, 150, hv - 48, t.aceptar.in(ql));
  if (len == 0) {
    // A variant that returns null here leaves the space empty.
    if (const char* s = sin_nombre()) {
      cv.set_font(engine::Font::font1);
      cv.set_halign(engine::HAlign::Center);
      drawText(cv, 144, hv - 40, s, -1);
    }
  }
  cv.set_halign(keep);
}

// ---- PonerNombre

void PonerNombre::build() {
  Globals& g = G();
  Archivos a{game().save, game().settings, g.guardado};
  // The album is loaded before the hatched kind is marked as seen, because the count below is
  // based on its totals.
  construir_bbdd(album, g.guardado);
  cargar_bbdd(a, album);
  FichaMascota* m = acting(g);
  if (!m) return;
  const int kind = platform::to_int(m->tipo);
  const bool conocido = kind >= 0 && kind < monstruos;
  // A kind outside the table still gets a portrait and its hunger value, but no name, and the
  // counting below is skipped.
  if (conocido) especie = datos_especie(kind).nombre_r;
  auto& r = engine().create<MascotaP>(84, y_fila() - 13);
  r.id_mascota = g.pantalla.avista;
  // The id is kept so that confirmar can remove the portrait.
  retrato = r.id();
  m->hambre = 160;
  if (!conocido) return;
  const auto k = static_cast<std::size_t>(kind);
  EstadoRefugio& e = g.refugio_estado;
  // First sighting of this kind. With 12 kinds in the album the figure becomes 13 if none of its
  // forms is there, and stays 12 if one already is.
  if (g.ficha.visto[k] == 0) {
    // The hatched kind counts once, whether or not its first form is in the album already.
    kinds_found = album.totalVistas + (album.alguna[k] != 0 ? 0 : 1);
    hvn_social_post_score(game(), data::kMarcadorEspecies, kinds_found);
    // Zero marks a new kind, and dibujar_extras draws the star for it.
    e.ya_lotengo = 0;
    g.ficha.visto[k] = 1;
    g.ficha.maxVistos = std::max(g.ficha.maxVistos, static_cast<double>(kind));
    // Only the hatching that completes the set adds the notice: the kind is marked as seen above,
    // so a later one takes the other branch.
    if (kinds_found == monstruos) {
      // The stored tasks are loaded first and saved back with the notice added, so the existing
      // ones are kept.
      Tareas t;
      cargar_tareas(t);
      t.anadir(kAvisoEspeciesCompletas, 0);
      g.ficha.avisos = 1;
      ContextoBuzon cb{a, g.buzon, g.ficha.IDR, game().clock(), avisos_buzon(game())};
      guardar_tareas(cb, t);
    }
  } else {
    e.ya_lotengo = 1;
    kinds_found = album.totalVistas;
  }
  hvn_social_achieve(game(), data::kLogroPrimeraEspecie);
}

std::string PonerNombre::titulo() const { return std::string(textos().especie.in(qlang())) + especie; }

const char* PonerNombre::sin_nombre() const { return textos().sin_nombre.in(qlang()); }

void PonerNombre::dibujar_extras(engine::Canvas& c) {
  if (G().refugio_estado.ya_lotengo == 0) draw(c, *this, engine::sprite("icon_star"), 0, 118, hv - 146);
}

void PonerNombre::confirmar(const std::string& name) {
  Globals& g = G();
  // The name goes into the creature before guardar, so that the save includes it.
  if (FichaMascota* m = acting(g)) m->mas_nombre = name;
  engine().destroy(retrato);
  guardar(game());
  logros(g.guardado.totalFormas);
  reconstruir_carrusel(engine());
}

// Every tier reached is reported each time, not just the newest: with thresholds of 5, 10 and 20,
// a count of 12 reports the first two. Relies on kinds_found having been set by build.
void PonerNombre::logros(int formas) {
  Game& gm = game();
  const auto grupos = data::achievement_groups();
  hvn_social_ios_update_achieve(gm, data::kGrupoIosEspecies, kinds_found);
  hvn_social_achieve(gm, data::kLogroPrimeraEspecie);
  for (const auto& e : grupos[data::kGrupoVistas].escalones)
    if (kinds_found >= e.umbral) hvn_social_achieve(gm, e.indice);
  hvn_social_ios_update_achieve(gm, data::kGrupoIosFormas, formas);
  for (const auto& e : grupos[data::kGrupoFormas].escalones)
    if (formas >= e.umbral) hvn_social_achieve(gm, e.indice);
  hvn_social_ios_update_achieve(gm, data::kGrupoIosFormas, formas);
}

void PonerNombre::close_own() {
  Globals& g = G();
  EstadoPantalla& p = g.pantalla;
  p.sel = engine::noone;
  // The view goes back to the creature that was just named.
  p.vista = p.avista;
  p.ok = 1;
  // The flag is raised before the event is sent, so the hint is requested on the first naming
  // only.
  if (g.tutorial.new_tutorial_morvel == 0) {
    g.tutorial.new_tutorial_morvel = 1;
    if (auto* b = engine().first<Bot_Inventario>()) engine().user_event(b->id(), Bot_Inventario::kEventoPista);
  }
  destroy();
}

// ---- CambiarNombre

void CambiarNombre::build() {
  // `antes` keeps the old name for the line above the pad while the pad's own copy is edited.
  // Without an acting creature both are empty.
  if (const FichaMascota* m = acting(G())) antes = m->mas_nombre;
  set_nombre(antes);
}

std::string CambiarNombre::titulo() const { return textos().como_llamarlo.in(qlang()); }

void CambiarNombre::dibujar_extras(engine::Canvas& c) {
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Center);
  const std::string nombre = nombre_en_texto(c, antes, engine::Font::font1);
  drawText(c, 144, hv - 142, std::string(textos().antes.in(qlang())) + nombre, -1);
  draw(c, *this, engine::sprite("item_87"), 0, 68, y_fila() - 9);
}

void CambiarNombre::confirmar(const std::string& name) {
  // Unlike a first naming, a rename reports no achievements; it only stores, saves and refreshes
  // the carousel.
  if (FichaMascota* m = acting(G())) m->mas_nombre = name;
  guardar(game());
  reconstruir_carrusel(engine());
}

void CambiarNombre::close_own() {
  EstadoPantalla& p = pantalla();
  p.sel = engine::noone;
  p.vista = p.avista;
  p.ok = 1;
  // This pad is built with sets_importante true, so the flag has to be dropped here; the other two
  // pass false and leave it alone.
  p.importante = 0;
  destroy();
}

// ---- NombreUsuario

std::string NombreUsuario::titulo() const { return textos().como_te_llamas.in(qlang()); }

// Sets the name in memory only; nothing is saved at this point.
void NombreUsuario::confirmar(const std::string& name) { G().ficha.rescatador = name; }

void NombreUsuario::close_own() {
  pantalla().sel = engine::noone;
  // Both lookups are tested, so the pad still closes if its creator no longer exists. The step is
  // set before the timer is armed, so the timer finds the new step in place.
  if (auto* p = engine().find_as<Plantilla>(creador)) p->paso = Config_In::kSaludo;
  if (auto* i = engine().find(creador)) i->set_timer(Plantilla::kTimerPuerta, 1);
  play_music(game(), music::kMissions);
  destroy();
}

}  // namespace qm
