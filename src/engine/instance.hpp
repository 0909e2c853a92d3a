// The base of every screen object: its handlers and the fields every instance has.
#pragma once
#include <array>
#include <cstdint>

#include "engine/sprite.hpp"

namespace platform {
struct HttpEvent;
struct DialogEvent;
struct SocialEvent;
}  // namespace platform

namespace engine {

class Engine;
class Canvas;

using InstanceId = int;
constexpr InstanceId noone = -1;
constexpr int kTimers = 12;
constexpr int kUserEvents = 16;

enum class Key { Back, Escape, Left, Right, Up, Down, Enter, Letter };
struct KeyEvent {
  Key key = Key::Back;
  /// For Key::Letter: 'A'..'Z'.
  char letter = 0;
};

/// One screen object in a room. Handlers run in the frame order documented in engine.hpp.
class Instance {
  friend class Engine;

 public:
  virtual ~Instance() = default;

  /// Runs at once when the instance is created, after x and y are set; the creator sets other fields after.
  virtual void on_create() {}
  /// Runs at once when the instance is destroyed (not when its room ends).
  virtual void on_destroy() {}
  /// Once per frame.
  virtual void on_step() {}
  /// Timer n (0-11) reached the frame it was armed for.
  virtual void on_timer(int /*n*/) {}
  /// World layer, by depth. The default draws the instance's sprite.
  virtual void on_draw(Canvas& c);
  /// Screen layer (view coordinates), by depth, after the whole world layer.
  virtual void on_draw_screen(Canvas&) {}
  /// The sprite's frame index passed its last frame and wrapped.
  virtual void on_animation_end() {}
  /// The primary button (a touch) went down anywhere / is down this frame / went up.
  virtual void on_global_press() {}
  virtual void on_global_held() {}
  virtual void on_global_release() {}
  /// The secondary button went down anywhere.
  virtual void on_secondary_press() {}
  /// The primary button went down inside this instance's box (see hit_box).
  virtual void on_press() {}
  virtual void on_key(const KeyEvent&) {}
  /// User event n (0-15), raised by another object through Engine::user_event.
  virtual void on_user(int /*n*/) {}
  /// Asynchronous replies; every instance sees every reply and picks its own by id.
  virtual void on_http(const platform::HttpEvent&) {}
  virtual void on_dialog(const platform::DialogEvent&) {}
  virtual void on_social(const platform::SocialEvent&) {}
  /// The room is about to change; the instance will be removed without on_destroy.
  virtual void on_room_end() {}

  /// The box that on_press tests, in world coordinates: by default the sprite's frame around its origin.
  virtual bool hit_box(double& left, double& top, double& right, double& bottom);

  double x = 0, y = 0;
  /// Higher depths are drawn first (further back).
  int depth = 0;
  SpriteId sprite = no_sprite;
  double frame = 0;
  double frame_speed = 1;
  double xscale = 1, yscale = 1;
  double alpha = 1;
  bool visible = true;

  InstanceId id() const { return id_; }
  Engine& engine() const { return *engine_; }
  /// Arms timer n to fire on the `frames`-th following frame; 0 or less disarms it.
  void set_timer(int n, int frames);
  /// Frames until timer n fires, or -1 when it is not armed.
  int timer(int n) const;
  /// Destroys this instance (on_destroy runs now; it is freed at the end of the frame).
  void destroy();
  bool destroyed() const { return dead_; }
  /// False while deactivated (Engine::deactivate): no handler runs, nothing is drawn, timers stand still.
  bool active() const { return active_; }

 private:
  Engine* engine_ = nullptr;
  InstanceId id_ = noone;
  std::array<std::int64_t, kTimers> due_{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  bool dead_ = false;
  bool active_ = true;
  std::int64_t inactive_since_ = 0;
};

}  // namespace engine
