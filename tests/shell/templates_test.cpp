// The input gate, the strict hit test and the dialog and panel templates, played through the harness.
#include <gtest/gtest.h>

#include "shell/sound.hpp"
#include "shell/templates.hpp"
#include "support/game_harness.hpp"

namespace {

/// A two-button dialog that counts what was chosen.
class TwoButtons final : public qm::PlantillaAviso {
 public:
  int yes = 0, no = 0;

 protected:
  void handle_press() override {
    if (k().right_button().hit(*this)) {
      choose(true);
      ++yes;
    } else if (k().left_button().hit(*this)) {
      choose(false);
      ++no;
    }
  }
};

/// Opens a dialog on a press, closing the gate first as every opener does.
class Opener final : public qm::Obj {
 public:
  engine::InstanceId opened = engine::noone;
  void on_global_press() override {
    if (pantalla().ok != 1 || opened != engine::noone) return;
    pantalla().ok = 0;
    opened = engine().create<TwoButtons>(0, 0).id();
  }
};

class Panel final : public qm::PlantillaPanel {
 public:
  qm::PagedList list;
  int acted = 0;

 protected:
  void build() override { list.reset(9); }
  qm::PagedList* page_list() override { return &list; }
  void handle_press() override {
    if (k().panel_left_button().hit(*this)) exit_panel();
    else if (list.press(*this, k()) != qm::PagedList::Result::None) ++acted;
  }
};

struct Fixture : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game();
  qm::EstadoPantalla& p() { return t->globals().pantalla; }
};

using Gate = Fixture;

TEST_F(Gate, APressExactlyOnAButtonsEdgeDoesNothing) {
  auto& d = t->engine().create<TwoButtons>(0, 0);
  t->advance(2);
  const double hv = d.hv;
  // The right button's area is 150..238 × hv+12..hv+44; its edges are outside.
  for (auto [x, y] : {std::pair{150.0, hv + 20}, {238.0, hv + 20}, {190.0, hv + 12}, {190.0, hv + 44}}) {
    t->tap(x, y);
    t->advance(2);
  }
  EXPECT_EQ(d.yes, 0);
  t->tap(151, hv + 13);
  t->advance(1);
  EXPECT_EQ(d.yes, 1);
}

TEST_F(Gate, ADialogIgnoresPressesUntilOneFrameAfterItsCreation) {
  auto& opener = t->engine().create<Opener>(0, 0);
  t->advance(1);
  const double hv = qm::anchor_hv(t->engine().view_h());
  // The press that opens the dialog lies on its right button: the dialog must not take it.
  t->tap(190, hv + 20);
  t->advance(1);
  auto* d = t->engine().find_as<TwoButtons>(opener.opened);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->yes, 0);
  EXPECT_EQ(p().ok, 0);  // the dialog's timer reopens it at the start of the next frame
  t->tap(190, hv + 20);
  t->advance(1);
  EXPECT_EQ(d->yes, 1);
}

TEST_F(Gate, OnePressMovesOnlyTheFirstOfTwoDialogs) {
  auto& a = t->engine().create<TwoButtons>(0, 0);
  auto& b = t->engine().create<TwoButtons>(0, 0);
  t->advance(2);
  t->tap(190, a.hv + 20);
  t->advance(1);
  EXPECT_EQ(a.yes + b.yes, 1);
  EXPECT_EQ(a.yes, 1);
}

TEST_F(Gate, AChosenButtonClosesTheRefugeNoticeAndRestoresTheView) {
  p().avista = 2;
  p().vista = -1;
  auto& d = t->engine().create<TwoButtons>(0, 0);
  EXPECT_EQ(p().importante, 1);
  t->advance(2);
  auto id = d.id();
  t->tap(100, d.hv + 20);
  t->advance(1);
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(t->engine().find(id), nullptr);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().vista, 2);
}

using PanelTemplate = Fixture;

TEST_F(PanelTemplate, ArrowKeysTurnPagesAndTheExitRestoresTheView) {
  p().avista = 1;
  p().vista = -1;
  auto& panel = t->engine().create<Panel>(0, 0);
  t->advance(1);
  t->key(engine::Key::Right);
  t->advance(1);
  EXPECT_EQ(panel.list.pagina, 1);
  EXPECT_EQ(panel.list.sel, 4);
  t->key(engine::Key::Left);
  t->advance(1);
  EXPECT_EQ(panel.list.pagina, 0);
  EXPECT_EQ(panel.list.sel, 3);
  auto id = panel.id();
  t->tap(94, panel.hv - 30);
  t->advance(2);
  EXPECT_EQ(t->engine().find(id), nullptr);
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
  EXPECT_EQ(p().ok, 1);
}

TEST(PagedListPages, CountsAndArrowsFollowTheEntries) {
  struct Case {
    int entries, pages;
  } cases[] = {{0, 1}, {3, 1}, {4, 1}, {5, 2}, {9, 3}};
  for (auto c : cases) {
    qm::PagedList l;
    l.reset(c.entries);
    EXPECT_EQ(l.maxP(), c.pages) << c.entries;
    EXPECT_EQ(l.key_left(), qm::PagedList::Result::None);
  }
}

}  // namespace
