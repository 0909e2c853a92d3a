// The engine's frame order: timers, destruction, rooms and the shared press.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "platform/art.hpp"

namespace {

// Pins down the order in which the engine does its work: timers before steps, destruction at once,
// room changes at the end of a frame, a press handed to each instance in turn, and one last frame
// before a pause. Each test builds its own World, creates small instances that count or log their
// handlers, and runs frames by hand. The logging instances reach the shared log through the
// engine's app pointer, so a test using them must set it to the World before their handlers run.
// The canvas is built on the art and the engine on the canvas, so the members must keep this
// order.
struct World {
  platform::Art art{""};
  engine::Canvas canvas{art, 288, 512};
  engine::Engine eng{canvas};
  std::vector<std::string> log;
};

// The cast is unchecked: app must point to a World whenever a logging handler runs.
World* world_of(engine::Instance& i) { return static_cast<World*>(i.engine().app); }

// Writes one entry for each timer and step, such as "r:timer3@3" for timer 3 firing in frame 3.
// The frame number lets a test check when a timer fired as well as in what order.
class Recorder : public engine::Instance {
 public:
  std::string name = "r";
  void on_timer(int n) override {
    world_of(*this)->log.push_back(name + ":timer" + std::to_string(n) + "@" +
                                   std::to_string(engine().frame_number()));
  }
  void on_step() override { world_of(*this)->log.push_back(name + ":step"); }
};

// Arms its own timer again from inside the handler. The count goes up before the test, so firings
// 1 and 2 arm it again and the third does not. It logs nothing and so works without app.
class Rearming : public engine::Instance {
 public:
  int fired = 0;
  void on_timer(int n) override {
    ++fired;
    if (fired < 3) set_timer(n, 1);
  }
};

/// A screen that acts on a press only while the shared gate is open, and closes it when it acts.
struct Gate {
  int ok = 1;
};
// Several users point to one Gate, which they do not own. The pointer must be set before a press
// arrives, as the handler reads it unchecked.
class GateUser : public engine::Instance {
 public:
  Gate* gate = nullptr;
  int acted = 0;
  void on_global_press() override {
    if (gate->ok != 1) return;
    gate->ok = 0;
    ++acted;
  }
};

// Destroys its victim in every step, so from the second frame on it passes an id that is already
// gone, which the engine must tolerate.
class Killer : public engine::Instance {
 public:
  engine::InstanceId victim = engine::noone;
  void on_step() override { engine().destroy(victim); }
};

class Counted : public engine::Instance {
 public:
  int steps = 0;
  bool destroyed_once = false;
  void on_step() override { ++steps; }
  void on_destroy() override { destroyed_once = true; }
  /// Where the steps are copied when the room ends: the instance goes with the room.
  int* steps_at_room_end = nullptr;
  void on_room_end() override {
    if (steps_at_room_end) *steps_at_room_end = steps;
  }
};

TEST(FrameOrder, TimerArmedForOneFiresOnTheNextFrame) {
  World w;
  w.eng.app = &w;
  auto& r = w.eng.create<Recorder>(0, 0);
  r.set_timer(0, 1);
  auto armed_at = w.eng.frame_number();
  w.eng.run_frame();
  ASSERT_FALSE(w.log.empty());
  EXPECT_EQ(w.log.front(), "r:timer0@" + std::to_string(armed_at + 1));
  // A timer that is not armed reads -1.
  EXPECT_EQ(r.timer(0), -1);
}

TEST(FrameOrder, TimersThreeAndFiveFireInTheirOwnFramesInOrder) {
  World w;
  w.eng.app = &w;
  auto& r = w.eng.create<Recorder>(0, 0);
  // Armed in the opposite order to the one they are due in, so the order of arming cannot explain
  // the result.
  r.set_timer(5, 5);
  r.set_timer(3, 3);
  for (int i = 0; i < 6; ++i) w.eng.run_frame();
  std::vector<std::string> timers;
  for (auto& l : w.log)
    if (l.find("timer") != std::string::npos) timers.push_back(l);
  EXPECT_EQ(timers, (std::vector<std::string>{"r:timer3@3", "r:timer5@5"}));
}

TEST(FrameOrder, TimersDueTogetherFireLowNumberFirstBeforeTheStep) {
  World w;
  w.eng.app = &w;
  auto& r = w.eng.create<Recorder>(0, 0);
  r.set_timer(5, 1);
  r.set_timer(3, 1);
  w.eng.run_frame();
  EXPECT_EQ(w.log, (std::vector<std::string>{"r:timer3@1", "r:timer5@1", "r:step"}));
}

TEST(FrameOrder, FiveSecondsAtTwentyFramesPerSecondIsOneHundredFrames) {
  World w;
  w.eng.app = &w;
  w.eng.add_room({"slow", 20, {}});
  w.eng.goto_room("slow");
  auto& r = w.eng.create<Recorder>(0, 0);
  // The delay is computed from the room's speed, 5 * 20 = 100 frames, so the room must be entered
  // first. After 99 frames one is left, and the hundredth fires it.
  r.set_timer(11, 5 * w.eng.room_speed());
  for (int i = 0; i < 99; ++i) w.eng.run_frame();
  EXPECT_EQ(r.timer(11), 1);
  w.eng.run_frame();
  EXPECT_EQ(r.timer(11), -1);
  EXPECT_NE(std::find(w.log.begin(), w.log.end(), "r:timer11@100"), w.log.end());
}

TEST(FrameOrder, ATimerCanArmItselfAgain) {
  World w;
  auto& r = w.eng.create<Rearming>(0, 0);
  r.set_timer(2, 1);
  // The timer fires in frames 1, 2 and 3; the other seven show that it then stays quiet.
  for (int i = 0; i < 10; ++i) w.eng.run_frame();
  EXPECT_EQ(r.fired, 3);
}

TEST(FrameOrder, DestroyDuringIterationStopsTheVictimAtOnce) {
  World w;
  auto& k = w.eng.create<Killer>(0, 0);
  auto& c = w.eng.create<Counted>(0, 0);
  k.victim = c.id();
  // The id is copied while the victim is alive, so that it can be looked up after the frame
  // without touching the destroyed instance.
  engine::InstanceId cid = c.id();
  w.eng.run_frame();
  // The killer stepped first, so the victim never stepped; it is gone from every query.
  EXPECT_EQ(w.eng.find(cid), nullptr);
  EXPECT_EQ(w.eng.count<Counted>(), 0);
  w.eng.run_frame();
  EXPECT_EQ(w.eng.instance_count(), 1);
}

TEST(FrameOrder, DestroyRunsTheHandlerOnceAndKeepsCreationOrder) {
  World w;
  auto& a = w.eng.create<Counted>(0, 0);
  auto& b = w.eng.create<Counted>(0, 0);
  auto& c = w.eng.create<Counted>(0, 0);
  b.destroy();
  b.destroy();
  // No frame has run since the destruction, and the test relies on the instance still being
  // readable until then.
  EXPECT_TRUE(b.destroyed_once);
  auto live = w.eng.all<Counted>();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_EQ(live[0], &a);
  EXPECT_EQ(live[1], &c);
}

TEST(FrameOrder, RoomChangeHappensAtTheEndOfTheFrame) {
  World w;
  w.eng.add_room({"a", 60, [](engine::Engine& e) { e.create<Counted>(0, 0); }});
  w.eng.add_room({"b", 40, [](engine::Engine& e) { e.create<Recorder>(0, 0); }});
  w.eng.app = &w;
  w.eng.goto_room("a");
  ASSERT_EQ(w.eng.count<Counted>(), 1);
  auto* old = w.eng.first<Counted>();
  // Starts at -1 so that a room end that never ran differs from one that ran after no steps.
  int steps_at_end = -1;
  old->steps_at_room_end = &steps_at_end;
  w.eng.goto_room("b");
  // A change asked for between frames waits: the old room stays current until the next frame ends.
  EXPECT_EQ(w.eng.room(), "a");
  w.eng.run_frame();
  EXPECT_EQ(steps_at_end, 1);  // the old room ran its whole frame
  EXPECT_EQ(w.eng.room(), "b");
  EXPECT_EQ(w.eng.room_speed(), 40);
  EXPECT_EQ(w.eng.count<Counted>(), 0);
  EXPECT_EQ(w.eng.count<Recorder>(), 1);
}

/// Draws a square and logs it.
class Painted : public engine::Instance {
 public:
  void on_draw(engine::Canvas& c) override {
    world_of(*this)->log.push_back("draw:" + engine().room());
    c.rect(0, 0, 10, 10);
  }
};
/// The same, moving on to the next room as soon as it is made.
class Passing final : public Painted {
 public:
  // Asks for the next room while its own is still being set up. The next room is the one added
  // after it, so the order of the add_room calls matters.
  void on_create() override { engine().next_room(); }
};

TEST(FrameOrder, ARoomThatMovesOnInItsFirstFrameIsNotDrawn) {
  World w;
  w.eng.add_room({"start", 60, [](engine::Engine&) {}});
  w.eng.add_room({"passing", 60, [](engine::Engine& e) { e.create<Passing>(0, 0); }});
  w.eng.add_room({"staying", 60, [](engine::Engine& e) { e.create<Painted>(0, 0); }});
  w.eng.app = &w;
  w.eng.goto_room("start");
  w.eng.goto_room("passing");
  // This frame belongs to "start" and ends by entering "passing". The next one belongs to
  // "passing", draws nothing and ends in "staying".
  w.eng.run_frame();
  ASSERT_EQ(w.eng.room(), "passing");
  const auto drawn = w.canvas.stats().frames_drawn;
  w.eng.run_frame();
  EXPECT_EQ(w.eng.room(), "staying");
  EXPECT_EQ(w.canvas.stats().frames_drawn, drawn);
  w.eng.run_frame();
  w.eng.run_frame();
  EXPECT_EQ(w.log, (std::vector<std::string>{"draw:staying", "draw:staying"}));
  // The draw handler ran in both frames of "staying", but the second picture equals the first, so
  // the canvas counts only one frame drawn.
  EXPECT_EQ(w.canvas.stats().frames_drawn, drawn + 1);
}

TEST(Input, OnePressIsHandedToEveryInstanceInTurnAndTheGateStopsTheSecond) {
  World w;
  Gate gate;
  auto& first = w.eng.create<GateUser>(0, 0);
  auto& second = w.eng.create<GateUser>(0, 0);
  // Both hold the same gate. The first one created gets the press first and closes it, so the
  // second is called too but returns without acting.
  first.gate = second.gate = &gate;
  w.eng.input_press(100, 100);
  w.eng.run_frame();
  EXPECT_EQ(first.acted, 1);
  EXPECT_EQ(second.acted, 0);
}

TEST(Pause, PausedIsTrueInExactlyOneFrameThenNoFramesRun) {
  World w;
  auto& c = w.eng.create<Counted>(0, 0);
  w.eng.run_frame();
  w.eng.request_pause();
  // The frame after the request still runs in full, bringing the steps to 2. The following call
  // returns false and steps nothing until resume, after which the count goes on to 3.
  EXPECT_TRUE(w.eng.run_frame());
  EXPECT_TRUE(w.eng.suspended());
  EXPECT_FALSE(w.eng.run_frame());
  EXPECT_EQ(c.steps, 2);
  w.eng.resume();
  EXPECT_TRUE(w.eng.run_frame());
  EXPECT_FALSE(w.eng.paused());
  EXPECT_EQ(c.steps, 3);
}

}  // namespace
