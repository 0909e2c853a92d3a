// The new-egg recipe: where a new creature goes and what it is made of.
#include <gtest/gtest.h>

#include "creature/care.hpp"
#include "creature/evolution.hpp"
#include "creature/levels.hpp"
#include "creature/species.hpp"
#include "save/incubator_file.hpp"
#include "shell/new_egg.hpp"
#include "support/game_harness.hpp"

namespace {

using qm::DestinoHuevo;

class NewEgg : public ::testing::Test {
 protected:
  // t has a default initializer, so the game already exists when this body uses g(), although the
  // member is declared last. The rescuer's name and the IDR set here are the ones expected on the
  // eggs.
  NewEgg() {
    g().refugio.mascotas = 0;
    g().ficha.rescatador = "NILA";
    g().ficha.IDR = 123456;
  }
  qm::Game& game() { return t->game(); }
  qm::Globals& g() { return t->globals(); }
  qm::FichaMascota& slot(int i) { return g().refugio.slot[static_cast<std::size_t>(i)]; }
  // Only the counts are set; the slots stay as they were. Twelve out of twelve is what
  // anadir_huevo takes as full.
  void llenar_refugio() {
    g().refugio.maxMascotas = 12;
    g().refugio.mascotas = 12;
  }
  qm::ParametrosHuevo encontrado(double tipo) {
    qm::ParametrosHuevo p;
    p.tipo = tipo;
    // maz_el gives the egg an origin. Without one, a full refuge turns the egg away instead of
    // passing it on to the incubator.
    p.maz_el = "FUE";
    p.maz_piso = 7;
    return p;
  }

