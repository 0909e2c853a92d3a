// Render cost: one headless canvas frame (200 sprites and 20 texts) beside a bare SDL loop that blits the
// same 200 sprites from one texture; the canvas rows report their cost as a multiple of the bare loop
// (counter x_bare).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/sprite.hpp"
#include "platform/art.hpp"

namespace {

constexpr int kW = 288, kH = 512;
constexpr int kSprites = 200, kTexts = 20;
const char* const kSprite = "creature_12_2";

struct Spot {
  int x, y, frame;
};

// Where the sprites go: spread over the view, the same for every run.
const std::vector<Spot>& spots() {
  static const std::vector<Spot> s = [] {
    std::vector<Spot> v;
    unsigned seed = 12345;
    for (int i = 0; i < kSprites; ++i) {
      seed = seed * 1103515245u + 12345u;
      int x = static_cast<int>((seed >> 8) % kW);
      seed = seed * 1103515245u + 12345u;
      int y = static_cast<int>((seed >> 8) % kH);
      v.push_back({x, y, i % 2});
    }
    return v;
  }();
  return s;
}

// The bare loop: a software renderer on a surface, one texture, SDL_RenderCopy per sprite.
class Bare {
 public:
  Bare() {
    const platform::Image& img = art_.image(kSprite);
    w_ = img.width;
    h_ = img.height;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()), img.width,
                                                          img.height * img.frames, 32, img.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
    texture_ = SDL_CreateTextureFromSurface(renderer_, src);
    SDL_FreeSurface(src);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  ~Bare() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  void frame() {
    SDL_SetRenderDrawColor(renderer_, 30, 30, 40, 255);
    SDL_RenderClear(renderer_);
    for (const Spot& s : spots()) {
      SDL_Rect src{0, s.frame * h_, w_, h_};
      SDL_Rect dst{s.x - w_ / 2, s.y - h_ / 2, w_, h_};
      SDL_RenderCopy(renderer_, texture_, &src, &dst);
    }
  }
  const SDL_Surface* surface() const { return surface_; }

 private:
  platform::Art art_{""};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int w_ = 1, h_ = 1;
};

// One canvas frame as the game draws it.
class Frame {
 public:
  Frame() : canvas_(art_, kW, kH), sprite_(engine::sprite(kSprite)) {
    for (int i = 0; i < kTexts; ++i) texts_.push_back("Zezorav " + std::to_string(i * 37) + " HP");
  }
  void draw(bool with_texts) {
    // Drawn whole every time: an unchanged frame would otherwise not be drawn again.
    canvas_.invalidate();
    canvas_.begin_frame({30, 30, 40});
    for (const Spot& s : spots()) canvas_.sprite(sprite_, s.frame, s.x, s.y);
    if (with_texts) {
      canvas_.set_colour(engine::white);
      canvas_.set_font(engine::Font::font1);
      canvas_.set_halign(engine::HAlign::Center);
      for (int i = 0; i < kTexts; ++i) canvas_.text(144, 10 + i * 24, texts_[i]);
    }
    canvas_.end_frame();
  }
  engine::Canvas& canvas() { return canvas_; }

 private:
  platform::Art art_{""};
  engine::Canvas canvas_;
  engine::SpriteId sprite_;
  std::vector<std::string> texts_;
};

// The canvas frames are timed as the benchmark; a bare frame runs between them, outside the timing, so the
// ratio compares the two under the same load.
void run_canvas(benchmark::State& state, bool with_texts) {
  Frame f;
  Bare bare;
  f.draw(with_texts);  // textures and text lines made once, as in play
  bare.frame();
  using clock = std::chrono::steady_clock;
  clock::duration canvas_time{}, bare_time{};
  for (auto _ : state) {
    auto t0 = clock::now();
    f.draw(with_texts);
    benchmark::DoNotOptimize(f.canvas().width());
    auto t1 = clock::now();
    state.PauseTiming();
    bare.frame();
    auto t2 = clock::now();
    state.ResumeTiming();
    canvas_time += t1 - t0;
    bare_time += t2 - t1;
  }
  double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  double bare_s = std::chrono::duration<double>(bare_time).count() / n;
  double canvas_s = std::chrono::duration<double>(canvas_time).count() / n;
  state.counters["bare_us"] = bare_s * 1e6;
  state.counters["x_bare"] = bare_s > 0 ? canvas_s / bare_s : 0;
}

void BM_BareSdl200Sprites(benchmark::State& state) {
  Bare bare;
  bare.frame();
  for (auto _ : state) {
    bare.frame();
    benchmark::DoNotOptimize(bare.surface());
  }
}
BENCHMARK(BM_BareSdl200Sprites)->Unit(benchmark::kMicrosecond);

void BM_Canvas200Sprites(benchmark::State& state) { run_canvas(state, false); }
BENCHMARK(BM_Canvas200Sprites)->Unit(benchmark::kMicrosecond);

void BM_CanvasFrame200Sprites20Texts(benchmark::State& state) { run_canvas(state, true); }
BENCHMARK(BM_CanvasFrame200Sprites20Texts)->Unit(benchmark::kMicrosecond);

// What the artist costs the first time a picture is needed.
void BM_ArtDrawCreature(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    platform::Image img = platform::draw_procedural("creature_" + std::to_string(i % 70) + "_" + std::to_string(i % 4));
    benchmark::DoNotOptimize(img.rgba.data());
    ++i;
  }
}
BENCHMARK(BM_ArtDrawCreature)->Unit(benchmark::kMillisecond);

void BM_ArtDrawBackground(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    platform::Image img = platform::draw_procedural("bg_" + std::to_string(i % 46));
    benchmark::DoNotOptimize(img.rgba.data());
    ++i;
  }
}
BENCHMARK(BM_ArtDrawBackground)->Unit(benchmark::kMillisecond);

}  // namespace
