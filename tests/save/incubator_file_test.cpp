// The incubator files: binding to the rescuer, the second copy, place numbers and the earlier release's file.
#include "save/incubator_file.hpp"

#include <gtest/gtest.h>

#include "platform/save_area.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;

// The files are bound to this number: a load that passes another one gets no eggs.
constexpr double kIDR = 123456;

FichaHuevo huevo(double kind, const char* place, double floor) {
  FichaHuevo e;
  e.mfelicidad = 20;
  e.mhambre = 80;
  e.mcansancio = 20;
  e.msalud = 95;
  e.mtipo = kind;
  e.mmaxHP = e.mHP = 19;
  e.mexpe = 15;
  e.mataque = 14.5;
  e.mdefensa = 13;
  e.mvelocidad = 15;
  e.mfrot = 40;
  e.mhora_conseguido = 65012345;
  e.mmas_idr = "NILA";
  e.mmas_idrn = kIDR;
  e.maz_piso = floor;
  e.maz_el = place;
  return e;
}

class IncubatorFile : public test::SaveTest {
 protected:
  Huevera tres() {
    Huevera h;
    h.huevos[0] = huevo(3, "AGU", 7);
    h.huevos[1] = huevo(12, "VIE", 2);
    // "MIS" has no number of its own. It shares 5 with "VIE", so this egg cannot come back with
    // the place it was given.
    h.huevos[2] = huevo(60, "MIS", 0);
    h.huevera_n = 3;
    return h;
  }
};

TEST_F(IncubatorFile, EggsRoundTripAndPlacesComeBackAsTheirNumbers) {
  guardar_huevos(a, tres(), kIDR);
  EXPECT_EQ(file("user/incubator"), file("user/incubator_bk"));
  Huevera h;
  // The place is stored as a number and turned back into a code: "AGU" goes through 1 and returns
  // as it was, while "MIS" goes through 5 and returns as "VIE".
  cargar_huevos(a, h, kIDR);
  ASSERT_EQ(h.huevera_n, 3);
  EXPECT_EQ(h.huevos[0].maz_el, "AGU");
  EXPECT_EQ(h.huevos[1].maz_el, "VIE");
  EXPECT_EQ(h.huevos[2].maz_el, "VIE");
  EXPECT_EQ(h.huevos[2].maz_piso, 0);
  EXPECT_EQ(h.huevos[1].maz_piso, 2);
  EXPECT_EQ(h.huevos[0].mataque, 14.5);
  EXPECT_EQ(h.huevos[0].mmas_idr, "NILA");
}

TEST_F(IncubatorFile, EveryByteOfTheFilesStaysAsWritten) {
  guardar_huevos(a, Huevera{}, kIDR);
  test::expect_fixture_bytes("save/incubator_written_empty", file("user/incubator"));
  guardar_huevos(a, tres(), kIDR);
  test::expect_fixture_bytes("save/incubator_written", file("user/incubator"));
  EXPECT_EQ(file("user/incubator_bk"), file("user/incubator"));
}

TEST_F(IncubatorFile, PlaceNumbers) {
  const char* codes[] = {"FUE", "AGU", "LUZ", "OSC", "TIE", "VIE", "MIS"};
  double numbers[] = {0, 1, 2, 3, 4, 5, 5};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lugar_huevo(codes[i]), numbers[i]) << codes[i];
  EXPECT_EQ(lugar_huevo_codigo(4), "TIE");
  // Numbers without a place fall back to "VIE", both past the end of the list and between two
  // entries.
  EXPECT_EQ(lugar_huevo_codigo(9), "VIE");
  EXPECT_EQ(lugar_huevo_codigo(1.5), "VIE");
}

TEST_F(IncubatorFile, AnEmptyIncubatorHoldsItsCountRescuerAndHash) {
  guardar_huevos(a, Huevera{}, kIDR);
  auto map = qx_map_decode(file("user/incubator"));
  ASSERT_TRUE(map);
  // The three entries are the count, the rescuer and the hash, with no keys for absent eggs.
  EXPECT_EQ(map->size(), 3u);
  EXPECT_EQ((*map)["eggs_n"], 0);
  // Starts with three eggs, so a load that left the incubator untouched for an empty file would
  // fail here.
  Huevera h = tres();
  cargar_huevos(a, h, kIDR);
  EXPECT_EQ(h.huevera_n, 0);
}

