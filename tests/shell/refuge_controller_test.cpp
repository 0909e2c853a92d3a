// The refuge controller as a player meets it: the start-over egg, the care tick, the day change, pause and
// resume, the notice queue, the rescuer grade and the naming pad after a hatch found at entry.
#include "shell/refuge_fixture.hpp"

#include <cmath>

#include "data/room_names.hpp"
#include "platform/notifications.hpp"
#include "save/album_file.hpp"
#include "save/backups.hpp"
#include "save/gamedata_file.hpp"
#include "shell/day_change.hpp"
#include "shell/resizer.hpp"
#include "shell/templates.hpp"

namespace {

using Entry = test::RefugeTest;

TEST_F(Entry, AnEmptyRefugeStartsOverWithAnEggAndTheStartingInventory) {
  // The egg's kind is drawn at random, so several seeds are tried against the range 0 to 5. The
  // seed has to be in opts before start() builds the game.
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    opts.seed = seed;
    start();
    g().refugio.mascotas = 0;
    // A purse of 3 that ends at exactly 10000 shows that the starting money replaces the old sum
    // and is not added to it.
    g().ficha.monedero = 3;
    enter();
    const auto& r = g().refugio;
    ASSERT_EQ(r.mascotas, 1);
    const auto& m = slot(0);
    EXPECT_EQ(m.nivel, -1);
    EXPECT_GE(m.tipo, 0);
    EXPECT_LE(m.tipo, 5);
    EXPECT_EQ(m.cansancio, 20);
    EXPECT_GT(m.frot, 0);
    // The rubs left equal the full number, so the new egg has not been rubbed yet.
    EXPECT_EQ(m.maxFrot, m.frot);
    EXPECT_EQ(m.mas_star, 0);
    EXPECT_EQ(m.mas_nombre, " ");
    EXPECT_EQ(m.mas_idr, "TESTER");
    const auto& mo = g().mochila;
    ASSERT_EQ(mo.n_objetos, 3);
    EXPECT_EQ(mo.ranura[0], (qm::RanuraMochila{2, 1}));
    EXPECT_EQ(mo.ranura[1], (qm::RanuraMochila{1, 3}));
    EXPECT_EQ(mo.ranura[2], (qm::RanuraMochila{0, 8}));
    EXPECT_EQ(g().ficha.monedero, 10000);
    // The figure exists after the same entry, so the egg is created before the figures are built.
    EXPECT_NE(figura(0), nullptr);
  }
}

TEST_F(Entry, AViewedSlotOutOfRangeBecomesTheFirstAndLowHpIsHealed) {
  for (int i = 0; i < 3; ++i) put(i, test::criatura(i, 1));
  slot(2).HP = 0;
  // With three creatures the valid slots are 0 to 2, so both the viewed slot and the remembered
  // one are out of range and must fall back to 0.
  p().vista = 5;
  p().avista = 4;
  enter();
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().avista, 0);
  EXPECT_EQ(slot(2).HP, slot(2).maxHP);
  EXPECT_EQ(g().pantalla.iniciado, 1);
}

TEST_F(Entry, TheCareTickAddsTirednessEveryFiveSecondsCappedAt100) {
  put(0, test::criatura(0, 1));
  put(1, test::criatura(1, 1));
  put(2, test::huevo(2, 300));
  put(3, test::criatura(3, 1));
  slot(0).cansancio = 50;
  slot(1).cansancio = 99.995;
  slot(2).cansancio = 20;
  slot(3).muerto = 1;
  slot(3).salud = 0;
  slot(3).cansancio = 30;
  // Just the entry frame is run, so that the five seconds can be counted to the exact frame from
  // here.
  enter(1);
  const int cinco = 5 * t->engine().room_speed();
  t->advance(cinco - 1);
  EXPECT_EQ(slot(0).cansancio, 50);
  t->advance(1);
  EXPECT_DOUBLE_EQ(slot(0).cansancio, 50.008);
  // 99.995 plus the tick's 0.008 would be 100.003, so this slot shows the cap.
  EXPECT_EQ(slot(1).cansancio, 100);
  EXPECT_DOUBLE_EQ(slot(2).cansancio, 20.008);  // eggs tire too
  EXPECT_DOUBLE_EQ(slot(3).cansancio, 30.008);  // and the dead
  t->advance(cinco);
  EXPECT_DOUBLE_EQ(slot(0).cansancio, 50.016);
}

