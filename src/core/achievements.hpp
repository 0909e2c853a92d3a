// Achievements and leaderboards as the game service takes them: sign-in, an achievement posted whole, an iOS
// progress report and a score, to the ids the game holds for the running system.
#pragma once

namespace qm {

class Game;

/// Signs in when the service is there, sign-in is wanted and not done yet.
void hvn_social_account_login(Game& game);
/// Android: posts achievement n (0-63) whole, once; of several asked within a second only the first goes out.
void hvn_social_achieve(Game& game, int n);
/// iOS: reports achievement n's progress; 100 marks it got.
void hvn_social_achieve_ios(Game& game, int n, double porcentaje);
/// Posts a value above 0 to board 0-15: 1 when posted, 0 when not.
int hvn_social_post_score(Game& game, int board, double value);

}  // namespace qm
