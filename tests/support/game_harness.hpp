// Scenario harness: a headless game with a fixed clock, a seed and a temporary save folder, driven like play.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/game.hpp"
#include "wiring.hpp"

namespace test {

struct Options {
  std::string clock = "2024-03-05 12:00";
  std::uint64_t seed = 1;
  platform::Os os = platform::Os::Android;
  std::string lang = "en";
  int display_w = 1080, display_h = 1920;
  /// Empty: the quiet title room, where nothing runs; qm::first_room() for the start-up chain.
  std::string room;
  bool network = true;
  /// Empty: a fresh temporary folder, removed with the game. A folder of the test's own should lie inside a
  /// TempDir (dir.path() / "save"): the external folder is made beside it.
  std::filesystem::path save_dir;
  /// True: the game's own external folder, as with no --external-dir; else "external" beside the save folder.
  bool default_external = false;
  std::string salts_file;
  /// Empty: the game's own assets folder.
  std::string assets_dir;
};

/// Writes an opaque white square PNG as <dir>/<name>.png, for pixel checks with a known shape.
void write_square_png(const std::filesystem::path& dir, const std::string& name, int size);

/// A unique empty temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestGame {
 public:
  explicit TestGame(const Options& o);
  ~TestGame();

  qm::Game& game() { return *game_; }
  qm::Globals& globals() { return game_->g; }
  engine::Engine& engine() { return game_->engine(); }
  platform::ManualClock& clock() { return *game_->manual_clock(); }
  platform::SaveArea& save() { return game_->save; }
  const std::filesystem::path& save_dir() const { return save_dir_; }

  /// Runs n frames (a tap's release goes in on the frame after its press).
  void advance(int frames = 1);
  /// A touch: pressed before the next frame, released before the one after.
  void tap(double x, double y);
  void press(double x, double y) { engine().input_press(x, y); }
  void move(double x, double y) { engine().input_move(x, y); }
  void release(double x, double y) { engine().input_release(x, y); }
  void secondary(double x, double y) { engine().input_secondary(x, y); }
  void key(engine::Key k, char letter = 0) { engine().input_key({k, letter}); }
  /// Answers the open text-entry dialog.
  void answer_dialog(const std::string& text, bool ok = true);
  /// The application's pause: the next frame is the pause frame.
  void pause() { engine().request_pause(); }
  void resume() { engine().resume(); }

  /// Moves to an empty room (nothing drawn, nothing running) and runs the frame that gets there.
  void enter_blank_room();

  template <class T>
  T* find() {
    return engine().first<T>();
  }
  bool screenshot(const std::string& png) { return game_->canvas().save_png(png); }

 private:
  std::unique_ptr<TempDir> temp_;
  std::filesystem::path save_dir_;
  std::unique_ptr<qm::Game> game_;
  bool release_due_ = false;
  double rx_ = 0, ry_ = 0;
};

/// start_game({.clock = "2024-03-05 12:00", .seed = 7})
std::unique_ptr<TestGame> start_game(const Options& o = {});

/// A file of the tests' own (fixtures) under tests/fixtures.
std::filesystem::path fixture(const std::string& name);

}  // namespace test
