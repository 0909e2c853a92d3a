// The 85 enemy kinds: the table of routines by number, their records and groups, and their pictures (one per
// kind, symmetric and distinct; the decoy eggs and the dragons share one each). QM_BATTLE_SHOTS=<folder> also
// writes a contact sheet of every monster and strike effect there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "battle/enemy_kinds.hpp"
#include "creature/elements.hpp"
#include "engine/canvas.hpp"
#include "platform/art.hpp"

namespace {

using qm::data::GrupoEnemigo;

// Runs the routine of kind k on a fresh record, so the tests see what the routine writes and not
// the data row it should match. k must lie within the table, 0 to 84.
qm::FichaEnemigo ficha(int k) {
  qm::TablaEnemigos enemy{};
  qm::carga_enemigos(enemy);
  qm::FichaEnemigo e;
  enemy[static_cast<std::size_t>(k)](e);
  return e;
}

TEST(EnemyKinds, RecordsOfTheKindsTheRulesNameAndTheirRoutines) {
  struct Caso {
    int kind;
    const char* rutina;
    const char* tipn;
    const char* tipo;
    int hp, at, def, vel, exp;
  };
  const Caso casos[] = {
      {0, "en_tierra1", "Tierra", "TIE", 49, 48, 35, 38, 18},
      {49, "en_agua9", "Agua", "AGU", 10, 20, 10, 90, 120},
      {61, "en_alma1", "Alma", "ALM", 50, 40, 50, 50, 27},
      {75, "en_final", "Cosmos", "COS", 115, 75, 65, 40, 50},
      {76, "en_dragon_cosmos", "Cosmos", "COS", 310, 80, 90, 65, 80},
      {84, "en_dragon_tierra", "Tierra", "TIE", 160, 75, 75, 60, 70},
  };
  for (const Caso& c : casos) {
    const auto e = ficha(c.kind);
    // The routine's name comes from the data row and the figures below from running the routine,
    // so each case ties both to the same kind number.
    EXPECT_STREQ(qm::data::enemy_kinds()[static_cast<std::size_t>(c.kind)].rutina, c.rutina);
    EXPECT_EQ(e.e_tipn, c.tipn) << c.kind;
    EXPECT_EQ(e.e_tipo, c.tipo) << c.kind;
    EXPECT_EQ(e.e_hp, c.hp) << c.kind;
    EXPECT_EQ(e.e_at, c.at) << c.kind;
    EXPECT_EQ(e.e_def, c.def) << c.kind;
    EXPECT_EQ(e.e_vel, c.vel) << c.kind;
    EXPECT_EQ(e.e_exp, c.exp) << c.kind;
  }
}

TEST(EnemyKinds, EveryRoutineWritesItsOwnRowAndEveryCodeIsAnElement) {
  qm::TablaEnemigos enemy{};
  qm::carga_enemigos(enemy);
  std::set<qm::RutinaEnemigo> distintas(enemy.begin(), enemy.end());
  // The set holds function pointers: 85 distinct ones mean that no two kinds share a routine. The
  // loop then checks that routine k writes the figures of row k, which would catch two routines
  // swapped in the table.
  EXPECT_EQ(distintas.size(), 85u);
  for (int k = 0; k < 85; ++k) {
    const auto& f = qm::data::enemy_kinds()[static_cast<std::size_t>(k)];
    const auto e = ficha(k);
    EXPECT_EQ(e.e_hp, f.e_hp) << k;
    EXPECT_EQ(e.e_exp, f.e_exp) << k;
    EXPECT_GE(qm::get_element(e.e_tipo), 0) << k;
    EXPECT_EQ(e.e_sp, engine::sprite(qm::nombre_sprite_enemigo(k))) << k;
  }
  // Kind 49 pays the most EXP of all.
  for (int k = 0; k < 85; ++k)
    if (k != 49) {
      // Strictly less, so no other kind may even tie with the 120 of kind 49.
      EXPECT_LT(ficha(k).e_exp, 120) << k;
    }
}

TEST(EnemyKinds, GroupsByElement) {
  std::map<std::string, int> ordinarios;
  for (int k = 0; k < 85; ++k) {
    const auto& f = qm::data::enemy_kinds()[static_cast<std::size_t>(k)];
    if (f.grupo == GrupoEnemigo::ordinario) ++ordinarios[f.e_tipo];
    // These two ranges hold 33 + 22 = 55 kinds, and the counts expected below also add up to 55.
    // Together the checks prove that no kind outside the ranges is ordinary.
    if (k <= 32 || (k >= 39 && k <= 60)) {
      EXPECT_EQ(f.grupo, GrupoEnemigo::ordinario) << k;
    }
  }
  EXPECT_EQ(ordinarios, (std::map<std::string, int>{
                            {"TIE", 10}, {"AGU", 10}, {"FUE", 9}, {"VIE", 9}, {"LUZ", 8}, {"OSC", 9}}));
  for (int k = 61; k <= 66; ++k) EXPECT_EQ(ficha(k).e_tipo, "ALM") << k;
  for (int k = 67; k <= 69; ++k) EXPECT_EQ(ficha(k).e_tipo, "COS") << k;
  for (int k = 70; k <= 74; ++k) EXPECT_EQ(ficha(k).e_tipo, "MAT") << k;
}

TEST(EnemyKinds, TheDecoyEggsDifferOnlyInElementAndTheDragonsShareTheirFigures) {
  const char* elementos[] = {"AGU", "FUE", "VIE", "TIE", "LUZ", "OSC"};
  for (int k = 33; k <= 38; ++k) {
    const auto e = ficha(k);
    EXPECT_EQ(e.e_tipo, elementos[k - 33]);
    EXPECT_EQ(std::vector<int>({e.e_hp, e.e_at, e.e_def, e.e_vel, e.e_exp}), std::vector<int>({52, 52, 52, 45, 32}));
    EXPECT_EQ(e.e_sp, engine::sprite("enemy_egg"));
  }
  std::set<std::string> dragones;
  for (int k = 77; k <= 84; ++k) {
    const auto e = ficha(k);
    dragones.insert(e.e_tipo);
    EXPECT_EQ(std::vector<int>({e.e_hp, e.e_at, e.e_def, e.e_vel, e.e_exp}), std::vector<int>({160, 75, 75, 60, 70}));
    EXPECT_EQ(e.e_sp, engine::sprite("enemy_dragon"));
  }
  // Kind 76 has stronger figures than the other dragons, so it stays out of the loop and only its
  // element joins the set. Eight elements from 77 to 84 plus this one make 9 only if none repeats.
  dragones.insert(ficha(76).e_tipo);
  EXPECT_EQ(dragones.size(), 9u);
  EXPECT_EQ(qm::nombre_sprite_enemigo(75), "enemy_75");
}

// ---- Pictures

bool simetrica(const platform::Image& img) {
  // The frames lie one under another, so height × frames rows cover them all. Each pixel's four
  // bytes are compared with those of its mirror: at width 96, column 0 with 95 and column 47 with
  // 48.
  for (int y = 0; y < img.height * img.frames; ++y)
    for (int x = 0; x < img.width / 2; ++x)
      for (int k = 0; k < 4; ++k)
        if (img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4 + k] !=
            img.rgba[(static_cast<std::size_t>(y) * img.width + (img.width - 1 - x)) * 4 + k])
          return false;
  return true;
}

