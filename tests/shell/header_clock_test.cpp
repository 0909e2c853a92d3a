// The header: the unread count of the newest 48 messages, the signed-in name, the purse in place of the clock,
// and the tap that toggles the inbox over the refuge.
#include "shell/bar_fixture.hpp"

#include "hub/hub_panel.hpp"
#include "items/inventory_panel.hpp"
#include "online/inbox_panel.hpp"
#include "save/message_store.hpp"
#include "shell/signals.hpp"
#include "shell/sound.hpp"

namespace {

// Tests begin with two creatures and vista at 1. The inbox test depends on that number: it moves
// to avista while the inbox is open and must return to vista when it closes.
struct Header : test::BarTest {
  void SetUp() override {
    BarTest::SetUp();
    put(0, test::criatura(0, 1, "ALBA"));
    put(1, test::criatura(1, 1, "BRUNO"));
    p().vista = 1;
  }
  /// Adds messages through the store, as a gift or a notice would arrive (the header is told).
  void add_messages(int n, double read) {
    auto& gm = t->game();
    qm::Archivos a = qm::archivos(gm);
    qm::ContextoBuzon cb{a, g().buzon, g().ficha.IDR, gm.clock(), qm::avisos_buzon(gm)};
    qm::FichaMensaje m;
    m.localid = 0;
    m.read = read;
    for (int i = 0; i < n; ++i) qm::qx_message_add(cb, m);
  }
};

TEST_F(Header, OnlyTheNewest48MessagesCount) {
  enter();
  add_messages(12, 0);
  EXPECT_EQ(reloj().hay_sin_leer, 1);
  EXPECT_EQ(reloj().sin_leer, 12);
  // 48 read messages arrive on top: the 12 unread ones are now the 49th and later.
  add_messages(48, 1);
  EXPECT_EQ(g().buzon.vpt_messages.size(), 60u);
  EXPECT_EQ(reloj().hay_sin_leer, 0);
  // The newest 48 are now this message and 47 read ones, so the count is 1, not 13.
  add_messages(1, 0);
  EXPECT_EQ(reloj().sin_leer, 1);
  shot("header_unread");
}

TEST_F(Header, AHeaderMadeAfterTheStoreLoadedCountsItOneFrameLater) {
  add_messages(3, 0);
  enter(1);
  // The id goes straight into the list, past the store and its notice, so only the header's own
  // count on a later frame can find it. With no record of being read it counts as unread: 3 + 1 =
  // 4.
  g().buzon.vpt_messages.push_back(999);
  t->advance(1);
  EXPECT_EQ(reloj().sin_leer, 4);
}

TEST_F(Header, ALongSignedInNameShowsItsFirstEightLettersAndAStop) {
  t->game().social.set_player_name("ABCDEFGHIJKL");
  enter(4);
  EXPECT_EQ(g().sesion.social_user_name, "ABCDEFGHIJKL");
  EXPECT_EQ(reloj().nombre, "ABCDEFGH.");
  EXPECT_EQ(reloj().hay_nombre, 1);
  add_messages(2, 0);
  t->advance(1);
  shot("header_name_unread");
  t->game().social.sign_out();
  t->advance(2);
  EXPECT_EQ(reloj().hay_nombre, 0);
  // The cut counts letters, not bytes. The first letter and the Ñ take two bytes each in UTF-8, so
  // a cut after eight bytes would split the Ñ.
  EXPECT_EQ(qm::nombre_cabecera("\u00c1LVARO\u00d1EZ"), "\u00c1LVARO\u00d1E.");
}

TEST_F(Header, ANameOfWideLettersIsCutFurtherToStayOnItsPlate) {
  t->game().social.set_player_name("WWWWWWWWWW");
  enter(4);
  engine::Canvas& c = t->game().canvas();
  // The width depends on the font set on the canvas, so it is chosen before measuring. The name
  // already has eight letters and a stop; nombre_dibujado shortens it further to fit 48 pixels and
  // keeps the stop.
  c.set_font(engine::Font::small);
  EXPECT_EQ(reloj().nombre, "WWWWWWWW.");
  const std::string& dibujado = reloj().nombre_dibujado(c);
  EXPECT_LE(c.string_width(dibujado), 48);
  EXPECT_EQ(dibujado.back(), '.');
  EXPECT_EQ(dibujado.substr(0, 3), "WWW");
  reloj().nombre = "Ana";  // another name is measured anew
  EXPECT_EQ(reloj().nombre_dibujado(c), "Ana");
}

TEST_F(Header, WhileTheShopOrTheKeepersShowTheHeaderReadsThePurse) {
  g().ficha.monedero = 123456;
  g().config.qlang = 1;
  enter();
  EXPECT_FALSE(reloj().modo_monedero());
  tap_bar(tienda, 2);
  EXPECT_TRUE(reloj().modo_monedero());
  EXPECT_EQ(reloj().texto_monedero(), "Coins:#123456");
  shot("header_coins");
  g().config.qlang = 0;
  EXPECT_EQ(reloj().texto_monedero(), "Monedas:#123456");
  tap_bar(hub, 2);
  EXPECT_FALSE(reloj().modo_monedero());
  // No frame passes before the check, so the mode must follow the hub's current step, not a value
  // kept from the last frame.
  t->find<qm::hub::Game>()->paso = qm::hub::Game::kPasoCuidadores;
  EXPECT_TRUE(reloj().modo_monedero());
}

// Each language is drawn with the header shown and then hidden, and the pixels that differ are
// taken as the purse's. This holds while nothing else in the strip changes between the two frames.
TEST_F(Header, BothLinesOfThePurseAndTheirShadowsStandInsideThePlateInBothLanguages) {
  // The plate the header strip paints behind the clock: x 200-283, y 5-38, with its outline.
  constexpr int kLeft = 200, kTop = 5, kRight = 283, kBottom = 38;
  g().ficha.monedero = 999999999;
  enter();
  tap_bar(tienda, 2);
  ASSERT_TRUE(reloj().modo_monedero());
  auto& c = t->engine().canvas();
  // Rows 0-43 and columns 196-287, 92 pixels a row. The four columns beyond the plate on either
  // side let an overrun be seen.
  auto strip = [&] {
    std::vector<std::uint32_t> px;
    for (int y = 0; y < 44; ++y)
      for (int x = kLeft - 4; x < 288; ++x) px.push_back(c.pixel(x, y));
    return px;
  };
  for (int ql : {0, 1}) {
    g().config.qlang = ql;
    t->advance(1);
    shot(ql == 0 ? "header_coins_es" : "header_coins_en");
    const auto with = strip();
    reloj().visible = false;
    t->advance(1);
    const auto without = strip();
    reloj().visible = true;
    // What the purse draws, and the rows of its dark ink (the two lines).
    int top = 44, bottom = -1, left = 288, right = -1, ink_lines = 0;
    bool inked = false;
    for (int y = 0; y < 44; ++y) {
      bool ink = false;
      for (int x = kLeft - 4; x < 288; ++x) {
        const auto i = static_cast<std::size_t>(y * (288 - kLeft + 4) + x - kLeft + 4);
        if (with[i] == without[i]) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
        const std::uint32_t p = with[i];
        // Dark means that the three colour bytes add up to less than 300: 0x636363 gives 297 and
        // counts, 0x646464 gives 300 and does not.
        ink = ink || ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff) < 300;
      }
      // A line is counted where a row with ink follows one without, so the two lines need a row
      // free of ink between them.
      if (ink && !inked) ++ink_lines;
      inked = ink;
    }
    // If the header drew nothing, the bounds would keep their starting values and pass the checks
    // below; only this count, then 0, would fail.
    EXPECT_EQ(ink_lines, 2) << "language " << ql;
    // A clear row between the text and the plate's outline on every side.
    EXPECT_GT(top, kTop + 1) << "language " << ql;
    EXPECT_LT(bottom, kBottom - 1) << "language " << ql;
    EXPECT_GT(left, kLeft + 1) << "language " << ql;
    EXPECT_LT(right, kRight - 1) << "language " << ql;
  }
}

