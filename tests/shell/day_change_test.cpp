// The daily dungeon's day-change tests: a stamp that is not today resets the day, whichever way the clock moved.
#include <gtest/gtest.h>

#include "save/day_number.hpp"
#include "save/gamedata_file.hpp"
#include "shell/day_change.hpp"
#include "support/game_harness.hpp"

namespace {

// cambia is used twice: as the value comprobar_dia returns and as the number of times its hook
// runs, so it must stay 0 or 1.
struct Caso {
  double sello;
  int cambia;
};
// The test's name shows the stamp, not the record's bytes (its padding would change the name from run to run).
void PrintTo(const Caso& c, std::ostream* os) { *os << "stamp " << c.sello; }

class DayChange : public ::testing::TestWithParam<Caso> {};

TEST_P(DayChange, AStampThatIsNotTodayResetsTheDay) {
  auto t = test::start_game({.clock = "2024-03-05 12:00"});
  t->enter_blank_room();
  auto& g = t->globals();
  // The date is packed as year, month and day digits, so 5 March 2024 is 20240305; the stamps in
  // the table are written against this clock.
  ASSERT_EQ(qm::fecha_hoy(t->clock()), 20240305);
  g.jornada.pisoTimeRecord = GetParam().sello;
  g.jornada.piso = 7;
  g.jornada.record_hoy = 9;
  g.jornada.todayRecordPiso = 9;
  g.ficha.todayRecordCombo = 4;
  // The contents are arbitrary, since only the presence of the two files is checked afterwards.
  t->save().write(qm::kDungeonMapFile, "map");
  t->save().write(qm::kDungeonDataFile, "data");
  int llamadas = 0;
  // The hook counts its calls, which tells a day that was reset once from one reset twice or not
  // at all.
  const int r = qm::comprobar_dia(t->game(), 1, [&] {
    ++llamadas;
    EXPECT_EQ(g.jornada.record_hoy, 0);  // the records are cleared before the hook runs
  });
  EXPECT_EQ(r, GetParam().cambia);
  EXPECT_EQ(llamadas, GetParam().cambia);
  if (GetParam().cambia) {
    EXPECT_EQ(g.jornada.piso, 1);
    EXPECT_EQ(g.jornada.record_hoy, 0);
    EXPECT_EQ(g.jornada.todayRecordPiso, 0);
    EXPECT_EQ(g.ficha.todayRecordCombo, 0);
    EXPECT_FALSE(t->save().exists(qm::kDungeonMapFile));
    EXPECT_FALSE(t->save().exists(qm::kDungeonDataFile));
    EXPECT_EQ(g.jornada.lastf, 20240305);
    EXPECT_EQ(g.jornada.pisoTimeRecord, 20240305);
    // The reset also saves the game data; the other branch expects no such file, so an unchanged
    // day must write nothing.
    EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  } else {
    EXPECT_EQ(g.jornada.piso, 7);
    EXPECT_EQ(g.jornada.record_hoy, 9);
    EXPECT_TRUE(t->save().exists(qm::kDungeonMapFile));
    EXPECT_TRUE(t->save().exists(qm::kDungeonDataFile));
    EXPECT_FALSE(t->save().exists(qm::kDatosFile));
  }
}

// The stamps lie below, at and above today's number, so a test for "older than today" would fail
// on 20240306; only inequality gives the right answer for all four.
INSTANTIATE_TEST_SUITE_P(Stamps, DayChange,
                         ::testing::Values(Caso{20240304, 1},   // yesterday
                                           Caso{20240305, 0},   // today
                                           Caso{20240306, 1},   // a clock set back a day
                                           Caso{0, 1}));        // never stamped
}  // namespace

namespace {

TEST(DungeonDay, ANewDayDropsTheRunAndTheFloorsAndTheSameDayKeepsThem) {
  auto t = test::start_game({.clock = "2024-03-05 12:00"});
  t->enter_blank_room();
  auto& g = t->globals();
  // Both passes share one game, so everything the first pass drops, files included, is set again
  // before the second.
  for (double sello : {20240304.0, 20240305.0}) {
    g.jornada.pisoTimeRecord = sello;
    g.jornada.piso = 7;
    g.jornada.record_hoy = 9;
    g.jornada.FloorRemember = 1;
    g.aventura.mon_ac = 500;
    g.aventura.hue_ac = 2;
    g.estado_piso.enPisoS = 1;
    t->save().write(qm::kDungeonMapFile, "map");
    t->save().write(qm::kDungeonDataFile, "data");
    // This one flag picks every expected value below: with 20240304 the run falls back to its
    // starting values, with 20240305 the figures set above must survive.
    const bool nuevo = sello != 20240305;
    EXPECT_EQ(qm::comprobar_dia_mazmorra(t->game()), nuevo ? 1 : 0);
    EXPECT_EQ(g.jornada.lastf, 20240305);
    EXPECT_EQ(g.jornada.piso, nuevo ? 1 : 7);
    EXPECT_EQ(g.jornada.record_hoy, nuevo ? 0 : 9);
    EXPECT_EQ(g.jornada.FloorRemember, nuevo ? 0 : 1);
    EXPECT_EQ(g.aventura.mon_ac, nuevo ? 0 : 500);
    EXPECT_EQ(g.aventura.hue_ac, nuevo ? 0 : 2);
    EXPECT_EQ(g.estado_piso.enPisoS, nuevo ? 0 : 1);
    EXPECT_EQ(t->save().exists(qm::kDungeonMapFile), !nuevo);
    EXPECT_EQ(t->save().exists(qm::kDungeonDataFile), !nuevo);
    // Nothing is stamped or saved here.
    EXPECT_EQ(g.jornada.pisoTimeRecord, sello);
    // This holds on both passes only because neither saves; a write during the first would still
    // be found by the second.
    EXPECT_FALSE(t->save().exists(qm::kDatosFile));
  }
}

}  // namespace
