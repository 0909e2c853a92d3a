// The engine: instances, rooms, timers, input, asynchronous replies and drawing, on one loop.
//
// Order of one frame (every object relies on it):
//   1. The frame counter moves on. When the application was asked to pause, paused() is true for this
//      frame only; after it the engine is suspended and runs no frames until resume().
//   2. Timers: for each instance in creation order, timers 0..11 that are due this frame fire, lower
//      numbers first. A timer armed for n during frame F fires in frame F + n.
//   3. Input, in the order it arrived: for a key, on_key of every instance; for a primary press,
//      on_press of every instance whose box holds the point, then on_global_press of every instance;
//      for a release, on_global_release of every instance; for a secondary press, on_secondary_press.
//      Then, while the primary button is down, on_global_held of every instance. An open overlay (the
//      text-entry dialog, the game service's list) takes all input first and the instances see none.
//   4. Step: on_step of every instance.
//   5. Asynchronous replies that arrived since the last frame (HTTP, text entry, game service), each
//      handed to every instance in creation order.
//   6. Animation: each sprite's frame index moves by its speed; on wrapping, on_animation_end.
//   7. Drawing: the world layer (by depth, deepest first, ties in creation order), then the screen
//      layer in the same order, then the overlays. The canvas records these calls and draws the frame only
//      when it differs from the last one drawn; then pictures queued ahead of use are made while time is left.
//      A room that asks to move on in its first frame is not drawn at all: the last frame drawn stays.
//   8. End of frame: destroyed instances are freed; then a requested room change happens: on_room_end
//      of every instance, all of them removed, and the new room's instances created in order.
// In each phase only instances that existed when the phase began take part, and a destroyed or
// deactivated instance takes part in nothing after its destruction or deactivation. Handlers called by other objects
// (user_event, perform_press) run at once, inside the caller's handler.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/instance.hpp"
#include "platform/game_service.hpp"
#include "platform/http.hpp"
#include "platform/text_dialog.hpp"

namespace engine {

struct Room {
  std::string name;
  int speed = 60;
  /// Creates the room's starting instances, in order.
  std::function<void(Engine&)> populate;
};

/// Something drawn over the whole game that takes input while it is open.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual bool open() const = 0;
  virtual void draw(Canvas& c) = 0;
  virtual void press(double x, double y) = 0;
  virtual void key(const KeyEvent& k) = 0;
  virtual void text(const std::string&) {}
};

class Engine {
 public:
  explicit Engine(Canvas& canvas);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- Instances ----
  template <class T>
  T& create(double x, double y) {
    static_assert(std::is_base_of_v<Instance, T>);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    adopt(std::move(owned), x, y);
    ref.on_create();
    return ref;
  }
  Instance* find(InstanceId id) const;
  template <class T>
  T* find_as(InstanceId id) const {
    return dynamic_cast<T*>(find(id));
  }
  template <class T>
  T* first() const {
    for (const auto& p : instances_)
      if (!p->dead_)
        if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
  template <class T>
  int count() const {
    int n = 0;
    for (const auto& p : instances_)
      if (!p->dead_ && dynamic_cast<T*>(p.get())) ++n;
    return n;
  }
  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }
  /// The live instances of a type (or of a type derived from it), in creation order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (const auto& p : instances_)
      if (!p->dead_)
        if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
    return out;
  }
  template <class T>
  void destroy_all() {
    for (T* t : all<T>()) t->destroy();
  }
  void destroy(InstanceId id);
  int instance_count() const;
  /// A deactivated instance takes part in no phase of the frame and is not drawn; its timers keep the frames
  /// they had left. The finders above still list it, so it can be activated again.
  void deactivate(Instance& p);
  void activate(Instance& p);

  // ---- Signals between objects ----
  void user_event(InstanceId id, int n);
  template <class T>
  void user_event_all(int n) {
    for (T* t : all<T>())
      if (!t->dead_ && t->active_) t->on_user(n);
  }
  void perform_press(InstanceId id);

  // ---- Rooms ----
  /// A room under a name already added replaces that one in its place.
  void add_room(Room room);
  bool has_room(const std::string& name) const;
  /// The change happens at the end of the frame (or at once when no room runs yet).
  void goto_room(const std::string& name);
  void next_room();
  void restart_room();
  const std::string& room() const { return room_; }
  bool room_is(const std::string& name) const { return room_ == name; }
  int room_speed() const { return speed_; }
  void set_room_speed(int fps) { speed_ = fps > 0 ? fps : 60; }

  // ---- View ----
  int view_w() const { return canvas_.width(); }
  int view_h() const { return canvas_.height(); }
  void set_view_size(int w, int h) { canvas_.resize(w, h); }
  /// The world layer's camera position.
  double view_x = 0, view_y = 0;
  Color background = black;
  Canvas& canvas() { return canvas_; }

  // ---- Input, fed by the window or by a script (view coordinates) ----
  void input_press(double x, double y);
  void input_release(double x, double y);
  void input_move(double x, double y);
  void input_secondary(double x, double y);
  void input_key(KeyEvent k);
  void input_text(const std::string& utf8);
  /// The pointer in view coordinates, and in world coordinates.
  double pointer_x() const { return px_; }
  double pointer_y() const { return py_; }
  double pointer_world_x() const { return px_ + view_x; }
  double pointer_world_y() const { return py_ + view_y; }
  bool held() const { return held_; }

  // ---- Application pause ----
  void request_pause() { pause_requested_ = true; }
  void resume() { suspended_ = false; }
  bool paused() const { return paused_; }
  bool suspended() const { return suspended_; }

  // ---- Asynchronous replies ----
  void post(platform::HttpEvent e);
  void post(platform::DialogEvent e);
  void post(platform::SocialEvent e);

  void add_overlay(Overlay* o) { overlays_.push_back(o); }

  // ---- The loop ----
  /// Runs one frame; false when suspended or ended (nothing ran).
  bool run_frame();
  /// Draws the current state again (a screenshot outside the frame).
  void draw();
  std::int64_t frame_number() const { return frame_; }
  void end_game() { ended_ = true; }
  bool ended() const { return ended_; }

  /// The application that owns this engine (the game), for instances to reach it.
  void* app = nullptr;

 private:
  friend class Instance;
  void adopt(std::unique_ptr<Instance> p, double x, double y);
  void enter_room(const std::string& name);
  void dispatch_input();
  bool overlay_open() const;

  Canvas& canvas_;
  std::vector<std::unique_ptr<Instance>> instances_;
  InstanceId next_id_ = 100000;
  std::vector<Room> rooms_;
  std::string room_;
  std::string pending_room_;
  bool room_change_ = false;
  int speed_ = 60;
  std::int64_t frame_ = 0;
  /// The frame at whose end the current room was entered.
  std::int64_t entered_at_ = -1;
  bool ended_ = false;
  bool pause_requested_ = false, paused_ = false, suspended_ = false;

  struct Press { double x, y; };
  struct Release { double x, y; };
  struct Secondary { double x, y; };
  struct Move { double x, y; };
  struct Text { std::string utf8; };
  using InputEvent = std::variant<Press, Release, Secondary, Move, KeyEvent, Text>;
  std::deque<InputEvent> input_;
  double px_ = 0, py_ = 0;
  bool held_ = false;

  using AsyncEvent = std::variant<platform::HttpEvent, platform::DialogEvent, platform::SocialEvent>;
  std::deque<AsyncEvent> async_;
  std::vector<Overlay*> overlays_;
};

}  // namespace engine
