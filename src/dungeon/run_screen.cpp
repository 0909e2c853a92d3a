// What the three run controllers share: their start, the avatar's placing, the unfit test, and the run screen
// (loading card, direction pad, side figures).
#include <cmath>

#include "core/achievements.hpp"
#include "data/run_screen_texts.hpp"
#include "dungeon/avatar.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "dungeon/map_drawing.hpp"
#include "dungeon/run_handoffs.hpp"
#include "platform/checked_number.hpp"
#include "shell/achievements.hpp"
#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// The acting creature, or null when avista names no filled slot. The index is held against both
// the number of creatures and the size of the array, and callers must test for null.
const FichaMascota* actor(const Globals& g) {
  const int a = g.pantalla.avista;
  if (a < 0 || a >= g.refugio.mascotas || a >= Refugio::max_slots) return nullptr;
  return &g.refugio.slot[static_cast<std::size_t>(a)];
}

// Draws the full gauge, then lays the cover over it from the top down for the missing part. With
// 25 of 100 left, 54 * 0.75 = 40.5 gives 40 covered rows. A maximum of 0 or less stops before the
// division and leaves the gauge uncovered.
void gauge(engine::Canvas& c, double gx, double gy, double actual, double max) {
  c.sprite(engine::sprite("gauge"), 0, gx, gy);
  if (max <= 0) return;
  const int cubierto = platform::to_int(std::floor(54 * std::clamp((max - actual) / max, 0.0, 1.0)), 0, 54);
  if (cubierto > 0) c.sprite_part(engine::sprite("gauge_cover"), 0, 0, 0, 24, cubierto, gx, gy + 2);
}

}  // namespace

// Infinities and NaN are shown as "0", because llround has no defined result for them.
std::string CTRL_Dungeon::cifras(double v) {
  if (!std::isfinite(v)) return "0";
  return std::to_string(std::llround(v));
}

void CTRL_Dungeon::iniciar_run() {
  Globals& g = G();
  // Behind the map: its world drawing is the floor; its screen drawing comes over the map.
  depth = 300;
  hvn_social_account_login(game());
  img_show = 1;
  mostfl = 0;
  // While this is 0, dibujar_marco draws the loading card instead of the run screen.
  listo = 0;
  nqlang_ = platform::to_int(g.config.qlang);
  construir_bbdd(campos.album, g.guardado);
  Archivos a = archivos(game());
  cargar_bbdd(a, campos.album);
  const int h = engine().view_h();
  VistaMapa& v = g.vista_mapa;
  v.vermd = 1;
  v.inicio_d = h / 2 - 144;
  v.dun_visu = 0;
  stop_music(game(), music::kRefuge);
  g.encuentro.dibuba = 0;
  g.encuentro.batalla = 0;
  llenar_evo(g.refugio, campos.evo);
  hv = std::floor(h / 2.0);
  hv2 = std::round(h / 2.0) + 54;
  // In a view taller than 384 the pad moves down by a quarter of the extra height: h = 484 gives
  // 242 + 107 + 25 = 374, against 299 at h = 384.
  desp_tecla = h > 384 ? std::round(hv + 107 + (h - 384) / 4.0) : hv + 107;
  // From here on x and y are the anchor that the side figures are drawn from.
  x = 259;
  y = std::round(h / 2.0) - 100;
}

// The floor must be built first, since its builder sets ini_mx and ini_my. The map offset then
// brings the avatar to a fixed place in the view: at a.x = 240, desX is -108 and the sum is 132.
M_Dungeon& CTRL_Dungeon::poner_avatar() {
  M_Dungeon& a = engine().create<M_Dungeon>(ini_mx, ini_my);
  VistaMapa& v = G().vista_mapa;
  v.desX = 132 - a.x;
  v.desY = engine().view_h() / 2.0 - 12 - a.y;
  return a;
}

// A missing creature counts as fit. The bounds themselves still pass: tiredness 80 and health 25
// are fit, 81 and 24 are not.
bool CTRL_Dungeon::no_apto() const {
  const FichaMascota* m = actor(G());
  return m && (m->cansancio > 80 || m->salud < 25 || m->muerto == 1);
}

void CTRL_Dungeon::mandar_a_casa() {
  Globals& g = G();
  // With ok at 0, prueba_apto does not send the creature home a second time.
  g.pantalla.ok = 0;
  g.pantalla.importante = 1;
  g.vista_mapa.dun_visu = 0;
  enlaces_run(game()).aviso_volver.crear(engine());
  guardar_datos(game());
}

// Does nothing during a battle, or, when pide_mapa is set, while the map is hidden. The notice
// must not exist yet, so repeated calls open it once.
void CTRL_Dungeon::prueba_apto(bool pide_mapa) {
  const Globals& g = G();
  if (g.encuentro.batalla != 0 || (pide_mapa && g.vista_mapa.dun_visu != 1)) return;
  if (no_apto() && g.pantalla.ok == 1 && !enlaces_run(game()).aviso_volver.existe(engine())) mandar_a_casa();
}

