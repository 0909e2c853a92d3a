// The frame loop and the instance manager.
#include "engine/engine.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

// Runs a world of instances one frame at a time. Input and replies wait in queues until run_frame
// drains them, between the timers and the drawing. The instance list grows only at its end, with
// rising ids, and shrinks only at the end of a frame, so index loops and raw pointers hold while
// handlers create or destroy instances. Destroying only marks an instance, which the loops then
// skip. Timers are kept as absolute frame numbers against the engine's counter.
void Instance::on_draw(Canvas& c) {
  if (sprite != no_sprite) c.sprite(sprite, static_cast<int>(std::floor(frame)), x, y, xscale, yscale, white, alpha);
}

bool Instance::hit_box(double& l, double& t, double& r, double& b) {
  if (sprite == no_sprite) return false;
  SpriteInfo i = engine().canvas().info(sprite);
  // A negative scale puts x1 left of x0, hence the min and max below. With x 100, origin 10, width
  // 40 and xscale -1, x0 is 110 and x1 is 70, so the box runs from 70 to 110.
  double x0 = x - i.xorigin * xscale, x1 = x0 + i.width * xscale;
  double y0 = y - i.yorigin * yscale, y1 = y0 + i.height * yscale;
  l = std::min(x0, x1);
  r = std::max(x0, x1);
  t = std::min(y0, y1);
  b = std::max(y0, y1);
  return true;
}

// Stores the frame to fire in: 3 armed during frame 10 is kept as 13, and -1 means unarmed. It
// reads engine_, which adopt sets, so a timer can be armed from on_create on but not in a
// constructor.
void Instance::set_timer(int n, int frames) {
  if (n < 0 || n >= kTimers) return;
  due_[static_cast<std::size_t>(n)] = frames > 0 ? engine_->frame_ + frames : -1;
}

int Instance::timer(int n) const {
  if (n < 0 || n >= kTimers) return -1;
  auto due = due_[static_cast<std::size_t>(n)];
  return due < 0 ? -1 : static_cast<int>(due - engine_->frame_);
}

void Instance::destroy() {
  if (dead_) return;
  // Marked before on_destroy runs, so a handler that destroys the same instance again returns at
  // once instead of recursing.
  dead_ = true;
  on_destroy();
}

Engine::Engine(Canvas& canvas) : canvas_(canvas) {}
Engine::~Engine() = default;

// Runs before on_create, so that handler can already use the engine, id and position. Appending
// with a rising id keeps the order that find searches by.
void Engine::adopt(std::unique_ptr<Instance> p, double x, double y) {
  p->engine_ = this;
  p->id_ = next_id_++;
  p->x = x;
  p->y = y;
  instances_.push_back(std::move(p));
}

Instance* Engine::find(InstanceId id) const {
  if (id == noone) return nullptr;
  // Ids grow with creation order, so the list is sorted by id.
  auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                             [](const std::unique_ptr<Instance>& p, InstanceId v) { return p->id_ < v; });
  // The search stops at the first id not below the wanted one: with 100000 and 100002 in the list,
  // 100001 lands on 100002 and must be refused. Inactive instances are still found.
  if (it == instances_.end() || (*it)->id_ != id || (*it)->dead_) return nullptr;
  return it->get();
}

void Engine::destroy(InstanceId id) {
  if (auto* p = find(id)) p->destroy();
}

int Engine::instance_count() const {
  return static_cast<int>(std::count_if(instances_.begin(), instances_.end(), [](auto& p) { return !p->dead_; }));
}

void Engine::deactivate(Instance& p) {
  // A second call must not move inactive_since_ forward, or activate would shift the timers by too
  // little.
  if (!p.active_) return;
  p.active_ = false;
  p.inactive_since_ = frame_;
}

void Engine::activate(Instance& p) {
  if (p.active_) return;
  p.active_ = true;
  // A timer due in frame 50, put to sleep in frame 40 and woken in frame 100, moves by 60 to 110
  // and still has 10 frames left.
  const std::int64_t away = frame_ - p.inactive_since_;
  for (auto& due : p.due_)
    if (due >= 0) due += away;
}

void Engine::user_event(InstanceId id, int n) {
  if (auto* p = find(id); p && p->active_) p->on_user(n);
}

void Engine::perform_press(InstanceId id) {
  if (auto* p = find(id); p && p->active_) p->on_press();
}

void Engine::add_room(Room room) {
  // A room added again under a name it already has replaces the first (a scenario's stand-in room).
  for (auto& r : rooms_)
    if (r.name == room.name) {
      // Assigning in place keeps the room's position, which next_room goes by.
      r = std::move(room);
      return;
    }
  rooms_.push_back(std::move(room));
}

