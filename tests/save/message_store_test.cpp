// The message store: adding, the file and its check, the notice batch and the older notice forms.
#include "save/message_store.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/clock.hpp"
#include "platform/save_area.hpp"
#include "save/base64.hpp"
#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;
using nlohmann::json;

constexpr double kIDR = 123456;

// Gives each test a clock that stands still and counters for the two callbacks of the context, so
// both message dates and the number of calls can be checked exactly.
class MessageStore : public test::SaveTest {
 protected:
  MessageStore() : reloj(platform::LocalTime{2024, 3, 5, 12, 0, 0}) {}

  // The context works on the caller's store itself: changes made directly to `b` afterwards are
  // seen through it, so `b` must outlive it. The callbacks capture the fixture and only count.
  ContextoBuzon ctx(BuzonMensajes& b, double idr = kIDR) {
    return ContextoBuzon{a, b, idr, reloj, {[this] { ++relojes; }, [this] { ++bandejas; }}};
  }
  // A gift with a text in both languages. The ñ makes the round trip cover a character of more
  // than one byte.
  FichaMensaje regalo(const char* es) {
    FichaMensaje m;
    m.type = 1;
    m.es = es;
    m.en = "A gift";
    m.attached = "eyJ0eXBlIjowfQ==";
    m.body_es = "Cuerpo ñ";
    m.body_en = "Body";
    return m;
  }
  // Fields are compared as text, so a number 19 and a text "19" look alike here; a test that cares
  // about the JSON type has to read the map directly. A key that is absent is read as a JSON null.
  std::string campo(const BuzonMensajes& b, const char* prefix, double id) {
    return qx_texto(b.messages_map.value(qx_key(prefix, id), json()));
  }

  platform::ManualClock reloj;
  int relojes = 0, bandejas = 0;
};

// Even without messages the file holds four entries. `back` starts with a next id of 9, so finding
// 0 afterwards shows that the load replaced the value and did not merely leave a default.
TEST_F(MessageStore, AnEmptyStoreRoundTrips) {
  BuzonMensajes b;
  auto c = ctx(b);
  qx_messages_sync(c);
  EXPECT_EQ(relojes, 1);
  auto map = qx_map_decode(file(kMensajesFile));
  ASSERT_TRUE(map);
  EXPECT_EQ(map->size(), 4u);
  BuzonMensajes back;
  back.vpt_lastID = 9;
  EXPECT_TRUE(qx_messages_map_load(a, back, kIDR, kMensajesFile));
  EXPECT_TRUE(back.vpt_messages.empty());
  EXPECT_EQ(back.vpt_lastID, 0);
}

// Ids start at 0 and `vpt_lastID` is the next one to hand out: two messages take 0 and 1 and leave
// it at 2. The list holds the newest first, and each add calls both callbacks once.
TEST_F(MessageStore, MessagesGoOnTopAndSurviveTheFile) {
  BuzonMensajes b;
  auto c = ctx(b);
  qx_message_add(c, regalo("Uno"));
  FichaMensaje aviso;
  aviso.localid = 19;
  aviso.expires = -1;
  qx_message_add(c, aviso);
  EXPECT_EQ(b.vpt_messages, (std::vector<double>{1, 0}));
  EXPECT_EQ(b.vpt_lastID, 2);
  EXPECT_EQ(relojes, 2);
  EXPECT_EQ(bandejas, 2);
  // Only the fields of a message's own kind are stored: a gift gets no notice number and a notice
  // gets no title.
  EXPECT_FALSE(b.messages_map.contains("message_localid_0"));
  EXPECT_FALSE(b.messages_map.contains("message_es_1"));

  BuzonMensajes back;
  ASSERT_TRUE(qx_messages_map_load(a, back, kIDR, kMensajesFile));
  EXPECT_EQ(back.vpt_messages, b.vpt_messages);
  EXPECT_EQ(back.vpt_lastID, 2);
  EXPECT_EQ(campo(back, "message_es_", 0), "Uno");
  EXPECT_EQ(campo(back, "message_body_es_", 0), "Cuerpo ñ");
  EXPECT_EQ(campo(back, "message_localid_", 1), "19");
  EXPECT_EQ(back.messages_map["message_date_0"].get<double>(), reloj.date_value());
}

