// The stairs of the daily dungeon: the chance of a secret floor from how thoroughly the floor was cleared, the
// floor and the day's records raised and saved, the restart on the next floor, the day that ended meanwhile, and
// Cancel.
#include <gtest/gtest.h>

#include "battle/run_dialogs_fixture.hpp"
#include "save/gamedata_file.hpp"
#include "shell/sound.hpp"

namespace {

TEST(SecretChance, FollowsTheSharesOfWhatWasTaken) {
  struct Caso {
    const char* nombre;
    qm::LimpiezaPiso l;
    double esperado;
  };
  // Each case lists the pieces made, the pieces left, the floor being gone up to, the diamonds and
  // whether this floor was secret. The four kinds weigh 0.2 each and the floor share another 0.2,
  // all times 0.28. Half the coins left costs 0.1, so 0.8 becomes 0.7. With 32 diamonds 0.17 is
  // added to 0.23632, and the sum stops at 0.45.
  const Caso casos[] = {
      {"every piece of floor 10 taken", {{10, 6, 2, 3}, {0, 0, 0, 0}, 11, 0, false}, 0.28 * (0.8 + 0.2 * 11 / 50)},
      {"the same with 32 diamonds", {{10, 6, 2, 3}, {0, 0, 0, 0}, 11, 32, false}, 0.40632},
      {"nothing taken on floor 1", {{10, 6, 2, 3}, {10, 6, 2, 3}, 2, 0, false}, 0.00224},
      {"no egg made counts 0.2 for eggs", {{10, 6, 0, 3}, {0, 0, 0, 0}, 11, 0, false}, 0.28 * (0.64 + 0.2 * 11 / 50)},
      {"half the coins", {{10, 6, 2, 3}, {5, 0, 0, 0}, 11, 0, false}, 0.28 * (0.7 + 0.2 * 11 / 50)},
      {"from floor 50 on the floor share stays 1", {{10, 6, 2, 3}, {0, 0, 0, 0}, 80, 0, false}, 0.28},
      {"at most 0.45", {{10, 6, 2, 3}, {0, 0, 0, 0}, 80, 200, false}, 0.45},
      {"after a secret floor never another", {{10, 6, 2, 3}, {0, 0, 0, 0}, 11, 32, true}, 0},
  };
  for (const Caso& c : casos) EXPECT_NEAR(qm::probabilidad_secreto(c.l), c.esperado, 1e-9) << c.nombre;
}

struct FloorUp : test::DialogTest {
  qm::CTRL_Dungeon& ctrl() { return *t->find<qm::CTRL_Dungeon>(); }
  /// The stairs reached: the avatar closes the gate and hides the map, then opens the dialog.
  qm::SubirPiso& escalera() { return abrir<qm::SubirPiso>(); }
  void limpiar_piso() {
    t->engine().destroy_all<qm::Moneda>();
    t->engine().destroy_all<qm::HuevoM>();
    t->engine().destroy_all<qm::Objeto>();
    t->engine().destroy_all<qm::Enemigo>();
    t->advance(1);
    // The counts are set by hand after the pieces are gone, so that something was made of every
    // kind and nothing is left. If no egg had been made, the egg share would fall to 0.2 and the
    // expected chances would not hold.
    qm::EstadoPiso& ep = g().estado_piso;
    ep.mon_creadas = 12;
    ep.ene_creados = 5;
    ep.hue_creados = 2;
    ep.obj_creados = 3;
  }
};

TEST_F(FloorUp, FloorTenClearedGoesUpWithItsChanceAndRecordsAndSaves) {
  g().jornada.piso = 10;
  g().progreso.maxRecord = 10;
  en_mazmorra();
  limpiar_piso();
  const std::string antes = g().estado_piso.dungeonCode;
  qm::SubirPiso& d = escalera();
  EXPECT_EQ(d.bn, 1);
  EXPECT_EQ(ctrl().mostfl, 0);
  shot("floor_up");
  callar();
  aceptar(d, 1);
  // 0.28 × (0.8 + 0.2 × 11 / 50): the floor share uses 11, the floor gone up to, not the 10 just
  // cleared.
  EXPECT_NEAR(g().aventura.pisoS, 0.23632, 1e-9);
  EXPECT_EQ(g().jornada.piso, 11);
  EXPECT_EQ(g().jornada.record_hoy, 11);
  EXPECT_EQ(g().progreso.maxRecord, 11);
  EXPECT_EQ(g().jornada.pisoTimeRecord, 20240305);
  EXPECT_TRUE(oido(qm::sfx::kOpen));
  EXPECT_TRUE(oido(qm::sfx::kUp));
  // Read from a restarted game, so it proves that the raised floor reached the save and not just
  // memory.
  EXPECT_EQ(reiniciar()->globals().jornada.piso, 11) << "saved";
  // The room starts again on the next floor.
  t->advance(5);
  EXPECT_EQ(t->find<qm::SubirPiso>(), nullptr);
  EXPECT_EQ(ctrl().listo, 1);
  EXPECT_NE(g().estado_piso.dungeonCode, antes);
  EXPECT_EQ(p().importante, 0);
}

TEST_F(FloorUp, DiamondsRaiseTheChanceAndASecretFloorGivesNone) {
  g().mochila.n_objetos = 1;
  g().mochila.ranura[0] = {22, 32};
  g().jornada.piso = 10;
  en_mazmorra();
  limpiar_piso();
  aceptar(escalera(), 1);
  EXPECT_NEAR(g().aventura.pisoS, 0.40632, 1e-9);

  otra_vez();
  en_mazmorra();
  limpiar_piso();
  // Set after the floor is cleared and before the stairs open. The cleared floor would otherwise
  // give a chance above 0, so the 0 below can only come from this flag.
  g().estado_piso.enPisoS = 1;
  aceptar(escalera(), 1);
  EXPECT_EQ(g().aventura.pisoS, 0);
}

TEST_F(FloorUp, AfterMidnightTheNewDaysDungeonStartsFromFloorOne) {
  g().jornada.piso = 7;
  g().jornada.record_hoy = 7;
  g().progreso.maxRecord = 7;
  en_mazmorra();
  limpiar_piso();
  // The clock moves after the dungeon was entered, so the day ends with the run still open. The
  // raise from 7 to 8 still counts for maxRecord, while the floor and the day's record start over.
  t->clock().advance_minutes(13 * 60);
  qm::SubirPiso& d = escalera();
  EXPECT_EQ(d.bn, 0);
  shot("floor_up_day_over");
  aceptar(d, 1);
  // The floor number went to 0; the restarted room's controller makes it 1.
  EXPECT_EQ(g().jornada.piso, 1);
  EXPECT_EQ(g().jornada.record_hoy, 0);
  EXPECT_EQ(g().aventura.pisoS, 0);
  EXPECT_EQ(g().progreso.maxRecord, 8) << "the best floor ever takes the raised number";
  t->advance(5);
  EXPECT_EQ(ctrl().listo, 1);
  EXPECT_EQ(g().jornada.piso, 1);
  EXPECT_EQ(g().jornada.record_hoy, 1);
  EXPECT_EQ(g().jornada.pisoTimeRecord, 20240306);
}

TEST_F(FloorUp, CancelLeavesTheAvatarOnTheStairsAndHandsTheWalkBack) {
  en_mazmorra();
  qm::SubirPiso& d = escalera();
  callar();
  cancelar(d, 1);
  EXPECT_TRUE(oido(qm::sfx::kClose));
  // The walk comes back in steps: ok is still 0 right after Cancel, the dialog is gone one frame
  // later, and only two frames after that are ok and mostfl 1 again.
  EXPECT_EQ(p().ok, 0);
  t->advance(1);
  EXPECT_EQ(t->find<qm::SubirPiso>(), nullptr);
  EXPECT_EQ(g().vista_mapa.dun_visu, 1);
  EXPECT_EQ(g().jornada.piso, 1);
  t->advance(2);
  EXPECT_EQ(p().ok, 1);
  EXPECT_EQ(ctrl().mostfl, 1);
}

}  // namespace