bool Engine::has_room(const std::string& name) const {
  return std::any_of(rooms_.begin(), rooms_.end(), [&](const Room& r) { return r.name == name; });
}

void Engine::goto_room(const std::string& name) {
  if (!has_room(name)) {
    std::fprintf(stderr, "engine: no room named %s\n", name.c_str());
    return;
  }
  if (room_.empty()) {
    enter_room(name);
    return;
  }
  // A later request in the same frame overwrites this one, so the last room asked for wins.
  pending_room_ = name;
  room_change_ = true;
}

void Engine::next_room() {
  // Writing i + 1 < size avoids unsigned wraparound on an empty list and makes the last room a
  // dead end: nothing happens there.
  for (std::size_t i = 0; i + 1 < rooms_.size(); ++i)
    if (rooms_[i].name == room_) {
      goto_room(rooms_[i + 1].name);
      return;
    }
}

void Engine::restart_room() {
  pending_room_ = room_;
  room_change_ = true;
}

void Engine::enter_room(const std::string& name) {
  for (auto& r : rooms_)
    if (r.name == name) {
      // Set before populate, so a goto_room made while the first room fills is deferred to the end
      // of a frame instead of entering a room inside this call.
      room_ = name;
      entered_at_ = frame_;
      speed_ = r.speed;
      view_x = view_y = 0;
      if (r.populate) r.populate(*this);
      return;
    }
}

void Engine::input_press(double x, double y) { input_.push_back(Press{x, y}); }
void Engine::input_release(double x, double y) { input_.push_back(Release{x, y}); }
void Engine::input_move(double x, double y) { input_.push_back(Move{x, y}); }
void Engine::input_secondary(double x, double y) { input_.push_back(Secondary{x, y}); }
void Engine::input_key(KeyEvent k) { input_.push_back(k); }
void Engine::input_text(const std::string& utf8) { input_.push_back(Text{utf8}); }

void Engine::post(platform::HttpEvent e) { async_.emplace_back(std::move(e)); }
void Engine::post(platform::DialogEvent e) { async_.emplace_back(std::move(e)); }
void Engine::post(platform::SocialEvent e) { async_.emplace_back(std::move(e)); }

bool Engine::overlay_open() const {
  return std::any_of(overlays_.begin(), overlays_.end(), [](Overlay* o) { return o->open(); });
}

void Engine::dispatch_input() {
  // Counted once, so instances created by input handlers get no input until the next frame.
  const std::size_t n = instances_.size();
  auto each = [&](auto&& fn) {
    for (std::size_t i = 0; i < n && i < instances_.size(); ++i) {
      Instance* p = instances_[i].get();
      if (!p->dead_ && p->active_) fn(*p);
    }
  };
  while (!input_.empty()) {
    InputEvent ev = std::move(input_.front());
    input_.pop_front();
    Overlay* top = nullptr;
    // The last open overlay in the list wins, the one draw paints on top. It is looked up for each
    // event, so an overlay opened by one event takes the next.
    for (auto* o : overlays_)
      if (o->open()) top = o;
    if (auto* pr = std::get_if<Press>(&ev)) {
      px_ = pr->x;
      py_ = pr->y;
      held_ = true;
      if (top) {
        top->press(pr->x, pr->y);
        // Dropping the hold keeps the matching release from reaching instances that never saw the
        // press.
        held_ = false;
        continue;
      }
      // Fixed before any handler runs, so one that moves the view does not shift the point for
      // later instances.
      const double wx = pointer_world_x(), wy = pointer_world_y();
      each([&](Instance& p) {
        double l, t, r, b;
        if (p.hit_box(l, t, r, b) && wx >= l && wx < r && wy >= t && wy < b) p.on_press();
      });
      // A separate pass: every on_press comes first, and an instance destroyed by one of them is
      // skipped here.
      each([](Instance& p) { p.on_global_press(); });
    } else if (auto* rl = std::get_if<Release>(&ev)) {
      px_ = rl->x;
      py_ = rl->y;
      bool was_held = held_;
      held_ = false;
      if (top || !was_held) continue;
      each([](Instance& p) { p.on_global_release(); });
    } else if (auto* mv = std::get_if<Move>(&ev)) {
      px_ = mv->x;
      py_ = mv->y;
    } else if (auto* se = std::get_if<Secondary>(&ev)) {
      px_ = se->x;
      py_ = se->y;
      if (top) continue;
      each([](Instance& p) { p.on_secondary_press(); });
    } else if (auto* k = std::get_if<KeyEvent>(&ev)) {
      if (top) {
        top->key(*k);
        continue;
      }
      each([&](Instance& p) { p.on_key(*k); });
    } else if (auto* tx = std::get_if<Text>(&ev)) {
      if (top) top->text(tx->utf8);
    }
  }
  // A press and release queued in the same frame leave held_ false here, so such a tap gives no
  // on_global_held.
  if (held_ && !overlay_open()) each([](Instance& p) { p.on_global_held(); });
}