// The batch is added in the order it was filled, each notice going on top of the one before, so
// 20, 19, 4 ends up as 4, 19, 20. The second argument of `anadir` becomes the read mark, and
// saving empties the batch.
TEST_F(MessageStore, ABatchOfThreeNoticesGivesThreeMessagesTheThirdFirst) {
  BuzonMensajes b;
  auto c = ctx(b);
  Tareas t;
  cargar_tareas(t);
  t.anadir(20, 0);
  t.anadir(19, 1);
  t.anadir(4, 0);
  guardar_tareas(c, t);
  EXPECT_EQ(t.tareas, 0);
  ASSERT_EQ(b.vpt_messages.size(), 3u);
  EXPECT_EQ(campo(b, "message_localid_", b.vpt_messages[0]), "4");
  EXPECT_EQ(campo(b, "message_localid_", b.vpt_messages[2]), "20");
  EXPECT_EQ(campo(b, "message_read_", b.vpt_messages[1]), "1");
  EXPECT_EQ(campo(b, "message_type_", b.vpt_messages[0]), "-1");
  EXPECT_EQ(campo(b, "message_expires_", b.vpt_messages[0]), "-1");
}

// One text is not base64 and the other decodes to a JSON list. The loader has to find this out
// before it clears anything, or a bad file would cost the messages already in memory.
TEST_F(MessageStore, AFileThatIsNotAMapLeavesTheStoreUntouched) {
  BuzonMensajes b;
  auto c = ctx(b);
  qx_message_add(c, regalo("Uno"));
  for (std::string bad : {std::string("%%%"), base64_encode("[1]")}) {
    put(kMensajesFile, bad);
    EXPECT_FALSE(qx_messages_map_load(a, b, kIDR, kMensajesFile));
    EXPECT_EQ(b.vpt_messages.size(), 1u);
    EXPECT_EQ(campo(b, "message_es_", 0), "Uno");
  }
}

TEST_F(MessageStore, AnotherRescuersFileIsRefusedKeptAsideAndReplacedByTheNextMessage) {
  BuzonMensajes theirs;
  auto c_theirs = ctx(theirs, 555);
  qx_message_add(c_theirs, regalo("Suyo"));
  // Taken now because the message added further down overwrites the file; the copy set aside must
  // match these bytes exactly.
  std::string their_file = file(kMensajesFile);

  BuzonMensajes b;
  auto c = ctx(b);
  Tareas t;
  cargar_tareas_init(c, t);
  EXPECT_TRUE(b.vpt_messages.empty());
  EXPECT_EQ(t.tareas, 0);
  EXPECT_EQ(file("veilport/messages.rejected"), their_file);
  qx_message_add(c, regalo("Mío"));
  BuzonMensajes back;
  EXPECT_TRUE(qx_messages_map_load(a, back, kIDR, kMensajesFile));
  EXPECT_EQ(back.vpt_messages.size(), 1u);
}

// The title is changed without renewing the hash, so the content is dropped. The next id stays at
// 3, so the new message becomes 3 and does not reuse the id of a lost one.
TEST_F(MessageStore, AWrongHashEmptiesTheInboxButKeepsTheNextId) {
  BuzonMensajes b;
  auto c = ctx(b);
  for (int i = 0; i < 3; ++i) qx_message_add(c, regalo("Uno"));
  auto map = qx_map_decode(file(kMensajesFile));
  (*map)["message_es_1"] = "Cambiado";
  put(kMensajesFile, qx_map_encode(*map));
  BuzonMensajes back;
  auto c2 = ctx(back);
  Tareas t;
  cargar_tareas_init(c2, t);
  EXPECT_TRUE(back.vpt_messages.empty());
  EXPECT_EQ(back.vpt_lastID, 3);
  EXPECT_TRUE(save.exists("veilport/messages.rejected"));
  // The refilled store, whose last id runs ahead of its count, verifies.
  qx_message_add(c2, regalo("Nuevo"));
  BuzonMensajes again;
  EXPECT_TRUE(qx_messages_map_load(a, again, kIDR, kMensajesFile));
  EXPECT_EQ(again.vpt_messages, (std::vector<double>{3}));
  EXPECT_EQ(again.vpt_lastID, 4);
}

// The older form is one base64 line for the count, then a number and a read mark per notice: here
// 5 read and 7 unread. They are added in file order, so 7 ends on top, and the file counts as
// converted, not as rejected.
TEST_F(MessageStore, TheOlderNoticeFormBecomesMessages) {
  put(kMensajesFile, base64_linea("2") + base64_linea("5") + base64_linea("1") + base64_linea("7") +
                         base64_linea("0"));
  BuzonMensajes b;
  auto c = ctx(b);
  Tareas t;
  cargar_tareas_init(c, t);
  ASSERT_EQ(b.vpt_messages.size(), 2u);
  EXPECT_EQ(campo(b, "message_localid_", b.vpt_messages[0]), "7");
  EXPECT_EQ(campo(b, "message_read_", b.vpt_messages[1]), "1");
  EXPECT_FALSE(save.exists("veilport/messages.rejected"));
  BuzonMensajes back;
  EXPECT_TRUE(qx_messages_map_load(a, back, kIDR, kMensajesFile));  // rewritten in the current form
}

