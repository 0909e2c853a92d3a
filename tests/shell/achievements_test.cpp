// Achievements and leaderboards at the game service, and the rescuer rank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "data/achievement_texts.hpp"
#include "data/leaderboards.hpp"
#include "engine/canvas.hpp"
#include "save/album_file.hpp"
#include "shell/achievements.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::Os;

// Each call of empezar replaces the whole game, so one test can go through several systems. The
// album belongs to the fixture and is not reset by that call.
class Logros : public ::testing::Test {
 protected:
  // The achievement tables are set up before the sign-in. Passing false for entrar leaves the
  // player signed out, which the iOS cases use to show that posting there does not depend on it.
  void empezar(Os os, bool entrar = true, std::string lang = "en") {
    test::Options o;
    o.os = os;
    o.lang = lang;
    t = test::start_game(o);
    qm::hvn_social_achievements_init(game());
    if (entrar) game().social.sign_in();
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  // The game's own mark that an achievement was obtained, 1 or 0. It can differ from progreso:
  // partial progress on iOS reaches the service and leaves this at 0.
  double got(int n) { return g().logros.qx_achievements_got[static_cast<std::size_t>(n)]; }
  /// The progress the service holds for an achievement.
  double progreso(int n) { return game().social.achievement(g().logros.qx_achievements_ID[static_cast<std::size_t>(n)]); }
  // Reads the score back from the service, which answers -1 for a board that has none yet.
  double marcador(int b) { return game().social.score(g().logros.qx_leaderboard_ID[static_cast<std::size_t>(b)]); }
  void pasar_segundos(int s) { t->clock().advance_seconds(s); }

  std::unique_ptr<test::TestGame> t;
  qm::Album album;
};

TEST_F(Logros, TheIdsAreThoseOfTheRunningSystem) {
  empezar(Os::Android);
  EXPECT_EQ(g().logros.qx_achievements_total, 64);
  EXPECT_NE(g().logros.qx_achievements_ID[0], g().logros.qx_achievements_ID[63]);
  // Taken as a copy, because the next empezar destroys the game that holds the original.
  std::string android = g().logros.qx_achievements_ID[5];
  empezar(Os::iOS);
  EXPECT_NE(g().logros.qx_achievements_ID[5], android);
  EXPECT_FALSE(g().logros.qx_leaderboard_ID[15].empty());
}

TEST_F(Logros, OnAndroidOnePassPostsOnlyTheFirstDueAchievement) {
  empezar(Os::Android);
  // These three values make achievements 1, 4 and 5 due at the same time. The three passes below
  // then post them one by one, lowest index first.
  g().ficha.rescates = 1;
  g().progreso.misiones_c = 1;
  g().refugio.maxMascotas = 4;
  qm::hvn_social_check_all_achievements(game(), album);
  EXPECT_EQ(got(1), 1);
  EXPECT_EQ(got(4), 0);
  EXPECT_EQ(got(5), 0);
  // Two seconds are needed, since a post one second after the last one is still dropped.
  pasar_segundos(2);
  qm::hvn_social_check_all_achievements(game(), album);
  EXPECT_EQ(got(4), 1);
  EXPECT_EQ(got(5), 0);
  pasar_segundos(2);
  qm::hvn_social_check_all_achievements(game(), album);
  EXPECT_EQ(got(5), 1);
  EXPECT_EQ(progreso(5), 100);
}

TEST_F(Logros, PostsWithinASecondOfEachOtherAreDropped) {
  test::Options o;
  // The start at second 10 keeps the next steps, at 11 and 12, inside the same minute.
  o.clock = "2024-03-05 12:00:10";
  t = test::start_game(o);
  qm::hvn_social_achievements_init(game());
  game().social.sign_in();
  qm::hvn_social_achieve(game(), 10);
  qm::hvn_social_achieve(game(), 11);
  EXPECT_EQ(got(10), 1);
  EXPECT_EQ(got(11), 0);
  pasar_segundos(1);
  qm::hvn_social_achieve(game(), 11);
  EXPECT_EQ(got(11), 0);
  // The try at second 11 was dropped and did not restart the wait: at second 12 the gap is counted
  // from the post at second 10, which makes 2. Counted from the dropped try it would be 1, and
  // this post would fail too.
  pasar_segundos(1);
  qm::hvn_social_achieve(game(), 11);
  EXPECT_EQ(got(11), 1);
  // Across a minute the time code jumps by more than one.
  t->clock().set_local({2024, 3, 5, 12, 0, 59});
  qm::hvn_social_achieve(game(), 12);
  t->clock().set_local({2024, 3, 5, 12, 1, 0});
  qm::hvn_social_achieve(game(), 13);
  EXPECT_EQ(got(12), 1);
  EXPECT_EQ(got(13), 1);
}

TEST_F(Logros, NothingIsPostedSignedOutOrWithoutTheService) {
  empezar(Os::Android, false);
  qm::hvn_social_achieve(game(), 3);
  EXPECT_EQ(got(3), 0);
  EXPECT_EQ(qm::hvn_social_post_score(game(), 11, 4), 0);
  // Signed in from here on, so the refusals below come from the unavailable service alone.
  game().social.sign_in();
  game().social.set_available(false);
  qm::hvn_social_achieve(game(), 3);
  EXPECT_EQ(got(3), 0);
  EXPECT_EQ(qm::hvn_social_post_score(game(), 11, 4), 0);
}

TEST_F(Logros, AScoreIsPostedOnlyAboveZero) {
  empezar(Os::Android);
  EXPECT_EQ(qm::hvn_social_post_score(game(), 11, 0), 0);
  EXPECT_EQ(marcador(qm::data::kMarcadorMuertes), -1);
  EXPECT_EQ(qm::hvn_social_post_score(game(), 11, 3), 1);
  EXPECT_EQ(marcador(qm::data::kMarcadorMuertes), 3);
  // Boards run from 0 to 15, so 16 is one past the end and is refused by returning 0.
  EXPECT_EQ(qm::hvn_social_post_score(game(), 16, 3), 0);
  // iOS posts without asking about the sign-in.
  empezar(Os::iOS, false);
  EXPECT_EQ(qm::hvn_social_post_score(game(), 9, 5), 1);
}

TEST_F(Logros, GradeSevenUnlocksTheTopRankInThePass) {
  empezar(Os::Android);
  qm::Archivos a{game().save, game().settings, g().guardado};
  // This has to come before the loops, which read bd_max to know how many forms to mark for each
  // creature.
  qm::construir_bbdd(album, g().guardado);
  for (int k = 0; k < qm::monstruos; ++k)
    for (int f = 0; f < album.bd_max[static_cast<std::size_t>(k)]; ++f) qm::marcar_forma(album, g().guardado, k, f);
  qm::guardar_bbdd(a, album);
  g().progreso.misiones_c = 20;
  g().ficha.rescates = 300;
  g().refugio.maxMascotas = 12;
  // Everything else is already got, so the rank tier is the one due.
  g().logros.qx_achievements_got.fill(1);
  // A pass on Android posts one achievement, the first due. With the others marked as got, index
  // 56 cannot be held back by an earlier one.
  g().logros.qx_achievements_got[56] = 0;
  qm::hvn_social_check_all_achievements(game(), album);
  EXPECT_EQ(g().guardado.totalFormas, 218);
  EXPECT_EQ(qm::rango_rescatador(g()).myrankg, 7);
  EXPECT_EQ(got(56), 1);
}

// The share is not simply value over target: 14 reports 86 where 15 completes the tier, though 14
// / 15 would be 93. Likewise 49 reports 48 where 50 completes it.
TEST_F(Logros, OnIOSEveryTierReportsItsShareOfTheWay) {
  struct Caso {
    int grupo;
    double valor;
    int indice;
    double pct;
  };
  for (Caso c : {Caso{0, 15, 14, 100}, Caso{0, 14, 14, 86}, Caso{8, 50, 63, 100}, Caso{8, 49, 63, 48},
                 Caso{6, 4, 5, 100}, Caso{6, 3, 30, 0}}) {
    // A fresh game for each case, so progress and marks from the case before cannot satisfy this
    // one.
    empezar(Os::iOS, false);
    qm::hvn_social_ios_update_achieve(game(), c.grupo, c.valor);
    EXPECT_EQ(progreso(c.indice), c.pct) << "group " << c.grupo << " value " << c.valor;
    // Only a full 100 sets the game's own mark; 86 or 48 is reported to the service and leaves it
    // at 0.
    EXPECT_EQ(got(c.indice), c.pct == 100 ? 1 : 0);
  }
}

TEST_F(Logros, OnIOSTheRankTiersComeWithEveryGroup) {
  empezar(Os::iOS, false);
  // Grade 3: 0.4 of the way (forms seen 217 alone give 0.4).
  g().guardado.totalFormas = 217;
  ASSERT_EQ(qm::rango_rescatador(g()).myrankg, 3);
  // Group 2 with value 0 is unrelated to the rank, yet the call also reports the rank tiers. Grade
  // 3 completes 51 and 52 and leaves 53 to 56 at 0.
  qm::hvn_social_ios_update_achieve(game(), 2, 0);
  EXPECT_EQ(progreso(51), 100);
  EXPECT_EQ(progreso(52), 100);
  for (int n = 53; n <= 56; ++n) EXPECT_EQ(progreso(n), 0) << n;
}

TEST_F(Logros, TheSecondCatchUpEstimatesTheCoinsOnceSignedInOrNot) {
  // Signed out, the two catch-ups part ways: the coin estimate is made and its flag set, while the
  // other flag stays 0.
  empezar(Os::Android, false);
  qm::adapt_leaderboards(game(), album);
  EXPECT_EQ(g().ficha.total_obtained_coins, 1040);
  EXPECT_EQ(g().logros.LeadBAdapter2, 1);
  EXPECT_EQ(g().logros.LeadBAdapter, 0);  // the first one waits for a sign-in
  EXPECT_EQ(g().ficha.bestRanked, 1);
  EXPECT_EQ(g().ficha.totalDiamonds, 0);

  empezar(Os::Android);
  g().refugio.maxMascotas = 5;
  g().ficha.monedero = 100;
  g().ficha.rescates = 9;
  g().mochila.n_objetos = 5;
  // The filled slot is the fifth, which is why n_objetos is 5. Its count of 3 comes back as
  // totalDiamonds and as the score on the diamonds board.
  g().mochila.ranura[4] = {22, 3};
  qm::adapt_leaderboards(game(), album);
  // With the numbers put in: 520 + 141750 + 100 = 142370, where the 100 is the purse set above.
  EXPECT_EQ(g().ficha.total_obtained_coins, 520 + std::ceil(1.05 * 135000) + 100);
  EXPECT_EQ(g().logros.LeadBAdapter, 1);
  EXPECT_EQ(marcador(qm::data::kMarcadorRescates), 9);
  EXPECT_EQ(marcador(qm::data::kMarcadorMonedas), g().ficha.total_obtained_coins);
  EXPECT_EQ(g().ficha.totalDiamonds, 3);
  EXPECT_EQ(marcador(qm::data::kMarcadorDiamantes), 3);
  // Done once.
  g().ficha.monedero = 0;
  qm::adapt_leaderboards(game(), album);
  EXPECT_EQ(g().ficha.total_obtained_coins, 520 + std::ceil(1.05 * 135000) + 100);
}

TEST_F(Logros, SignInIsNotTriedAgainAfterItFails) {
  empezar(Os::Android, false);
  qm::hvn_social_account_login(game());
  EXPECT_TRUE(game().social.signed_in());
  EXPECT_EQ(g().config.config_social_account_enabled, 1);
  EXPECT_EQ(g().sesion.social_login_ready, 1);

  empezar(Os::Android, false);
  game().social.set_sign_in_fails(true);
  qm::hvn_social_account_login(game());
  EXPECT_EQ(g().config.config_social_account_enabled, 0);
  EXPECT_EQ(g().sesion.social_login_ready, 0);

  // A failed sign-in on Android switches the account setting off; on iOS the setting stays at 1
  // after the same failure.
  empezar(Os::iOS, false);
  game().social.set_sign_in_fails(true);
  qm::hvn_social_account_login(game());
  EXPECT_EQ(g().config.config_social_account_enabled, 1);
}

TEST(RescuerRank, NoMissionCountAddsNothingInsteadOfDividingByZero) {
  qm::Globals g;
  g.progreso.misiones_c = 5;
  // 5 missions out of 0 would be a division by zero. The mission term is left out instead, giving
  // rank 0 and grade 1.
  g.progreso.misiones_t = 0;
  auto r = qm::rango_rescatador(g);
  EXPECT_EQ(r.rango, 0);
  EXPECT_EQ(r.myrankg, 1);
  g.progreso.misiones_t = 20;
  g.ficha.muertes = 900;  // the rescue term has no lower bound, the rank does
  EXPECT_EQ(qm::rango_rescatador(g).rango, 0);
}

TEST_F(Logros, InSpanishTheListNamesAnUnlockedAchievementAndWhatEarnedIt) {
  empezar(Os::Android, true, "es");
  // The list takes its language from qlang: 0 is Spanish here, and switching to 1 below changes
  // the texts of the open list on the next frame.
  g().config.qlang = 0;
  g().ficha.rescates = 1;
  qm::hvn_social_check_all_achievements(game(), album);
  ASSERT_EQ(got(1), 1);
  game().social.show_achievements();
  t->advance(1);
  const auto& lista = game().service_list().shown();
  EXPECT_EQ(lista.title, "Logros");
  // An assertion that stops the test, because the lines below read rows[0].
  ASSERT_EQ(lista.rows.size(), 1u);
  EXPECT_EQ(lista.rows[0].name, "Primer rescate");
  EXPECT_EQ(lista.rows[0].text, "Rescata 1 huevo.");
  EXPECT_EQ(lista.rows[0].figure, "100%");
  EXPECT_EQ(lista.hint, "Toca para cerrar");
  if (const char* dir = std::getenv("QM_SHOTS")) t->screenshot(std::string(dir) + "/service_achievements_es.png");
  // The same list follows the game's language, and a tap closes it.
  g().config.qlang = 1;
  t->advance(1);
  EXPECT_EQ(game().service_list().shown().title, "Achievements");
  EXPECT_EQ(game().service_list().shown().rows[0].name, "First rescue");
  t->tap(144, 200);
  t->advance(2);
  EXPECT_EQ(game().social.showing(), platform::GameService::Screen::None);
}

TEST_F(Logros, TheLeaderboardsListNamesItsBoardsAndALongListTurnsItsPages) {
  empezar(Os::iOS, true, "es");
  g().config.qlang = 0;
  // Board b gets 10 + b, so the figure tells which board a row belongs to: "10" is board 0.
  for (int b = 0; b < 16; ++b) qm::hvn_social_post_score(game(), b, 10 + b);
  game().social.show_leaderboards();
  t->advance(1);
  const auto& lista = game().service_list().shown();
  EXPECT_EQ(lista.title, "Marcadores");
  ASSERT_GT(lista.pages, 1) << "16 boards do not fit on one page";
  EXPECT_EQ(lista.rows[0].name, "Rescates");
  EXPECT_EQ(lista.rows[0].figure, "10");
  // Copied before the page turns, since lista refers to the live list. Boards are listed in table
  // order, so if the first page holds 9 rows, index 9 is the first board on the second page.
  const std::size_t first_page = lista.rows.size();
  if (const char* dir = std::getenv("QM_SHOTS")) t->screenshot(std::string(dir) + "/service_leaderboards_es.png");
  t->key(engine::Key::Right);
  t->advance(1);
  // Pages count from 0, so 1 is the second page.
  EXPECT_EQ(game().service_list().shown().page, 1);
  EXPECT_EQ(game().service_list().shown().rows[0].name,
            qm::data::leaderboard_texts()[first_page].nombre.es);
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(game().social.showing(), platform::GameService::Screen::None);
}

TEST(LogrosTextos, EveryAchievementAndBoardHasItsOwnNameAndAShortDescriptionInBothLanguages) {
  platform::Art art("");
  engine::Canvas c(art, 288, 512);
  c.set_font(engine::Font::small);
  for (auto tabla : {qm::data::achievement_texts(), qm::data::leaderboard_texts()}) {
    // New sets for each table: a name may be shared by an achievement and a board, but not
    // repeated within one table.
    std::set<std::string> es, en;
    for (const auto& t : tabla) {
      EXPECT_TRUE(es.insert(t.nombre.es).second) << t.nombre.es << " repeats";
      EXPECT_TRUE(en.insert(t.nombre.en).second) << t.nombre.en << " repeats";
      for (const char* d : {t.descripcion.es, t.descripcion.en}) {
        ASSERT_NE(std::string(d), "");
        // Two lines of the list at most.
        EXPECT_LT(c.string_width(d), 2 * (288 - 32) - 40) << d;
      }
    }
  }
  EXPECT_EQ(qm::data::achievement_texts().size(), 64u);
  EXPECT_EQ(qm::data::leaderboard_texts().size(), 16u);
}

}  // namespace
