// The secure-hash scheme: text forms, the hashed map routines, the file forms and the hashed names.
#include "save/secure_hash.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

#include "platform/save_area.hpp"
#include "save/base64.hpp"
#include "save/hashed_names.hpp"
#include "save/incubator_file.hpp"
#include "save_fixture.hpp"

namespace {

using nlohmann::json;
using namespace qm;

// Pins down the text that gets hashed and the file forms built on it, since a changed character
// there would make existing saves fail their check. Writers append each value's text form to a
// running code and seal it with a salt; readers replay the same values in the same order and
// compare hashes. The tests climb from number texts, base64 and SHA-1 to the map and line forms,
// then to files under hashed names and fixtures from another writer. The last group holds the
// streaming writer, reader and hash to the results of the general JSON and whole-string routines.
TEST(TextForm, WholeNumbersAsDigitsOthersWithTwoDecimals) {
  // Only an exactly whole value prints without decimals: 14.000000000000002 gives 14.00, not 14.
  // Rounding can carry, as 99.999 gives 100.00, and a value that rounds to zero loses its minus
  // sign, as -0.004 gives 0.00.
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {520, "520"},       {-1, "-1"},          {10000, "10000"},   {0, "0"},        {-0.0, "0"},
      {20.5, "20.50"},    {1.0 / 3, "0.33"},   {-0.5, "-0.50"},    {-0.004, "0.00"}, {0.004, "0.00"},
      {64999999, "64999999"},  {65012345, "65012345"}, {14.000000000000002, "14.00"},
      {99.999, "100.00"}, {45321.567, "45321.57"},
  };
  for (const auto& c : cases) EXPECT_EQ(qx_texto(c.v), c.text) << c.v;
}

TEST(TextForm, ValuesBeyondTheSecondDecimalHashAlike) {
  EXPECT_EQ(qx_texto(20.501), qx_texto(20.504));
}