// A backup is recognised by the ErrorGuarda object it leaves in the room. Only live objects are
// counted, so the tests pass through the blank room between entries to start again from zero.
int copias(test::TestGame& t) { return t.engine().count<qm::ErrorGuarda>(); }

TEST_F(Entry, ANewDayResetsTheDungeonFloorAndBacksUpOnceAndTheSameDayKeepsIt) {
  put(0, test::criatura(0, 1));
  // The stamp is yesterday's, as the fixture's clock stands at 5 March 2024. The two dungeon files
  // are written so that their removal can be seen.
  g().jornada.pisoTimeRecord = 20240304;
  g().jornada.piso = 9;
  t->save().write(qm::kDungeonMapFile, "map");
  t->save().write(qm::kDungeonDataFile, "data");
  enter();
  EXPECT_EQ(ctrl().restart, 1);
  EXPECT_EQ(g().jornada.piso, 1);
  EXPECT_EQ(g().jornada.pisoTimeRecord, 20240305);
  EXPECT_FALSE(t->save().exists(qm::kDungeonMapFile));
  EXPECT_FALSE(t->save().exists(qm::kDungeonDataFile));
  EXPECT_EQ(g().jornada.FloorRemember, 1);
  EXPECT_EQ(g().jornada.FloorGeneration, 0);
  EXPECT_EQ(copias(*t), 1);

  // Back from a run the same day: the floor stays and no backup is made.
  g().jornada.piso = 4;
  t->enter_blank_room();
  enter();
  EXPECT_EQ(ctrl().restart, 0);
  EXPECT_EQ(g().jornada.piso, 4);
  EXPECT_EQ(copias(*t), 0);

  // A clock set back a day is a new day too.
  g().jornada.pisoTimeRecord = 20240306;
  t->enter_blank_room();
  enter();
  EXPECT_EQ(ctrl().restart, 1);
  EXPECT_EQ(g().jornada.piso, 1);
  EXPECT_EQ(copias(*t), 1);
}

TEST_F(Entry, AFirstEntryLoadsTheMessagesAndFadesIn) {
  put(0, test::criatura(0, 1));
  // The fixture marks the session as begun, so this is undone here. The day stamp stays at today,
  // which leaves the first entry as the only cause of the backup.
  g().refugio_estado.iniciado_sesion = 0;
  enter(1);
  EXPECT_EQ(ctrl().inicia_, 1);
  EXPECT_NE(t->find<qm::FX_Tra>(), nullptr);
  EXPECT_EQ(copias(*t), 1);
  t->enter_blank_room();
  enter(1);
  EXPECT_EQ(ctrl().inicia_, 0);
  EXPECT_EQ(copias(*t), 0);
}

// The album holds every form but one: 217 forms seen.
void album_casi_completo(test::TestGame& t) {
  auto& g = t.globals();
  qm::Album al;
  qm::construir_bbdd(al, g.guardado);
  bool dejada = false;
  for (int k = 0; k < qm::monstruos; ++k)
    for (int f = 0; f < al.bd_max[static_cast<std::size_t>(k)]; ++f) {
      // Skips the first form the loops meet and marks the rest, which leaves 217 of 218.
      if (!dejada) {
        dejada = true;
        continue;
      }
      al.bd_[static_cast<std::size_t>(k)][static_cast<std::size_t>(f)] = 1;
    }
  // The album here is a local object, so it must be written to the save for the entry to count it.
  qm::Archivos a{t.save(), t.game().settings, g.guardado};
  qm::guardar_bbdd(a, al);
}