// The count claims a thousand million notices but only three pairs follow: 3, 21 and -2. The loop
// has to stop at the lines that exist, and the numbers outside the table give no message.
TEST_F(MessageStore, OlderNoticeCountsAndNumbersAreBoundByWhatTheFileHolds) {
  put(kMensajesFile, base64_linea("1000000000") + base64_linea("3") + base64_linea("0") + base64_linea("21") +
                         base64_linea("0") + base64_linea("-2") + base64_linea("0"));
  BuzonMensajes b;
  auto c = ctx(b);
  Tareas t;
  cargar_tareas_init(c, t);
  ASSERT_EQ(b.vpt_messages.size(), 1u);  // only notice 3 has a row to show
  EXPECT_EQ(campo(b, "message_localid_", b.vpt_messages[0]), "3");
}

// Without a file the pending batch is still emptied, but the store keeps its next id and nothing
// is written. A caller that wants an empty store must therefore start from one.
TEST_F(MessageStore, AMissingFileLeavesTheStore) {
  BuzonMensajes b;
  b.vpt_lastID = 4;
  auto c = ctx(b);
  Tareas t;
  t.anadir(1, 0);
  cargar_tareas_init(c, t);
  EXPECT_EQ(t.tareas, 0);
  EXPECT_EQ(b.vpt_lastID, 4);
  EXPECT_FALSE(save.exists(kMensajesFile));
}

// `b` is still empty while the file on disk already holds "Uno". The conversion has to load that
// file before it adds notice 12, otherwise saving would overwrite the message; the old notice file
// is removed afterwards.
TEST_F(MessageStore, TheEarlierReleasesNoticesJoinTheCurrentMessages) {
  BuzonMensajes mine;
  auto c0 = ctx(mine);
  qx_message_add(c0, regalo("Uno"));
  put(hashed_file_name(kTareasLegacy), base64_linea("1") + base64_linea("12") + base64_linea("0"));

  BuzonMensajes b;  // start-up: nothing loaded yet
  auto c = ctx(b);
  Tareas t;
  convertir_tareas_legacy(c, t, false);
  EXPECT_FALSE(fil_exists(save, kTareasLegacy));
  ASSERT_EQ(b.vpt_messages.size(), 2u);
  EXPECT_EQ(campo(b, "message_localid_", b.vpt_messages[0]), "12");
  EXPECT_EQ(campo(b, "message_es_", b.vpt_messages[1]), "Uno");
}

// The last argument says the game is frozen. The old file is removed all the same, so its notices
// cannot turn up at a later start.
TEST_F(MessageStore, AFrozenGameDropsTheEarlierReleasesNotices) {
  put(hashed_file_name(kTareasLegacy), base64_linea("1") + base64_linea("12") + base64_linea("0"));
  BuzonMensajes b;
  auto c = ctx(b);
  Tareas t;
  convertir_tareas_legacy(c, t, true);
  EXPECT_FALSE(fil_exists(save, kTareasLegacy));
  EXPECT_TRUE(b.vpt_messages.empty());
}

// At 1e300 a double cannot represent the step of one, so ids would repeat for ever. The next id is
// taken from the list instead: the highest listed is 0, so the new message gets 1.
TEST_F(MessageStore, ATamperedNextIdRestartsAfterTheListedIds) {
  BuzonMensajes b;
  auto c = ctx(b);
  qx_message_add(c, regalo("Uno"));
  b.vpt_lastID = 1e300;  // id + 1 would be id again
  qx_message_add(c, regalo("Dos"));
  EXPECT_EQ(b.vpt_messages, (std::vector<double>{1, 0}));
}

