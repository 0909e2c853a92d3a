// The rooms of the game, in the order of the start-up chain.
#include "wiring.hpp"

#include "battle/run_buttons.hpp"
#include "battle/run_dialogs.hpp"
#include "core/game.hpp"
#include "core/obj.hpp"
#include "data/mission_rooms.hpp"
#include "data/room_names.hpp"
#include "dungeon/dungeon_controller.hpp"
#include "dungeon/mission_rooms.hpp"
#include "dungeon/tower_controller.hpp"
#include "engine/engine.hpp"
#include "shell/backgrounds.hpp"
#include "shell/bottom_bar.hpp"
#include "shell/first_run.hpp"
#include "shell/header_clock.hpp"
#include "shell/refuge_controller.hpp"
#include "shell/resizer.hpp"
#include "shell/startup_screens.hpp"
#include "shell/stats_panel.hpp"
#include "start_loader.hpp"

namespace qm {

namespace {

/// The quiet room: a title card where nothing runs (scenarios start here and build what they need).
class TitleCard final : public Obj {
 public:
  void on_draw_screen(engine::Canvas& c) override {
    c.set_colour({40, 60, 90});
    c.set_alpha(1);
    c.rect(0, 0, c.width(), c.height());
    c.set_colour(engine::white);
    c.set_font(engine::Font::font2);
    c.set_halign(engine::HAlign::Center);
    c.text(c.width() / 2.0, c.height() / 2.0 - 10, "Quillmora");
    c.set_halign(engine::HAlign::Left);
  }
};

// The run rooms' frame rate: the avatar walks a cell every 4 frames.
constexpr int kRunFps = 20;
// The run button stands at the middle of the bar.
constexpr double kXBotonRun = 120;

}  // namespace

const char* first_room() { return "PWIN"; }

void register_rooms(Game& game) {
  auto& e = game.engine();
  // The start-up chain: each room's object moves on to the room registered after it.
  e.add_room({sala::kInicio, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<PWIN>(0, 0);
              }});
  e.add_room({sala::kEstudio, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<VIRNAKLO>(0, 0);
              }});
  e.add_room({sala::kCargador, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<LOADER>(0, 0);
              }});
  e.add_room({sala::kCandado, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<BG>(0, 0);
                en.create<Reloj>(0, 0);
                en.create<KeyChecker>(0, 0);
              }});
  e.add_room({sala::kPrimeraVez, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<BG>(0, 0);
                en.create<Reloj>(0, 0);
                en.create<Config_In>(0, 0);
              }});
  e.add_room({sala::kArranque, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<Reloj>(0, 0);
                en.create<Starter>(0, 0);
              }});
  // The refuge: the main loop of play.
  e.add_room({sala::kRefugio, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<BG>(0, 0);
                en.create<Super1>(0, 0);
                en.create<CTRL_Mascotas>(0, 0);
                en.create<Stats>(0, 0);
                poner_barra_refugio(en);
                en.create<Reloj>(0, 0);
              }});
  // The adventures: the daily dungeon, the tower, its time-out, and the mission rooms in the order their exits
  // lead through them. Each has the run button at the bar's middle and the header.
  e.add_room({sala::kMazmorra, kRunFps, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<BG>(0, 0);
                en.create<CTRL_Dungeon>(0, 0);
                en.create<Bot_Home>(kXBotonRun, 0);
                en.create<Reloj>(0, 0);
              }});
  e.add_room({sala::kTorre, kRunFps, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<BG>(0, 0);
                en.create<CTRL_Tower>(0, 0);
                en.create<Bot_Home>(kXBotonRun, 0);
                en.create<Reloj>(0, 0);
              }});
  e.add_room({sala::kFinTiempo, kRunFps, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<BG>(0, 0);
                en.create<FalloTiempo>(0, 0);
              }});
  for (const data::SalaMision& sala : data::mission_rooms())
    e.add_room({sala.nombre, kRunFps, [&sala](engine::Engine& en) {
                  en.create<Resizer>(0, 0);
                  en.create<BG>(0, 0);
                  poblar_mision(en, sala);
                  en.create<Bot_HomeM>(kXBotonRun, 0);
                  en.create<Reloj>(0, 0);
                }});
  // Where a pause of a frozen game leads.
  e.add_room({sala::kCongelada, 60, [](engine::Engine& en) {
                en.create<Resizer>(0, 0);
                en.create<BG>(0, 0);
              }});
  // Outside the chain.
  e.add_room({sala::kTitulo, 60, [](engine::Engine& en) { en.create<TitleCard>(0, 0); }});
}

}  // namespace qm
