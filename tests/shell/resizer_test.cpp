// View fit, the quit sequence, sound wrappers and screen effects.
#include <gtest/gtest.h>

#include "engine/canvas.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"
#include "shell/ui.hpp"
#include "support/game_harness.hpp"

namespace {

// Checks the shell's helpers one by one in a headless game: the view size fitted to a display, the
// cover that closes the game, the reminder left behind, the sound wrappers, shadowed drawing, the
// fade and the sign-in replies. Objects are created by hand, frames are advanced one at a time,
// and the results are read from the objects' fields, the audio log, the pending notifications or
// the canvas pixels. Time comes from the test clock, so due times can be compared exactly.
TEST(ViewFit, DisplaysGiveTheirViewsAndSquatOnesDropTheStrip) {
  struct Case {
    int w, h, view_h;
    bool squat;
  } cases[] = {{1080, 1920, 512, false}, {1080, 2340, 624, false}, {1000, 1776, 512, false},
               {1536, 2048, 384, false}, {1024, 1280, 360, true}};
  for (auto c : cases) {
    auto t = test::start_game({.display_w = c.w, .display_h = c.h});
    t->engine().create<qm::Resizer>(0, 0);
    EXPECT_EQ(t->engine().view_w(), 288);
    // The view stays 288 wide and its height follows the display: 1080x1920 gives 288 * 1920 /
    // 1080 = 512. 1000x1776 works out at 511.49 and must still give 512. Only the 360 high view
    // counts as squat; 384 does not.
    EXPECT_EQ(t->engine().view_h(), c.view_h) << c.w << "x" << c.h;
    auto& strip = t->engine().create<qm::Anuncio>(0, 0);
    EXPECT_EQ(strip.squat, c.squat) << c.w << "x" << c.h;
  }
}

struct Quit : ::testing::Test {
  // Starts the cover through its timer, one frame ahead, and runs until the engine ends. The limit
  // of 12 frames matters where the game never ends, as on iOS. When steps is given, it gets the
  // cover's scale after each frame.
  void run_quit(test::TestGame& t, std::vector<double>* steps = nullptr) {
    auto& r = t.engine().create<qm::Resizer>(0, 0);
    r.set_timer(qm::Resizer::kTimerCubrir, 1);
    for (int i = 0; i < 12 && !t.engine().ended(); ++i) {
      t.advance(1);
      if (steps) steps->push_back(r.scal);
    }
  }
};

TEST_F(Quit, CoversTheViewInFiveStepsThenEnds) {
  auto t = test::start_game();
  t->globals().config.avisosEnabled = 1;
  t->globals().config.qlang = 1;
  std::vector<double> steps;
  run_quit(*t, &steps);
  ASSERT_GE(steps.size(), 5u);
  // The timer fires in the first frame, so the first value noted is already 0.2. Only five values
  // are compared, because the run may last longer than the covering.
  EXPECT_EQ(std::vector<double>(steps.begin(), steps.begin() + 5), (std::vector<double>{0.2, 0.4, 0.6, 0.8, 1}));
  EXPECT_TRUE(t->engine().ended());
  auto pending = t->game().notifications.pending();
  ASSERT_EQ(pending.size(), 1u);
  // Due exactly one day, in seconds, after the moment of quitting.
  EXPECT_EQ(pending[0].due, t->clock().now() + 24 * 60 * 60);
  EXPECT_EQ(pending[0].title, "Did you forget us?");
}

TEST_F(Quit, OnIosTheGameStaysCovered) {
  auto t = test::start_game({.os = platform::Os::iOS});
  run_quit(*t);
  EXPECT_FALSE(t->engine().ended());
}

TEST_F(Quit, WhileFrozenNoReminderIsLeft) {
  auto t = test::start_game();
  t->globals().config.avisosEnabled = 1;
  // A reminder is already waiting, so the empty list at the end shows that a frozen quit removes
  // the old one as well as adding none.
  t->game().notifications.schedule("old", "old", " ", 1);
  t->globals().pantalla.bloqueo_t = 1;
  run_quit(*t);
  EXPECT_TRUE(t->engine().ended());
  EXPECT_TRUE(t->game().notifications.pending().empty());
}

TEST(Reminder, EveryCallLeavesOneDueADayAfterTheLatestAndNoneWhenOff) {
  auto t = test::start_game({.lang = "es"});
  auto& g = t->game();
  g.g.config.avisosEnabled = 1;
  g.g.config.qlang = 0;
  qm::notificar(g);
  t->clock().advance_minutes(60);
  // The second call comes an hour after the first and replaces its reminder: one is left, due a
  // day after the later call.
  qm::notificar(g);
  auto pending = g.notifications.pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].due, t->clock().now() + 86400);
  EXPECT_EQ(pending[0].title, "\u00bfNos has olvidado?");
  EXPECT_EQ(pending[0].payload, " ");
  g.g.config.avisosEnabled = 0;
  // Turned off, the call still has work to do: it takes away the reminder that was waiting.
  qm::notificar(g);
  EXPECT_TRUE(g.notifications.pending().empty());
}

