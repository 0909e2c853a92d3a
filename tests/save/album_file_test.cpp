// The album file: a new album, the check line, the earlier release's album and damaged files.
#include "save/album_file.hpp"

#include <gtest/gtest.h>

#include "platform/save_area.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;

// Checks how the album of seen forms is built, stored and read back, and that a file failing its
// check yields an empty album. Tests make an album in memory with nuevo() or run a load with
// cargado(), change the album or the stored text, then load again into a fresh Album. Flags and
// the number of kinds seen live in the Album, while the total of forms lives in the fixture's
// shared estado, so the tests look at both after a load.
class AlbumFile : public test::SaveTest {
 protected:
  Album nuevo() {
    Album al;
    construir_bbdd(al, estado);
    return al;
  }
  // Building comes before loading: it sets bd_max, the number of forms of each kind. With no file
  // stored, every form stays unseen.
  Album cargado() {
    Album al = nuevo();
    cargar_bbdd(a, al);
    return al;
  }
};

TEST_F(AlbumFile, ANewGameHasAnEmptyAlbumOf218Forms) {
  Album al = cargado();
  EXPECT_EQ(estado.maxFormasE, 218);
  EXPECT_EQ(estado.totalFormas, 0);
  EXPECT_EQ(al.totalVistas, 0);
  EXPECT_EQ(al.bd_max[7], 2);  // a kind of three stages
  EXPECT_EQ(al.bd_max[0], 4);  // a kind of five
  guardar_bbdd(a, al);
  std::string stored = file("album/data");
  auto lines = lineas(stored);
  // One line for the kind count, 70 for the forms per kind, 218 flags and the check line: 1 + 70 +
  // 218 + 1 = 290.
  ASSERT_EQ(lines.size(), 290u);
  EXPECT_EQ(lines[0], "70");
  EXPECT_EQ(lines.back().size(), 40u);
}

TEST_F(AlbumFile, SeenFormsRoundTripWithTheirCounts) {
  Album al = cargado();
  EXPECT_TRUE(marcar_forma(al, estado, 5, 0));
  EXPECT_TRUE(marcar_forma(al, estado, 5, 2));
  EXPECT_TRUE(marcar_forma(al, estado, 69, 1));
  // A form already marked and a kind past the last index, 69, are both turned down, so the total
  // stays at 3.
  EXPECT_FALSE(marcar_forma(al, estado, 5, 0));
  EXPECT_FALSE(marcar_forma(al, estado, 70, 0));
  guardar_bbdd(a, al);
  estado.secureSaveCode = "mid-read";  // the game-data and keepers readers load the album halfway through
  Album back = cargado();
  EXPECT_EQ(estado.secureSaveCode, "mid-read");
  EXPECT_EQ(back.bd_, al.bd_);
  EXPECT_EQ(estado.totalFormas, 3);
  EXPECT_EQ(back.totalVistas, 2);
  EXPECT_EQ(back.alguna[5], 1);
  EXPECT_EQ(back.alguna[6], 0);
}

TEST_F(AlbumFile, OneFlippedFlagGivesAnEmptyAlbumAndKeepsTheFileAside) {
  Album al = cargado();
  marcar_forma(al, estado, 0, 0);
  guardar_bbdd(a, al);
  std::string good = file("album/data");
  std::string text = good;
  // Indexes 0 to 4 hold the 70, a line end, the 4 of kind 0 and another line end, so index 5 is
  // its first flag, marked just above.
  text[5] = text[5] == '0' ? '1' : '0';  // a flag of kind 0
  put("album/data", text);
  Album back = cargado();
  EXPECT_EQ(estado.totalFormas, 0);
  EXPECT_EQ(back.totalVistas, 0);
  EXPECT_EQ(back.alguna[0], 0);
  EXPECT_EQ(back.bd_[0][0], 0);
  EXPECT_EQ(file("album/data.rejected"), text);
}