bool Engine::run_frame() {
  if (ended_ || suspended_) return false;
  canvas_.frame_start();
  ++frame_;
  // A pause requested during frame 10 shows as paused() in frame 11, and the engine suspends once
  // that frame is complete.
  paused_ = pause_requested_;
  pause_requested_ = false;

  // Shared by the timer, step and animation phases: an instance created by a timer or input
  // handler is drawn this frame but first steps in the next. Replies take a fresh count each.
  const std::size_t n = instances_.size();
  auto each = [&](auto&& fn) {
    for (std::size_t i = 0; i < n && i < instances_.size(); ++i) {
      Instance* p = instances_[i].get();
      if (!p->dead_ && p->active_) fn(*p);
    }
  };

  each([&](Instance& p) {
    for (int t = 0; t < kTimers && !p.dead_ && p.active_; ++t)
      if (p.due_[static_cast<std::size_t>(t)] == frame_) {
        // Disarmed before the call, so on_timer can arm the same timer again without having it
        // wiped.
        p.due_[static_cast<std::size_t>(t)] = -1;
        p.on_timer(t);
      }
  });
  dispatch_input();
  each([](Instance& p) { p.on_step(); });
  // Runs until the queue is empty, so a reply posted by a handler is delivered in this same frame.
  while (!async_.empty()) {
    AsyncEvent ev = std::move(async_.front());
    async_.pop_front();
    const std::size_t m = instances_.size();
    for (std::size_t i = 0; i < m; ++i) {
      Instance* p = instances_[i].get();
      if (p->dead_ || !p->active_) continue;
      std::visit(
          [&](auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, platform::HttpEvent>) p->on_http(e);
            else if constexpr (std::is_same_v<E, platform::DialogEvent>) p->on_dialog(e);
            else p->on_social(e);
          },
          ev);
    }
  }
  each([&](Instance& p) {
    if (p.sprite == no_sprite || p.frame_speed == 0) return;
    int frames = std::max(1, canvas_.info(p.sprite).frames);
    p.frame += p.frame_speed;
    if (p.frame >= frames) {
      // Subtracting keeps the fraction: frame 3.5 at speed 1 with 4 frames becomes 4.5, then 0.5.
      // A one-frame sprite at speed 1 wraps, and calls on_animation_end, every frame.
      p.frame -= frames;
      p.on_animation_end();
    } else if (p.frame < 0) {
      p.frame += frames;
      p.on_animation_end();
    }
  });
  // A room that moves on in its first frame would only flash between the rooms around it.
  if (!(room_change_ && frame_ == entered_at_ + 1)) draw();

  std::erase_if(instances_, [](const std::unique_ptr<Instance>& p) { return p->dead_; });
  if (room_change_) {
    // Cleared before the new room is filled, so a change requested while it fills stays pending
    // for the next frame.
    room_change_ = false;
    // The size is read again on each turn, so instances created by an on_room_end handler get
    // theirs too.
    for (std::size_t i = 0; i < instances_.size(); ++i)
      if (!instances_[i]->dead_) instances_[i]->on_room_end();
    instances_.clear();
    enter_room(pending_room_);
  }
  if (paused_) suspended_ = true;
  return true;
}

void Engine::draw() {
  canvas_.begin_frame(background);
  std::vector<Instance*> order;
  order.reserve(instances_.size());
  for (auto& p : instances_)
    if (!p->dead_ && p->active_ && p->visible) order.push_back(p.get());
  // A stable sort keeps creation order among equal depths.
  std::stable_sort(order.begin(), order.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
  canvas_.set_offset(view_x, view_y);
  for (Instance* p : order)
    if (!p->dead_) p->on_draw(canvas_);
  // The screen layer and the overlays work in view coordinates, so the camera offset must be gone
  // by now.
  canvas_.set_offset(0, 0);
  for (Instance* p : order)
    if (!p->dead_) p->on_draw_screen(canvas_);
  for (auto* o : overlays_)
    if (o->open()) o->draw(canvas_);
  canvas_.end_frame();
}

}  // namespace engine
