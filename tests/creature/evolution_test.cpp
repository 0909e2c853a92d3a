// The evolution test against every rule: exactly at each limit, one step past it, last stages, eggs, stage 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "creature/creature_record.hpp"
#include "creature/evolution.hpp"
#include "creature/species.hpp"

namespace {

// A creature of `kind` at stage s with every value exactly at that stage's limits.
qm::FichaMascota al_limite(int kind, int s) {
  // The rule is reached through the species' evo_r, and its arrays are indexed by stage, so s must
  // be a valid stage of that rule.
  const qm::ReglaEvolucion& r = qm::regla_evolucion(qm::datos_especie(kind).evo_r);
  const auto i = static_cast<std::size_t>(s);
  qm::FichaMascota m;
  m.tipo = kind;
  m.nivel = s;
  m.nv = r.evo_nivel[i];
  m.ataque = r.evo_at[i];
  m.defensa = r.evo_def[i];
  m.hambre = r.evo_hambre[i];
  m.salud = r.evo_salud[i];
  m.cansancio = r.evo_energia[i];
  m.felicidad = r.evo_felicidad[i];
  return m;
}

// Takes the rule from the creature's own tipo, which therefore has to be a valid kind even when
// the result does not depend on the rule.
int prueba(const qm::FichaMascota& m) {
  return qm::comprobar_evolucion(qm::datos_especie(static_cast<int>(m.tipo)).evo_r, m);
}

struct OneStepPast {
  const char* limit;
  std::function<void(qm::FichaMascota&)> step;
};

TEST(Evolution, ExactlyAtEveryLimitEvolvesAndOneStepPastAnyLimitDoesNot) {
  // The limits are inclusive. Six of them are minimums, so one step past means lower; tiredness is
  // a maximum, so its step goes up.
  const OneStepPast steps[] = {
      {"level", [](qm::FichaMascota& m) { m.nv -= 1; }},
      {"attack", [](qm::FichaMascota& m) { m.ataque -= 1; }},
      {"defence", [](qm::FichaMascota& m) { m.defensa -= 1; }},
      {"fullness", [](qm::FichaMascota& m) { m.hambre -= 1; }},
      {"health", [](qm::FichaMascota& m) { m.salud -= 1; }},
      {"tiredness", [](qm::FichaMascota& m) { m.cansancio += 0.5; }},
      {"happiness", [](qm::FichaMascota& m) { m.felicidad -= 1; }},
  };
  int entradas = 0;
  for (int k = 0; k < qm::monstruos; ++k) {
    // Stages count from 0 and the last one, stages_r - 1, has nothing to evolve into, so stages_r
    // - 2 is the highest tested. Stage 0 is left out because it follows no limits.
    for (int s = 1; s <= qm::datos_especie(k).stages_r - 2; ++s) {
      ++entradas;
      SCOPED_TRACE("kind " + std::to_string(k) + " stage " + std::to_string(s));
      EXPECT_EQ(prueba(al_limite(k, s)), 1);
      for (const OneStepPast& p : steps) {
        // A fresh creature for each step, so that exactly one limit is missed at a time.
        qm::FichaMascota m = al_limite(k, s);
        p.step(m);
        EXPECT_EQ(prueba(m), 0) << "one step past the " << p.limit << " limit";
      }
    }
  }
  // Guards against loops that run too few times: with wrong stage counts the checks above could
  // pass while testing little or nothing.
  EXPECT_EQ(entradas, 148);
}

TEST(Evolution, SharedLimitsAndTheLetarusException) {
  for (int k = 0; k < qm::monstruos; ++k) {
    const qm::ReglaEvolucion& r = qm::regla_evolucion(qm::datos_especie(k).evo_r);
    for (int s = 1; s <= r.evo_max - 2; ++s) {
      const auto i = static_cast<std::size_t>(s);
      SCOPED_TRACE("kind " + std::to_string(k) + " stage " + std::to_string(s));
      EXPECT_EQ(r.evo_hambre[i], 60);
      EXPECT_EQ(r.evo_salud[i], 60);
      // Kind 22 must be rested twice as well: its tiredness limit is 30, where the other kinds
      // allow 60.
      EXPECT_EQ(r.evo_energia[i], k == 22 ? 30 : 60);
      EXPECT_EQ(r.evo_at[i], 0);
      EXPECT_EQ(r.evo_def[i], 0);
    }
  }
}

struct CheckCase {
  const char* name;
  int kind;
  double nivel, nv, hambre, salud, cansancio, felicidad, frot;
  int expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Check, Gives) {
  const CheckCase& c = GetParam();
  qm::FichaMascota m;
  m.tipo = c.kind;
  m.nivel = c.nivel;
  m.nv = c.nv;
  m.hambre = c.hambre;
  m.salud = c.salud;
  m.cansancio = c.cansancio;
  m.felicidad = c.felicidad;
  m.frot = c.frot;
  EXPECT_EQ(prueba(m), c.expected);
}

// The pairs sit on either side of a limit: kind 22 evolves at tiredness 30 and is blocked at 31.
// Fullness is compared as an absolute number, so 60 is enough at stage 3. For an egg only frot
// counts: 0 evolves with all other values bad, while 1 blocks with all of them good.
INSTANTIATE_TEST_SUITE_P(
    Cases, Check,
    ::testing::Values(
        //        name                         kind stage  lvl  full  hlth  tired happy rubs  result
        CheckCase{"tiredness_60_5_blocks", 0, 1, 100, 200, 100, 60.5, 100, 0, 0},
        CheckCase{"letarus_31_blocks_stage1", 22, 1, 100, 200, 100, 31, 100, 0, 0},
        CheckCase{"letarus_31_blocks_stage2", 22, 2, 100, 300, 100, 31, 100, 0, 0},
        CheckCase{"letarus_30_leaves_stage1", 22, 1, 31, 200, 100, 30, 0, 0, 1},
        CheckCase{"letarus_30_leaves_stage2", 22, 2, 66, 300, 100, 30, 0, 0, 1},
        CheckCase{"stage3_fullness_60_of_400", 0, 3, 60, 60, 60, 60, 50, 0, 1},
        CheckCase{"last_stage_never", 0, 4, 100, 500, 100, 0, 100, 0, 0},
        CheckCase{"above_last_stage_never", 0, 5, 100, 600, 100, 0, 100, 0, 0},
        CheckCase{"hipatriis_stage1_evolves", 7, 1, 52, 60, 60, 60, 60, 0, 1},
        CheckCase{"hipatriis_stage2_is_last", 7, 2, 100, 300, 100, 0, 100, 0, 0},
        CheckCase{"egg_one_rub_left", 0, -1, 100, 100, 100, 0, 100, 1, 0},
        CheckCase{"egg_no_rubs_left_whatever_else", 0, -1, 0, 0, 0, 100, 0, 0, 1},
        CheckCase{"stage0_whatever_values", 69, 0, 0, 0, 0, 100, 0, 50, 1},
        CheckCase{"stray_negative_stage", 0, -2, 100, 100, 100, 0, 100, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Evolution, AnUnknownRuleNeverEvolvesAHatchedCreature) {
  qm::FichaMascota m = al_limite(0, 1);
  // The creature meets each limit of its real rule, so the 0 can only come from the rule number:
  // -1 and 70 lie just outside the range 0 to 69.
  EXPECT_EQ(qm::comprobar_evolucion(-1, m), 0);
  EXPECT_EQ(qm::comprobar_evolucion(70, m), 0);
}

TEST(Evolution, FormsOverAllRulesNumber218) {
  int formas = 0;
  // Here k indexes the rules directly, not through a species. evo_max - 1 counts the stages from 1
  // to the last, one more per rule than the stages that can still evolve, hence 218 against 148
  // over 70 rules.
  for (int k = 0; k < qm::monstruos; ++k) formas += qm::regla_evolucion(k).evo_max - 1;
  EXPECT_EQ(formas, 218);
}

}  // namespace
