// The keepers files: binding, the second copy, the stage-0 repair and the earlier release's file.
#include "save/keepers_file.hpp"

#include <gtest/gtest.h>

#include "platform/save_area.hpp"
#include "save/hashed_names.hpp"
#include "save/legacy_names.hpp"
#include "save/secure_hash.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;

constexpr double kIDR = 123456;

FichaCria cria(double kind, double stage, const char* name) {
  FichaCria c;
  c.cfelicidad = 55.25;
  c.chambre = 70;
  c.ccansancio = 12;
  c.csalud = 90;
  c.cnivel = stage;
  c.ctipo = kind;
  c.cmaxHP = c.cHP = 40;
  c.cnv = 9;
  c.cmas_nombre = name;
  c.cexpe = 30;
  c.cataque = c.cdefensa = c.cvelocidad = 20;
  c.chora_evo = 64000000;
  c.ccomida = -1;
  c.chora_conseguido = 64000000;
  c.cmas_idr = "NILA";
  c.cmas_idrn = kIDR;
  c.cpastis = 3;
  c.cstar = 1;
  c.ctime = 65000000;
  return c;
}

class KeepersFile : public test::SaveTest {
 protected:
  // The album has to be set up before any load, because cargar_crias marks in it the forms of the
  // keepers it repairs.
  KeepersFile() { construir_bbdd(album, estado); }
  ListaCrias dos() {
    ListaCrias l;
    l.cria[0] = cria(4, 2, "KIRA");
    l.cria[1] = cria(20, 3, "BO");
    l.crias = 2;
    return l;
  }
  Album album;
};

TEST_F(KeepersFile, KeepersRoundTrip) {
  ListaCrias l = dos();
  // The second copy is written in the same call and must match the first byte for byte.
  guardar_crias(a, l, kIDR);
  EXPECT_EQ(file("user/keepers"), file("user/keepers_bk"));
  ListaCrias back;
  cargar_crias(a, back, album, kIDR);
  ASSERT_EQ(back.crias, 2);
  EXPECT_TRUE(back.cria[0] == l.cria[0]);
  EXPECT_TRUE(back.cria[1] == l.cria[1]);
  EXPECT_EQ(back.cria[0].cmas_nombre, "KIRA");
  EXPECT_EQ(back.cria[0].cfelicidad, 55.25);
  EXPECT_EQ(back.cria[1].cstar, 1);
  EXPECT_EQ(back.cria[1].ctime, 65000000);
  EXPECT_FALSE(save.exists("album/data"));  // nothing was repaired
}

TEST_F(KeepersFile, EveryByteOfTheFilesStaysAsWritten) {
  guardar_crias(a, ListaCrias{}, kIDR);
  test::expect_fixture_bytes("save/keepers_written_empty", file("user/keepers"));
  guardar_crias(a, dos(), kIDR);
  test::expect_fixture_bytes("save/keepers_written", file("user/keepers"));
  EXPECT_EQ(file("user/keepers_bk"), file("user/keepers"));
}

TEST_F(KeepersFile, AnotherRescuersFilesAreRefusedInBothCopies) {
  guardar_crias(a, dos(), 777);
  // Begins with two keepers, so the refusal has to empty the list and not merely leave it alone.
  ListaCrias back = dos();
  cargar_crias(a, back, album, kIDR);
  EXPECT_EQ(back.crias, 0);
}

TEST_F(KeepersFile, ADamagedFirstCopyLoadsTheSecond) {
  guardar_crias(a, dos(), kIDR);
  put("user/keepers", "Zm9v");  // base64, but not of a JSON object
  ListaCrias back;
  cargar_crias(a, back, album, kIDR);
  EXPECT_EQ(back.crias, 2);
}

TEST_F(KeepersFile, AKeeperAtStageZeroComesBackAtStageOneWithItsFirstFormSeen) {
  ListaCrias l = dos();
  // Stage 0 is saved as it is, and the repair happens on loading: the stage becomes 1 and chambre
  // doubles from 70 to 140. The first form of kind 20 is then marked as seen, and the total of
  // forms goes from 0 to 1.
  l.cria[1] = cria(20, 0, "BO");
  guardar_crias(a, l, kIDR);
  ListaCrias back;
  cargar_crias(a, back, album, kIDR);
  ASSERT_EQ(back.crias, 2);
  EXPECT_EQ(back.cria[1].cnivel, 1);
  EXPECT_EQ(back.cria[1].chambre, 140);
  EXPECT_EQ(album.bd_[20][0], 1);
  EXPECT_EQ(estado.totalFormas, 1);
  // The album file was written once, with that form.
  Album fresh;
  construir_bbdd(fresh, estado);
  cargar_bbdd(a, fresh);
  EXPECT_EQ(fresh.bd_[20][0], 1);
}

TEST_F(KeepersFile, ARefusedCopyMarksNothingInTheAlbum) {
  ListaCrias l = dos();
  // A keeper at stage 0 is the case that would mark a form if the file were accepted, so an
  // untouched album proves something here.
  l.cria[0] = cria(9, 0, "ZU");
  guardar_crias(a, l, kIDR);
  std::string text = file("user/keepers");
  auto map = qx_map_decode(text);
  (*map)["saved_morvel_level_0"] = 50;  // a changed value: the hash no longer matches
  // The same altered map goes into both copies, otherwise the second would load and make its
  // repair rightfully.
  put("user/keepers", qx_map_encode(*map));
  put("user/keepers_bk", qx_map_encode(*map));
  ListaCrias back;
  cargar_crias(a, back, album, kIDR);
  EXPECT_EQ(back.crias, 0);
  // Repairs must wait until a copy has passed its check. Marking forms while still reading would
  // leave kind 9 seen, and an album file on disk, because of a copy that was then refused.
  EXPECT_EQ(album.bd_[9][0], 0);
  EXPECT_FALSE(save.exists("album/data"));
}

