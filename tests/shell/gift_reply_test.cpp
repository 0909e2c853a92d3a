// The gift check's reply, as outside input: one table of replies and what each leaves in the inbox.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/room_names.hpp"
#include "platform/http.hpp"
#include "save/album_file.hpp"
#include "save/base64.hpp"
#include "save/gamedata_file.hpp"
#include "save/message_store.hpp"
#include "save/secure_hash.hpp"
#include "save/text_bounds.hpp"
#include "shell/signals.hpp"
#include "shell/gift_reply.hpp"
#include "shell/resizer.hpp"
#include "support/game_harness.hpp"

namespace {

using nlohmann::json;
// The request id the game is told to wait for; its value is arbitrary, but event() and MKU_gif
// must agree on it.
constexpr std::int64_t kGiftOrder = 41;

// Each field name ends in the gift's index, since all the gifts of a reply share one flat object.
json gift(int i, double id, double type, double element) {
  const std::string n = std::to_string(i);
  return {{"gift_id_" + n, id},           {"gift_type_" + n, type},         {"gift_element_" + n, element},
          {"gift_level_" + n, 5},         {"gift_stage_" + n, -1},          {"gift_desc_es_" + n, "Regalo"},
          {"gift_desc_en_" + n, "Gift"},  {"gift_body_es_" + n, "Para ti"}, {"gift_body_en_" + n, "For you"}};
}

json reply(std::vector<json> gifts, std::string gid = "QX") {
  json r{{"gid", gid}, {"status", "OK"}, {"gifts_n", gifts.size()}};
  // update overwrites equal keys, so gifts put in one reply need different indexes even when a
  // test gives them the same id.
  for (auto& g : gifts) r.update(g);
  return r;
}

platform::HttpEvent event(const std::string& body, std::int64_t id = kGiftOrder) {
  return {id, platform::HttpEvent::Status::Finished, 200, body};
}
std::string encoded(const json& j) { return qm::base64_encode(j.dump()); }

struct GiftReply : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game();
  qm::Globals& g() { return t->globals(); }
  // Without this the replies would be refused as answers to a foreign request.
  void SetUp() override { g().ordenes.MKU_gif = kGiftOrder; }
  int messages() { return static_cast<int>(g().buzon.vpt_messages.size()); }
  json field(const char* prefix, int newest = 0) {
    auto id = g().buzon.vpt_messages.at(static_cast<std::size_t>(newest));
    // The id passes through long long so the key ends in a plain whole number without decimals.
    return g().buzon.messages_map[std::string(prefix) + std::to_string(static_cast<long long>(id))];
  }
};

TEST_F(GiftReply, ReplyTable) {
  json wrong_type = gift(0, 9, 1, 3);
  // One bad or absent field is enough to refuse the whole gift; no default is put in its place.
  wrong_type["gift_level_0"] = "high";
  json missing = gift(0, 10, 1, 3);
  missing.erase("gift_body_en_0");
  // taken is checked against both the return value and the inbox, so a gift that is counted but
  // not delivered fails too.
  struct Case {
    const char* name;
    platform::HttpEvent e;
    int taken;
  } cases[] = {
      {"not base64", event("%%% not base64"), 0},
      {"another gid", event(encoded(reply({gift(0, 1, 1, 3)}, "XX"))), 0},
      {"a foreign request id", event(encoded(reply({gift(0, 2, 1, 3)})), kGiftOrder + 1), 0},
      {"still running", {kGiftOrder, platform::HttpEvent::Status::Running, 0, encoded(reply({gift(0, 3, 1, 3)}))}, 0},
      {"a failed transfer", {kGiftOrder, platform::HttpEvent::Status::Failed, 0, ""}, 0},
      {"two gifts of one id", event(encoded(reply({gift(0, 4, 1, 3), gift(1, 4, 1, 5)}))), 1},
      {"an egg of kind 70", event(encoded(reply({gift(0, 5, 0, 70)}))), 0},
      {"an egg of kind 69", event(encoded(reply({gift(0, 6, 0, 69)}))), 1},
      {"an item outside the table", event(encoded(reply({gift(0, 7, 1, 97)}))), 0},
      {"an unknown type", event(encoded(reply({gift(0, 8, 3, 1)}))), 0},
      {"a wrongly typed field", event(encoded(reply({wrong_type}))), 0},
      {"a missing field", event(encoded(reply({missing}))), 0},
  };
  for (auto& c : cases) {
    // A new game for each row keeps the gifts recorded and the messages left by one row out of the
    // next.
    auto t2 = test::start_game();
    t2->globals().ordenes.MKU_gif = kGiftOrder;
    EXPECT_EQ(qm::recibir_regalos(t2->game(), c.e), c.taken) << c.name;
    EXPECT_EQ(static_cast<int>(t2->globals().buzon.vpt_messages.size()), c.taken) << c.name;
  }
}

