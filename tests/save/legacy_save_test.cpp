// The earlier releases' main save: both variants, the name treatment, short files and damaged ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/base64.hpp"
#include "save/legacy_save.hpp"

namespace {

using qm::leer_partida_legacy;

// A file line by line, as an earlier release wrote it.
struct Archivo {
  std::vector<std::string> lineas;
  Archivo& add(const std::string& v) {
    lineas.push_back(v);
    return *this;
  }
  // `%.15g` prints a whole value without a decimal point, so 555000 becomes "555000". A plain int
  // argument, even a literal 0, lands here rather than in the string overload, because int to
  // double is a standard conversion and outranks building a string.
  Archivo& add(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return add(std::string(buf));
  }
  // Each entry is encoded on its own and ended with CRLF, so a test can damage one entry of
  // `lineas` and leave its neighbours readable.
  std::string texto() const {
    std::string out;
    for (auto& l : lineas) out += qm::base64_encode(l) + "\r\n";
    return out;
  }
};

// One creature's lines (kind 3, an egg), in stored order.
void criatura(Archivo& f, bool pastillas, const std::string& nombre = "qmlegacyname ", double kind = 3,
              double stage = -1, const std::string& idr = "qmlegacynameana") {
  // These two chains write 11 and 12 lines; the pills add a 24th. Stage and kind are the sixth and
  // seventh, and the tests that address lines by index rely on that order.
  f.add(40).add(80).add(0).add(10).add(95).add(stage).add(kind).add(20).add(18).add(1).add(nombre);
  f.add(15).add(9).add(8).add(7).add(1000).add(-1).add(900).add(12).add(0).add(800).add(idr).add(12345);
  if (pastillas) f.add(4);
}

// A later-variant file with one creature and one inventory slot, up to the four artifact lines.
Archivo partida(bool pastillas = true, const std::string& nombres = "") {
  Archivo f;
  // This leading line belongs to the pills variant alone and moves everything after it down by
  // one. The callers pass no variant to the reader, which has to tell the two apart from the text
  // itself.
  if (pastillas) f.add("-1");
  f.add(nombres.empty() ? "qmlegacynamepedro#lopezqmlegacyname" : nombres);
  f.add(555000);  // last play
  f.add(1);
  if (nombres.empty()) criatura(f, pastillas);
  else criatura(f, pastillas, nombres, 3, 1, nombres);
  f.add(7777).add(5);    // coins, theme
  f.add(1).add(0).add(8);  // one slot: item 0 x8
  f.add(2).add(9).add(4).add(12);  // deaths, rescues, capacity, highest kind seen
  f.add(2).add(1).add(3).add(0).add(1);  // two kinds
  f.add(17).add(3);  // best floor, missions completed
  f.add(2).add(1).add(0);  // two missions
  f.add(1).add(1);  // one legendary egg
  f.add(1).add(2).add(0).add(3);  // artifacts
  return f;
}

// The rescuer's name loses the `qmlegacyname` markers and the `#`, is upper-cased and then cut to
// eight characters: pedro#lopez gives PEDROLOPEZ, then PEDROLOP. The creature's name is a single
// space after its prefix, and that space must survive.
TEST(LegacySave, LaterVariantWithTreatedNames) {
  Archivo f = partida();
  f.add(1).add("0123456789abcdef").add(33);
  auto p = leer_partida_legacy(f.texto(), true, 999);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->con_pastillas);
  EXPECT_EQ(p->rescatador, "PEDROLOP");
  EXPECT_EQ(p->ultima_sesion, 555000);
  ASSERT_EQ(p->mascotas, 1);
  const auto& m = p->slot[0];
  EXPECT_EQ(m.tipo, 3);
  EXPECT_EQ(m.mas_nombre, " ");
  EXPECT_EQ(m.mas_idr, "ANA");
  EXPECT_EQ(m.pastis, 4);
  EXPECT_EQ(m.maxFrot, 12);
  EXPECT_EQ(m.mas_star, 0);
  EXPECT_EQ(m.hora_evo, 1000);
  EXPECT_EQ(p->monedero, 7777);
  EXPECT_EQ(p->n_objetos, 1);
  EXPECT_EQ(p->cobjeto[0], 8);
  EXPECT_EQ(p->kinds, 2);
  EXPECT_EQ(p->maxiEvo[0], 3);
  EXPECT_EQ(p->segunda[0], 1);
  EXPECT_EQ(p->legend[0], 1);
  EXPECT_EQ(p->capa, 2);
  EXPECT_EQ(p->trimo, 3);
  EXPECT_EQ(p->avisos, 1);
  EXPECT_EQ(p->piso_torre, 33);
}