// ---- The run screen

void CTRL_Dungeon::texto(engine::Canvas& c, double tx, double ty, const std::string& s, engine::HAlign a,
                         engine::Font f) const {
  c.set_font(f);
  c.set_halign(a);
  c.set_colour(engine::black);
  c.set_alpha(1);
  c.text(tx, ty, s);
  c.set_halign(engine::HAlign::Left);
}

// Returns false while the floor loads, which tells the caller to draw nothing more of its own.
bool CTRL_Dungeon::dibujar_marco(engine::Canvas& c, const Texto& titulo) const {
  if (listo == 0) {
    dibujar_carga(c, titulo);
    return false;
  }
  dibujar_placas(c);
  if (mostfl == 1) dibujar_pad(c);
  return true;
}

void CTRL_Dungeon::dibujar_carga(engine::Canvas& c, const Texto& titulo) const {
  draw_card(c, 28, hv2 - 180, 260, hv2 - 50);
  c.set_font(engine::Font::font2);
  c.set_halign(engine::HAlign::Center);
  drawText(c, 144, hv2 - 165, tr(titulo), -1);
  c.set_font(engine::Font::font1);
  c.set_halign(engine::HAlign::Left);
  drawText(c, 44, hv2 - 120, tr(data::run_screen_texts().cargando), 200);
}

void CTRL_Dungeon::dibujar_pad(engine::Canvas& c) const {
  if (G().config.qcontrol == 1) {
    dibujar_flecha(c, 250, desp_tecla, 0, 1);
    dibujar_flecha(c, 14, desp_tecla, 2, 1);
    dibujar_flecha(c, 91, desp_tecla - 2, 1, 1);
    dibujar_flecha(c, 172, desp_tecla + 4, 3, 1);
  } else {
    // The opacity swings between 0.6 and 1.0, one swing lasting about 25 frames (2 pi * 4).
    const double a = 0.8 + 0.2 * std::sin(static_cast<double>(engine().frame_number()) / 4);
    dibujar_flecha(c, 253, hv - 12, 0, a);
    dibujar_flecha(c, 11, hv - 12, 2, a);
    dibujar_flecha(c, 132, hv - 133, 1, a);
    dibujar_flecha(c, 132, hv + 107, 3, a);
  }
}

void CTRL_Dungeon::dibujar_criatura(engine::Canvas& c, bool alto) const {
  const FichaMascota* m = actor(G());
  if (!m) return;
  const auto& t = data::run_screen_texts();
  texto(c, 259, y - 10, tr(t.nv));
  texto(c, 259, y + 28, tr(t.hp));
  texto(c, 271, y + 4, cifras(m->nv), engine::HAlign::Center);
  texto(c, 271, y + 42, cifras(m->HP), engine::HAlign::Center);
  gauge(c, 258, alto ? y + 75 : y + 135, m->HP, m->maxHP);
}

// The figures are asked for only while a battle is on; f is meaningful only when this returns
// true.
bool CTRL_Dungeon::batalla_visible(FigurasBatalla& f) const {
  return G().encuentro.batalla == 1 && enlaces_run(game()).figuras_batalla(game(), f);
}

bool CTRL_Dungeon::batalla_visible() const {
  FigurasBatalla f;
  return batalla_visible(f);
}

bool CTRL_Dungeon::gauge_alto(const Creador& menu) const {
  return G().config.qcontrol == 1 || G().encuentro.batalla == 1 || menu.existe(engine());
}

bool CTRL_Dungeon::dibujar_enemigo(engine::Canvas& c) const {
  FigurasBatalla fb;
  if (!batalla_visible(fb)) return false;
  const FigurasBatalla* b = &fb;
  const auto& t = data::run_screen_texts();
  texto(c, 3, y - 10, tr(t.nv));
  texto(c, 3, y + 28, tr(t.hp));
  texto(c, 17, y + 4, cifras(b->nv), engine::HAlign::Center);
  // The counter drops lower, in the small font, above 999.
  if (b->hp > 999)
    texto(c, 17, y + 47, cifras(b->hp), engine::HAlign::Center, engine::Font::small);
  else
    texto(c, 17, y + 42, cifras(b->hp), engine::HAlign::Center);
  gauge(c, 4, y + 75, b->hp, b->maxhp);
  const engine::SpriteId el = engine::sprite("element");
  // A negative index is drawn as picture 0. The canvas wraps frame numbers, so -1 would otherwise
  // show the last picture.
  c.sprite(el, std::max(0, b->index_mas), x - 1, y + 142);
  c.sprite(el, std::max(0, b->index_ene), 4, y + 142);
  return true;
}

}  // namespace qm