// A store of every shape the file meets: gifts, texts and notices; ids out of order, repeated, negative and
// fractional; numbers kept as text and texts kept as numbers; texts that need escaping; fields of another type
// and keys of no listed message (never written); more than ten positions, so "message_10" sorts before
// "message_2".
BuzonMensajes tienda_mixta() {
  BuzonMensajes b;
  b.vpt_lastID = 14;
  // Thirteen positions, with 7 listed twice. The keys below must spell each id as the store does,
  // so 2.5 is "2.50" and 1e17 is written out in full; any other spelling would belong to no listed
  // message.
  b.vpt_messages = {13, 12, 11, 10, 9, 8, 7, 7, 6, -1, 2.5, 1e17, 0};
  json& m = b.messages_map;
  auto regalo = [&](const std::string& id, const std::string& es, const std::string& body) {
    m["message_type_" + id] = 1.0;
    m["message_es_" + id] = es;
    m["message_en_" + id] = "Gift " + id;
    m["message_attached_" + id] = "eyJ0eXBlIjowLCJlbGVtZW50IjozLCJsZXZlbCI6MSwic3RhZ2UiOjB9";
    m["message_got_" + id] = 0.0;
    m["message_sender_" + id] = "";
    m["message_body_es_" + id] = body;
    m["message_body_en_" + id] = "Body " + id;
    m["message_read_" + id] = 0.0;
    m["message_expires_" + id] = 0.0;
    m["message_date_" + id] = 45356.53125;
  };
  auto aviso = [&](const std::string& id, double n) {
    m["message_type_" + id] = -1.0;
    m["message_localid_" + id] = n;
    m["message_read_" + id] = 1.0;
    m["message_expires_" + id] = -1.0;
    m["message_date_" + id] = 45356.123456789012;
  };
  // Quotes, backslash, line ends and control characters need escaping in JSON, while the accented
  // letter, the euro sign and the emoji take two, three and four bytes. The space after `\x7f`
  // also ends the hex escape, which would otherwise swallow the f.
  regalo("13", "Comillas \" y barra \\ y / y ñ€😀", "Línea\nTab\tCR\r\x01\x1f\x7f fin");
  // The bytes FF and FE occur in no valid UTF-8, so the writer must cope with them without
  // throwing.
  regalo("12", "Mal \xff\xfe UTF-8", std::string(300, 'z'));
  aviso("11", 19);
  regalo("10", "Texto", "Cuerpo");
  m["message_type_10"] = 2.0;  // a text from the rescue centre
  m["message_attached_10"] = "";
  regalo("9", "Tipo como texto", "b");
  m["message_type_9"] = "1";
  m["message_read_9"] = "007";  // a number kept as text keeps its text
  m["message_es_9"] = 5.0;      // a title kept as a number
  m["message_got_9"] = 1;       // a whole number of the JSON's own integer kind
  aviso("8", 4);
  // Negative zero compares equal to zero yet is a different value to print, so it checks how the
  // writer treats the sign.
  m["message_date_8"] = -0.0;
  m["message_es_8"] = "a field of another type";
  regalo("7", "Repetido", "dos veces en la lista");
  m.erase("message_sender_7");  // a field the file lacks
  m["message_date_7"] = 1e300;
  aviso("6", 0);
  m.erase("message_type_6");  // no type: read as a notice
  m["message_type_-1"] = true;  // a type of no kind the file holds
  m["message_localid_-1"] = 2.0;
  m["message_read_-1"] = 0.0;
  aviso("2.50", 3);
  aviso("100000000000000000", 5);
  aviso("0", 20);
  m["message_type_99"] = 1.0;  // of no listed message
  m["message_foo_3"] = "x";
  m["zzz"] = "x";
  return b;
}

