// The rooms of the game, in the order of the start-up chain.
#include "engine/view.hpp"
#include "save/start_loader.hpp"
#include "shell/game.hpp"
#include "shell/obj.hpp"
#include "shell/resizer.hpp"

namespace qm {

namespace {

/// Stands in the first room until the start-up chain is in place.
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

}  // namespace

const char* first_room() { return "title"; }

void register_rooms(Game& game) {
  // The loader moves on to whichever room follows it here.
  game.engine().add_room({"R_Loader", 60, [](engine::Engine& e) {
                            e.create<Resizer>(0, 0);
                            e.create<LOADER>(0, 0);
                          }});
  game.engine().add_room({"title", 60, [](engine::Engine& e) { e.create<TitleCard>(0, 0); }});
}

}  // namespace qm
