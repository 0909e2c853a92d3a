// Theme lookup, the theme routines' files and the run backgrounds.
#include <gtest/gtest.h>

#include "engine/sprite.hpp"
#include "shell/themes.hpp"

namespace {

using engine::sprite_name;
using qm::CapasTema;

// `tema` starts equal to the rejected id, so the 0 expected afterwards shows that `info_temas`
// writes the fallback back through its first argument as well as returning routine 53. A
// fractional id such as 3.5 is rejected, not rounded.
TEST(Themes, OutOfRangeIdFallsBackToThemeZero) {
  for (double id : {47.0, 100.0, -1.0, 3.5}) {
    double tema = id;
    EXPECT_EQ(qm::info_temas(tema, id), 53) << id;
    EXPECT_EQ(tema, 0) << id;
  }
  // Id 46 is accepted: it gives routine 99 and `tema` keeps its value, while 47 above falls back.
  double tema = 46;
  EXPECT_EQ(qm::info_temas(tema, 46), 99);
  EXPECT_EQ(tema, 46);
}

// Ids 1 to 4 give 57, 54, 56 and 55, so a routine number can't be worked out from the id with an
// offset.
TEST(Themes, IdsMapByTheTableNotByRoutineOrder) {
  double tema = 0;
  EXPECT_EQ(qm::info_temas(tema, 1), 57);
  EXPECT_EQ(qm::info_temas(tema, 2), 54);
  EXPECT_EQ(qm::info_temas(tema, 3), 56);
  EXPECT_EQ(qm::info_temas(tema, 4), 55);
  EXPECT_EQ(qm::rutina_tema(57), &qm::ob_fondo_corazones);
  EXPECT_EQ(qm::rutina_tema(54), &qm::ob_fondo_atardecer);
  // Numbers without a routine give a null pointer, here one below and one above the range 53 to 99
  // seen in these tests.
  EXPECT_EQ(qm::rutina_tema(52), nullptr);
  EXPECT_EQ(qm::rutina_tema(100), nullptr);
}

TEST(Themes, RoutinesLoadTheirRowsFiles) {
  struct Case {
    double id;
    const char *bg, *bgs, *bgc;
  };
  // File numbers don't follow the id: theme 11 has its own bg but shares the other two files with
  // theme 0, and theme 13 uses bg_14. Id 47 ends with theme 0's files.
  for (Case c : {Case{0, "bg_0", "bgs_0", "bgc_0"}, {11, "bg_11", "bgs_0", "bgc_0"},
                 {13, "bg_14", "bgs_10", "bgc_2"}, {44, "bg_9", "bgs_6", "bgc_28"},
                 {46, "bg_3", "bgs_41", "bgc_44"}, {47, "bg_0", "bgs_0", "bgc_0"}}) {
    // Fresh layers for each case keep the previous case's sprites from satisfying the checks.
    CapasTema capas;
    double tema = c.id;
    qm::aplicar_tema(capas, tema, c.id);
    EXPECT_EQ(sprite_name(capas.tema_fondo_b.sp), c.bg) << c.id;
    EXPECT_EQ(sprite_name(capas.tema_fondo.sp), c.bgs) << c.id;
    EXPECT_EQ(sprite_name(capas.tema_cabecera.sp), c.bgc) << c.id;
  }
  CapasTema capas;
  qm::ob_fondo_burbujas(capas);
  EXPECT_EQ(capas.tema_fondo_b.xorig, 144);
  EXPECT_EQ(capas.tema_fondo_b.yorig, 144);
  EXPECT_EQ(capas.tema_fondo.xorig, 144);
  EXPECT_EQ(capas.tema_fondo.yorig, 270);
  EXPECT_EQ(capas.tema_cabecera.xorig, 0);
  EXPECT_EQ(capas.tema_cabecera.yorig, 0);
  // A theme changes the three layers and nothing else.
  EXPECT_EQ(capas.sp_bg_mazmorra.sp, engine::no_sprite);
}

TEST(Themes, RunBackgrounds) {
  struct Case {
    const char *arg, *mapa, *batalla;
  };
  // "20" and "TOR" are two spellings of one background pair.
  for (Case c : {Case{"FUE", "bg_fuego", "bg_fuego_b"}, {"13", "bg_mosc2", "bg_osc_b"},
                 {"20", "bg_torre", "bg_torre_b"}, {"TOR", "bg_torre", "bg_torre_b"},
                 {"6", "bg_tierra", "bg_tierra_b"}}) {
    CapasTema capas;
    qm::carga_fondos_maz(capas, c.arg);
    EXPECT_EQ(sprite_name(capas.sp_bg_mazmorra.sp), c.mapa) << c.arg;
    EXPECT_EQ(sprite_name(capas.sp_bg_batalla.sp), c.batalla) << c.arg;
  }
  CapasTema capas;
  // A known pair is loaded first, so the loop can tell "left as it was" from "cleared". Lowercase
  // "agu" is in the list because codes are case-sensitive.
  qm::carga_fondos_maz(capas, "AGU");
  for (const char* other : {"ALM", "COS", "MAT", "21", "", "agu"}) {
    qm::carga_fondos_maz(capas, other);
    EXPECT_EQ(sprite_name(capas.sp_bg_mazmorra.sp), "bg_agua") << other;
    EXPECT_EQ(sprite_name(capas.sp_bg_batalla.sp), "bg_agua_b") << other;
  }
}

}  // namespace
