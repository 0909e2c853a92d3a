// The daily dungeon's day-change test: a stamp that is not today resets the day, whichever way the clock moved.
#include <gtest/gtest.h>

#include "dungeon/day_change.hpp"
#include "save/gamedata_file.hpp"
#include "shell/day_number.hpp"
#include "support/game_harness.hpp"

namespace {

// sello is the stored day as a YYYYMMDD number. cambia serves twice, as the value comprobar_dia
// returns and as the number of times its hook runs.
struct Caso {
  double sello;
  int cambia;
};

class DayChange : public ::testing::TestWithParam<Caso> {};

TEST_P(DayChange, AStampThatIsNotTodayResetsTheDay) {
  auto t = test::start_game({.clock = "2024-03-05 12:00"});
  t->enter_blank_room();
  auto& g = t->globals();
  // The clock is fixed, and the test stops here if today is not the day that the cases are built
  // around.
  ASSERT_EQ(qm::fecha_hoy(t->clock()), 20240305);
  g.jornada.pisoTimeRecord = GetParam().sello;
  g.jornada.piso = 7;
  g.jornada.record_hoy = 9;
  g.jornada.todayRecordPiso = 9;
  g.ficha.todayRecordCombo = 4;
  // Both files are created beforehand, so that finding them gone afterwards shows that the reset
  // deleted them.
  t->save().write(qm::kDungeonMapFile, "map");
  t->save().write(qm::kDungeonDataFile, "data");
  int llamadas = 0;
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
    // The stamp becomes today, which is the one value that counts as no change, so a later check
    // on the same day leaves the progress alone.
    EXPECT_EQ(g.jornada.pisoTimeRecord, 20240305);
    EXPECT_TRUE(t->save().exists(qm::kDatosFile));
  } else {
    EXPECT_EQ(g.jornada.piso, 7);
    EXPECT_EQ(g.jornada.record_hoy, 9);
    EXPECT_TRUE(t->save().exists(qm::kDungeonMapFile));
    EXPECT_TRUE(t->save().exists(qm::kDungeonDataFile));
    // An unchanged day writes nothing: the data file does not exist even after the check.
    EXPECT_FALSE(t->save().exists(qm::kDatosFile));
  }
}

// The rule is different from today, not older than today, so tomorrow's stamp resets as well as
// yesterday's. Replacing it with a less-than comparison would break the third case.
INSTANTIATE_TEST_SUITE_P(Stamps, DayChange,
                         ::testing::Values(Caso{20240304, 1},   // yesterday
                                           Caso{20240305, 0},   // today
                                           Caso{20240306, 1},   // a clock set back a day
                                           Caso{0, 1}));        // never stamped
}  // namespace