TEST_F(Entry, TheRescuerGradeIsSixJustBelowTheTopAndSevenFrom092) {
  struct Caso {
    double rescates;
    double grado;
  };
  // r = 217/217 * 0.4 + 20/20 * 0.3 + rescues/300 * 0.1 + 9/9 * 0.2.
  for (Caso c : {Caso{0, 6}, Caso{61, 7}}) {
    start();
    put(0, test::criatura(0, 1));
    album_casi_completo(*t);
    g().progreso.misiones_c = 20;
    g().refugio.maxMascotas = 12;
    g().ficha.rescates = c.rescates;
    // A lower best grade than either case reaches, so the entry has to raise it.
    g().ficha.bestRanked = 2;
    enter();
    EXPECT_EQ(g().guardado.totalFormas, 217);
    EXPECT_EQ(ctrl().myrankg, c.grado);
    EXPECT_EQ(g().ficha.bestRanked, c.grado);
  }
}

using PauseResume = test::RefugeTest;

std::string leer(test::TestGame& t, const char* f) { return t.save().read(f).value_or(""); }

TEST_F(PauseResume, APauseSavesAndLeavesOneReminder) {
  put(0, test::criatura(0, 1));
  g().config.avisosEnabled = 1;
  enter();
  const std::string antes = leer(*t, qm::kDatosFile);
  // Time moves on between the entry and the pause, so a save made by the pause differs from the
  // one read above.
  t->clock().advance_minutes(30);
  t->pause();
  t->advance(1);
  EXPECT_TRUE(t->engine().suspended());
  EXPECT_NE(leer(*t, qm::kDatosFile), antes);
  EXPECT_EQ(t->game().notifications.pending().size(), 1u);
  // Paused twice: still one reminder.
  t->resume();
  t->advance(2);
  t->pause();
  t->advance(1);
  EXPECT_EQ(t->game().notifications.pending().size(), 1u);
  EXPECT_TRUE(t->engine().room_is(qm::sala::kRefugio));
}

TEST_F(PauseResume, AResumeOnANewDaySetsTheFloorToZero) {
  put(0, test::criatura(0, 1));
  enter();
  g().jornada.piso = 6;
  t->pause();
  t->advance(1);
  // 1440 minutes take the clock to 6 March. Unlike an entry on a new day, which sets the floor to
  // 1, a resume leaves it at 0.
  t->clock().advance_minutes(24 * 60);
  t->resume();
  t->advance(1);
  EXPECT_EQ(ctrl().restart, 1);
  EXPECT_EQ(g().jornada.piso, 0);
  EXPECT_EQ(g().jornada.pisoTimeRecord, 20240306);
  EXPECT_EQ(copias(*t), 1);
}

TEST_F(PauseResume, APauseWhileFrozenLeavesForRoom31WithoutSaving) {
  put(0, test::criatura(0, 1));
  enter();
  const std::string datos = leer(*t, qm::kDatosFile), copia = leer(*t, qm::kDatosBkFile);
  // Without this, two missing files would compare equal and the test would prove nothing.
  ASSERT_FALSE(datos.empty());
  p().bloqueo_t = 1;
  t->clock().advance_minutes(90);
  t->game().audio().clear_log();
  t->pause();
  t->advance(1);
  EXPECT_TRUE(t->engine().room_is(qm::sala::kCongelada));
  EXPECT_FALSE(t->game().audio().is_playing(2));
  // The log was cleared just before the pause, so stopping everything must be the only thing the
  // sound did.
  EXPECT_EQ(t->game().audio().log(), std::vector<std::string>{"stop all"});
  EXPECT_EQ(leer(*t, qm::kDatosFile), datos);
  EXPECT_EQ(leer(*t, qm::kDatosBkFile), copia);
}

using Notices = test::RefugeTest;

// True for any notice built on PlantillaAviso, the naming pad included, so it does not tell which
// one is open.
bool aviso_abierto(test::TestGame& t) { return t.find<qm::PlantillaAviso>() != nullptr; }

