// The creature figures and portraits.
#include "shell/creature_figures.hpp"

#include <algorithm>
#include <cmath>

#include "creature/care.hpp"
#include "creature/sprites.hpp"
#include "engine/engine.hpp"
#include "platform/checked_number.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/ui.hpp"

namespace qm {

namespace {

// A name is cut to the figure's own width, which every name the pads write fits.
constexpr double kAnchoNombre = 96;

struct Imagenes {
  engine::SpriteId sp, sp_mal, sp_comer;
};

// A slot's three pictures as a figure shows them: the tomb for a dead creature.
Imagenes imagenes_de(const FichaMascota& m) {
  if (m.muerto != 0) {
    const engine::SpriteId t = sprite_tumba();
    return {t, t, t};
  }
  // A negative nivel stands for an egg and is passed on as the stage, so eggs take their pictures
  // from the same call.
  const SpritesMascota s = carga(platform::to_int(m.nivel), platform::to_int(m.tipo));
  return {s.sp, s.sp_mal, s.sp_comer};
}

// The look of a loaded, living figure: normal, or sick below health 50 once hatched.
engine::SpriteId aspecto(const FichaMascota& m, const Imagenes& i) {
  return m.nivel > -1 && m.salud < 50 ? i.sp_mal : i.sp;
}

}  // namespace

std::vector<engine::SpriteId> imagenes_figura(const FichaMascota& m) {
  const Imagenes i = imagenes_de(m);
  // A living egg yields two pictures, its look and the breaking one; a hatched or dead creature
  // yields one.
  std::vector<engine::SpriteId> out{m.muerto != 0 ? i.sp : aspecto(m, i)};
  if (m.muerto == 0 && m.nivel < 0) out.push_back(engine::sprite(kSpriteHuevoRoto));
  return out;
}

// ---- Mascota

FichaMascota* Mascota::ficha() const {
  auto& r = G().refugio;
  // Null until the creator has set id_mascota, and for an index past either the slots in use or
  // the array's capacity, so callers must test the result.
  if (id_mascota < 0 || id_mascota >= r.mascotas || id_mascota >= Refugio::max_slots) return nullptr;
  return &r.slot[static_cast<std::size_t>(id_mascota)];
}

int Mascota::frames_de(double segundos) const { return static_cast<int>(std::lround(segundos * engine().room_speed())); }

void Mascota::on_create() {
  sprite = engine::no_sprite;
  frame_speed = 0.1;
  // Loading waits one frame because id_mascota is still -1 while on_create runs.
  set_timer(kTimerImagenes, 1);
  auto& rnd = game().random();
  // The delay is cut down to a multiple of 20 frames. At a room speed of 60, a draw of 17 gives
  // 120 + 17 = 137, which becomes 120.
  set_timer(kTimerIdea, static_cast<int>(std::floor((frames_de(2) + std::round(rnd.real(40))) / 20) * 20));
}

void Mascota::cargar_imagenes() {
  FichaMascota* m = ficha();
  if (!m) return;
  frame_speed = 0.1;
  const Imagenes i = imagenes_de(*m);
  sp = i.sp;
  sp_mal = i.sp_mal;
  sp_comer = i.sp_comer;
  frame = 0;
  if (m->muerto != 0) {
    sprite = sp;
    return;
  }
  sprite = aspecto(*m, i);
  if (m->nivel < 0) frame_speed = 0.05;
}

// The sprite itself is the state: no flag records the breaking, so replacing the sprite ends it.
bool Mascota::rompiendo() const { return sprite == engine::sprite(kSpriteHuevoRoto); }
bool Mascota::es_tumba() const { return cargada() && sprite == sprite_tumba(); }

bool Mascota::huevo_entero() const {
  const FichaMascota* m = ficha();
  return cargada() && m && m->nivel < 0 && m->muerto == 0 && !rompiendo() && !es_tumba();
}

void Mascota::tumba() {
  if (es_tumba()) return;
  // With all three pictures replaced, on_animation_end cannot bring back a living look, whichever
  // one it picks.
  sp = sp_mal = sp_comer = sprite_tumba();
  sprite = sp;
  frame = 0;
  frame_speed = 0.1;
}

void Mascota::romper() {
  sprite = engine::sprite(kSpriteHuevoRoto);
  frame = 0;
  frame_speed = 0.2;
}

void Mascota::frotar() {
  if (sprite == engine::no_sprite) return;
  // At least 1, so that fmod never divides by zero. With 4 pictures, frame 3.4 becomes 3 + 1 = 4
  // and wraps to 0.
  const int frames = std::max(1, engine().canvas().info(sprite).frames);
  frame = std::fmod(std::floor(frame) + 1, frames);
}

void Mascota::on_timer(int n) {
  FichaMascota* m = ficha();
  if (n == kTimerImagenes) {
    cargar_imagenes();
  } else if (n == kTimerIdea) {
    if (!m) return;
    auto& rnd = game().random();
    const double h = m->felicidad;
    const int dos = frames_de(2);
    // Rests are shorter for happy creatures: h = 100 adds only real(10), while h = 0 adds 50 +
    // real(110). Setting the timer before the state test keeps the decisions coming while the
    // creature is an egg, sick or eating.
    set_timer(kTimerIdea, platform::to_int(std::floor((dos + std::round((100 - h) / 2 + rnd.real(110 - h))) / 20) * 20));
    if (m->nivel > -1 && m->muerto == 0 && m->salud >= 50 && m->comida == -1) {
      // A standing creature may draw -1 and stay put; a walking one always stops here.
      if (dir == -1) dir = static_cast<int>(rnd.choose({-1, 0, 180}));
      else dir = -1;
      // A walk sets the same timer again with its own length, longer for happy creatures: h = 100
      // adds 50 + real(100), h = 20 adds 10 + real(20).
      if (dir != -1)
        set_timer(kTimerIdea, platform::to_int(std::floor((dos + std::round(h / 2 + rnd.real(h))) / 20) * 20));
      dy = 0;
    }
  } else if (n == kTimerPasito) {
    paso_caminar();
  } else if (n == kTimerNombre) {
    auto& p = pantalla();
    // The hatchling becomes the acting creature, and vista at -1 makes on_draw skip the figures
    // while the pad is up.
    p.avista = id_mascota;
    p.vista = -1;
    abrir_poner_nombre(game(), id_mascota);
  }
}

void Mascota::paso_caminar() {
  if (dir == -1) return;
  const double nuevo = dx + (dir == 0 ? 3 : -3);
  // The limits are exclusive: from 57 a step right would give 60, so the walk ends and dx stays at
  // 57.
  if (nuevo > -60 && nuevo < 60) {
    dx = nuevo;
    dy = dy == 0 ? -3 : 0;
  } else {
    dir = -1;
    dy = 0;
  }
}

void Mascota::on_step() {
  const FichaMascota* m = ficha();
  if (m && (m->comida > 0 || m->salud < 50)) {
    // With dir at -1, a kTimerPasito still pending does nothing, since paso_caminar returns at
    // once.
    dir = -1;
    dx = 0;
    dy = 0;
  }
}

void Mascota::on_animation_end() {
  FichaMascota* m = ficha();
  if (!m || m->muerto != 0) return;
  if (rompiendo()) {
    // The egg has hatched.
    m->nivel = 1;
    // The pictures are chosen by nivel, so they are read only after it has been set to 1; before
    // that they would still be the egg's.
    const Imagenes i = imagenes_de(*m);
    sp = i.sp;
    sp_mal = i.sp_mal;
    sp_comer = i.sp_comer;
    // Leaving the breaking sprite makes rompiendo() false, so the hatching runs once.
    sprite = aspecto(*m, i);
    frame = 0;
    frame_speed = 0.1;
    m->hambre = 160;
    set_timer(kTimerNombre, frames_de(2));
  }
  if (m->nivel > -1 && cargada()) {
    if (m->comida > -1) sprite = sp_comer;
    else if (m->salud < 50) sprite = sp_mal;
    else sprite = sp;
  }
  if (m->nivel > -1) {
    paso_caminar();
    // Each animation cycle gives two steps, this one and a second after 1 / 0.1 = 10 frames, which
    // is one picture later.
    if (dir != -1) set_timer(kTimerPasito, static_cast<int>(std::ceil(1 / frame_speed)));
  }
}

void Mascota::on_draw(engine::Canvas& c) {
  const FichaMascota* m = ficha();
  if (!m || pantalla().vista <= -1 || !cargada() || sprite == engine::no_sprite) return;
  const double off = G().pantalla.desplazamiento;
  const engine::SpriteInfo info = c.info(sprite);
  const bool come = m->comida > -1 && m->muerto == 0;
  if (off <= 0) {
    if (come) draw(c, *this, sprite, -1, x, y + 9);
    else draw(c, *this, sprite, -1, x + dx, y + 9 + dy);
  } else {
    // The panel pushes the creature right and cuts it off.
    drawCut(c, *this, sprite, -1, x + off - 33, y + 9 - info.yorigin, info.xorigin - 33, 0, 96, info.height);
  }
  if (come)
    draw(c, *this, engine::sprite(kSpriteComida), platform::to_int(m->comida), x + off,
         y + 12 + (info.height - info.yorigin));
  const auto keep = c.halign();
  c.set_font(engine::Font::small);
  c.set_halign(engine::HAlign::Center);
  // The name follows the walk only when no panel is sliding and the creature is not eating. A
  // slide moves it left by off / 1.8, so 50 px at off = 90.
  const double xn = (off <= 0 && !come ? x + dx : x) - std::floor(off / 1.8);
  drawText(c, xn, y - 108, nombre_ajustado(c, m->mas_nombre, kAnchoNombre), -1);
  c.set_halign(keep);
}

// ---- NuevaMascota

void NuevaMascota::on_create() { set_timer(kTimerRomper, 2); }

void NuevaMascota::on_timer(int n) {
  if (n != kTimerRomper) return;
  // The figure may be gone by now; then nothing breaks and this object still destroys itself.
  if (auto* f = engine().find_as<Mascota>(ob)) {
    f->romper();
    auto& r = G().refugio;
    if (f->id_mascota >= 0 && f->id_mascota < r.mascotas)
      r.slot[static_cast<std::size_t>(f->id_mascota)].hora_evo = ahora_minutos(game().clock());
  }
  destroy();
}

// ---- Corazon

void Corazon::on_create() {
  sprite = engine::sprite(kSpriteCorazon);
  frame = static_cast<double>(game().random().whole(1));
  frame_speed = 0;
  depth = -30;
  set_timer(kTimerSube, 4);
}

void Corazon::on_timer(int n) {
  if (n != kTimerSube) return;
  const double linea = std::round(engine().view_h() / 2.0) - 64;
  // With a view height of 480 the line is 176. A heart at 190 moves to 184, 178 and 172, and the
  // following tick destroys it.
  if (y > linea) {
    y -= 6;
    set_timer(kTimerSube, 4);
  } else {
    destroy();
  }
}

void Corazon::on_draw(engine::Canvas& c) { draw(c, *this, sprite, static_cast<int>(frame), x, y); }

// ---- Portraits

void dibujar_retrato(engine::Canvas& c, const engine::Instance& self, engine::SpriteId s, double x, double y) {
  if (s == engine::no_sprite) return;
  const engine::SpriteInfo i = c.info(s);
  drawCut(c, self, s, -1, x - 72, y + 9 - 72, i.xorigin - 72, i.yorigin - 72, 144, 126);
}

void MascotaP::on_create() {
  frame_speed = 0.1;
  sprite = engine::no_sprite;
  depth = -50;
  set_timer(kTimerImagenes, 1);
}

void MascotaP::on_timer(int n) {
  if (n != kTimerImagenes) return;
  auto& r = G().refugio;
  // For an invalid slot the sprite stays no_sprite, and dibujar_retrato then draws nothing.
  if (id_mascota < 0 || id_mascota >= r.mascotas) return;
  const FichaMascota& m = r.slot[static_cast<std::size_t>(id_mascota)];
  const Imagenes i = imagenes_de(m);
  sp = i.sp;
  sp_mal = i.sp_mal;
  frame = 0;
  sprite = m.muerto != 0 ? sp : aspecto(m, i);
  if (m.muerto == 0 && m.nivel < 0) frame_speed = 0.05;
}

void MascotaP::on_draw(engine::Canvas& c) { dibujar_retrato(c, *this, sprite, x, y); }

// No sprite is set here: the creator assigns it after creation and may then replace the animation
// speed too.
void MascotaC::on_create() {
  frame_speed = 0.1;
  depth = -50;
}

void MascotaC::on_draw(engine::Canvas& c) { dibujar_retrato(c, *this, sprite, x, y); }

}  // namespace qm