TEST_F(Header, TheInboxReplacesAPanelAndKeepsTheActingCreature) {
  enter();
  tap_header();
  ASSERT_NE(t->find<qm::SocialMenu>(), nullptr);
  EXPECT_EQ(p().avista, 1);
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().sel, reloj().id());
  EXPECT_EQ(reloj().enabledMenu, 1);
  t->advance(1);
  tap_bar(inventario, 2);
  EXPECT_EQ(t->find<qm::SocialMenu>(), nullptr);
  EXPECT_EQ(reloj().enabledMenu, 0);
  tap_header();
  EXPECT_EQ(t->find<qm::Inventario>(), nullptr);
  ASSERT_NE(t->find<qm::SocialMenu>(), nullptr);
  // Going from inbox to inventory and back must not store vista's -1 here, or closing would bring
  // back no creature.
  EXPECT_EQ(p().avista, 1);
  t->advance(1);
  // Its back key closes it through the header.
  clear_sounds();
  t->key(engine::Key::Back);
  t->advance(1);
  EXPECT_EQ(t->find<qm::SocialMenu>(), nullptr);
  EXPECT_TRUE(heard(qm::sfx::kClose));
  EXPECT_EQ(p().vista, 1);
  EXPECT_EQ(p().sel, engine::noone);
}

TEST_F(Header, TheTapDoesNothingWhileFrozenOrUnderANotice) {
  enter();
  // The first pass sets only bloqueo_t, the second only importante, so each has to stop the tap by
  // itself.
  for (int i = 0; i < 2; ++i) {
    p().bloqueo_t = i == 0 ? 1 : 0;
    p().importante = i == 1 ? 1 : 0;
    clear_sounds();
    tap_header();
    EXPECT_EQ(t->find<qm::SocialMenu>(), nullptr);
    EXPECT_FALSE(anything_heard());
  }
}

TEST_F(Header, TheBlinkPhaseFlipsEveryHalfSecond) {
  enter(1);
  EXPECT_EQ(g().cabecera.hqver, 1);
  // Each stretch must hold an odd number of flips: with one every 10 frames, these 10 hold one and
  // the next 30 hold three.
  t->advance(10);
  EXPECT_EQ(g().cabecera.hqver, 0);
  t->advance(30);
  EXPECT_EQ(g().cabecera.hqver, 1);
}

}  // namespace

namespace {

TEST_F(Header, TheRefugeWithTheBarTheHeaderAndTheInsuranceBadge) {
  g().ficha.insurances = 1;
  g().tutorial.new_tutorial_morvel = 1;
  g().config.qlang = 1;
  enter(3);
  add_messages(3, 0);
  t->advance(2);
  EXPECT_EQ(reloj().sin_leer, 3);
  shot("refuge_bar_header");
}

}  // namespace