TEST_F(Notices, TheInsuranceNoticeComesFirstThenTheAllDeadNotice) {
  put(0, test::criatura(0, 1));
  put(1, test::criatura(1, 1));
  slot(0).muerto = slot(1).muerto = 1;
  slot(0).salud = slot(1).salud = 0;
  g().ficha.aviso_seguro = 1;
  enter(3);
  ASSERT_TRUE(aviso_abierto(*t));
  EXPECT_EQ(p().vista, -1);
  // -1 means the timer is not running: the all-dead wait must not pass behind the insurance
  // notice.
  EXPECT_EQ(ctrl().timer(qm::CTRL_Mascotas::kTimerTodosMuertos), -1);
  // Acknowledged: the all-dead wait starts, and 3 s later its notice opens on slot 0.
  auto* aviso = t->find<qm::PlantillaAviso>();
  tap_right(*aviso);
  t->advance(2);
  EXPECT_FALSE(aviso_abierto(*t));
  EXPECT_EQ(g().ficha.aviso_seguro, 0);
  // Input stays closed between the two notices, so the player cannot act during the three seconds
  // of waiting.
  EXPECT_EQ(p().ok, 0);
  EXPECT_EQ(p().importante, 1);
  t->advance(3 * t->engine().room_speed());
  EXPECT_TRUE(aviso_abierto(*t));
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().avista, 0);
}

TEST_F(Notices, ADamagedSaveIsToldOnce) {
  put(0, test::criatura(0, 1));
  g().control.aviso_datos_danados = 1;
  enter(2);
  ASSERT_TRUE(aviso_abierto(*t));
  // The flag drops when the notice opens, not when it is acknowledged.
  EXPECT_EQ(g().control.aviso_datos_danados, 0);
  auto* aviso = t->find<qm::PlantillaAviso>();
  tap_right(*aviso);
  t->advance(2);
  EXPECT_FALSE(aviso_abierto(*t));
  EXPECT_EQ(p().vista, 0);
  EXPECT_EQ(p().ok, 1);
}

TEST_F(Notices, YesInTheQuitQuestionSavesAndQuits) {
  put(0, test::criatura(0, 1));
  enter();
  t->key(engine::Key::Back);
  t->advance(2);
  auto* aviso = t->find<qm::PlantillaAviso>();
  ASSERT_NE(aviso, nullptr);
  // The file is removed first, so finding it again proves that Yes saved before the game ended.
  t->save().remove(qm::kDatosFile);
  tap_right(*aviso);
  t->advance(11);
  EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  EXPECT_TRUE(t->engine().ended());
}

TEST_F(Notices, AnUnnamedHatchlingGetsItsNamingPadEvenWhenADeathRebuildsTheFigures) {
  // Slot 0 hatched while the game was closed and has no name; slot 1 starves to death in the time away.
  put(0, test::criatura(0, 1, " "));
  slot(0).mas_star = 1;
  put(1, test::criatura(1, 1));
  slot(1).hambre = 0;
  // Moves the last session back 4320 minutes, three days, so the entry has to make up the time in
  // which slot 1 starves.
  g().ficha.ultima_sesion -= 3 * 24 * 60;
  enter(1);
  // Confirms that the death did happen during this entry; otherwise the pad below would open
  // without the rebuilt figures being put to the test.
  EXPECT_EQ(ctrl().a_muerto, 1);
  EXPECT_EQ(ctrl().campos.problem, 0);
  EXPECT_EQ(p().ok, 0);
  t->advance(2 * t->engine().room_speed() + 1);
  ASSERT_TRUE(aviso_abierto(*t)) << "the naming pad never opened and the refuge stays locked";
  EXPECT_EQ(p().vista, -1);
  EXPECT_EQ(p().avista, 0);
  t->advance(1);
  EXPECT_EQ(p().ok, 1);
}

}  // namespace
