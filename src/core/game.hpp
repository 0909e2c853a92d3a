// The running game: the platform services, the engine, the global records and the rooms, for a window or
// for a headless run.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/globals.hpp"
#include "engine/canvas.hpp"
#include "engine/engine.hpp"
#include "engine/overlays.hpp"
#include "platform/art.hpp"
#include "platform/audio.hpp"
#include "platform/browser.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/external_storage.hpp"
#include "platform/game_service.hpp"
#include "platform/http.hpp"
#include "platform/notifications.hpp"
#include "platform/random.hpp"
#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "platform/text_dialog.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace qm {

class Game;

/// What only the top of the source knows (src/wiring.cpp), handed to each game that starts.
struct Montaje {
  /// Run once the engine is made, before anything is drawn or any room entered: the game's content for the
  /// platform pieces (the art's element colours, the service lists' texts), its rooms, and the tables of
  /// hand-offs through which lower folders open the screens of higher ones.
  void (*montar)(Game& game) = nullptr;
  /// The room a new game starts in.
  const char* primera_sala = nullptr;
};

struct GameOptions {
  bool headless = false;
  /// Empty: the default save folder.
  std::filesystem::path save_dir;
  /// Empty: "<save folder>-external" beside the save folder.
  std::filesystem::path external_dir;
  /// A fixed start time (local). Headless runs use a clock that only scripts move; windowed runs start
  /// there and run on.
  std::optional<platform::LocalTime> clock;
  std::uint64_t seed = 0;  // 0: from the system clock
  platform::Os os = platform::Os::Android;
  /// Empty: from the locale.
  std::string lang;
  int display_w = 0, display_h = 0;  // 0: the window's size (or 1080×1920 headless)
  std::string salts_file;
  /// Empty: the start of the chain.
  std::string start_room;
  bool network = true;
  /// Empty: the source tree's assets/ (when present).
  std::string assets_dir;
  /// How long one transfer may take on the wall clock before it fails. The orders' own limits count frames;
  /// this only ends a transfer nothing else would.
  long http_timeout_s = 30;
  /// The game's wiring; a game without one cannot start.
  Montaje montaje;
};

class Game {
 public:
  /// Throws std::runtime_error with a clear message for a bad settings file or a missing wiring.
  explicit Game(GameOptions options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// One frame: platform replies into the engine, the engine's frame, audio fades.
  bool frame();
  /// The windowed loop until the game ends; returns the exit code.
  int run_window();
  /// A lower folder's table of hand-offs to the screens above it: one of each type a game, filled by the
  /// wiring before the first room.
  template <class Tabla>
  Tabla& enlaces() {
    std::shared_ptr<void>& t = enlaces_[std::type_index(typeid(Tabla))];
    if (!t) t = std::make_shared<Tabla>();
    return *static_cast<Tabla*>(t.get());
  }
  /// The texts of the game service's lists, set by the wiring.
  engine::ServiceListTexts textos_servicio;
  /// The game service's list as it was last drawn.
  const engine::ServiceListOverlay& service_list() const { return *service_list_; }
  /// The window (null headless), for measuring it.
  SDL_Window* window() const { return window_; }

  /// The engine date value "now" and friends go through the clock.
  platform::ManualClock* manual_clock() { return manual_clock_; }
  void set_random(std::unique_ptr<platform::Random> r) { random_ = std::move(r); }

  const GameOptions& options() const { return options_; }

  platform::Settings settings;
  platform::Device device;
  platform::Clock& clock() { return *clock_; }
  platform::Random& random() { return *random_; }
  platform::SaveArea save;
  platform::Http& http() { return *http_; }
  platform::TextDialog dialog;
  platform::Browser browser;
  platform::Notifications notifications;
  platform::GameService social;
  platform::ExternalStorage external;
  platform::Audio& audio() { return *audio_; }
  platform::Art art;
  engine::Canvas& canvas() { return *canvas_; }
  engine::Engine& engine() { return *engine_; }
  Globals g;

 private:
  void pump_replies();
  void set_window_icon();

  GameOptions options_;
  std::unique_ptr<platform::Clock> clock_;
  platform::ManualClock* manual_clock_ = nullptr;
  std::unique_ptr<platform::Random> random_;
  std::unique_ptr<platform::Http> http_;
  std::unique_ptr<platform::Audio> audio_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::Canvas> canvas_;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::unique_ptr<engine::Overlay>> overlays_;
  engine::ServiceListOverlay* service_list_ = nullptr;
  std::unordered_map<std::type_index, std::shared_ptr<void>> enlaces_;
};

}  // namespace qm
