// Conversions of earlier releases' incubator and keepers files: the old file goes only once the new pair is on
// disk.
#include <gtest/gtest.h>

#include "save/base64.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save/keepers_file.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;

class Conversiones : public test::SaveTest {};

TEST_F(Conversiones, AFailedWriteKeepsTheOldIncubator) {
  std::string text = base64_linea("1");
  // One egg takes 18 lines, and the fifteenth is the rescuer's name. Any number will do for the
  // others.
  for (int i = 0; i < 18; ++i) text += base64_linea(i == 14 ? "ANA" : "3");
  put(hashed_file_name(kHuevosLegacy), text);
  Huevera h;
  save.fail_next_rename();
  convertir_huevos_legacy(a, h, 12345);
  // The eggs are already in memory although the write failed, so the player keeps them while the
  // old file waits for another try.
  EXPECT_EQ(h.huevera_n, 1);
  EXPECT_TRUE(fil_exists(save, kHuevosLegacy));
  // The failure was set for one rename only, so this second call goes through and may remove the
  // old file.
  convertir_huevos_legacy(a, h, 12345);
  EXPECT_FALSE(fil_exists(save, kHuevosLegacy));
  cargar_huevos(a, h, 12345);
  EXPECT_EQ(h.huevera_n, 1);
}

TEST_F(Conversiones, AFailedWriteKeepsTheOldKeepers) {
  // Even a list without keepers must be written before its old file goes.
  put(hashed_file_name(kCriasLegacy), base64_linea("0"));
  save.fail_next_rename();
  convertir_crias_legacy(a, 12345);
  EXPECT_TRUE(fil_exists(save, kCriasLegacy));
  convertir_crias_legacy(a, 12345);
  EXPECT_FALSE(fil_exists(save, kCriasLegacy));
}

}  // namespace
