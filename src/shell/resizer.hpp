// The display object that stands in every room (view fit, quitting, sign-in and gift replies, the storage
// permission at a room's end) and the small screen effects around it.
#pragma once
#include "core/obj.hpp"
#include "save/album_file.hpp"

namespace qm {

class Resizer final : public Obj {
 public:
  enum Timer : int {
    kTimerCubrir = 9,  // the quit cover grows a step
    kTimerSalir = 10,  // the reminder is scheduled and the game ends
  };

  /// Opacity of the quit cover, 0 to 1.
  double scal = 0;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(engine::Canvas& c) override;
  void on_social(const platform::SocialEvent& e) override;
  void on_http(const platform::HttpEvent& e) override;
  /// A large gift reply goes on a slice a frame.
  void on_step() override;
  void on_room_end() override;
};

/// The fade-in of the first refuge entry.
class FX_Tra final : public Obj {
 public:
  double opacity = 1;
  void on_create() override { depth = -100000; }
  void on_step() override;
  void on_draw_screen(engine::Canvas& c) override;

 private:
  bool shown_ = false;
};

/// Releases the texture cache at a screen change, then loads the coming backgrounds again at once.
class TextureFlusher final : public Obj {
 public:
  enum Timer : int { kTimerVaciar = 0 };  // in the refuge, the flush waits two frames
  void on_create() override;
  void on_timer(int n) override;

 private:
  void flush();
};

/// Creates one TextureFlusher.
void clean(Game& g);

/// Re-derives the threshold achievements once, on creation, then goes.
class SocialChecker final : public Obj {
 public:
  /// The album copy the check rebuilds its counts on.
  Album album;
  void on_create() override;
};

/// The bottom strip, 21 px lower on a squat display.
class Anuncio final : public Obj {
 public:
  bool squat = false;
  void on_create() override;
  void on_draw_screen(engine::Canvas& c) override;
};

}  // namespace qm
