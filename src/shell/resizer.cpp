// Resizer and the screen effects.
#include "shell/resizer.hpp"

#include <cmath>

#include "data/room_names.hpp"
#include "engine/engine.hpp"
#include "engine/view.hpp"
#include "save/backups.hpp"
#include "shell/achievements.hpp"
#include "shell/backgrounds.hpp"
#include "shell/gift_reply.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"

namespace qm {

// Keeps the display fitted, covers the screen while quitting, and passes sign-in, gift and
// permission events on to the shell. Quitting is a timer chain: the cover timer re-arms itself
// until the cover is opaque, then hands over to the exit timer. The small effects each clean up
// after themselves: the fade, the texture flush and the achievement check all destroy themselves
// when done, so callers just create them.
void Resizer::on_create() {
  auto& d = game().device;
  engine().set_view_size(engine::kViewWidth, engine::view_height_for(d.display_w, d.display_h));
  engine().background = engine::black;
  depth = -99999;
  scal = 0;
}

void Resizer::on_timer(int n) {
  if (n == kTimerCubrir) {
    if (scal < 1) {
      // Rounding to tenths keeps the steps at 0.2, 0.4 and so on up to 1, so five firings fill the
      // cover and the sixth arms the exit timer.
      scal = std::round((scal + 0.2) * 10) / 10;
      set_timer(kTimerCubrir, 1);
    } else {
      set_timer(kTimerSalir, 2);
    }
  } else if (n == kTimerSalir) {
    if (pantalla().bloqueo_t == 0) notificar(game());
    else limpiar_not(game());
    // On iOS the game is not ended here, and the full cover stays drawn.
    if (game().device.os != platform::Os::iOS) engine().end_game();
  }
}

void Resizer::on_draw(engine::Canvas& c) {
  if (scal <= 0) return;
  double keep = c.alpha();
  c.set_alpha(scal);
  c.rect(0, 0, c.width() + 1, c.height() + 1);
  c.set_alpha(keep);
}

void Resizer::on_social(const platform::SocialEvent& e) {
  auto& s = G().sesion;
  if (e.kind == platform::SocialEvent::Kind::PlayerInfo) {
    // The ID "-1" means that no player is signed in, so it is handled like a sign-out.
    if (e.playerid != "-1") {
      s.social_user_name = e.name;
      s.social_user_ID = e.playerid;
      s.social_login_ready = 1;
      G().config.config_social_account_enabled = 1;
    } else {
      s.social_user_name.clear();
      s.social_login_ready = 0;
      G().config.config_social_account_enabled = 0;
    }
  } else if (e.kind == platform::SocialEvent::Kind::SignedOut) {
    s.social_user_name.clear();
    s.social_login_ready = 0;
    G().config.config_social_account_enabled = 0;
  } else {
    return;
  }
  // Runs after the session fields are set, so whoever gets the signal reads the new state; other
  // event kinds have already returned.
  senal_sesion(game());
}

void Resizer::on_http(const platform::HttpEvent& e) { empezar_regalos(game(), e); }

void Resizer::on_step() { avanzar_regalos(game()); }

void Resizer::on_room_end() { tomar_permiso(game()); }

void FX_Tra::on_step() {
  // The first step only sets the flag, leaving opacity at 1; the next four take it through 0.75,
  // 0.5 and 0.25 to 0, where the object goes.
  if (!shown_) {
    shown_ = true;
    return;
  }
  opacity -= 0.25;
  if (opacity <= 0) destroy();
}

void FX_Tra::on_draw_screen(engine::Canvas& c) {
  auto keep_colour = c.colour();
  double keep_alpha = c.alpha();
  c.set_colour({32, 32, 32});
  c.set_alpha(opacity);
  c.rect(0, 0, c.width(), c.height());
  c.set_colour(keep_colour);
  c.set_alpha(keep_alpha);
}

void TextureFlusher::on_create() {
  if (engine().room_is(sala::kRefugio)) set_timer(kTimerVaciar, 2);
  else flush();
}

void TextureFlusher::on_timer(int n) {
  if (n == kTimerVaciar) flush();
}

void TextureFlusher::flush() {
  auto& c = engine().canvas();
  c.release_textures();
  // Load the layers about to be drawn at once, so the first frame after the flush does not stall.
  const auto& capas = G().capas;
  const bool map_or_battle = G().vista_mapa.dun_visu != 0 || G().encuentro.dibuba != 0;
  // The refuge and kPrimeraVez rooms use the theme even if the map or battle flags are still set.
  // Elsewhere a battle takes precedence over the map.
  const bool tema = engine().room_is(sala::kRefugio) || engine().room_is(sala::kPrimeraVez) || !map_or_battle;
  if (tema)
    c.preload(capas.tema_fondo_b.sp);
  else if (G().encuentro.dibuba != 0)
    c.preload(capas.sp_bg_batalla.sp);
  else
    c.preload(capas.sp_bg_mazmorra.sp);
  // The lower layer and the header strip show only over the refuge's theme.
  if (tema && engine().exists<Super1>()) {
    c.preload(capas.tema_fondo.sp);
    c.preload(capas.tema_cabecera.sp);
  }
  destroy();
}

void clean(Game& g) { g.engine().create<TextureFlusher>(0, 0); }

void SocialChecker::on_create() {
  hvn_social_check_all_achievements(game(), album);
  destroy();
}

void Anuncio::on_create() {
  // The cast forces a real division: a view 320 wide and 400 high gives 1.25, below 4/3, so it
  // counts as squat.
  squat = static_cast<double>(engine().view_h()) / engine().view_w() < 4.0 / 3.0;
}

void Anuncio::on_draw_screen(engine::Canvas& c) {
  c.sprite(engine::sprite("anuncio_strip"), 0, 0, engine().view_h() + (squat ? 21 : 0));
}

}  // namespace qm