// Binary mode keeps the line ends as they are, since the fixtures are compared byte by byte. A
// fixture that cannot be opened gives an empty text, and the comparison then fails.
std::string leer_fixture(const std::string& name) {
  std::ifstream in(test::fixture("save/" + name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Puts the whole store into one JSON value for a single comparison. The JSON library compares
// numbers by value across its integer and floating kinds, so a fixture may write 13 for 13.0.
json volcado(const BuzonMensajes& b) {
  return {{"ids", b.vpt_messages}, {"last_id", b.vpt_lastID}, {"map", b.messages_map}};
}

TEST_F(MessageStore, TheFileOfEveryShapeIsWrittenAsItAlwaysWasAndLoadsBackTheSame) {
  BuzonMensajes b = tienda_mixta();
  auto c = ctx(b);
  qx_messages_sync(c);
  const std::string escrito = file(kMensajesFile);
  EXPECT_EQ(escrito, leer_fixture("messages_mixed")) << "the file's bytes changed";

  BuzonMensajes back;
  // Loads the stored fixture and not the text just written, so the loader is checked against known
  // bytes even when the writer's check above has failed.
  ASSERT_TRUE(qx_messages_map_load_text(a, back, kIDR, leer_fixture("messages_mixed")));
  EXPECT_EQ(volcado(back), json::parse(leer_fixture("messages_mixed_loaded.json")));
  // What was loaded writes the same text again, so a load and a save change nothing.
  BuzonMensajes again = back;
  auto c2 = ctx(again);
  qx_messages_sync(c2);
  EXPECT_EQ(file(kMensajesFile), leer_fixture("messages_mixed_reloaded"));
}


// A store that wrote its file reuses that write for the fields it still holds alike: whatever changed in between,
// its next file is the one a store that never wrote gives for the same messages.
TEST_F(MessageStore, AfterEveryChangeTheFileIsTheOneAFreshStoreWrites) {
  // Another store's file, sealed for the same rescuer and different in a single body text, so that
  // importing it leaves nearly every field equal to what was last written.
  const std::string importado = [&] {
    BuzonMensajes otro = tienda_mixta();
    otro.messages_map["message_body_en_13"] = "Imported";
    return qx_messages_map_create(a, otro, kIDR);
  }();
  // Several cases aim at comparisons that would wrongly find a field unchanged: -0.0 equals 0.0,
  // the text "1" reads like the number 1, and a line end is escaped in JSON as a backslash and an
  // n, the very characters of the changed text.
  struct Caso {
    const char* cambio;
    std::function<void(BuzonMensajes&)> hacer;
  } casos[] = {
      {"nothing", [](BuzonMensajes&) {}},
      {"a message added", [&](BuzonMensajes& b) { auto c = ctx(b); qx_message_add(c, regalo("Nuevo")); }},
      {"a gift taken", [](BuzonMensajes& b) { b.messages_map["message_got_10"] = 1.0; }},
      {"a message read", [](BuzonMensajes& b) { b.messages_map["message_read_13"] = 1.0; }},
      {"a message deleted",
       [](BuzonMensajes& b) {
         std::erase(b.vpt_messages, 11.0);
         for (const char* k : {"message_type_11", "message_localid_11", "message_read_11", "message_date_11"})
           b.messages_map.erase(k);
       }},
      {"a text one character longer",
       [](BuzonMensajes& b) { b.messages_map["message_body_es_13"] = "Línea\nTab\tCR\r\x01\x1f\x7f fin!"; }},
      {"a text whose line end became a backslash and an n",
       [](BuzonMensajes& b) { b.messages_map["message_body_es_13"] = "Línea\\nTab\tCR\r\x01\x1f\x7f fin"; }},
      {"a number kept as its text", [](BuzonMensajes& b) { b.messages_map["message_read_11"] = "1"; }},
      {"a zero turned negative", [](BuzonMensajes& b) { b.messages_map["message_got_13"] = -0.0; }},
      {"a text made ill-formed", [](BuzonMensajes& b) { b.messages_map["message_es_10"] = "Te\xffxto"; }},
      {"a notice made a gift, whose other fields then count",
       [](BuzonMensajes& b) { b.messages_map["message_type_11"] = 1.0; }},
      {"the list reordered", [](BuzonMensajes& b) { std::reverse(b.vpt_messages.begin(), b.vpt_messages.end()); }},
      {"a field's key of no listed message", [](BuzonMensajes& b) { b.vpt_messages.push_back(99); }},
      {"the store imported from another file",
       [&](BuzonMensajes& b) { ASSERT_TRUE(qx_messages_map_load_text(a, b, kIDR, importado)); }},
      {"the store restored from its own file",
       [&](BuzonMensajes& b) {
         b.messages_map["message_read_13"] = 1.0;
         ASSERT_TRUE(qx_messages_map_load_text(a, b, kIDR, leer_fixture("messages_mixed")));
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.cambio);
    BuzonMensajes b = tienda_mixta();
    auto c = ctx(b);
    // The first write gives the store something to reuse; without it the changes below would only
    // test a fresh write.
    qx_messages_sync(c);
    // Twice over, so that a write reusing a write that reused one is checked too.
    for (int vez = 0; vez < 2; ++vez) {
      caso.hacer(b);
      qx_messages_sync(c);
      // The three fields are copied one by one, not the whole object, so nothing the store
      // remembers of its earlier writes reaches the one used for comparison.
      BuzonMensajes fresca;
      fresca.vpt_messages = b.vpt_messages;
      fresca.messages_map = b.messages_map;
      fresca.vpt_lastID = b.vpt_lastID;
      ASSERT_EQ(file(kMensajesFile), qx_messages_map_create(a, fresca, kIDR));
    }
  }
}

}  // namespace