TEST(SoundWrappers, MusicOffStartsNothingAndAPlayingTrackIsNotRestarted) {
  auto t = test::start_game();
  auto& g = t->game();
  g.g.config.musica = 0;
  qm::play_music(g, qm::music::kRefuge);
  qm::stop_music(g, qm::music::kRefuge);
  qm::fade_music(g, qm::music::kRefuge);
  // Starting, stopping and fading all leave the audio alone while music is off.
  EXPECT_TRUE(g.audio().log().empty());
  g.g.config.musica = 1;
  qm::play_music(g, qm::music::kRefuge);
  qm::play_music(g, qm::music::kRefuge);
  EXPECT_EQ(g.audio().log(), (std::vector<std::string>{"play 2 loop"}));
  qm::stop_music(g, qm::music::kRefuge);
  // After a stop the track no longer counts as playing, so the same call starts it again and the
  // last entry in the log is a play.
  qm::play_music(g, qm::music::kRefuge);
  EXPECT_EQ(g.audio().log().back(), "play 2 loop");
  g.g.config.FX = 0;
  g.audio().clear_log();
  // Effects have their own switch: music is still on here, and the log stays empty.
  qm::play_FX(g, qm::sfx::kOpen);
  EXPECT_TRUE(g.audio().log().empty());
}

/// Draws one silhouette with draw_ext at a given opacity.
class Silhouette final : public qm::Obj {
 public:
  // One third gives easy numbers: the shadow is drawn at a fifth of it, 1/15.
  double a = 1.0 / 3;
  void on_draw(engine::Canvas& c) override { qm::draw_ext(c, *this, engine::sprite("test_tile"), 0, x, y, a); }
};

TEST(DrawingHelpers, DrawExtGivesASilhouetteAndAFainterShadowThreePixelsOff) {
  test::TempDir assets;
  test::write_square_png(assets.path(), "test_tile", 16);
  auto t = test::start_game({.assets_dir = assets.path().string()});
  t->enter_blank_room();
  t->engine().background = engine::white;
  auto& s = t->engine().create<Silhouette>(100, 100);
  t->advance(1);
  auto& c = t->game().canvas();
  auto info = c.info(engine::sprite("test_tile"));
  auto red = [&](int x, int y) { return static_cast<int>((c.pixel(x, y) >> 16) & 255); };
  // The sprite is drawn by its origin, so its top left corner has to be worked back from the
  // object's position.
  const int left = static_cast<int>(s.x - info.xorigin), top = static_cast<int>(s.y - info.yorigin);
  // Inside the main copy, away from the shadow: black at 1/3 over white.
  EXPECT_NEAR(red(left + 1, top + 1), 255 * (1 - 1.0 / 3), 2);
  // Only the shadow, past the main copy's right edge: black at 1/15.
  EXPECT_NEAR(red(left + info.width + 1, top + info.height / 2), 255 * (1 - 1.0 / 15), 2);
  // Where the shadow lies over the main copy both darken.
  EXPECT_NEAR(red(left + info.width - 1, top + info.height - 1), 255 * (1 - 1.0 / 3) * (1 - 1.0 / 15), 2);
}

TEST(ScreenEffects, FadeInStepsDownAndGoes) {
  auto t = test::start_game();
  auto& fx = t->engine().create<qm::FX_Tra>(0, 0);
  // The effect removes itself, so the loop looks it up by id before each read; the reference fx
  // must not be used once it is gone.
  auto id = fx.id();
  std::vector<double> seen;
  for (int i = 0; i < 6 && t->engine().find(id); ++i) {
    seen.push_back(fx.opacity);
    t->advance(1);
  }
  // The first value is read before any frame has run and the first frame leaves it at 1. After
  // that it loses a quarter a frame and, after 0.25, the object is gone.
  EXPECT_EQ(seen, (std::vector<double>{1, 1, 0.75, 0.5, 0.25}));
  EXPECT_EQ(t->engine().find(id), nullptr);
}

}  // namespace

namespace {

TEST(SignInReplies, SetAndClearTheSession) {
  auto t = test::start_game();
  t->enter_blank_room();
  t->engine().create<qm::Resizer>(0, 0);
  auto& s = t->globals().sesion;
  using K = platform::SocialEvent::Kind;
  struct Case {
    platform::SocialEvent e;
    std::string name;
    // The order of the cases matters, since they share one session: the player id "-1" and the
    // sign-out each follow a good sign-in and so must clear what it set. With "-1" the name that
    // came along is dropped too.
    int ready, enabled;
  } cases[] = {{{K::PlayerInfo, "ROSA", "p-7"}, "ROSA", 1, 1},
               {{K::PlayerInfo, "ROSA", "-1"}, "", 0, 0},
               {{K::PlayerInfo, "LUIS", "p-8"}, "LUIS", 1, 1},
               {{K::SignedOut, "", ""}, "", 0, 0}};
  for (auto& c : cases) {
    t->engine().post(c.e);
    // A posted event reaches the objects during the next frame.
    t->advance(1);
    EXPECT_EQ(s.social_user_name, c.name);
    EXPECT_EQ(s.social_login_ready, c.ready);
    EXPECT_EQ(t->globals().config.config_social_account_enabled, c.enabled);
  }
}

}  // namespace