TEST(EnemyArt, EveryKindHasASymmetricMonsterOfItsOwn) {
  platform::Art art("");
  art.set_enemy_elements(qm::enemy_elements());
  std::set<std::vector<std::uint8_t>> vistas;
  for (int k = 0; k < 85; ++k) {
    const std::string name = qm::nombre_sprite_enemigo(k);
    const platform::Image& img = art.image(name);
    EXPECT_EQ(img.width, 96) << name;
    EXPECT_EQ(img.frames, 2) << name;
    EXPECT_EQ(img.xorigin, 48) << name;
    EXPECT_TRUE(simetrica(img)) << name;
    // Identical pixels collapse into one entry. The six eggs (33 to 38) and the nine dragons (76
    // to 84) therefore add one picture each, and any other two kinds drawn alike would make the
    // total fall short of 72.
    vistas.insert(img.rgba);
  }
  // 70 monsters of their own, the shared egg and the shared dragon.
  EXPECT_EQ(vistas.size(), 85u - 6 - 9 + 2);
}

TEST(EnemyArt, StrikeEffectsByElementAndSize) {
  platform::Art art("");
  std::set<std::vector<std::uint8_t>> vistas;
  for (int e = 0; e < 9; ++e)
    for (int s = 0; s < 3; ++s) {
      const platform::Image& img = art.image("battle_fx_" + std::to_string(e) + "_" + std::to_string(s));
      EXPECT_EQ(img.frames, 8);
      EXPECT_EQ(img.yorigin, 48);
      vistas.insert(img.rgba);
    }
  // Nine elements by three sizes: 27 entries mean that no two combinations share the same pixels.
  EXPECT_EQ(vistas.size(), 27u);
}

TEST(EnemyArt, ContactSheet) {
  const char* out = std::getenv("QM_BATTLE_SHOTS");
  if (!out) GTEST_SKIP() << "set QM_BATTLE_SHOTS to a folder to write the sheet";
  platform::Art art("");
  art.set_enemy_elements(qm::enemy_elements());
  engine::Canvas canvas(art, 10 * 100, 10 * 100);
  canvas.begin_frame({200, 200, 210});
  // Ten kinds to a row in cells of 100 pixels, each placed at its cell's centre: kind 84 goes to x
  // 450, y 850.
  for (int k = 0; k < 85; ++k)
    canvas.sprite(engine::sprite(qm::nombre_sprite_enemigo(k)), 0, 50 + (k % 10) * 100, 50 + (k / 10) * 100);
  // The effects share one row at y 960, under the last monsters. Sizes sit 26 pixels apart around
  // each element's centre, so element 0 takes x 14, 40 and 66.
  for (int e = 0; e < 9; ++e)
    for (int s = 0; s < 3; ++s)
      canvas.sprite(engine::sprite("battle_fx_" + std::to_string(e) + "_" + std::to_string(s)), 3,
                    40 + e * 100 + (s - 1) * 26, 960);
  ASSERT_TRUE(canvas.save_png(std::string(out) + "/enemies.png"));
}

}  // namespace
