// Deactivated instances: no handler runs and nothing is drawn until they are activated, and their timers keep
// the frames they had left.
#include <gtest/gtest.h>

#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "platform/art.hpp"

namespace {

struct World {
  platform::Art art{""};
  engine::Canvas canvas{art, 288, 512};
  engine::Engine eng{canvas};
};

class Busy : public engine::Instance {
 public:
  int steps = 0, timers = 0, presses = 0, users = 0, draws = 0;
  void on_step() override { ++steps; }
  void on_timer(int) override { ++timers; }
  void on_global_press() override { ++presses; }
  void on_user(int) override { ++users; }
  void on_draw_screen(engine::Canvas&) override { ++draws; }
};

TEST(Deactivation, ADeactivatedInstanceSeesNothingAndIsNotDrawn) {
  World w;
  auto& b = w.eng.create<Busy>(0, 0);
  w.eng.deactivate(b);
  EXPECT_FALSE(b.active());
  w.eng.input_press(10, 10);
  w.eng.run_frame();
  w.eng.user_event(b.id(), 0);
  w.eng.user_event_all<Busy>(0);
  EXPECT_EQ(b.steps + b.presses + b.users + b.draws, 0);
  // It is still found, so it can be brought back.
  EXPECT_EQ(w.eng.count<Busy>(), 1);
  w.eng.activate(b);
  w.eng.run_frame();
  EXPECT_EQ(b.steps, 1);
  EXPECT_EQ(b.draws, 1);
}

TEST(Deactivation, TimersKeepTheFramesTheyHadLeft) {
  World w;
  auto& b = w.eng.create<Busy>(0, 0);
  b.set_timer(3, 5);
  w.eng.run_frame();
  w.eng.run_frame();
  w.eng.deactivate(b);
  for (int i = 0; i < 10; ++i) w.eng.run_frame();
  EXPECT_EQ(b.timers, 0);
  w.eng.activate(b);
  EXPECT_EQ(b.timer(3), 3);
  for (int i = 0; i < 3; ++i) w.eng.run_frame();
  EXPECT_EQ(b.timers, 1);
}

}  // namespace