TEST(Base64, RoundTripsAndRefusesAnythingElse) {
  using namespace std::string_literals;
  for (std::string s : {""s, "f"s, "fo"s, "foo"s, "foob"s, "fooba"s, "foobar"s, "\0\xff\x80"s})
    EXPECT_EQ(base64_decode(base64_encode(s)), s);
  EXPECT_EQ(base64_encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(base64_encode("fo"), "Zm8=");
  // Besides missing padding and foreign characters, the decoder refuses leftover bits that are not
  // zero. Zm== and Zm9= have correct padding, but their last letter carries bits that belong to no
  // byte, so encoding would never produce them.
  for (const char* bad : {"Zm8", "Zm9v YmFy", "Zm8=Zm8=", "Zm==", "Zm9=", "Z===", "Zm-v", "Zm9v\n", "===="})
    EXPECT_FALSE(base64_decode(bad)) << bad;
}

TEST(Sha1, LowerCaseHex) {
  EXPECT_EQ(sha1_hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // The salt is appended after the text, so hashing ab with salt c equals hashing abc.
  EXPECT_EQ(qx_hash("ab", "c"), sha1_hex("abc"));
}

TEST(HashedMap, AddAndLoadReplayTheSameText) {
  json map = json::object();
  std::string code;
  qx_map_add(map, code, "a", 520);
  qx_map_add(map, code, "b", "NILA");
  qx_map_add(map, code, "c", 20.5);
  // The map keeps 520, yet the 7 is still appended to the code. A key should therefore be added
  // once: the replay below rebuilds 520NILA20.50 without the 7, and a hash over the longer code
  // would not match.
  qx_map_add(map, code, "a", 7);  // a key keeps its first value
  EXPECT_EQ(code, "520NILA20.507");
  EXPECT_EQ(map["a"], 520);

  std::string back;
  EXPECT_EQ(qx_map_load_real(map, back, "a"), 520);
  EXPECT_EQ(qx_map_load_string(map, back, "b"), "NILA");
  EXPECT_EQ(qx_map_load_real(map, back, "c"), 20.5);
  // A missing key reads as 0 or an empty text and adds nothing to the code. This is what lets a
  // file from an older writer, without the newer keys, still verify.
  EXPECT_EQ(qx_map_load_real(map, back, "missing"), 0);
  EXPECT_EQ(qx_map_load_string(map, back, "missing"), "");
  EXPECT_EQ(back, "520NILA20.50");
}

TEST(HashedMap, ANumberStoredAsTextKeepsItsText) {
  json map = {{"kind", "007"}, {"n", 12}};
  std::string code;
  // The value returned is 7, but the code receives the stored text 007. Hashing the converted
  // number would break files whose writer kept numbers as text.
  EXPECT_EQ(qx_map_load_real(map, code, "kind"), 7);
  EXPECT_EQ(qx_map_load_string(map, code, "n"), "12");
  EXPECT_EQ(code, "00712");
}

TEST(HashedMap, NumbersSurviveTheFileExactly) {
  json map = json::object();
  std::string code;
  // The file keeps the full double while the hash sees only 14.00, so the exact value comes back
  // even though the hashed text is rounded.
  const double fullness = 14.000000000000002;
  qx_map_add(map, code, "hunger", fullness);
  qx_map_add(map, code, "time", 65012345);
  auto back = qx_map_decode(qx_map_encode(map));
  ASSERT_TRUE(back);
  std::string again;
  EXPECT_EQ(qx_map_load_real(*back, again, "hunger"), fullness);
  EXPECT_EQ(qx_map_load_real(*back, again, "time"), 65012345);
  EXPECT_EQ(again, "14.0065012345");
}

TEST(HashedMap, IllFormedTextIsStoredAsItIsHashed) {
  json map = json::object();
  std::string code;
  // The explicit length of 3 includes the raw byte, which is not valid UTF-8. Whatever form is
  // stored has to be the form that was hashed, or the replay after decoding would give another
  // code.
  qx_map_add(map, code, "name", std::string("AB\xff", 3));
  auto back = qx_map_decode(qx_map_encode(map));  // the JSON text would refuse the raw byte
  ASSERT_TRUE(back);
  std::string again;
  qx_map_load_string(*back, again, "name");
  EXPECT_EQ(again, code);
}

TEST(MapForm, ReadsOnlyBase64OfAJsonObject) {
  // Only the first line is decoded, and a carriage return before the line break is tolerated.
  EXPECT_TRUE(qx_map_decode(base64_encode("{\"a\":1}") + "\nignored"));
  EXPECT_TRUE(qx_map_decode(base64_encode("{}") + "\r\n"));
  for (std::string bad : {std::string("not base64!"), base64_encode("[1,2]"), base64_encode("{\"a\":"),
                          base64_encode("12"), std::string()})
    EXPECT_FALSE(qx_map_decode(bad)) << bad;
}

TEST(MapForm, TheHashComparesCharacterForCharacter) {
  json map = json::object();
  std::string code = "abc";
  qx_map_seal(map, code, "salt");
  EXPECT_TRUE(qx_map_check(map, code, "salt"));
  EXPECT_FALSE(qx_map_check(map, code + "x", "salt"));
  // The hash is stored in lower case hex and compared as text, so the same digest in capitals is
  // refused.
  std::string upper = map["secure_hash"];
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  map["secure_hash"] = upper;
  EXPECT_FALSE(qx_map_check(map, code, "salt"));
  EXPECT_FALSE(qx_map_check(json::object(), code, "salt"));
}

TEST(NumberLines, WriterAndReaderAgree) {
  EscritorLineas w;
  for (double v : {70.0, 3.0, 1.0, 0.5}) w.add(v);
  std::string text = w.cerrar("salt");
  // The closing line hashes the number texts joined without their line breaks: 70, 3, 1 and 0.50
  // become 70310.50.
  EXPECT_EQ(text, "70\n3\n1\n0.50\n" + qx_hash("70310.50", "salt") + "\n");

  LectorLineas r(text);
  for (double v : {70.0, 3.0, 1.0, 0.5}) EXPECT_EQ(r.siguiente(), v);
  EXPECT_TRUE(r.comprobar("salt"));

  LectorLineas wrong_salt(text);
  // The four numbers are read first because the check covers what has been read and then needs the
  // hash line. Only the salt is left to cause the failure.
  for (int i = 0; i < 4; ++i) wrong_salt.siguiente();
  EXPECT_FALSE(wrong_salt.comprobar("other"));
}

class HashedNames : public test::SaveTest {};

TEST_F(HashedNames, FileOfAnEarlierReleaseLiesUnderTheHashOfItsName) {
  EXPECT_EQ(hashed_file_name("savedpets"), sha1_hex("savedpets"));
  EXPECT_FALSE(fil_exists(save, "savedpets"));
  EXPECT_FALSE(file_open_r(save, "savedpets"));
  fil_delete(save, "savedpets");  // nothing there: nothing happens

  // The third line is not base64. It reads as an empty text and is used up, so the next read is
  // already past the end and gives 0.
  put(hashed_file_name("savedpets"), base64_linea("12") + base64_linea("NILA") + "***\n");
  ASSERT_TRUE(fil_exists(save, "savedpets"));
  auto in = file_open_r(save, "savedpets");
  ASSERT_TRUE(in);
  EXPECT_EQ(in->numero(), 12);
  EXPECT_EQ(in->texto(), "NILA");
  EXPECT_EQ(in->texto(), "");  // not base64
  EXPECT_EQ(in->numero(), 0);  // past the end
  fil_delete(save, "savedpets");
  EXPECT_FALSE(fil_exists(save, "savedpets"));
}

// Map-form files made by another writer, with the test salts.
class MapFormFixtures : public test::SaveTest {};

TEST_F(MapFormFixtures, AnUpperCaseHashFails) {
  put_fixture("user/incubator", "incubator_upper_hash");
  Huevera h;
  cargar_huevos(a, h, 123456);
  EXPECT_EQ(h.huevera_n, 0);
}

TEST_F(MapFormFixtures, AFileLackingLaterKeysVerifies) {
  put_fixture("user/incubator", "incubator_older_writer");
  Huevera h;
  cargar_huevos(a, h, 123456);
  // The file still verifies without the rescuer's name and the floor, and those fields take the
  // empty text and 0.
  ASSERT_EQ(h.huevera_n, 1);
  EXPECT_EQ(h.huevos[0].mmas_idr, "");
  EXPECT_EQ(h.huevos[0].maz_piso, 0);
  EXPECT_EQ(h.huevos[0].mtipo, 7);
  EXPECT_EQ(h.huevos[0].maz_el, "AGU");
}

TEST_F(MapFormFixtures, TextNumbersAndNearlyWholeNumbersVerify) {
  put_fixture("user/incubator", "incubator_text_number");
  Huevera h;
  cargar_huevos(a, h, 123456);
  ASSERT_EQ(h.huevera_n, 1);
  EXPECT_EQ(h.huevos[0].mtipo, 7);
  EXPECT_EQ(h.huevos[0].mhambre, 14.000000000000002);
  EXPECT_EQ(h.huevos[0].mhora_conseguido, 65012345);
  // Written back by this game and read again, it still verifies.
  guardar_huevos(a, h, 123456);
  // A fresh record makes sure the values come from the rewritten file and not from the first load.
  Huevera again;
  cargar_huevos(a, again, 123456);
  ASSERT_EQ(again.huevera_n, 1);
  EXPECT_EQ(again.huevos[0].mhambre, 14.000000000000002);
}

}  // namespace

namespace {

using nlohmann::json;

TEST(MapForm, TheDirectWriterWritesWhatTheMapWrites) {
  const json map = {{"a", "quote \" backslash \\ slash / tab \t newline \n cr \r \x01 \x1f \x7f"},
                    {"b", "ñ € 😀"},
                    {"c", -0.0},
                    {"d", 1e300},
                    {"e", 0.1},
                    {"f", 45356.123456789012},
                    {"g", 1e17},
                    {"h", 520.0},
                    {"i", std::string(20000, 'x')},
                    {"j", ""}};
  qm::EscritorMapa w;
  // A json object iterates in key order, the order in which the general writer prints it. The
  // streaming writer must be fed in that order for the two texts to be equal.
  for (const auto& [k, v] : map.items()) {
    if (v.is_number()) w.numero(k, v.get<double>());
    else w.texto(k, v.get<std::string>());
  }
  EXPECT_EQ(w.cerrar(), qm::qx_map_encode(map));
}

// Whole numbers below 10^15 have a quick way to their texts: it must give what the general one gives.
TEST(MapForm, NumbersPrintAsTheJsonWriterAndTheHashPrintThem) {
  std::vector<double> valores = {0.0, -0.0, 1, -1, 9, 10, 99, 100, 520, 1e14, 999999999999999.0, -999999999999999.0,
                                 1e15, -1e15, 1e15 + 2, 9007199254740992.0, 1e17, 1e300, 0.5, -0.25, 45356.53125,
                                 2.5, 1e-7, std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 azar(7);
  for (int i = 0; i < 2000; ++i) {
    // The remainder lies between 0 and 2 * 10^15 - 1, so v runs from -10^15 to 10^15 - 1. The
    // floored quotient pushed after it adds shorter whole numbers.
    const double v = static_cast<double>(static_cast<long long>(azar() % 2000000000000000ULL) - 1000000000000000LL);
    valores.push_back(v);
    valores.push_back(std::floor(v / static_cast<double>(1 + azar() % 100000)));
  }
  for (double v : valores) {
    std::string escrito;
    qm::json_numero(escrito, v);
    EXPECT_EQ(escrito, json(v).dump()) << v;
    // The leading x shows that the text form is appended and does not replace what the string
    // already holds.
    std::string forma = "x";
    qm::qx_texto_en(forma, v);
    // Zero is left out because to_chars prints -0.0 with its sign while the text form gives plain
    // 0.
    if (std::isfinite(v) && v == std::floor(v) && v != 0) {
      // Fixed notation writes out all the digits, 301 of them for 1e300, so the buffer has to be
      // this long.
      char buf[400];
      auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 0);
      EXPECT_EQ(qm::qx_texto(v), std::string(buf, r.ptr)) << v;
    }
    EXPECT_EQ(forma, "x" + qm::qx_texto(v)) << v;
  }
}

TEST(MapForm, AWrittenTextIsRecognisedOnlyAsItsOwn) {
  const std::string texto = "quote \" backslash \\ tab \t \x01 ñ";
  std::string escrito;
  qm::json_texto(escrito, texto);
  // Drops the surrounding quotes, because es_json_de compares against the escaped text between
  // them. The view points into escrito, which must outlive it.
  const std::string_view dentro = std::string_view(escrito).substr(1, escrito.size() - 2);
  EXPECT_TRUE(qm::es_json_de(texto, dentro));
  EXPECT_FALSE(qm::es_json_de(texto + "x", dentro));
  EXPECT_FALSE(qm::es_json_de(texto.substr(1), dentro));
  // Here the text is a backslash and an n, whose JSON form needs two backslashes. The next check
  // passes because its text is a real line break.
  EXPECT_FALSE(qm::es_json_de("\\n", "\\n"));
  EXPECT_TRUE(qm::es_json_de("\n", "\\n"));
  EXPECT_TRUE(qm::es_json_de("", ""));
}

TEST(MapForm, TheMemberReaderAcceptsAndReadsWhatTheParserDoes) {
  // The length of 12 keeps the zero byte and the tail inside the string. The parser treats that
  // byte as the end of the input, so the member reader must accept the document too.
  const std::string docs[] = {
      "{}", " {\"a\":1} ", "\xEF\xBB\xBF{\"a\":1}", std::string("{\"a\":1}\0tail", 12), "{\"a\":-0,\"b\":-0.0,\"c\":1e-400}",
      "{\"a\":18446744073709551616,\"b\":-9223372036854775809,\"c\":9007199254740993}",
      "{\"a\":\"\\u00e9\\uD83D\\uDE00\\n\\\"\",\"a\":\"later wins\"}", "{\"a\":[1,{\"b\":[]}],\"c\":null,\"d\":true}",
      // refused
      "", "[]", "{\"a\":1,}", "{\"a\":01}", "{\"a\":1.}", "{\"a\":1e400}", "{\"a\":\"\\uD83D\"}", "{\"a\":\"\x01\"}",
      "{\"a\":\"\xff\"}", "{\"a\":tru}", "{\"a\":1} x", "\xEF\xBB{}", "{\"a\":[1,]}", "{\"a\" 1}", "{'a':1}"};
  for (const std::string& d : docs) {
    json parsed = json::parse(d, nullptr, false);
    const bool accepted = !parsed.is_discarded() && parsed.is_object();
    qm::LectorMapa r(d);
    std::map<std::string, json> read;
    std::string_view k;
    qm::ValorMapa v;
    while (r.siguiente(k, v)) {
      json value = v.tipo == qm::ValorMapa::Tipo::numero  ? json(v.numero)
                   : v.tipo == qm::ValorMapa::Tipo::texto ? json(std::string(v.texto))
                                                          : json("(other)");
      // Assigning by key lets a repeated key overwrite the earlier value, which matches the
      // parser's rule that the later one wins.
      read[std::string(k)] = value;
    }
    // The loop also ends on bad input, so reaching the end counts as acceptance only when no error
    // is set.
    ASSERT_EQ(r.fin() && !r.error(), accepted) << d;
    if (!accepted) continue;
    ASSERT_EQ(read.size(), parsed.size()) << d;
    for (const auto& [key, value] : parsed.items()) {
      // The parser keeps integers as integers while the member reader gives doubles, so the wanted
      // value is converted first: 9007199254740993 becomes 9007199254740992. Arrays, null and
      // booleans are compared only as being something else.
      const json want = value.is_number() ? json(value.get<double>()) : value.is_string() ? value : json("(other)");
      EXPECT_EQ(read[key], want) << d << " " << key;
      if (value.is_number()) {
        // Equality cannot tell 0 from -0, so the sign is checked separately. The parser reads -0
        // as an integer without a sign but keeps the sign of -0.0.
        EXPECT_EQ(std::signbit(read[key].get<double>()), std::signbit(value.get<double>())) << d;
      }
    }
  }
}

TEST(MapForm, TheHashInPiecesIsTheHashOfTheWhole) {
  qm::HashSeguro h;
  std::string all;
  // A very long piece and an empty one are among them, since where the text is divided must not
  // affect the digest.
  for (const std::string& piece : {std::string("520"), std::string(40000, 'x'), std::string("ñ"), std::string()}) {
    h.texto(piece);
    all += piece;
  }
  h.numero(20.5);
  all += "20.50";
  EXPECT_EQ(h.cerrar("salt"), qm::qx_hash(all, "salt"));
}

}  // namespace
