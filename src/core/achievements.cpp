// Posts to the game service.
#include "core/achievements.hpp"

#include <cmath>

#include "core/game.hpp"

namespace qm {

namespace {

using platform::Os;

// Runs before each cast to size_t, where a negative n would turn into a huge index.
bool en_rango(int n, int max) { return n >= 0 && n < max; }

// Packs the local time into decimal digits, month first: 3 July 14:05:09 gives 703140509. The year
// is left out.
double codigo_tiempo(const platform::Clock& clock) {
  platform::LocalTime t = clock.local();
  return t.month * 100000000.0 + t.day * 1000000.0 + t.hour * 10000.0 + t.minute * 100.0 + t.second;
}

}  // namespace

void hvn_social_account_login(Game& game) {
  platform::GameService& s = game.social;
  ConfigUsuario& c = game.g.config;
  if (!s.available() || c.config_social_account_enabled != 1 || s.signed_in()) return;
  s.sign_in();
  // On iOS the attempt counts as ready even while signed_in() is still false; elsewhere that
  // result switches the wish off.
  if (s.signed_in() || game.device.os == Os::iOS) {
    c.config_social_account_enabled = 1;
    game.g.sesion.social_login_ready = 1;
  } else {
    // Not tried again on its own until the answer comes or the player switches sign-in on.
    c.config_social_account_enabled = 0;
  }
}

void hvn_social_achieve(Game& game, int n) {
  EstadoLogros& l = game.g.logros;
  if (game.device.os != Os::Android || !en_rango(n, EstadoLogros::max_logros)) return;
  const auto i = static_cast<std::size_t>(n);
  if (l.qx_achievements_got[i] != 0 || l.qx_achievements_ID[i].empty()) return;
  if (!game.social.available() || !game.social.signed_in()) return;
  double ahora = codigo_tiempo(game.clock());
  // A refused post is not queued: its got flag stays 0, so a later call can still send it. With
  // the last post at second 09, 10 is refused and 11 passes.
  if (std::abs(ahora - l.qx_achievements_last_update) <= 1) return;
  game.social.achievement_progress(l.qx_achievements_ID[i], 100);
  l.qx_achievements_got[i] = 1;
  l.qx_achievements_last_update = ahora;
}

void hvn_social_achieve_ios(Game& game, int n, double porcentaje) {
  EstadoLogros& l = game.g.logros;
  if (game.device.os != Os::iOS || !en_rango(n, EstadoLogros::max_logros)) return;
  const auto i = static_cast<std::size_t>(n);
  // Unlike the Android path, this needs neither a completed sign-in nor a gap since the last post.
  if (l.qx_achievements_got[i] != 0 || l.qx_achievements_ID[i].empty() || !game.social.available()) return;
  game.social.achievement_progress(l.qx_achievements_ID[i], porcentaje);
  // Partial progress leaves the flag at 0, so later reports still go out.
  if (porcentaje == 100) l.qx_achievements_got[i] = 1;
}

int hvn_social_post_score(Game& game, int board, double value) {
  const EstadoLogros& l = game.g.logros;
  if (!en_rango(board, EstadoLogros::max_marcadores)) return 0;
  const std::string& id = l.qx_leaderboard_ID[static_cast<std::size_t>(board)];
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (id.empty() || !game.social.available() || !(value > 0)) return 0;
  if (game.device.os != Os::iOS && !game.social.signed_in()) return 0;
  game.social.post_score(id, value);
  return 1;
}

}  // namespace qm
