// The letter pads: typing, deleting and paging; the hatching pad's kinds-found figure, leaderboard, badge and the
// "All kinds!" notice; the rename pad and the player's own name.
#include "shell/bar_fixture.hpp"

#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/achievements.hpp"
#include "shell/first_run.hpp"
#include "shell/naming_pads.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/sound.hpp"

namespace {

// The tapping helpers take their rows from the open pad, so they need one on screen. pad() looks
// for the common base, which lets the same helpers serve the hatching, rename and player pads.
struct Pads : test::BarTest {
  qm::PadLetras* pad() { return t->find<qm::PadLetras>(); }
  double k() { return pad()->hv; }
  double p2() { return pad()->hv2; }
  void letter(int col, int frames = 1) {
    // col is a place on the current page, 0 to 3 and 48 pixels apart, not a letter: column 1, at x
    // 120, is B on the first page and Z on the last.
    t->tap(72 + 48.0 * col, k() + 24);
    t->advance(frames);
  }
  void del() {
    t->tap(95, k() - 30);
    t->advance(1);
  }
  void ok() {
    t->tap(195, k() - 30);
    t->advance(1);
  }
  void next() {
    t->tap(270, p2() - 30);
    t->advance(1);
  }
  void previous() {
    t->tap(15, p2() - 30);
    t->advance(1);
  }
  /// Enters the refuge with a hatched creature still unnamed: its figure opens the pad two seconds later.
  void enter_until_pad() {
    enter(1);
    t->advance(2 * t->engine().room_speed() + 1);
    // A failed ASSERT returns from this helper only, and the test body goes on.
    ASSERT_NE(pad(), nullptr);
  }
  /// Opens the hatching pad for a slot, as a figure does.
  void open_hatching(int slot) {
    p().avista = slot;
    p().vista = -1;
    qm::abrir_poner_nombre(t->game(), slot);
    t->advance(2);
  }
  void sign_in() {
    qm::hvn_social_achievements_init(t->game());
    t->game().social.sign_in();
  }
  double board(int b) { return t->game().social.score(g().logros.qx_leaderboard_ID[static_cast<std::size_t>(b)]); }
  /// An album with form 0 of the first n kinds seen.
  void album_with(int n) {
    qm::Album al;
    // Starts from what the save holds, marks the kinds and writes the album back. It has to run
    // before the pad opens, since the pad's count of kinds found builds on it.
    qm::construir_bbdd(al, g().guardado);
    for (int kind = 0; kind < n; ++kind) al.bd_[static_cast<std::size_t>(kind)][0] = 1;
    qm::Archivos a{t->save(), t->game().settings, g().guardado};
    qm::guardar_bbdd(a, al);
  }
};

TEST_F(Pads, NineLetterTapsKeepEightAndTheNinthStillSelects) {
  put(0, test::criatura(4, 1, " "));
  enter_until_pad();
  ASSERT_NE(pad(), nullptr);
  shot("pad_hatching_empty");
  for (int i = 0; i < 8; ++i) letter(i % 4);
  EXPECT_EQ(pad()->nombre(), "ABCDABCD");
  clear_sounds();
  letter(2);
  EXPECT_EQ(pad()->nombre(), "ABCDABCD");
  EXPECT_EQ(pad()->tecla, 2);
  EXPECT_TRUE(heard(qm::sfx::kSelect));
  del();
  EXPECT_EQ(pad()->nombre(), "ABCDABC");
}

TEST_F(Pads, OneLetterCannotBeConfirmedAndTheBackKeyDoesNothing) {
  put(0, test::criatura(4, 1, " "));
  enter_until_pad();
  letter(1);
  ok();
  t->key(engine::Key::Back);
  t->advance(3);
  ASSERT_NE(pad(), nullptr);
  // A refused confirmation changes nothing: ok remains 1 and the name remains a blank, the mark of
  // a creature not yet named.
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(slot(0).mas_nombre, " ");
  EXPECT_EQ(t->find<qm::AvisoCerrar>(), nullptr);
}

TEST_F(Pads, PagingSelectsTheFirstKeyForwardAndTheLastBackAndStopsAtTheEnds) {
  put(0, test::criatura(4, 1, " "));
  enter_until_pad();
  previous();
  EXPECT_EQ(pad()->pagina, 0);
  next();
  EXPECT_EQ(pad()->pagina, 1);
  // Keys are numbered from A = 0, four to a page, so page n begins at 4n: page 1 opens on 4, and
  // going back to page 5 lands on 5 * 4 + 3 = 23.
  EXPECT_EQ(pad()->tecla, 4);  // E
  // Five presses reach page 6 from page 1; the sixth must change nothing.
  for (int i = 0; i < 6; ++i) next();
  EXPECT_EQ(pad()->pagina, 6);
  letter(1);
  EXPECT_EQ(pad()->nombre(), "Z");
  letter(2);  // no key there on the last page
  EXPECT_EQ(pad()->nombre(), "Z");
  previous();
  EXPECT_EQ(pad()->pagina, 5);
  EXPECT_EQ(pad()->tecla, 23);  // X
  // The arrow keys turn the pages silently, and not past the ends.
  clear_sounds();
  t->key(engine::Key::Right);
  t->key(engine::Key::Right);
  t->advance(1);
  EXPECT_EQ(pad()->pagina, 6);
  EXPECT_FALSE(anything_heard());
}

TEST_F(Pads, ConfirmingNamesSavesRebuildsAndHandsTheRefugeBack) {
  put(0, test::criatura(4, 1, " "));
  put(1, test::criatura(5, 1));
  g().tutorial.new_tutorial_morvel = 0;
  enter_until_pad();
  EXPECT_EQ(slot(0).hambre, 160);
  letter(0);
  letter(1);
  ok();
  EXPECT_EQ(slot(0).mas_nombre, "AB");
  EXPECT_EQ(p().ok, 0);
  EXPECT_EQ(t->find<qm::MascotaP>(), nullptr);
  // Confirming removes the figure at once and sets this timer one frame ahead. Within the two
  // frames that follow, the pad is gone and ok is 1 again.
  EXPECT_EQ(ctrl().timer(qm::CTRL_Mascotas::kTimerCarrusel), 1);
  t->advance(2);
  EXPECT_EQ(pad(), nullptr);
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(g().tutorial.new_tutorial_morvel, 1);
  EXPECT_EQ(t->find<qm::Bot_Inventario>()->hint, 1);
  // The name reached the saved game.
  g().refugio.slot[0].mas_nombre = "?";
  qm::Album al;
  // The name in memory has just been overwritten with a question mark, so AB can only come from
  // what confirming saved.
  qm::construir_bbdd(al, g().guardado);
  qm::cargar_datos(t->game(), al);
  EXPECT_EQ(slot(0).mas_nombre, "AB");
}

TEST_F(Pads, TheFirstOfAKindPostsTheKindsFoundOnceAndShowsTheBadge) {
  sign_in();
  put(0, test::criatura(5, 1, " "));
  put(1, test::criatura(5, 1));
  enter_until_pad();
  EXPECT_EQ(board(8), 1);
  EXPECT_EQ(g().refugio_estado.ya_lotengo, 0);
  EXPECT_EQ(g().ficha.visto[5], 1);
  EXPECT_EQ(g().ficha.maxVistos, 5);
  letter(0);
  letter(0);
  shot("pad_hatching_badge");
  ok();
  t->advance(3);
  // A second creature of the kind hatches.
  slot(1).mas_nombre = " ";
  // Counting the posts shows even a repeated post of the same figure, which the board's score
  // could not.
  const int posts = t->game().social.posts();
  open_hatching(1);
  EXPECT_EQ(t->game().social.posts(), posts);
  EXPECT_EQ(g().refugio_estado.ya_lotengo, 1);
}

TEST_F(Pads, AllKindsReachTheInboxWhenTheSeventiethIsFoundAndNotBefore) {
  struct Caso {
    int seen_before;
    bool notice;
  };
  // With 68 kinds seen, hatching kind 69 makes 69 and no notice; with 69 seen (0 to 68) it makes
  // 70 and one message. start() begins each case anew.
  for (const Caso c : {Caso{68, false}, Caso{69, true}}) {
    start();
    album_with(c.seen_before);
    for (int kind = 0; kind < c.seen_before; ++kind) g().ficha.visto[static_cast<std::size_t>(kind)] = 1;
    put(0, test::criatura(69, 1, " "));
    enter_until_pad();
    auto* pn = t->find<qm::PonerNombre>();
    EXPECT_EQ(pn->kinds_found, c.seen_before + 1);
    const auto& b = g().buzon;
    ASSERT_EQ(b.vpt_messages.size(), c.notice ? 1u : 0u) << c.seen_before;
    if (c.notice) {
      // The fallback of -1 makes a missing entry fail this check.
      EXPECT_EQ(b.messages_map.value("message_localid_" + std::to_string(static_cast<int>(b.vpt_messages[0])), -1.0), 19);
      EXPECT_EQ(g().ficha.avisos, 1);
      EXPECT_EQ(reloj().sin_leer, 1);
    }
  }
}

TEST_F(Pads, TheRenamePadStartsFromTheNameAndAddsNothingUntilBelowEight) {
  put(0, test::criatura(4, 1, "VERYLONGNAME"));
  enter();
  p().avista = 0;
  p().vista = -1;
  p().importante = 1;
  t->engine().create<qm::CambiarNombre>(0, 0);
  t->advance(2);
  EXPECT_EQ(pad()->nombre(), "VERYLONGNAME");
  letter(0);
  EXPECT_EQ(pad()->nombre(), "VERYLONGNAME");
  // Twelve letters less five leave VERYLON, seven, so one more fits. The limit is on typing; a
  // longer name already given is shown whole.
  for (int i = 0; i < 5; ++i) del();
  letter(0);
  EXPECT_EQ(pad()->nombre(), "VERYLONA");
  shot("pad_rename");
  EXPECT_EQ(g().refugio_estado.ya_lotengo, 1);
  ok();
  t->advance(2);
  EXPECT_EQ(slot(0).mas_nombre, "VERYLONA");
  EXPECT_EQ(pad(), nullptr);
  EXPECT_EQ(p().importante, 0);
  EXPECT_EQ(p().vista, 0);
}

/// Stands for the first-run screen: it waits for the pad to hand it the greeting.
class Opener final : public qm::Plantilla {
 public:
  int woke = 0;
  void on_timer(int n) override {
    if (n == kTimerPuerta) ++woke;
  }
};

TEST_F(Pads, ThePlayersNameGoesToTheRescuerAndWakesItsOpenerAtStepTwo) {
  enter();
  auto& opener = t->engine().create<Opener>(0, 0);
  auto& pad_usuario = t->engine().create<qm::NombreUsuario>(0, 0);
  // The pad is told of its opener by this id, so it must be set before the name is confirmed.
  pad_usuario.creador = opener.id();
  t->advance(2);
  letter(3);
  letter(0);
  letter(3);
  shot("pad_player");
  ok();
  t->advance(1);
  // Two frames after the tap the opener has not been woken; by the fourth it has its new paso and
  // exactly one wake.
  EXPECT_EQ(opener.woke, 0);
  t->advance(2);
  EXPECT_EQ(g().ficha.rescatador, "DAD");
  EXPECT_EQ(opener.paso, qm::Config_In::kSaludo);
  EXPECT_EQ(opener.woke, 1);
  EXPECT_TRUE(t->game().audio().is_playing(qm::music::kMissions));
}

}  // namespace
