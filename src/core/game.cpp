// Building the game's services and running its loop.
#include "core/game.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/overlays.hpp"
#include "engine/view.hpp"

namespace qm {

namespace {

/// A clock that starts at a given time and runs with the system clock.
class OffsetClock final : public platform::Clock {
 public:
  // The offset is taken once, so the clock keeps its distance from the system clock: a start of
  // 1000 while the system reads 400 gives 600, and a later reading of 450 returns 1050. A change
  // of the system time moves this clock too.
  explicit OffsetClock(std::int64_t start) : offset_(start - platform::SystemClock().now()) {}
  std::int64_t now() const override { return platform::SystemClock().now() + offset_; }

 private:
  std::int64_t offset_;
};

std::filesystem::path choose_save_dir(const GameOptions& o) {
  return o.save_dir.empty() ? platform::SaveArea::default_root() : o.save_dir;
}

std::filesystem::path choose_external_dir(const GameOptions& o, const std::filesystem::path& save_dir) {
  if (!o.external_dir.empty()) return o.external_dir;
  // Beside the save folder, however its name was written ("saves/" included).
  std::filesystem::path s = std::filesystem::absolute(save_dir).lexically_normal();
  // A path ending in a separator has an empty filename. Dropping that part turns "/d/saves/" into
  // "/d/saves", so the result is "/d/saves-external" and not a folder inside the save folder.
  if (!s.has_filename()) s = s.parent_path();
  return s.parent_path() / (s.filename().string() + "-external");
}

// An OpenGL renderer whose driver rasterises on the processor (llvmpipe, softpipe, swrast and the like).
bool rasteriser_by_software(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
  // SDL's own software renderer is what the caller falls back to, so it is never rejected here.
  if (info.flags & SDL_RENDERER_SOFTWARE) return false;
  const std::string name = info.name;
  // A prefix test, so "opengles" and "opengles2" pass as well; a renderer of another family is
  // left alone.
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  // Asking SDL for the function avoids linking to OpenGL. The call needs a current GL context, so
  // this runs only after the renderer exists.
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return false;
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* what = get_string(kGlRenderer);
  if (!what) return false;
  std::string gl(reinterpret_cast<const char*>(what));
  // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  for (char& ch : gl) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (const char* soft : {"llvmpipe", "softpipe", "software", "swrast", "swr"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

// Returns an empty string when no folder was given and the source tree has none. The error_code
// overload makes a failed check count as "no folder" instead of throwing.
std::string choose_assets(const GameOptions& o) {
  if (!o.assets_dir.empty()) return o.assets_dir;
  std::filesystem::path p = std::filesystem::path(QM_SOURCE_DIR) / "assets";
  std::error_code ec;
  return std::filesystem::is_directory(p, ec) ? p.string() : std::string();
}

}  // namespace

// Members are built in the order the class declares them, and options_ comes after save, external
// and art. Their initialisers can therefore still read the parameter before it is moved from;
// declaring options_ earlier would hand them an emptied one.
Game::Game(GameOptions options)
    : save(choose_save_dir(options)),
      notifications(save),
      social(save),
      external(choose_external_dir(options, choose_save_dir(options))),
      art(choose_assets(options)),
      options_(std::move(options)) {
  if (!options_.montaje.montar || !options_.montaje.primera_sala)
    throw std::runtime_error("the game was started without its wiring (its rooms and screens)");
  if (!options_.salts_file.empty()) {
    std::string error;
    if (!settings.load_file(options_.salts_file, error)) throw std::runtime_error(error);
  }

  device.os = options_.os;
  device.language = options_.lang.empty() ? platform::Device::language_from_environment() : options_.lang;
  device.network = options_.network;

  if (options_.headless) {
    auto start = options_.clock ? platform::Clock::from_local(*options_.clock) : platform::SystemClock().now();
    auto mc = std::make_unique<platform::ManualClock>(start);
    // clock_ owns the clock; this raw pointer only gives scripts the means to move it, and stays
    // null in a windowed run.
    manual_clock_ = mc.get();
    clock_ = std::move(mc);
  } else if (options_.clock) {
    clock_ = std::make_unique<OffsetClock>(platform::Clock::from_local(*options_.clock));
  } else {
    clock_ = std::make_unique<platform::SystemClock>();
  }
  // Zero means "no seed given", so even a headless run with a fixed clock differs from run to run
  // unless a nonzero seed is set.
  std::uint64_t seed = options_.seed ? options_.seed : static_cast<std::uint64_t>(platform::SystemClock().now());
  random_ = std::make_unique<platform::Random>(seed);
  http_ = platform::make_curl_http(settings, options_.http_timeout_s);

  if (options_.headless) {
    // No SDL subsystem is started, so no display is needed. window_ and renderer_ stay null, which
    // the destructor and set_window_icon test for.
    SDL_Init(0);
    browser.set_launch(false);
    device.display_w = options_.display_w > 0 ? options_.display_w : 1080;
    device.display_h = options_.display_h > 0 ? options_.display_h : 1920;
    audio_ = platform::make_silent_audio();
    canvas_ = std::make_unique<engine::Canvas>(art, engine::kViewWidth,
                                               engine::view_height_for(device.display_w, device.display_h));
  } else {
    // The software renderer starts at once and draws the small view quickly; a GL driver takes a tenth of a
    // second or more to start, all of it before the first frame. SDL_RENDER_DRIVER still chooses another.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
    int ww = options_.display_w > 0 ? options_.display_w : 432;
    int wh = options_.display_h > 0 ? options_.display_h : 768;
    window_ = SDL_CreateWindow("Quillmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // With index -1 SDL first tries the driver named by the hint, whatever the flags say; the
    // flags steer the choice only if that driver is unknown or fails.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ && rasteriser_by_software(renderer_)) {
      // OpenGL drawn by the processor costs several times SDL's own software renderer.
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
    // Reached both when creation failed and when the renderer was rejected above.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    // SDL reads this hint when a texture is created, so it has to be set before the canvas is
    // built.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    device.display_w = ww;
    device.display_h = wh;
    audio_ = platform::make_mixer_audio(choose_assets(options_));
    canvas_ = std::make_unique<engine::Canvas>(art, renderer_, engine::kViewWidth,
                                               engine::view_height_for(ww, wh), device.build_config == "Low");
  }
  engine_ = std::make_unique<engine::Engine>(*canvas_);
  // The order from here on matters: the wiring may reach the game through the engine, it fills
  // textos_servicio and the rooms, and only then can the overlays be made and the first room
  // entered.
  engine_->app = this;
  options_.montaje.montar(*this);
  // The language is read at each call, so the overlay follows a later change of qlang.
  overlays_.push_back(std::make_unique<engine::TextEntryOverlay>(dialog, [this] { return g.config.qlang == 0; }));
  auto list = std::make_unique<engine::ServiceListOverlay>(social, textos_servicio,
                                                           [this] { return g.config.qlang == 0; });
  // Taken before the move, which leaves list empty. The object itself stays in place, owned by
  // overlays_.
  service_list_ = list.get();
  overlays_.push_back(std::move(list));
  for (auto& o : overlays_) engine_->add_overlay(o.get());

  engine_->goto_room(options_.start_room.empty() ? options_.montaje.primera_sala : options_.start_room);
}

// Users go before what they use: the engine draws on the canvas and holds raw pointers to the
// overlays, the canvas was given the renderer, and the renderer belongs to the window.
Game::~Game() {
  engine_.reset();
  canvas_.reset();
  audio_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

// Drains each service into the engine's queue. frame() calls this before run_frame, so replies
// that have arrived are posted ahead of that frame.
void Game::pump_replies() {
  std::vector<platform::HttpEvent> replies;
  http_->poll(replies);
  for (auto& r : replies) engine_->post(std::move(r));
  std::vector<platform::DialogEvent> answers;
  dialog.poll(answers);
  for (auto& a : answers) engine_->post(std::move(a));
  std::vector<platform::SocialEvent> social_events;
  social.poll(social_events);
  for (auto& s : social_events) engine_->post(std::move(s));
  browser.poll();
}

bool Game::frame() {
  pump_replies();
  bool ran = engine_->run_frame();
  // Audio advances by the frame's nominal length, not by measured time: at a room speed of 30 it
  // moves 1/30 s, and not at all when no frame ran.
  if (ran) audio_->update(1.0 / engine_->room_speed());
  return ran;
}

namespace {
// Converts window units to output pixels (they differ on high-DPI displays), then to view units,
// taking the view as evenly scaled and centred. A 200×400 view in a 400×400 output has scale 1 and
// x0 100, so x 150 becomes 50. Points on the side bars come out negative or beyond the view; they
// are not clamped.
bool window_to_view(SDL_Renderer* r, const engine::Canvas& c, int wx, int wy, double& vx, double& vy) {
  int ow, oh;
  SDL_GetRendererOutputSize(r, &ow, &oh);
  SDL_Window* w = SDL_RenderGetWindow(r);
  int ww, wh;
  SDL_GetWindowSize(w, &ww, &wh);
  double px = ww > 0 ? static_cast<double>(wx) * ow / ww : wx;
  double py = wh > 0 ? static_cast<double>(wy) * oh / wh : wy;
  double scale = std::min(static_cast<double>(ow) / c.width(), static_cast<double>(oh) / c.height());
  double dw = c.width() * scale, dh = c.height() * scale;
  double x0 = (ow - dw) / 2, y0 = (oh - dh) / 2;
  vx = (px - x0) / scale;
  vy = (py - y0) / scale;
  return true;
}
}  // namespace

void Game::set_window_icon() {
  if (!window_) return;
  // The egg every rescue starts from, cut to its drawn part and centred on a square.
  const platform::Image& egg = art.image("creature_egg");
  // The bounds start inside out, so an image with no visible pixel keeps x1 at -1 and the function
  // returns below without an icon.
  int x0 = egg.width, y0 = egg.height, x1 = -1, y1 = -1;
  for (int y = 0; y < egg.height; ++y)
    for (int x = 0; x < egg.width; ++x)
      if (egg.rgba[(static_cast<std::size_t>(y) * egg.width + x) * 4 + 3] > 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < x0) return;
  // The difference is one less than the pixel count, so adding 3 leaves a one-pixel margin on each
  // side of the longer axis: columns 4 to 13 are 10 pixels, side is 12 and ox is 1.
  const int side = std::max(x1 - x0, y1 - y0) + 3;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_memset(icon->pixels, 0, static_cast<std::size_t>(icon->pitch) * side);
  const int ox = (side - (x1 - x0 + 1)) / 2, oy = (side - (y1 - y0 + 1)) / 2;
  // Copied row by row because the surface's pitch may be wider than its pixels. RGBA32 has the
  // same byte order as the image, so no conversion is needed.
  for (int y = y0; y <= y1; ++y)
    SDL_memcpy(static_cast<std::uint8_t*>(icon->pixels) + static_cast<std::size_t>(oy + y - y0) * icon->pitch + (ox * 4),
               &egg.rgba[(static_cast<std::size_t>(y) * egg.width + x0) * 4], static_cast<std::size_t>(x1 - x0 + 1) * 4);
  SDL_SetWindowIcon(window_, icon);
  // SDL keeps its own copy of the icon.
  SDL_FreeSurface(icon);
}

int Game::run_window() {
  SDL_StartTextInput();
  auto next = std::chrono::steady_clock::now();
  bool quitting = false;
  bool shown = false;
  while (!engine_->ended()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      double vx, vy;
      switch (e.type) {
        case SDL_QUIT:
          // Leave as the system would: one paused frame (the game saves), then end.
          if (!quitting) {
            // Later quit events are ignored, and a restored window no longer resumes the engine,
            // so the pending pause cannot be undone.
            quitting = true;
            engine_->request_pause();
          }
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_->request_pause();
          if (e.window.event == SDL_WINDOWEVENT_RESTORED && engine_->suspended() && !quitting) engine_->resume();
          // Frames are shown only when they change: a window shown again or resized needs one now.
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED)
            canvas_->invalidate();
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) canvas_->targets_lost();
          break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
          canvas_->targets_lost();
          break;
        case SDL_MOUSEBUTTONDOWN:
          window_to_view(renderer_, *canvas_, e.button.x, e.button.y, vx, vy);
          if (e.button.button == SDL_BUTTON_LEFT) engine_->input_press(vx, vy);
          else if (e.button.button == SDL_BUTTON_RIGHT) engine_->input_secondary(vx, vy);
          break;
        case SDL_MOUSEBUTTONUP:
          window_to_view(renderer_, *canvas_, e.button.x, e.button.y, vx, vy);
          if (e.button.button == SDL_BUTTON_LEFT) engine_->input_release(vx, vy);
          break;
        case SDL_MOUSEMOTION:
          window_to_view(renderer_, *canvas_, e.motion.x, e.motion.y, vx, vy);
          engine_->input_move(vx, vy);
          break;
        case SDL_TEXTINPUT:
          engine_->input_text(e.text.text);
          break;
        case SDL_KEYDOWN: {
          auto sym = e.key.keysym.sym;
          if ((sym == SDLK_v) && (e.key.keysym.mod & KMOD_CTRL)) {
            if (char* clip = SDL_GetClipboardText()) {
              engine_->input_text(clip);
              SDL_free(clip);
            }
            // Leaves the switch, so a paste does not also arrive as the letter V.
            break;
          }
          engine::KeyEvent k;
          if (sym == SDLK_BACKSPACE || sym == SDLK_AC_BACK) k.key = engine::Key::Back;
          else if (sym == SDLK_ESCAPE) k.key = engine::Key::Escape;
          else if (sym == SDLK_LEFT) k.key = engine::Key::Left;
          else if (sym == SDLK_RIGHT) k.key = engine::Key::Right;
          else if (sym == SDLK_UP) k.key = engine::Key::Up;
          else if (sym == SDLK_DOWN) k.key = engine::Key::Down;
          else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) k.key = engine::Key::Enter;
          else if (sym >= SDLK_a && sym <= SDLK_z) {
            k.key = engine::Key::Letter;
            // Key symbols ignore Shift, so letters are always upper case: SDLK_c gives 'A' + 2,
            // 'C'.
            k.letter = static_cast<char>('A' + (sym - SDLK_a));
          } else {
            // Other keys are dropped here; characters they type still arrive through
            // SDL_TEXTINPUT.
            break;
          }
          engine_->input_key(k);
          break;
        }
        default:
          break;
      }
    }
    if (engine_->suspended()) {
      // Tested only once the engine is suspended, so the frame that handles the pause has already
      // run.
      if (quitting) break;
      SDL_Delay(50);
      // Restarting the schedule keeps the time spent suspended from counting as lateness.
      next = std::chrono::steady_clock::now();
      continue;
    }
    frame();
    canvas_->present(window_);
    // The icon is drawn once the first frame is out.
    if (!shown) {
      shown = true;
      set_window_icon();
    }
    // Adding to the planned time rather than to the present keeps small oversleeps from piling up.
    // A speed of 30 gives 33333 microseconds; the max guards against dividing by zero.
    next += std::chrono::microseconds(1000000 / std::max(1, engine_->room_speed()));
    auto now = std::chrono::steady_clock::now();
    if (next > now) std::this_thread::sleep_until(next);
    else next = now;
  }
  SDL_StopTextInput();
  return 0;
}

}  // namespace qm