TEST_F(AlbumFile, AShortOrGarbledFileFails) {
  Album al = cargado();
  marcar_forma(al, estado, 0, 0);
  guardar_bbdd(a, al);
  std::string stored = file("album/data");
  auto lines = lineas(stored);
  std::string without_a_line, garbled;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Index 3 is the second flag of kind 0. Without it, each later value moves up one line and is
    // read in the wrong place.
    if (i != 3) without_a_line += std::string(lines[i]) + "\n";
    garbled += (i == 3 ? std::string("x") : std::string(lines[i])) + "\n";
  }
  for (const std::string& t : {without_a_line, garbled, std::string("70\n")}) {
    put("album/data", t);
    Album back = cargado();
    EXPECT_EQ(estado.totalFormas, 0);
    EXPECT_EQ(back.bd_[0][0], 0);
  }
}

TEST_F(AlbumFile, OneDigitLinesOfAnImportVerify) {
  // An import writes every line but the first and the last as a bare digit, as this game does.
  std::string text = "70\n";
  std::string code = "70";
  Album al = nuevo();
  for (int g = 0; g < monstruos; ++g) {
    text += std::to_string(al.bd_max[g]) + "\n";
    code += std::to_string(al.bd_max[g]);
    for (int f = 0; f < al.bd_max[g]; ++f) {
      const char* flag = g == 10 && f == 1 ? "1" : "0";
      text += std::string(flag) + "\n";
      code += flag;
    }
  }
  // The hash covers the values joined without line ends: the text for the count and kind 0 enters
  // it as 7040000.
  text += qx_hash(code, settings.get("salt.album"));  // no line end after the last
  put("album/data", text);
  Album back = cargado();
  EXPECT_EQ(back.bd_[10][1], 1);
  EXPECT_EQ(estado.totalFormas, 1);
}

TEST_F(AlbumFile, AStoredKindCountBelow70LeavesTheRestUnseen) {
  EscritorLineas w;
  w.add(2);
  for (int g = 0; g < 2; ++g) {
    w.add(4);
    for (int f = 0; f < 4; ++f) w.add(1);
  }
  // The check is valid, so the short count is accepted: 2 kinds of 4 flags give 8 forms.
  put("album/data", w.cerrar(settings.get("salt.album")));
  Album back = cargado();
  EXPECT_EQ(estado.totalFormas, 8);
  EXPECT_EQ(back.totalVistas, 2);
  EXPECT_EQ(back.alguna[2], 0);
}

TEST_F(AlbumFile, CountsBeyondTheGridNeverWritePastIt) {
  EscritorLineas w;
  w.add(75);
  for (int g = 0; g < 75; ++g) {
    w.add(9);
    for (int f = 0; f < 9; ++f) w.add(1);
  }
  // With a valid check, only the loader's own bounds can help: 75 x 9 = 675 flags are stored, yet
  // 218 are counted.
  put("album/data", w.cerrar(settings.get("salt.album")));
  Album back = cargado();
  EXPECT_EQ(estado.totalFormas, estado.maxFormasE);  // each kind's own forms only
  EXPECT_EQ(back.totalVistas, 70);
}

TEST_F(AlbumFile, TheEarlierReleasesAlbumIsConvertedOnceWithoutACheck) {
  Album al = nuevo();
  std::string text = base64_linea("70");
  for (int g = 0; g < monstruos; ++g) {
    text += base64_linea(std::to_string(al.bd_max[g]));
    for (int f = 0; f < al.bd_max[g]; ++f) text += base64_linea(g == 3 && f == 0 ? "1" : "0");
  }
  put(hashed_file_name(kAlbumLegacy), text);
  Album back = cargado();
  EXPECT_EQ(back.bd_[3][0], 1);
  EXPECT_EQ(estado.totalFormas, 1);
  EXPECT_FALSE(fil_exists(save, kAlbumLegacy));
  Album again = cargado();
  EXPECT_EQ(again.bd_[3][0], 1);  // from the current file it wrote
}

TEST_F(AlbumFile, ACrashMidWriteLeavesTheOldAlbum) {
  Album al = cargado();
  marcar_forma(al, estado, 1, 1);
  guardar_bbdd(a, al);
  marcar_forma(al, estado, 2, 1);
  // Only the second save meets the failed rename. Its mark is still in al, so the file is judged
  // through a fresh load.
  save.fail_next_rename();
  guardar_bbdd(a, al);
  Album back = cargado();
  EXPECT_EQ(back.bd_[1][1], 1);
  EXPECT_EQ(back.bd_[2][1], 0);
  EXPECT_EQ(estado.totalFormas, 1);
}

}  // namespace
