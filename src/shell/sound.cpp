// The sound wrappers and the feeding reminder.
#include "shell/sound.hpp"

#include "core/game.hpp"
#include "data/texts.hpp"
#include "platform/checked_number.hpp"

namespace qm {

namespace {
constexpr int kMusicPriority = 1;
constexpr int kEffectPriority = 2;
bool music_on(Game& g) { return g.g.config.musica != 0; }

const Texto kReminderTitle{"\u00bfNos has olvidado?", "Did you forget us?"};
const Texto kReminderText{"Tus Quillmora tienen hambre. Si no los atiendes a tiempo, morir\u00e1n.",
                          "Your Quillmora are hungry. If you don't take care of them, they will die."};
constexpr std::int64_t kOneDay = 24 * 60 * 60;
}  // namespace

void play_music(Game& g, int sound) {
  // A track that is already playing is left alone, so asking for the same music again does not
  // restart it.
  if (!music_on(g) || g.audio().is_playing(sound)) return;
  g.audio().play(sound, true, kMusicPriority);
}

void play_FX(Game& g, int sound) {
  if (g.g.config.FX == 0) return;
  g.audio().play(sound, false, kEffectPriority);
}

void pause_music(Game& g, int sound) {
  if (music_on(g)) g.audio().pause(sound);
}
void resume_music(Game& g, int sound) {
  if (music_on(g)) g.audio().resume(sound);
}
void stop_music(Game& g, int sound) {
  // With the music setting at 0 this does nothing, like the pause, resume and gain wrappers, so a
  // track stopped through here must be stopped before the setting is cleared.
  if (music_on(g)) g.audio().stop(sound);
}
void fade_music(Game& g, int sound) {
  // Only the gain goes down to 0; the track is neither stopped nor paused, and normalize_music
  // sets the gain back to 1.
  if (music_on(g)) g.audio().gain(sound, 0, 1500);
}
void normalize_music(Game& g, int sound) {
  if (music_on(g)) g.audio().gain(sound, 1, 1);
}

void limpiar_not(Game& g) {
  for (const auto& n : g.notifications.pending()) g.notifications.cancel(n.id);
}

void notificar(Game& g) {
  // Cancelling comes before the setting is tested, so a call with reminders off still clears an
  // earlier one, and repeated calls do not pile reminders up.
  limpiar_not(g);
  if (g.g.config.avisosEnabled == 0) return;
  const int lang = platform::to_int(g.g.config.qlang);
  g.notifications.schedule(kReminderTitle.in(lang), kReminderText.in(lang), " ", g.clock().now() + kOneDay);
}

}  // namespace qm
