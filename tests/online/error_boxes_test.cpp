// The two error boxes of the online screen: their texts in both languages, their one button and what OK restores.
#include <gtest/gtest.h>

#include "online/error_boxes.hpp"
#include "shell/templates.hpp"
#include "support/game_harness.hpp"
#include "support/scene.hpp"

namespace {

struct Caso {
  const char* lang_name;
  int qlang;
  const char* error_c;
  const char* error_no;
  const char* boton;
};

// Used by both the text test and the drawing test; qlang is set from each row before the box is
// created.
const Caso kCasos[] = {
    {"es", 0, "La conexión está tardando demasiado... Inténtalo más tarde y comprueba tu conexión.",
     "No hay conexión a Internet. Inténtalo más tarde.", "Aceptar"},
    {"en", 1, "The connection is taking too long... Check your connection and try again later.",
     "No Internet connection. Try again later.", "OK"},
};

struct ErrorBoxes : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game();
  qm::EstadoPantalla& p() { return t->globals().pantalla; }

  void SetUp() override {
    t->enter_blank_room();
    // As the online screen leaves things: a panel's view taken, its bar button lit, the gate closed.
    p().avista = 2;
    p().vista = -1;
    // Stands for some lit button. Like the other values here it differs from what OK must leave
    // behind, so a box that restores nothing cannot pass.
    p().sel = 12345;
    p().ok = 0;
    p().importante = 1;
  }

  template <class Box>
  void accepts_and_restores_the_refuge() {
    auto& box = t->engine().create<Box>(0, 0);
    // Copied now because OK destroys the box, after which the reference must not be used. The id
    // can still be looked up, and finding nothing proves that the box is gone.
    const auto id = box.id();
    const double hv = box.hv;
    EXPECT_EQ(p().importante, 1);
    // The box opens the gate itself on its first frame; SetUp left it closed.
    t->advance(1);
    EXPECT_EQ(p().ok, 1);

    // Taps off the button and every key, the back key too, leave the box up.
    for (auto [x, y] : {std::pair{95.0, hv + 28}, {144.0, hv - 100}, {238.0, hv + 28}}) {
      // One point left of the button at its height, one higher up on the card and one at the
      // button's right edge, x = 238, which no longer counts as the button.
      t->tap(x, y);
      t->advance(2);
    }
    t->key(engine::Key::Back);
    t->key(engine::Key::Escape);
    t->advance(2);
    ASSERT_NE(t->engine().find(id), nullptr);
    EXPECT_EQ(p().importante, 1);
    EXPECT_EQ(p().vista, -1);

    // Closing takes two frames. On the first the gate shuts with the box still up; on the next the
    // box goes, the gate opens and the view returns from avista, here 2.
    test::pulsar(*t, box.k().right_button(), 1);
    EXPECT_EQ(p().ok, 0);
    ASSERT_NE(t->engine().find(id), nullptr);
    t->advance(1);
    EXPECT_EQ(t->engine().find(id), nullptr);
    EXPECT_EQ(p().ok, 1);
    EXPECT_EQ(p().vista, 2);
    EXPECT_EQ(p().sel, engine::noone);
    EXPECT_EQ(p().importante, 0);
  }
};

TEST_F(ErrorBoxes, ShowTheirTextsInBothLanguages) {
  for (const auto& c : kCasos) {
    t->globals().config.qlang = c.qlang;
    auto& slow = t->engine().create<qm::ErrorC>(0, 0);
    auto& offline = t->engine().create<qm::ErrorNo>(0, 0);
    EXPECT_STREQ(slow.titulo(), "Error") << c.lang_name;
    EXPECT_STREQ(slow.texto(), c.error_c) << c.lang_name;
    EXPECT_STREQ(slow.boton(), c.boton) << c.lang_name;
    EXPECT_STREQ(offline.titulo(), "Error") << c.lang_name;
    EXPECT_STREQ(offline.texto(), c.error_no) << c.lang_name;
    EXPECT_STREQ(offline.boton(), c.boton) << c.lang_name;
    slow.destroy();
    offline.destroy();
  }
}

TEST_F(ErrorBoxes, ErrorCOkHandsTheRefugeBack) { accepts_and_restores_the_refuge<qm::ErrorC>(); }

TEST_F(ErrorBoxes, ErrorNoOkHandsTheRefugeBack) { accepts_and_restores_the_refuge<qm::ErrorNo>(); }

template <class Box>
void draws_its_card(test::TestGame& t, const char* what) {
  for (const auto& c : kCasos) {
    t.globals().config.qlang = c.qlang;
    auto& box = t.engine().create<Box>(0, 0);
    t.advance(1);
    const int hv = static_cast<int>(box.hv);
    // Something stands on the card where the title, the text and the button go, and nothing below them.
    const auto card = t.game().canvas().pixel(34, hv - 174) & 0xffffff;
    // True at the first pixel in the rectangle that differs from the card's bare colour, sampled
    // near its top left corner. The mask drops the top byte so that only the colour is compared,
    // and the right and bottom limits are not included.
    auto inked = [&](int x0, int y0, int x1, int y1) {
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          if ((t.game().canvas().pixel(x, y) & 0xffffff) != card) return true;
      return false;
    };
    EXPECT_TRUE(inked(110, hv - 165, 180, hv - 145)) << what << " " << c.lang_name;
    EXPECT_TRUE(inked(44, hv - 145, 244, hv - 125)) << what << " " << c.lang_name;
    EXPECT_TRUE(inked(150, hv + 12, 238, hv + 44)) << what << " " << c.lang_name;
    // This strip runs below the button's rows and must be bare card, which also shows that inked
    // does not simply answer true everywhere.
    EXPECT_FALSE(inked(34, hv + 46, 140, hv + 54)) << what << " " << c.lang_name;
    box.destroy();
    // Gives a frame without the old box, so the next language is not judged on what this one left
    // on the canvas.
    t.advance(1);
  }
}

TEST_F(ErrorBoxes, DrawTheirCard) {
  draws_its_card<qm::ErrorC>(*t, "ErrorC");
  draws_its_card<qm::ErrorNo>(*t, "ErrorNo");
}

}  // namespace