TEST_F(GiftReply, ATextOnlyGiftIsATextMessageWithNoAttachment) {
  // Type -1 carries text only, so its element is not held to any table: 999 passes here, while 97
  // is refused for an item.
  ASSERT_EQ(qm::recibir_regalos(t->game(), event(encoded(reply({gift(0, 12, -1, 999)})))), 1);
  EXPECT_EQ(field("message_type_"), 2);
  EXPECT_EQ(field("message_attached_"), "");
  EXPECT_EQ(field("message_es_"), "Regalo");
  EXPECT_EQ(field("message_body_en_"), "For you");
}

TEST_F(GiftReply, AnItemGiftCarriesItsAttachment) {
  ASSERT_EQ(qm::recibir_regalos(t->game(), event(encoded(reply({gift(0, 13, 1, 3)})))), 1);
  EXPECT_EQ(field("message_type_"), 1);
  auto attached = qm::base64_decode(field("message_attached_").get<std::string>());
  ASSERT_TRUE(attached);
  // The attachment is JSON inside base64; comparing it parsed keeps the check free of how the text
  // is laid out.
  EXPECT_EQ(json::parse(*attached), (json{{"type", 1}, {"element", 3}, {"level", 5}, {"stage", -1}}));
}

TEST_F(GiftReply, ATakenGiftIsSavedWithTheGameAndNeverTakenAgain) {
  auto body = encoded(reply({gift(0, 21, 0, 12)}));
  ASSERT_EQ(qm::recibir_regalos(t->game(), event(body)), 1);
  // The game data was saved with the gift recorded; a fresh read finds it.
  g().regalos.gift_map = json::object();
  qm::Album album;
  ASSERT_EQ(qm::cargar_datos(t->game(), album), 1);
  EXPECT_EQ(g().regalos.gift_map.value("21", 0), 1);
  EXPECT_EQ(qm::recibir_regalos(t->game(), event(body)), 0);
  // The inbox was not wiped, so it still holds the first delivery; a second one would make this 2.
  EXPECT_EQ(messages(), 1);
}

TEST_F(GiftReply, CountsOutsideReasonAreBounded) {
  json none = reply({});
  none["gifts_n"] = -3;
  EXPECT_EQ(qm::recibir_regalos(t->game(), event(encoded(none))), 0);
  json half = reply({gift(0, 30, 1, 3)});
  // A fraction below one counts as no gifts, although a valid gift is present.
  half["gifts_n"] = 0.5;
  EXPECT_EQ(qm::recibir_regalos(t->game(), event(encoded(half))), 0);
  json huge = reply({gift(0, 31, 1, 3)});
  huge["gifts_n"] = 1e12;  // only the gifts present are taken, and at most the cap is looked at
  EXPECT_EQ(qm::recibir_regalos(t->game(), event(encoded(huge))), 1);
}

TEST_F(GiftReply, NothingChangesAfterAnExportOrUnderTheTransferLock) {
  auto body = encoded(reply({gift(0, 40, 1, 3)}));
  g().control.SavingEnabledBK_ = 0;
  EXPECT_EQ(qm::recibir_regalos(t->game(), event(body)), 0);
  // Saving is switched on again so that the next refusal is due to the lock room alone.
  g().control.SavingEnabledBK_ = 1;
  t->engine().add_room({qm::sala::kCandado, 60, {}});
  t->engine().goto_room(qm::sala::kCandado);
  // The room change needs a frame before the game is in the lock room.
  t->advance(1);
  EXPECT_EQ(qm::recibir_regalos(t->game(), event(body)), 0);
  EXPECT_EQ(messages(), 0);
  EXPECT_FALSE(t->save().exists("user/gamedata"));
}

}  // namespace

namespace {

TEST(GiftReplyInARoom, TheDisplayObjectTakesTheReplyFromTheLoop) {
  auto t = test::start_game();
  t->enter_blank_room();
  t->engine().create<qm::Resizer>(0, 0);
  t->globals().ordenes.MKU_gif = kGiftOrder;
  // The event is only queued here; the Resizer created above takes it during the next frame, with
  // no direct call to recibir_regalos.
  t->engine().post(event(encoded(reply({gift(0, 50, 1, 3)}))));
  t->advance(1);
  EXPECT_EQ(t->globals().buzon.vpt_messages.size(), 1u);
}

}  // namespace

