// The care items on the acting creature: conditions in order, effects, caps, the unit used and the refusal sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "creature/care.hpp"
#include "creature/evolution.hpp"
#include "creature/species.hpp"
#include "items/care_items.hpp"
#include "items/inventory.hpp"
#include "shell/item_table.hpp"
#include "shell/sound.hpp"
#include "support/scene.hpp"

namespace {

// Tests the items on one creature, KIRA, with fixed values. A test changes just the fields its
// item looks at, calls usar(), and then reads the creature, the units left and the sound log.
class CareItems : public ::testing::Test {
 protected:
  CareItems() : t(test::start_game({.lang = "en"})) {
    g().config.qlang = 1;
    qm::ob_start(g().objetos, 1, 0);
    auto& m = criatura();
    // Clears whatever the new game put in the slot, so fields not set below are at their defaults.
    m = {};
    // With these values feeds, potions, pills and candies are accepted. Medicine is refused at
    // health 80 and energy fruit at tiredness 20, so their tests set those fields first.
    m.felicidad = 50;
    m.hambre = 100;
    m.cansancio = 20;
    m.salud = 80;
    m.nivel = 1;
    m.tipo = 0;
    m.maxHP = 40;
    m.HP = 10;
    m.nv = 5;
    m.mas_nombre = "KIRA";
    m.ataque = m.defensa = m.velocidad = 20;
    // -1 means no meal is under way; a feed that is eaten sets it to 0.
    m.comida = -1;
    g().refugio.mascotas = 1;
    g().pantalla.avista = 0;
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  qm::FichaMascota& criatura(int slot = 0) { return g().refugio.slot[static_cast<std::size_t>(slot)]; }

  /// Holds three units of the item in slot 0 (with one other kind after it) and uses one.
  qm::UsoObjeto usar(int item, int unidades = 3) {
    // The bag is filled anew on each call, so quedan() counts from `unidades` again: 2 after a
    // use, 3 after a refusal, however many uses came before.
    return test::usar_objeto(game(), {{static_cast<double>(item), static_cast<double>(unidades)}, {2, 1}});
  }
  int quedan(int item) { return qm::ob_cantidad(g().mochila, item); }
  bool rechazo() { return test::sono(game(), qm::sfx::kRefuse); }

  std::unique_ptr<test::TestGame> t;
};

// ---- Food

TEST_F(CareItems, FoodFillsUpToTheStageCapAndStartsAMeal) {
  // One below the refusal point of 98 × 2 = 196 at nivel 1, so the feed is still taken, and the
  // cap of 200 cuts off the rest of its gain.
  criatura().hambre = 195;
  const auto uso = usar(0);
  EXPECT_EQ(criatura().hambre, 200);
  EXPECT_EQ(criatura().comida, 0);
  EXPECT_EQ(criatura().comida_hora, qm::ahora_minutos(game().clock()));
  EXPECT_DOUBLE_EQ(criatura().felicidad, 50.5);
  EXPECT_EQ(quedan(0), 2);
  EXPECT_EQ(uso.usa_cab, "Yum!");
  EXPECT_EQ(uso.usa_txt, "It likes it a lot!");
  EXPECT_FALSE(rechazo());
}

TEST_F(CareItems, FoodRefusals) {
  struct Caso {
    const char* what;
    double hambre, salud, muerto;
    int item;
    const char* cab;
    const char* txt;
  };
  // Each row breaks one condition only: the dead ones have hunger 50 and health 80, which would
  // otherwise let them eat.
  const Caso casos[] = {
      {"not hungry at 98 per stage", 196, 80, 0, 0, "Oops!", "Looks like it's not hungry..."},
      {"not hungry, feed M", 196, 80, 0, 7, "Oops!", "Looks like it isn't hungry..."},
      {"too sick at health 15", 50, 15, 0, 0, "Oops!", "It's too sick. It urgently needs some medicine!"},
      {"dead", 50, 80, 1, 0, "What?", "I don't think it wants to eat..."},
      {"dead, feed L", 50, 80, 1, 33, "What?", "I don't think it wants to eat..."},
  };
  for (const Caso& c : casos) {
    criatura().hambre = c.hambre;
    criatura().salud = c.salud;
    criatura().muerto = c.muerto;
    // The whole creature is compared afterwards, so a refusal that still changed happiness or the
    // meal time would show.
    const auto antes = criatura();
    const auto uso = usar(c.item);
    EXPECT_EQ(criatura(), antes) << c.what;
    EXPECT_EQ(quedan(c.item), 3) << c.what;
    EXPECT_TRUE(rechazo()) << c.what;
    EXPECT_EQ(uso.usa_cab, c.cab) << c.what;
    EXPECT_EQ(uso.usa_txt, c.txt) << c.what;
  }
}

TEST_F(CareItems, FeedSMovesTheHintStepOnEvenWhenRefused) {
  g().tutorial.new_tutorial_morvel = 1;
  // Above 196, so the feed is refused, yet the hint moves from step 1 to 2.
  criatura().hambre = 199;
  usar(0);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(g().tutorial.new_tutorial_morvel, 2);
  // Other steps are left alone.
  g().tutorial.new_tutorial_morvel = 3;
  usar(0);
  EXPECT_EQ(g().tutorial.new_tutorial_morvel, 3);
}

TEST_F(CareItems, LargerFeedsGiveMore) {
  // Stage 2 has room for the 280 expected below; stage 1 stops at 200.
  criatura().nivel = 2;
  criatura().hambre = 0;
  usar(7);
  EXPECT_EQ(criatura().hambre, 80);
  EXPECT_DOUBLE_EQ(criatura().felicidad, 50.7);
  // Builds on the feed before it: 80 + 200 = 280 hunger, and 50.7 + 0.8 = 51.5 happiness.
  usar(33);
  EXPECT_EQ(criatura().hambre, 280);
  EXPECT_DOUBLE_EQ(criatura().felicidad, 51.5);
}

TEST_F(CareItems, TextsFollowTheLanguage) {
  // The item table was built with language 1, so the Spanish text shows that the language is read
  // when the item is used.
  g().config.qlang = 0;
  criatura().hambre = 0;
  const auto uso = usar(0);
  EXPECT_EQ(uso.usa_cab, "¡Ñam, ñam!");
  EXPECT_EQ(uso.usa_txt, "¡Parece que le gusta mucho!");
}

// ---- Medicine and energy fruit

TEST_F(CareItems, MedicineSetsHealthBelowFifty) {
  // The last integer value that is treated. Health is set to 70, not raised by an amount; at 50
  // the medicine is refused.
  criatura().salud = 49;
  auto uso = usar(1);
  EXPECT_EQ(criatura().salud, 70);
  EXPECT_EQ(quedan(1), 2);
  EXPECT_EQ(uso.usa_cab, "Ouch!");
  criatura().salud = 50;
  uso = usar(1);
  EXPECT_EQ(criatura().salud, 50);
  EXPECT_EQ(quedan(1), 3);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(uso.usa_txt, "It's not sick. I can't let you do that.");
  // Health 10 would qualify, so only death stands in the way here.
  criatura().salud = 10;
  criatura().muerto = 1;
  uso = usar(1);
  EXPECT_EQ(criatura().salud, 10);
  EXPECT_EQ(uso.usa_txt, "It's too late for that.");
}

TEST_F(CareItems, EnergyFruitOnlyAboveForty) {
  // The limit itself is refused and 40.5 is accepted, so the comparison is strictly above 40.
  criatura().cansancio = 40;
  usar(5);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(criatura().cansancio, 40);
  criatura().cansancio = 40.5;
  const auto uso = usar(5);
  EXPECT_EQ(criatura().cansancio, 0);
  EXPECT_EQ(quedan(5), 2);
  EXPECT_EQ(uso.usa_txt, "Its energy is maxed out!");
}

// ---- Potions

TEST_F(CareItems, PotionXLHappinessCostWithAuraAndStar) {
  criatura().HP = 1;
  // High enough for the first potion to show its full 1000: 1 + 1000 = 1001. The second would
  // reach 2001 and is held at 2000.
  criatura().maxHP = 2000;
  g().equipo.aura = 1;
  usar(35);
  EXPECT_NEAR(criatura().felicidad, 50 - 1.65, 1e-9);
  EXPECT_EQ(criatura().HP, 1001);
  // With the star the potion still heals but costs no happiness, so the value stays where the
  // first one left it.
  criatura().mas_star = 1;
  usar(35);
  EXPECT_NEAR(criatura().felicidad, 50 - 1.65, 1e-9);
  EXPECT_EQ(criatura().HP, 2000);
  // Happiness stops at 0.
  criatura().mas_star = 0;
  criatura().HP = 1;
  // 1.0 - 1.65 would be -0.65.
  criatura().felicidad = 1.0;
  usar(35);
  EXPECT_EQ(criatura().felicidad, 0);
}

TEST_F(CareItems, PotionRefusals) {
  criatura().HP = criatura().maxHP;
  auto uso = usar(6);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(uso.usa_txt, "Its HP are maxed out, it will not help.");
  criatura().HP = 1;
  // Health 0 counts as too late even though muerto is still 0.
  criatura().salud = 0;
  uso = usar(6);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(criatura().HP, 1);
  EXPECT_EQ(uso.usa_txt, "It's too late for that...");
}

TEST_F(CareItems, PotionsCountOutsideTheDailyDungeon) {
  criatura().HP = 1;
  usar(6);
  EXPECT_EQ(criatura().HP, 40);  // 1 + 50, held at max HP
  EXPECT_DOUBLE_EQ(criatura().felicidad, 49.85);
  EXPECT_EQ(g().mision.p_usadas, 1);
  // A room of this name is enough to stand for the dungeon: the potion heals there as before, but
  // p_usadas stays at 1.
  t->engine().add_room({"Dungeon", 20, {}});
  t->engine().goto_room("Dungeon");
  t->advance(1);
  criatura().HP = 1;
  usar(13);
  EXPECT_EQ(criatura().HP, 40);
  EXPECT_EQ(g().mision.p_usadas, 1);
}

// ---- Pills

TEST_F(CareItems, PillAddsATenthOfTheBaseAndCountsIt) {
  // Kind 0: base HP 56, attack 42.
  usar(14);
  // A tenth of 56 is 5.6, and 40 + 5.6 rounds to 46. The attack pill below gives 4.2, and 20 + 4.2
  // rounds to 24.
  EXPECT_EQ(criatura().maxHP, 46);
  EXPECT_EQ(criatura().HP, 10);  // HP itself is not raised
  usar(15);
  EXPECT_EQ(criatura().ataque, 24);
  // One count for all pill kinds: the HP pill and the attack pill make 2.
  EXPECT_EQ(criatura().pastis, 2);
}

TEST_F(CareItems, PillRefusals) {
  struct Caso {
    const char* what;
    double pastis, ataque, nv;
  };
  // Kind 0's attack limit per level: (42 + 10) / 10 + 42 × 3 / 12 = 15.7.
  const Caso casos[] = {
      {"30 pills taken", 30, 20, 5},
      {"stat at 999", 0, 999, 100},
      {"stat per level past the limit", 0, 80, 5},
  };
  // Only one limit is met per case. 20 / 5 = 4 and 999 / 100 = 9.99 are both under 15.7, which
  // leaves the pill count and the 999 to refuse; 80 / 5 = 16 is just over it.
  for (const Caso& c : casos) {
    criatura().pastis = c.pastis;
    criatura().ataque = c.ataque;
    criatura().nv = c.nv;
    const auto uso = usar(15);
    EXPECT_TRUE(rechazo()) << c.what;
    EXPECT_EQ(criatura().ataque, c.ataque) << c.what;
    EXPECT_EQ(quedan(15), 3) << c.what;
    EXPECT_EQ(uso.usa_txt, "It didn't work. Its attack power is already increased to the max.") << c.what;
  }
  // Past 999 it stops at 999.
  criatura().pastis = 0;
  // At level 5 an attack of 997 would be refused by the limit per level; at 100 it is 9.97, so the
  // pill works and 997 + 4 is held at 999.
  criatura().nv = 100;
  criatura().ataque = 997;
  usar(15);
  EXPECT_EQ(criatura().ataque, 999);
}

TEST_F(CareItems, ASickCreatureMayTakePillsButNotADeadOne) {
  // Health 1 would stop a feed, which is refused at 15, but not a pill.
  criatura().salud = 1;
  usar(16);
  EXPECT_EQ(criatura().defensa, 24);
  criatura().muerto = 1;
  const auto uso = usar(17);
  EXPECT_EQ(criatura().velocidad, 20);
  EXPECT_EQ(uso.usa_txt, "I don't think it takes effect...");
}

// ---- Candies

TEST_F(CareItems, CandiesRaiseHappinessToTheCap) {
  criatura().felicidad = 95;
  usar(8);
  EXPECT_EQ(criatura().felicidad, 100);
  // Now at the cap of 100, so the same candy is refused.
  const auto uso = usar(8);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(quedan(8), 3);
  EXPECT_EQ(uso.usa_txt, "Its happiness is amazing. It doesn't want it!");
}

TEST_F(CareItems, HeartCandyOnAFullCreature) {
  // A feed would be refused at this hunger. The heart candy is taken, adds 2 happiness, and
  // neither fills the creature nor starts a meal.
  criatura().hambre = 200;
  criatura().felicidad = 60;
  usar(47);
  EXPECT_EQ(criatura().felicidad, 62);
  EXPECT_EQ(criatura().hambre, 200);
  EXPECT_EQ(criatura().comida, -1);
  EXPECT_EQ(quedan(47), 2);
}

// ---- Test and analyzers

TEST_F(CareItems, HappinessTestReportsTheRoundedValue) {
  criatura().felicidad = 72.6;
  auto uso = usar(9);
  EXPECT_EQ(uso.usa_cab, "Results");
  EXPECT_EQ(uso.usa_txt, "Indicates that its happiness is hovering around 73%");
  EXPECT_EQ(quedan(9), 2);
  criatura().salud = 0;
  uso = usar(9);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(quedan(9), 3);
}

TEST_F(CareItems, AnalyzersGiveTheGapBand) {
  const qm::ReglaEvolucion& r = qm::regla_evolucion(qm::datos_especie(0).evo_r);
  // KIRA is at nivel 1, which must not be the last stage, or both analyzers would give the
  // highest-stage text instead of a band.
  ASSERT_GT(r.evo_max, 2);
  // Index 1 is KIRA's nivel: the entry holds what is needed to leave that stage.
  const double necesita_nv = r.evo_nivel[1];
  const double necesita_fel = r.evo_felicidad[1];
  struct Caso {
    int item;
    double gap;
    const char* txt;
  };
  // The gap is what is still missing, so -3 means more happiness than needed. The bands differ by
  // item: the level is too low from a gap of 20, happiness only from 25.
  const Caso casos[] = {
      {66, 0, "Indicates that the level is right to change stage."},
      {66, 2, "Indicates that the level is just one step to change stage!"},
      {66, 7, "Indicates that the level is close to change stage."},
      {66, 19, "Indicates that the level is pretty low to change stage."},
      {66, 20, "Indicates that the level is too low to change stage."},
      {67, -3, "Indicates that its happiness is right to change stage."},
      {67, 0.5, "Indicates that its happiness is just one step to change stage!"},
      {67, 14, "Indicates that its happiness is close to change stage."},
      {67, 24.9, "Indicates that its happiness is pretty low to change stage."},
      {67, 25, "Indicates that its happiness is too low to change stage."},
  };
  for (const Caso& c : casos) {
    // Both values get the same gap; the item decides which one is read.
    criatura().nv = necesita_nv - c.gap;
    criatura().felicidad = necesita_fel - c.gap;
    const auto uso = usar(c.item);
    EXPECT_EQ(uso.usa_txt, c.txt) << c.item << " gap " << c.gap;
    EXPECT_EQ(quedan(c.item), 2);
  }
}

TEST_F(CareItems, AnalyzerAtTheLastStageIsStillUsed) {
  const qm::ReglaEvolucion& r = qm::regla_evolucion(qm::datos_especie(0).evo_r);
  // Stages count from 0, so evo_max - 1 is the last one. There is nothing to measure, but the unit
  // is spent all the same.
  criatura().nivel = r.evo_max - 1;
  const auto uso = usar(66);
  EXPECT_EQ(uso.usa_txt, "Indicates that this creature has reached its highest stage.");
  EXPECT_EQ(quedan(66), 2);
}

// ---- Star, pass, salvation card, name card

TEST_F(CareItems, ProtectionStar) {
  auto uso = usar(94);
  EXPECT_EQ(criatura().mas_star, 1);
  EXPECT_EQ(uso.usa_txt, "KIRA will never die and its happiness will never go down!");
  uso = usar(94);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(quedan(94), 3);
  EXPECT_EQ(uso.usa_txt, "This Zezorav is already protected. It won't work on it.");
  g().config.qlang = 0;
  // Without taking the star off, the item would be refused again and the Spanish success text
  // would not appear.
  criatura().mas_star = 0;
  uso = usar(94);
  EXPECT_EQ(uso.usa_txt, "¡KIRA es ahora inmortal y su felicidad no desciende!");
}

TEST_F(CareItems, ParadisePassTakesADeadCreatureAway) {
  g().refugio.mascotas = 3;
  criatura(1) = criatura();
  criatura(1).mas_nombre = "BO";
  criatura(2) = criatura();
  criatura(2).mas_nombre = "LAST";
  criatura(2).muerto = 1;
  // The acting slot is the last of three. Once LAST has gone only slots 0 and 1 are left, so
  // avista has to step back to 1.
  g().pantalla.avista = 2;
  const auto uso = usar(4, 1);
  EXPECT_EQ(g().refugio.mascotas, 2);
  EXPECT_EQ(g().pantalla.avista, 1);
  EXPECT_EQ(quedan(4), 0);
  EXPECT_EQ(uso.usa_cab, "Bon Voyage!");
  EXPECT_EQ(uso.usa_txt, "LAST is gone to another life. Take care and forgive me!");
}

TEST_F(CareItems, ParadisePassOnTheOnlyCreatureLeavesNoActingSlot) {
  criatura().muerto = 1;
  usar(4, 1);
  EXPECT_EQ(g().refugio.mascotas, 0);
  // No slot is left to act on. Code that indexes the refuge with avista has to check for -1 first.
  EXPECT_EQ(g().pantalla.avista, -1);
  // With no creature every care item refuses and keeps its unit.
  for (int item : {0, 1, 4, 6, 14, 64, 87}) {
    usar(item, 1);
    EXPECT_TRUE(rechazo()) << item;
    EXPECT_EQ(quedan(item), 1) << item;
  }
}

TEST_F(CareItems, ParadisePassRefusesALivingCreature) {
  const auto uso = usar(4, 1);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(quedan(4), 1);
  EXPECT_EQ(uso.usa_cab, "What?");
  EXPECT_EQ(uso.usa_txt, "KIRA is still alive!");
}

TEST_F(CareItems, SalvationCardRevivesTheDead) {
  auto uso = usar(64, 1);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(quedan(64), 1);
  EXPECT_EQ(uso.usa_txt, "KIRA is still alive!");
  // Two stages, to show that the values given back are fixed: hunger is 50 at both, although the
  // cap grows with the stage. HP is left at 10.
  for (double etapa : {1.0, 3.0}) {
    criatura().muerto = 1;
    criatura().nivel = etapa;
    criatura().salud = 0;
    criatura().hambre = 0;
    criatura().felicidad = 0;
    uso = usar(64, 1);
    EXPECT_EQ(criatura().muerto, 0);
    EXPECT_EQ(criatura().salud, 80);
    EXPECT_EQ(criatura().hambre, 50);
    EXPECT_EQ(criatura().felicidad, 10);
    EXPECT_EQ(criatura().HP, 10);
    EXPECT_EQ(quedan(64), 0);
    EXPECT_EQ(uso.usa_txt, "KIRA is back! Take good care of him this time.");
  }
}

TEST_F(CareItems, NameCard) {
  criatura().muerto = 1;
  auto uso = usar(87);
  EXPECT_TRUE(rechazo());
  EXPECT_EQ(quedan(87), 3);
  EXPECT_EQ(uso.usa_txt, "It's too late!");
  criatura().muerto = 0;
  usar(87);
  // The refusal sound of the first use is gone from the log, because a use starts with an empty
  // one.
  EXPECT_FALSE(rechazo());
  EXPECT_EQ(quedan(87), 2);
}

}  // namespace