TEST(LegacySave, EveryLetterOfTheNamesIsUpperCased) {
  // josé#müller behind the prefix, as the rescuer, the creature and its first owner.
  auto p = leer_partida_legacy(partida(true, "qmlegacynamejos\xc3\xa9#m\xc3\xbcller").texto(), true, 0);
  ASSERT_TRUE(p);
  // The cut counts characters, not bytes: these eight characters take ten bytes in UTF-8, and a
  // cut by bytes would lose the last two letters.
  const std::string shown = "JOS\xc3\x89M\xc3\x9cLL";  // JOSÉMÜLL
  EXPECT_EQ(p->rescatador, shown);
  EXPECT_EQ(p->slot[0].mas_nombre, shown);
  EXPECT_EQ(p->slot[0].mas_idr, shown);
}

TEST(LegacySave, EarlierVariantHasNoPills) {
  auto p = leer_partida_legacy(partida(false).texto(), true, 0);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->con_pastillas);
  EXPECT_EQ(p->rescatador, "PEDROLOP");
  EXPECT_EQ(p->slot[0].pastis, 0);
  EXPECT_EQ(p->slot[0].mas_idrn, 12345);
}

// A file may end right after the artifact lines, or after the notice flag and the check text. What
// it lacks reads as false, while the part that is present is still taken.
TEST(LegacySave, ShortFilesKeepTheLoadersValues) {
  auto p = leer_partida_legacy(partida().texto(), true, 0);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->avisos);
  EXPECT_FALSE(p->piso_torre);
  Archivo f = partida();
  f.add(1).add("check");
  p = leer_partida_legacy(f.texto(), true, 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->avisos, 1);
  EXPECT_FALSE(p->piso_torre);
}

// With the second argument false, the stored 555000, 1000 and 900 give way to the third argument,
// 4242. The time the creature was obtained is the exception and keeps its stored 800.
TEST(LegacySave, WithoutTheTimeMarkerEveryTimeIsNow) {
  auto p = leer_partida_legacy(partida().texto(), false, 4242);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ultima_sesion, 4242);
  EXPECT_EQ(p->slot[0].hora_evo, 4242);
  EXPECT_EQ(p->slot[0].comida_hora, 4242);
  EXPECT_EQ(p->slot[0].hora_conseguido, 800);
}

TEST(LegacySave, DamagedFilesAreRejected) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Replaces one line of an otherwise good file, so a refusal can only come from that value.
  auto with = [](std::size_t line, const std::string& v) {
    Archivo f = partida();
    f.lineas[line] = v;
    return f.texto();
  };
  Archivo truncated = partida();
  truncated.lineas.resize(20);
  Archivo longer = partida();
  longer.add(1).add("x").add(3).add(4);
  std::string garbled = partida().texto();
  garbled.replace(garbled.find('\n') + 1, 4, "@@@@");
  // Line 3 is the creature count, 4 the creature's first line, 10 its kind, 9 its stage.
  std::vector<Case> cases{
      {"truncated in a creature", truncated.texto()},
      {"lines left over", longer.texto()},
      {"not base64", garbled},
      {"creature count past the refuge", with(3, "13")},
      {"creature count not whole", with(3, "0.5")},
      {"creature count past any int", with(3, "5.55e11")},
      {"slot count past any int", with(3 + 24 + 3, "5.55e11")},
      {"happiness not a number", with(4, "happy")},
      {"kind the game lacks", with(10, "70")},
      {"stage past the kind's last", with(9, "9")},
      {"empty", ""},
  };
  for (const auto& c : cases) EXPECT_FALSE(leer_partida_legacy(c.text, true, 0)) << c.what;

  // The inventory slot's item id and its count.
  Archivo f = partida();
  // Index 3 is the creature count, 24 lines of creature follow, then coins, theme and the slot
  // count at 30, which puts the item id at 31 and its amount at 32. The last check restores both
  // values, which shows that the edits alone caused the refusals.
  std::size_t slot = 3 + 24 + 3 + 1;
  EXPECT_EQ(f.lineas[slot], "0");
  f.lineas[slot] = "97";
  EXPECT_FALSE(leer_partida_legacy(f.texto(), true, 0)) << "item id past the table";
  f.lineas[slot] = "0";
  f.lineas[slot + 1] = "0";
  EXPECT_FALSE(leer_partida_legacy(f.texto(), true, 0)) << "empty slot";
  f.lineas[slot + 1] = "8";
  EXPECT_TRUE(leer_partida_legacy(f.texto(), true, 0));
}

TEST(LegacySave, ObsoleteStageZeroIsKept) {
  Archivo f;
  f.add("-1").add("qmlegacynameleo").add(1).add(1);
  criatura(f, true, "qmlegacynamerex", 3, 0);
  // The rest of a minimal file: coins, theme, no slots, deaths, rescues, capacity 3, highest kind
  // -1, then empty lists and zero totals. The four artifact lines come next and the seventeenth
  // value is the optional notice flag.
  for (double v : {0, 0, 0, 0, 0, 3, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) f.add(v);
  auto p = leer_partida_legacy(f.texto(), true, 0);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->slot[0].nivel, 0);
  EXPECT_EQ(p->slot[0].mas_nombre, "REX");
}

}  // namespace