TEST_F(IncubatorFile, AnotherRescuersFilesAreRefusedInBothCopies) {
  // Both copies are written for rescuer 999999, so the second one is no way round the refusal.
  guardar_huevos(a, tres(), 999999);
  Huevera h;
  cargar_huevos(a, h, kIDR);
  EXPECT_EQ(h.huevera_n, 0);
}

TEST_F(IncubatorFile, ADamagedFirstCopyLoadsTheSecond) {
  guardar_huevos(a, tres(), kIDR);
  std::string text = file("user/incubator");
  // Swaps in a character that is sure to differ and is still valid base64, so the text keeps its
  // length and alphabet.
  text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
  put("user/incubator", text);
  Huevera h;
  cargar_huevos(a, h, kIDR);
  EXPECT_EQ(h.huevera_n, 3);

  // With the second copy broken too, nothing is left to load and the incubator stays empty.
  put("user/incubator_bk", "not base64 at all");
  Huevera none;
  cargar_huevos(a, none, kIDR);
  EXPECT_EQ(none.huevera_n, 0);
}

TEST_F(IncubatorFile, ACrashMidWriteLeavesTheOldFile) {
  guardar_huevos(a, tres(), kIDR);
  // Only the next rename fails. The new text never takes the main file's place, so the old three
  // eggs are still there to be read first.
  save.fail_next_rename();
  guardar_huevos(a, Huevera{}, kIDR);  // the main copy's write dies before its rename
  Huevera h;
  cargar_huevos(a, h, kIDR);
  EXPECT_EQ(h.huevera_n, 3);
}

TEST_F(IncubatorFile, ACountAboveTheLimitWritesNothingPastTheEggs) {
  nlohmann::json map = nlohmann::json::object();
  std::string& code = estado.secureSaveCode;
  // The code is kept in the shared state, so leftovers from an earlier map must be cleared or they
  // would enter this seal.
  code.clear();
  qx_map_add(map, code, "eggs_n", 1e9);
  qx_map_add(map, code, "rescuer_id", kIDR);
  qx_map_seal(map, code, settings.get("salt.incubator"));
  put("user/incubator", qx_map_encode(map));
  Huevera h;
  cargar_huevos(a, h, kIDR);
  EXPECT_LE(h.huevera_n, kMaxHuevos);
}

TEST_F(IncubatorFile, TheEarlierReleasesFileIsRead) {
  // The old format is one base64 line per value: the number of eggs, then 18 lines for each egg.
  // The sixth is the kind, the fifteenth the rescuer's name, the seventeenth the floor and the
  // last the place number. The first egg's place 9 is unknown and becomes "VIE", and the second's
  // 1 becomes "AGU".
  std::string text = base64_linea("2");
  for (int egg = 0; egg < 2; ++egg) {
    for (const char* v : {"20", "80", "0", "10", "95", egg ? "5" : "1", "20", "20", "15", "14", "13", "12", "40",
                          "65000000", "NILA", "123456", "6", egg ? "1" : "9"})
      text += base64_linea(v);
  }
  put(hashed_file_name(kHuevosLegacy), text);
  Huevera h;
  convertir_huevos_legacy(a, h, kIDR);
  EXPECT_FALSE(fil_exists(save, kHuevosLegacy));
  Huevera current;
  // Read again through the current loader, which shows that the eggs reached the new files before
  // the old one was removed.
  cargar_huevos(a, current, kIDR);
  EXPECT_EQ(current.huevera_n, 2);
  ASSERT_EQ(h.huevera_n, 2);
  EXPECT_EQ(h.huevos[0].mtipo, 1);
  EXPECT_EQ(h.huevos[0].maz_el, "VIE");
  EXPECT_EQ(h.huevos[1].maz_el, "AGU");
  EXPECT_EQ(h.huevos[1].mmas_idr, "NILA");
  EXPECT_EQ(h.huevos[1].maz_piso, 6);
}

}  // namespace