  std::unique_ptr<test::TestGame> t = test::start_game();
};

TEST_F(NewEgg, AnEggInTheRefugeIsMadeFromItsKind) {
  const auto& e = qm::datos_especie(3);
  const double R = qm::regla_evolucion(e.evo_r).evo_frotar;
  // Some values are drawn at random, so the recipe is repeated and checked against ranges.
  // Clearing the count sends every egg to slot 0 again.
  for (int i = 0; i < 20; ++i) {
    g().refugio.mascotas = 0;
    auto res = qm::anadir_huevo(game(), encontrado(3));
    ASSERT_EQ(res.destino, DestinoHuevo::refugio);
    ASSERT_EQ(res.indice, 0);
    const qm::FichaMascota& m = slot(0);
    EXPECT_EQ(m.nivel, -1);
    EXPECT_EQ(m.tipo, 3);
    EXPECT_GE(m.frot, R);
    EXPECT_LE(m.frot, R + std::round(std::sqrt(R)));
    EXPECT_EQ(m.maxFrot, m.frot);
    EXPECT_EQ(m.cansancio, 10);
    EXPECT_EQ(m.felicidad, 20);
    EXPECT_EQ(m.hambre, 80);
    EXPECT_EQ(m.salud, 95);
    EXPECT_EQ(m.HP, m.maxHP);
    // Health and attack start near a third of the kind's figures. An hp_r of 60 allows 18 to 22;
    // an at_r of 60 allows 19 or 21, one off the third and never equal to it.
    EXPECT_LE(std::abs(m.maxHP - std::round(e.hp_r * 4 / 12)), 2);
    EXPECT_EQ(std::abs(m.ataque - std::round(e.at_r * 4 / 12)), 1);
    EXPECT_EQ(m.nv, 1);
    EXPECT_EQ(m.expe, 15);
    EXPECT_EQ(m.mas_nombre, " ");
    EXPECT_EQ(m.comida, -1);
    EXPECT_EQ(m.mas_idr, "NILA");
    EXPECT_EQ(m.mas_idrn, 123456);
    EXPECT_EQ(m.hora_conseguido, qm::ahora_minutos(game().clock()));
    EXPECT_EQ(g().refugio.mascotas, 1);
  }
}

TEST_F(NewEgg, AKindThatIsNotOursBecomesKindTen) {
  // Kinds run from 0 to 69, so 70 is the first number past the end, and 3.5 lies in the range but
  // is not whole.
  for (double tipo : {75.0, 70.0, -1.0, 3.5}) {
    g().refugio.mascotas = 0;
    qm::ParametrosHuevo p;
    p.tipo = tipo;
    qm::anadir_huevo(game(), p);
    EXPECT_EQ(slot(0).tipo, 10) << tipo;
  }
}

TEST_F(NewEgg, AFullRefugeSendsTheEggToTheIncubatorUntilItHoldsFortyEight) {
  llenar_refugio();
  g().huevera.huevera_n = 47;
  auto res = qm::anadir_huevo(game(), encontrado(75));
  EXPECT_EQ(res.destino, DestinoHuevo::incubadora);
  EXPECT_EQ(res.indice, 47);
  EXPECT_EQ(g().huevera.huevera_n, 48);
  const qm::FichaHuevo& h = g().huevera.huevos[47];
  EXPECT_EQ(h.mtipo, 10);
  EXPECT_EQ(h.maz_el, "FUE");
  EXPECT_EQ(h.maz_piso, 7);
  EXPECT_EQ(h.mfelicidad, 20);
  EXPECT_EQ(h.mcansancio, 20);
  EXPECT_EQ(h.mHP, h.mmaxHP);
  EXPECT_EQ(h.mmas_idrn, 123456);
  EXPECT_EQ(g().refugio.mascotas, 12);
  // The incubator file holds the new egg.
  qm::Huevera leida;
  qm::Archivos a{game().save, game().settings, g().guardado};
  // Reading the file into an empty incubator shows that anadir_huevo saved the egg itself; the
  // test makes no save call.
  qm::cargar_huevos(a, leida, 123456);
  EXPECT_EQ(leida.huevera_n, 48);
  EXPECT_EQ(leida.huevos[47], h);

  // Memory and file are copied first, so that the refused egg can be shown to change neither.
  const qm::Huevera antes = g().huevera;
  const std::string archivo = game().save.read("user/incubator").value_or("");
  res = qm::anadir_huevo(game(), encontrado(4));
  EXPECT_EQ(res.destino, DestinoHuevo::ninguno);
  EXPECT_EQ(res.indice, -1);
  EXPECT_EQ(g().huevera.huevera_n, 48);
  EXPECT_EQ(g().huevera.huevos, antes.huevos);
  EXPECT_EQ(g().refugio.mascotas, 12);
  EXPECT_EQ(game().save.read("user/incubator").value_or(""), archivo);
}

TEST_F(NewEgg, WithoutAnOriginAFullRefugeTakesNothing) {
  llenar_refugio();
  qm::ParametrosHuevo p;
  p.tipo = 2;
  EXPECT_EQ(qm::anadir_huevo(game(), p).destino, DestinoHuevo::ninguno);
  EXPECT_EQ(g().huevera.huevera_n, 0);
}

TEST_F(NewEgg, AMissionRewardKeepsItsHappinessOnlyInTheIncubator) {
  qm::ParametrosHuevo p;
  p.tipo = 9;
  p.maz_el = "MIS";
  p.felicidad_incubadora = 55;
  // The same parameters go in twice: with room in the refuge the 55 gives way to the usual 20, and
  // only the incubator uses it.
  qm::anadir_huevo(game(), p);
  EXPECT_EQ(slot(0).felicidad, 20);
  llenar_refugio();
  qm::anadir_huevo(game(), p);
  EXPECT_EQ(g().huevera.huevos[0].mfelicidad, 55);
}

TEST_F(NewEgg, TheStarterEggReplacesWhatSlotZeroHeld) {
  g().refugio.mascotas = 3;
  slot(0).pastis = 30;
  slot(0).mas_star = 1;
  qm::ParametrosHuevo p;
  p.tipo = qm::tipo_huevo_reinicio(game().random());
  // solo puts the egg in slot 0 whatever the count was and leaves one creature. The old pastis and
  // mas_star must be gone, so no field may carry over from the earlier record.
  p.solo = true;
  p.cansancio = 20;
  auto res = qm::anadir_huevo(game(), p);
  EXPECT_EQ(res.indice, 0);
  EXPECT_EQ(g().refugio.mascotas, 1);
  EXPECT_EQ(slot(0).pastis, 0);
  EXPECT_EQ(slot(0).mas_star, 0);
  EXPECT_EQ(slot(0).cansancio, 20);
}

TEST_F(NewEgg, AGiftCodeCreatureComesAtItsStageAndLevel) {
  qm::ParametrosHuevo p;
  p.tipo = 0;
  p.nivel = 3;
  p.nv = 65;
  p.nombre = "ZEPHY";
  qm::anadir_huevo(game(), p);
  const qm::FichaMascota& m = slot(0);
  EXPECT_EQ(m.nivel, 3);
  EXPECT_EQ(m.hambre, 320);
  // An egg starts with frot equal to maxFrot; a creature that arrives at this stage starts at 0 of
  // 10.
  EXPECT_EQ(m.frot, 0);
  EXPECT_EQ(m.maxFrot, 10);
  EXPECT_EQ(m.nv, 65);
  EXPECT_EQ(m.expe, qm::exp_necesaria(65));
  EXPECT_EQ(m.mas_nombre, "ZEPHY");
  EXPECT_EQ(m.HP, m.maxHP);
  EXPECT_EQ(g().refugio.mascotas, 1);
}

TEST(NewEggDraws, StarterKindsFollowTheirList) {
  platform::Random rnd(5);
  std::array<int, 70> veces{};
  for (int i = 0; i < 10000; ++i) veces[static_cast<std::size_t>(qm::tipo_huevo_inicial(rnd))]++;
  // Four kinds at 2000 and two at 1000 account for all 10000 draws. The margins exceed six
  // standard deviations (40 and 30), and the seed is fixed, so each run draws the same numbers.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(veces[static_cast<std::size_t>(k)], 2000, 250) << k;
  EXPECT_NEAR(veces[4], 1000, 200);
  EXPECT_NEAR(veces[5], 1000, 200);
  for (int i = 0; i < 100; ++i) {
    int k = qm::tipo_huevo_reinicio(rnd);
    EXPECT_TRUE(k == 10 || k == 8 || k == 40 || k == 56 || k == 20 || k == 21) << k;
  }
}

}  // namespace