TEST_F(KeepersFile, ACountAboveSeventyWritesNothingPastTheList) {
  nlohmann::json map = nlohmann::json::object();
  std::string& code = estado.secureSaveCode;
  code.clear();
  // The count claims 500 keepers and no keeper entries follow. The correct seal gets the file past
  // its check, so the limit has to come from the loader's own cut at kMaxCrias.
  qx_map_add(map, code, "saved_zezorav", 500);
  qx_map_add(map, code, "rescuer_id", kIDR);
  qx_map_seal(map, code, settings.get("salt.keepers"));
  put("user/keepers", qx_map_encode(map));
  ListaCrias back;
  cargar_crias(a, back, album, kIDR);
  EXPECT_LE(back.crias, kMaxCrias);
}

// Builds one keeper as the old format has it, a base64 line per value: ten numbers, the name, ten
// more numbers, then the rescuer's name, number and a time. That makes 24 lines, or 25 with the
// pills. The order is the format, so a line added or moved shifts all that follow.
std::string legacy_keeper(const std::string& name, bool pills) {
  std::string t;
  for (const char* v : {"50", "70", "0", "10", "90", "2", "13", "30", "30", "8"}) t += base64_linea(v);
  t += base64_linea(name);
  for (const char* v : {"20", "21", "22", "23", "64000000", "-1", "0", "0", "0", "64000001"}) t += base64_linea(v);
  t += base64_linea("old rescuer");
  t += base64_linea("4242");
  t += base64_linea("65000000");
  if (pills) t += base64_linea("7");
  return t;
}

TEST_F(KeepersFile, TheEarlierReleasesFileInBothForms) {
  std::string prefix(kPrefijoNombreLegacy);
  // Lower-cased so that the stored names carry the prefix in small letters whatever case the
  // constant has. The cast to unsigned char is needed because std::tolower is undefined for
  // negative values.
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Case {
    bool marker;
  } cases[] = {{false}, {true}};
  for (auto c : cases) {
    // A first line of -1, which cannot be a count, announces records that end with a pills line.
    // Without it the file starts with the count, and the pills load as 0.
    std::string text = c.marker ? base64_linea("-1") : "";
    text += base64_linea("2");
    text += legacy_keeper(prefix + "#abc", c.marker);
    // Eleven letters are left once the prefix is cut, and eight are kept: "ABCDEFGH". The name
    // before it loses its "#" and becomes "ABC".
    text += legacy_keeper(prefix + "abcdefghijk", c.marker);
    put(hashed_file_name(kCriasLegacy), text);
    ListaCrias l;
    cargar_crias_legacy(a, l);
    ASSERT_EQ(l.crias, 2);
    EXPECT_EQ(l.cria[0].cmas_nombre, "ABC");
    EXPECT_EQ(l.cria[1].cmas_nombre, "ABCDEFGH");
    EXPECT_EQ(l.cria[1].cmas_idr, "old rescuer");
    EXPECT_EQ(l.cria[1].ctime, 65000000);
    EXPECT_EQ(l.cria[1].ctipo, 13);
    EXPECT_EQ(l.cria[1].cpastis, c.marker ? 7 : 0);
    EXPECT_EQ(l.cria[1].cstar, 0);
  }
  // The file of the last round, the form with the marker, is still on disk because reading it does
  // not remove it. The conversion does, and the 7 pills must survive into the new files.
  convertir_crias_legacy(a, kIDR);
  EXPECT_FALSE(fil_exists(save, kCriasLegacy));
  ListaCrias current;
  cargar_crias(a, current, album, kIDR);
  EXPECT_EQ(current.crias, 2);
  EXPECT_EQ(current.cria[1].cpastis, 7);
}

TEST(LegacyNames, PrefixCaseHashAndLength) {
  std::string prefix(kPrefijoNombreLegacy);
  ASSERT_EQ(prefix.size(), 12u);
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The length limit counts characters, not bytes: as the eighth character ñ is kept whole with
  // its two bytes, as the ninth it is dropped. Some literals are split in two because a hex escape
  // would otherwise swallow a following letter such as e or b.
  const struct {
    std::string stored, shown;
  } cases[] = {
      {prefix + "ki#ra", "KIRA"},
      {prefix + prefix + "bo", "BO"},
      {"plain", "PLAIN"},
      {"abcdefgh\xc3\xb1", "ABCDEFGH"},
      {"abcdefg\xc3\xb1xyz", "ABCDEFG\xc3\x91"},                           // ñ becomes Ñ, and counts as one
      {prefix + "jos\xc3\xa9#m\xc3\xbcller", "JOS\xc3\x89M\xc3\x9cLL"},     // josé#müller: JOSÉMÜLL
      {"stra\xc3\x9f" "e", "STRA\xc3\x9f" "E"},                             // ß has no single capital
      {"\xce\xb1\xcf\x82\xd0\xb6\xc4\xb1", "\xce\x91\xce\xa3\xd0\x96I"},  // αςжı: ΑΣЖI
      {"\xc7\x86\xe1\xb8\x81", "\xc7\x84\xe1\xb8\x80"},                   // ǆḁ: ǄḀ
      {"a\xff\xc3" "b\x80", "A\xff\xc3" "B\x80"},                          // bytes that are no letter stay
      {"\xc1\xa1\xed\xa0\x80z", "\xc1\xa1\xed\xa0\x80Z"},                  // nor are an overlong a or a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(nombre_legacy(c.stored), c.shown) << c.stored;
}

}  // namespace
