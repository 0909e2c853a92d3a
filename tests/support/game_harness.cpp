// The scenario harness.
#include "support/game_harness.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <stdexcept>

namespace test {

TempDir::TempDir() {
  // `mkdtemp` replaces the six X in place, so it needs a writable string; afterwards `tmpl` holds
  // the real name.
  std::string tmpl = (std::filesystem::temp_directory_path() / "quillmora-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = tmpl;
}

TempDir::~TempDir() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TestGame::TestGame(const Options& o) {
  if (o.save_dir.empty()) {
    temp_ = std::make_unique<TempDir>();
    save_dir_ = temp_->path() / "save";
  } else {
    save_dir_ = o.save_dir;
    // The external folder goes beside the save folder: beside a TempDir it would be shared by every test.
    std::error_code ec;
    // With `dir.path()` itself as save folder the parent is the system's temporary folder, and
    // this throws; with `dir.path() / "save"` it is the test's own. If a path doesn't exist yet,
    // `equivalent` gives false through `ec` and the folder is accepted.
    if (!o.default_external &&
        std::filesystem::equivalent(std::filesystem::absolute(save_dir_).parent_path(),
                                    std::filesystem::temp_directory_path(), ec))
      throw std::runtime_error("a test's save folder must lie inside its TempDir (dir.path() / \"save\")");
  }
  qm::GameOptions go;
  go.montaje = qm::montaje();
  go.headless = true;
  go.save_dir = save_dir_;
  if (!o.default_external) go.external_dir = save_dir_.parent_path() / "external";
  go.clock = platform::Clock::parse(o.clock);
  if (!go.clock) throw std::runtime_error("bad test clock " + o.clock);
  go.seed = o.seed;
  go.os = o.os;
  go.lang = o.lang;
  go.display_w = o.display_w;
  go.display_h = o.display_h;
  go.start_room = o.room.empty() ? std::string("title") : o.room;
  go.network = o.network;
  go.salts_file = o.salts_file;
  go.assets_dir = o.assets_dir;
  // Frames decide every time-out in a test: no transfer may end on the wall clock however slow the machine.
  go.http_timeout_s = 3600;
  game_ = std::make_unique<qm::Game>(go);
}

// The game goes first, while its save folder still exists.
TestGame::~TestGame() { game_.reset(); }

void TestGame::advance(int frames) {
  for (int i = 0; i < frames; ++i) {
    game_->frame();
    // The release is queued after the frame, so it takes effect in the next one: a tap needs two
    // frames to complete.
    if (release_due_) {
      release_due_ = false;
      engine().input_release(rx_, ry_);
    }
  }
}

void TestGame::enter_blank_room() {
  // The room is added once per engine, so a test may come back here.
  if (!engine().has_room("test_blank")) engine().add_room({"test_blank", 60, {}});
  engine().goto_room("test_blank");
  advance(1);
}

void TestGame::tap(double x, double y) {
  engine().input_press(x, y);
  // One release is remembered: a second tap before any frame replaces the first one's point.
  release_due_ = true;
  rx_ = x;
  ry_ = y;
}

void TestGame::answer_dialog(const std::string& text, bool ok) {
  auto& d = game_->dialog;
  // Without an open dialog the answer is dropped silently, so a test should check that one is
  // open.
  if (!d.is_open()) return;
  d.set_text(text);
  if (ok) d.confirm();
  else d.cancel();
}

void write_square_png(const std::filesystem::path& dir, const std::string& name, int size) {
  std::filesystem::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  IMG_SavePNG(s, (dir / (name + ".png")).c_str());
  SDL_FreeSurface(s);
}

std::unique_ptr<TestGame> start_game(const Options& o) { return std::make_unique<TestGame>(o); }

std::filesystem::path fixture(const std::string& name) {
  // Built from the source folder set at compile time, so tests run from any working directory.
  return std::filesystem::path(QM_SOURCE_DIR) / "tests" / "fixtures" / name;
}

}  // namespace test
