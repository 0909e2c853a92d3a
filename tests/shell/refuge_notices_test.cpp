// The refuge notices: the quit confirmation, the insurance notice and the all-dead notice's free egg.
#include "shell/bar_fixture.hpp"

#include "save/album_file.hpp"
#include "save/gamedata_file.hpp"
#include "shell/refuge_notices.hpp"
#include "shell/resizer.hpp"
#include "shell/sound.hpp"

namespace {

// Drives the refuge's notices the way a player does. The tests fill creature slots, bring a notice
// up with the Back key, a flag or a row of dead creatures, then tap one side of it and check what
// it leaves behind. The fields behind p() tell whether the refuge got its view and its input back.
// Frames are advanced after an input, because a notice appears or goes in a later frame. reload()
// reads the saved game over the records in memory, so a value that survives it must have been
// written to the save.
struct RefugeNotices : test::BarTest {
  std::string saved() { return t->save().read(qm::kDatosFile).value_or(""); }
  /// Reads the saved game back into the records.
  void reload() {
    qm::Album al;
    qm::construir_bbdd(al, g().guardado);
    qm::cargar_datos(t->game(), al);
  }
};

TEST_F(RefugeNotices, NoOrTheBackKeyReturnsToTheSameCreature) {
  put(0, test::criatura(0, 1));
  put(1, test::criatura(1, 1));
  p().vista = 1;
  enter();
  // The first pass refuses with a tap on the left, the second with the Back key. The second pass
  // also shows that the notice can be opened again after a refusal.
  for (bool by_key : {false, true}) {
    t->key(engine::Key::Back);
    t->advance(2);
    auto* a = t->find<qm::AvisoCerrar>();
    ASSERT_NE(a, nullptr);
    shot("notice_quit");
    clear_sounds();
    if (by_key) {
      t->key(engine::Key::Back);
      t->advance(1);
    } else {
      tap_left(*a);
    }
    EXPECT_TRUE(heard(qm::sfx::kClose));
    t->advance(1);
    EXPECT_EQ(t->find<qm::AvisoCerrar>(), nullptr);
    EXPECT_EQ(p().vista, 1);
    EXPECT_EQ(p().importante, 0);
    EXPECT_EQ(p().ok, 1);
  }
}

TEST_F(RefugeNotices, YesSavesAndFadesOutUnderTheNotice) {
  put(0, test::criatura(0, 1));
  enter();
  const std::string before = saved();
  // Half an hour goes by so that the save written by the tap must differ from the earlier one:
  // ultima_sesion is kept in minutes of this clock.
  t->clock().advance_minutes(30);
  t->key(engine::Key::Back);
  t->advance(2);
  auto* a = t->find<qm::AvisoCerrar>();
  ASSERT_NE(a, nullptr);
  tap_right(*a);
  EXPECT_NE(saved(), before);
  EXPECT_EQ(g().ficha.ultima_sesion, qm::ahora_minutos(t->clock()));
  EXPECT_EQ(p().ok, 0);
  t->advance(3);
  // The cover is already growing while the notice still exists, so the notice is covered and not
  // removed first.
  EXPECT_GT(t->find<qm::Resizer>()->scal, 0);
  EXPECT_NE(t->find<qm::AvisoCerrar>(), nullptr);
  t->advance(10);
  EXPECT_TRUE(t->engine().ended());
}

TEST_F(RefugeNotices, TheInsuranceNoticesOkStaysClearedAfterAReload) {
  put(0, test::criatura(0, 1));
  g().ficha.aviso_seguro = 1;
  enter(3);
  auto* a = t->find<qm::AvisoSeguro>();
  ASSERT_NE(a, nullptr);
  shot("notice_insurance");
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().importante, 1);
  tap_right(*a);
  t->advance(1);
  EXPECT_EQ(t->find<qm::AvisoSeguro>(), nullptr);
  EXPECT_EQ(p().vista, 0);
  // Raised again in memory only. The 0 found after the reload can then come from nothing but the
  // saved file.
  g().ficha.aviso_seguro = 1;
  reload();
  EXPECT_EQ(g().ficha.aviso_seguro, 0);
}

TEST_F(RefugeNotices, TheAllDeadNoticeLeavesOneNewEggAndRestartsTheRefuge) {
  for (int i = 0; i < 3; ++i) {
    put(i, test::criatura(i, 1));
    slot(i).muerto = 1;
    slot(i).salud = 0;
    // Not zero, so that the check on pastis below shows the egg does not inherit it from the dead
    // creature in slot 0.
    slot(i).pastis = 12;
  }
  enter(2);
  t->advance(3 * t->engine().room_speed() + 2);
  auto* a = t->find<qm::AvisoTosM>();
  ASSERT_NE(a, nullptr);
  shot("notice_all_dead");
  // A restarted room makes its controller anew, so a different id after the tap proves the
  // restart.
  const engine::InstanceId old = ctrl().id();
  tap_right(*a);
  t->advance(2);
  EXPECT_NE(ctrl().id(), old);
  EXPECT_EQ(g().refugio.mascotas, 1);
  const qm::FichaMascota& m = slot(0);
  EXPECT_EQ(m.nivel, -1);
  EXPECT_EQ(m.muerto, 0);
  EXPECT_EQ(m.pastis, 0);
  EXPECT_EQ(m.cansancio, 20);
  EXPECT_EQ(m.maxFrot, m.frot);
  const int kind = static_cast<int>(m.tipo);
  EXPECT_TRUE(kind == 10 || kind == 8 || kind == 40 || kind == 56 || kind == 20 || kind == 21) << kind;
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().importante, 0);
  reload();
  EXPECT_EQ(g().refugio.mascotas, 1);
}

TEST_F(RefugeNotices, TheDamagedSaveNoticeHasOneOkAndGivesTheViewBack) {
  put(0, test::criatura(0, 1));
  g().control.aviso_datos_danados = 1;
  enter(3);
  auto* a = t->find<qm::AvisoDatosDanados>();
  ASSERT_NE(a, nullptr);
  shot("notice_damaged");
  // A tap on the left must leave this notice open; only the one on the right closes it.
  tap_left(*a);
  EXPECT_NE(t->find<qm::AvisoDatosDanados>(), nullptr);
  tap_right(*a);
  t->advance(1);
  EXPECT_EQ(t->find<qm::AvisoDatosDanados>(), nullptr);
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().ok, 1);
}

}  // namespace