namespace {

// Makes item gifts with ids running from first to first + count - 1, each with both bodies of the
// given length.
json gifts_from(int first, int count, std::size_t body = 7) {
  std::vector<json> gs;
  for (int i = 0; i < count; ++i) {
    json g = gift(i, first + i, 1, 3);
    g["gift_body_es_" + std::to_string(i)] = std::string(body, 'b');
    g["gift_body_en_" + std::to_string(i)] = std::string(body, 'b');
    gs.push_back(g);
  }
  return reply(gs);
}

// A reply of 100 gifts with 20,000-character bodies (about 5 MB) comes through the loop.
TEST(GiftReplyLarge, TakenInOverSeveralFramesWithOneWriteOfTheStoreAndBoundedTexts) {
  auto t = test::start_game();
  t->enter_blank_room();
  t->engine().create<qm::Resizer>(0, 0);
  t->globals().ordenes.MKU_gif = kGiftOrder;
  const std::string body = encoded(gifts_from(100, 100, 20000));
  // Two bodies of 20,000 characters for 100 gifts are 4,000,000 characters, and base64 adds a
  // third, about 5.3 million in all.
  ASSERT_GT(body.size(), 5'000'000u);
  t->engine().post(event(body));
  int frames = 0;
  // The limit of 100 frames ends the loop if the reply stalls, and the check after it then fails
  // instead of hanging.
  while (t->globals().buzon.vpt_messages.size() < 100 && frames < 100) {
    t->advance(1);
    ++frames;
  }
  ASSERT_EQ(t->globals().buzon.vpt_messages.size(), 100u);
  EXPECT_GT(frames, 2) << "the reply is taken in a slice a frame";
  // However many frames the slices take, the message store is written once, not once per gift or
  // frame.
  EXPECT_EQ(t->save().writes_of(qm::kMensajesFile), 1);
  const auto id = t->globals().buzon.vpt_messages[0];
  // The 20,000-character body is stored cut to kLargoTexto.
  EXPECT_EQ(t->globals().buzon.messages_map[qm::qx_key("message_body_es_", id)].get<std::string>().size(),
            qm::kLargoTexto);
  EXPECT_EQ(t->globals().regalos.gift_map.size(), 100u);
}

TEST(GiftReplyLarge, TheCapCountsOnlyNewGiftsSoLaterChecksReachTheRest) {
  auto t = test::start_game();
  t->globals().ordenes.MKU_gif = kGiftOrder;
  const auto e = event(encoded(gifts_from(1, 150)));
  // Ids 1 to 150 arrive and the first 100 are taken. The second call passes over those without
  // counting them toward the cap, so it reaches the other 50.
  EXPECT_EQ(qm::recibir_regalos(t->game(), e), qm::kMaxRegalos);
  EXPECT_EQ(qm::recibir_regalos(t->game(), e), 50);  // the same 150 come back: the 50 left are taken
  EXPECT_EQ(qm::recibir_regalos(t->game(), e), 0);
  EXPECT_EQ(t->globals().buzon.vpt_messages.size(), 150u);
  EXPECT_EQ(t->globals().regalos.gift_map.value("150", 0), 1);
}

// A kill at any moment of taking gifts in, a restart and the same reply again: each gift once.
TEST(GiftReplyKill, NeitherLostNorDoubled) {
  // Each pass lets a different number of file writes through before the kill, from none to six, so
  // the break falls at successive points of the save.
  for (int kill_at = 0; kill_at <= 6; ++kill_at) {
    auto t = test::start_game();
    qm::guardar_datos(t->game());  // the rescuer number is the one the files carry
    t->globals().ordenes.MKU_gif = kGiftOrder;
    const auto e = event(encoded(gifts_from(60, 3)));
    // Set after guardar_datos, so that first save is complete and its writes are not counted; the
    // restart then has data to load even with kill_at 0.
    t->save().kill_after_writes(kill_at);
    qm::recibir_regalos(t->game(), e);

    test::Options o;
    // The restarted game opens the same folder and sees just what reached the disk.
    o.save_dir = t->save_dir();
    auto after = test::start_game(o);
    qm::Album album;
    ASSERT_EQ(qm::cargar_datos(after->game(), album), 1) << kill_at;
    qm::Archivos a = qm::archivos(after->game());
    qm::Globals& g = after->globals();
    qm::qx_messages_map_load(a, g.buzon, g.ficha.IDR, qm::kMensajesFile);
    // The three gifts are kept together or not at all; 1 or 2 would mean a half-written reply was
    // accepted.
    const std::size_t kept = g.buzon.vpt_messages.size();
    EXPECT_TRUE(kept == 0 || kept == 3) << kill_at;
    // A gift recorded but absent from the inbox would be refused next time and lost; one in the
    // inbox but not recorded would be delivered twice.
    EXPECT_EQ(g.regalos.gift_map.size(), kept) << "the inbox and the record agree: " << kill_at;
    g.ordenes.MKU_gif = kGiftOrder;
    qm::recibir_regalos(after->game(), e);
    // Starting from 0 the repeat adds three, starting from 3 it adds none, so each kill point ends
    // with the same inbox.
    EXPECT_EQ(g.buzon.vpt_messages.size(), 3u) << kill_at;
  }
}

}  // namespace
