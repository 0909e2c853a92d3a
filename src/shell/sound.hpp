// Sound: the six wrappers that honour the music and effects settings, and the sounds by role.
#pragma once

namespace qm {

class Game;

namespace sfx {
constexpr int kRefuse = 4;    // the action cannot be done
constexpr int kCoins = 5;     // coins change hands
constexpr int kSelect = 6;    // an entry of a list is selected
constexpr int kPage = 8;      // a page is turned; the carousel moves
constexpr int kCoin = 9;      // a coin picked up on the map
constexpr int kOpen = 10;     // open or confirm
constexpr int kClose = 11;    // close or cancel
constexpr int kHit = 12;      // a hit
constexpr int kNotice = 13;   // a notice opens
constexpr int kUp = 14;       // going up a floor or a room
constexpr int kRub = 15;      // an egg is rubbed
constexpr int kCurtain = 16;  // the secret-floor curtain
}  // namespace sfx

namespace music {
constexpr int kBattle = 0;
constexpr int kDungeon = 1;
constexpr int kRefuge = 2;
constexpr int kVictory = 3;
constexpr int kMissions = 17;
constexpr int kTower = 18;
}  // namespace music

void play_music(Game& g, int sound);
void play_FX(Game& g, int sound);
void pause_music(Game& g, int sound);
void resume_music(Game& g, int sound);
void stop_music(Game& g, int sound);
void fade_music(Game& g, int sound);
void normalize_music(Game& g, int sound);

/// Cancels every pending local notification and, when reminders are wanted, schedules the feeding reminder
/// one day from now.
void notificar(Game& g);
/// Cancels every pending local notification.
void limpiar_not(Game& g);

}  // namespace qm
