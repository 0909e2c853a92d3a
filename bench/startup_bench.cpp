// Start and quit: from building the game to its first frame on screen (headless, and in a window on the display
// SDL finds: DISPLAY's, else the dummy driver), and from the last frame to the game gone. Each row also reports
// its cost as a multiple of a bare SDL window opened, cleared and shown in the same iteration (counter x_bare);
// SDL is shut down between iterations, so every start pays for connecting to the display again.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/game.hpp"
#include "wiring.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void choose_drivers() {
  // Without a display the window goes to the dummy driver, and the sound to the dummy device either way, so the
  // mixer is opened and closed as on a machine with sound.
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

class TempSave {
 public:
  TempSave() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "quillmora-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
  }
  ~TempSave() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  qm::GameOptions options(bool headless) const {
    qm::GameOptions o;
    o.montaje = qm::montaje();
    o.headless = headless;
    o.save_dir = dir_ / "save";
    o.external_dir = dir_ / "external";
    o.clock = platform::LocalTime{2024, 3, 5, 12, 0, 0};
    o.seed = 7;
    o.network = false;
    return o;
  }

 private:
  std::filesystem::path dir_;
};

// A window with the game's renderer, cleared and shown once: what any start costs on this display.
Clock::duration bare_window() {
  auto t0 = Clock::now();
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Window* w = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 432, 768, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
  if (r) {
    SDL_SetRenderDrawColor(r, 32, 32, 32, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  auto t1 = Clock::now();
  if (r) SDL_DestroyRenderer(r);
  if (w) SDL_DestroyWindow(w);
  SDL_Quit();
  return t1 - t0;
}

void report(benchmark::State& state, Clock::duration timed, Clock::duration bare) {
  double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  double timed_ms = std::chrono::duration<double, std::milli>(timed).count() / n;
  double bare_ms = std::chrono::duration<double, std::milli>(bare).count() / n;
  state.counters["ms"] = timed_ms;
  state.counters["bare_ms"] = bare_ms;
  state.counters["x_bare"] = bare_ms > 0 ? timed_ms / bare_ms : 0;
}

// Building the game up to its first frame drawn and shown.
void BM_StartToFirstFrame(benchmark::State& state) {
  const bool headless = state.range(0) == 0;
  choose_drivers();
  TempSave save;
  Clock::duration timed{}, bare{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    auto game = std::make_unique<qm::Game>(save.options(headless));
    game->frame();
    game->canvas().present(game->window());
    timed += Clock::now() - t0;
    state.PauseTiming();
    game.reset();
    SDL_Quit();
    bare += bare_window();
    state.ResumeTiming();
  }
  report(state, timed, bare);
}
BENCHMARK(BM_StartToFirstFrame)->Arg(0)->Arg(1)->ArgNames({"window"})->Unit(benchmark::kMillisecond)->Iterations(20);

// From the last frame of a windowed game whose sound is open to the game gone.
void BM_LastFrameToGone(benchmark::State& state) {
  choose_drivers();
  TempSave save;
  Clock::duration timed{}, bare{};
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<qm::Game>(save.options(false));
    for (int i = 0; i < 3; ++i) {
      game->frame();
      game->canvas().present(game->window());
    }
    state.ResumeTiming();
    auto t0 = Clock::now();
    game.reset();
    timed += Clock::now() - t0;
    state.PauseTiming();
    SDL_Quit();
    bare += bare_window();
    state.ResumeTiming();
  }
  report(state, timed, bare);
}
BENCHMARK(BM_LastFrameToGone)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
