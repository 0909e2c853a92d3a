// Creature sprites: the key map and the images chosen for eggs, stage 0 and each form.
#include <gtest/gtest.h>

#include <string>

#include "creature/species.hpp"
#include "creature/sprites.hpp"

namespace {

// A missing key becomes no_sprite instead of an error, so the tests can also assert that a key is
// absent.
engine::SpriteId clave(const std::string& k) {
  const auto& m = qm::zezorav_data_sprites();
  auto it = m.find(k);
  return it == m.end() ? engine::no_sprite : it->second;
}

std::string nombre(engine::SpriteId id) { return engine::sprite_name(id); }

TEST(Sprites, MapHoldsThreeKeysPerFormAndOnePerKind) {
  qm::zezorav_init_species();
  qm::zezorav_init_sprites();
  // That makes 724 keys. The loop below finds as many distinct expected keys, so an exact size
  // also rules out unexpected ones.
  EXPECT_EQ(qm::zezorav_data_sprites().size(), 3u * 218 + 70);
  for (int k = 0; k < qm::monstruos; ++k) {
    const std::string sk = std::to_string(k);
    EXPECT_EQ(nombre(clave("sp_" + sk + "_x")), "creature_icon_" + sk);
    // Stage 0 has no keys of its own per kind, hence the minus one. Kind 7 has 3 stages and so
    // forms 0 and 1.
    const int formas = qm::datos_especie(k).stages_r - 1;
    for (int f = 0; f < formas; ++f) {
      const std::string c = "sp_" + sk + "_" + std::to_string(f);
      const std::string n = "creature_" + sk + "_" + std::to_string(f);
      EXPECT_EQ(nombre(clave(c)), n);
      EXPECT_EQ(nombre(clave(c + "_mal")), n + "_sick");
      EXPECT_EQ(nombre(clave(c + "_comer")), n + "_eating");
    }
    // Form numbers start at 0, so the count itself is the first number that must be missing:
    // sp_7_2 for kind 7.
    EXPECT_EQ(clave("sp_" + sk + "_" + std::to_string(formas)), engine::no_sprite) << "kind " << k;
  }
}

struct CargaCase {
  const char* name;
  int stage, kind;
  const char *sp, *sp_mal, *sp_comer, *sp_x;
};

void PrintTo(const CargaCase& c, std::ostream* os) { *os << c.name; }

class Carga : public ::testing::TestWithParam<CargaCase> {};

// Stage -1 is the egg and stage 0 a look shared by the kinds; neither name carries a kind number.
// From stage 1 on the form is stage - 1, so stage 2 of kind 7 shows creature_7_1. The icon follows
// the kind at whatever stage.
TEST_P(Carga, Gives) {
  const CargaCase& c = GetParam();
  const qm::SpritesMascota s = qm::carga(c.stage, c.kind);
  EXPECT_EQ(nombre(s.sp), c.sp);
  EXPECT_EQ(nombre(s.sp_mal), c.sp_mal);
  EXPECT_EQ(nombre(s.sp_comer), c.sp_comer);
  EXPECT_EQ(nombre(s.sp_x), c.sp_x);
}

INSTANTIATE_TEST_SUITE_P(
    Looks, Carga,
    ::testing::Values(
        CargaCase{"egg_of_kind_12", -1, 12, "creature_egg", "creature_egg", "creature_egg", "creature_icon_12"},
        CargaCase{"stage0_of_kind_5", 0, 5, "creature_stage0", "creature_stage0_sick", "creature_stage0_eating",
                  "creature_icon_5"},
        CargaCase{"kind_7_stage_2", 2, 7, "creature_7_1", "creature_7_1_sick", "creature_7_1_eating",
                  "creature_icon_7"},
        CargaCase{"kind_0_stage_4", 4, 0, "creature_0_3", "creature_0_3_sick", "creature_0_3_eating",
                  "creature_icon_0"},
        CargaCase{"kind_69_stage_1", 1, 69, "creature_69_0", "creature_69_0_sick", "creature_69_0_eating",
                  "creature_icon_69"},
        // Past the last form, or a kind outside the table: no image rather than a crash.
        CargaCase{"kind_7_past_last_form", 3, 7, "", "", "", "creature_icon_7"},
        CargaCase{"kind_70", 1, 70, "", "", "", ""}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Sprites, CargaUsesTheMapEntries) {
  // Sprite ids are compared here rather than names, which ties carga to the entries of the map
  // itself. Stage 2 has to lead to the keys of form 1.
  const qm::SpritesMascota s = qm::carga(2, 7);
  EXPECT_EQ(s.sp, clave("sp_7_1"));
  EXPECT_EQ(s.sp_mal, clave("sp_7_1_mal"));
  EXPECT_EQ(s.sp_comer, clave("sp_7_1_comer"));
  EXPECT_EQ(s.sp_x, clave("sp_7_x"));
  EXPECT_EQ(nombre(qm::sprite_tumba()), "creature_tomb");
}

}  // namespace
