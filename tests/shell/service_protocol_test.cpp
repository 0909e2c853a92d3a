// The order envelope, the reply check and request matching, against the test service.
#include <gtest/gtest.h>

#include <utility>

#include "core/obj.hpp"
#include "online/transfer_code.hpp"
#include "platform/http.hpp"
#include "platform/random.hpp"
#include "save/base64.hpp"
#include "shell/service_protocol.hpp"
#include "support/game_harness.hpp"
#include "support/test_service.hpp"

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using qm::Orden;
using Status = platform::HttpEvent::Status;
using Reply = test::TestService::Reply;
using namespace std::chrono_literals;

// Follows an order from its fields to the reply's handler. cuerpo_orden() packs the fields, the
// version and a hash into base64 JSON, enviar_orden() posts that and returns a request id, and
// leer_respuesta() turns the finished transfer into a map or into nothing. The first tests feed
// these functions by hand, with events made here. The later ones talk to a test service that
// records requests and can hold or spoil its replies; they either poll the HTTP client directly or
// run frames so that an object gets the events through on_http().
platform::HttpEvent evento(std::string body, Status s = Status::Finished) {
  platform::HttpEvent e;
  e.id = 7;
  e.status = s;
  e.http_code = 200;
  e.body = std::move(body);
  return e;
}

std::string b64(const json& j) { return qm::base64_encode(j.dump()); }

/// D of a body, decoded.
json mapa_de(const std::string& body) {
  auto at = body.find("&data=");
  // The 6 is the length of "&data=". Text that is not base64 gives a null value and text that is
  // not JSON a discarded one, without an exception from the parser.
  auto bytes = qm::base64_decode(std::string_view(body).substr(at + 6));
  return bytes ? json::parse(*bytes, nullptr, false) : json();
}

TEST(ServiceHash, Sha1OfTheJoinedParts) {
  // The parts are joined with nothing in between, so "a" and "bc" hash like "abc".
  EXPECT_EQ(qm::hash_orden({"a", "bc"}), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(qm::hash_orden({"abc"}), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // A whole number held as a real must go into the hash without a decimal point, in the form the
  // service sees as an integer.
  EXPECT_EQ(qm::parte_entera(20240001.0), "20240001");
  EXPECT_EQ(qm::parte_entera(0), "0");
}

TEST(TransferCode, ServiceFormAndShownForm) {
  EXPECT_EQ(qm::toQX("2a07"), "IAGN");
  EXPECT_EQ(qm::toHVN("IAGN"), "2a07");
  // E and O are no code digits: only their case changes.
  EXPECT_EQ(qm::toHVN("HELLO"), "1e55o");
  const std::string todos = "0123456789abcdef";
  // The digits 0 to 9 become G to Q with O left out, and a to f only change case. All sixteen
  // results differ, so the way back loses nothing: 2a07 gives I, A, G, N and returns as 2a07.
  EXPECT_EQ(qm::toQX(todos), "GHIJKLMNPQABCDEF");
  EXPECT_EQ(qm::toHVN(qm::toQX(todos)), todos);
}

TEST(ServiceEnvelope, EveryOrderHasItsPrefixAndOnlyCheckGiftsGoesWithoutHash) {
  // Walks the table of orders itself, so an order added there is checked as well.
  for (const auto& fila : qm::data::service_orders()) {
    std::string body = qm::cuerpo_orden(fila.orden, ordered_json::object(), 29907, {"1", "x"});
    std::string prefix = "order=" + std::string(fila.palabras) + "&data=";
    // The order's words are form encoded, where a space is written as '+'.
    for (char& c : prefix)
      if (c == ' ') c = '+';
    // rfind with position 0 can match only at the very start, so this asks whether the body begins
    // with the prefix.
    EXPECT_EQ(body.rfind(prefix, 0), 0u) << fila.palabras;
    json m = mapa_de(body);
    EXPECT_EQ(m["version"], 29907) << fila.palabras;
    EXPECT_EQ(m.contains("hashcode"), fila.orden != Orden::check_gifts) << fila.palabras;
  }
  EXPECT_EQ(qm::cuerpo_orden(Orden::update_stats, ordered_json::object(), 29907, {})
                .rfind("order=update+stats&data=", 0),
            0u);
}

TEST(ServiceEnvelope, VersionFieldFollowsTheBuild) {
  EXPECT_EQ(qm::version_servicio(platform::Os::Android), 29907);
  EXPECT_EQ(qm::version_servicio(platform::Os::iOS), 29907);
  EXPECT_EQ(qm::version_servicio(platform::Os::Windows), 50000);
}

TEST(ServiceEnvelope, WholeNumbersHeldAsRealsGoOutAsIntegers) {
  ordered_json campos = {{"rescuer_id", 20240001.0}, {"rank", 0.25}, {"name", "Rosa"}};
  json m = mapa_de(qm::cuerpo_orden(Orden::update_stats, campos, 29907, {"20240001", "3", "s"}));
  // 20240001.0 has to arrive as the integer 20240001, while 0.25 is not whole and stays a real.
  EXPECT_TRUE(m["rescuer_id"].is_number_integer());
  EXPECT_EQ(m["rescuer_id"], 20240001);
  EXPECT_DOUBLE_EQ(m["rank"].get<double>(), 0.25);
  // The hash covers the parts passed in, in their order, and not the fields of the map.
  EXPECT_EQ(m["hashcode"], qm::hash_orden({"20240001", "3", "s"}));
}

TEST(ServiceNonce, FortyHexDigitsAndFreshEachTime) {
  // One seeded generator gives both values, so the difference comes from drawing on and the run
  // can be repeated.
  platform::Random r(5);
  std::string a = qm::nonce_orden(r), b = qm::nonce_orden(r);
  EXPECT_EQ(a.size(), 40u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a, b);
}

TEST(ServiceReply, ValidOnlyAsAMapWithTheGameIdAndAStatus) {
  const json ok = {{"gid", "QX"}, {"status", "OK"}};
  struct Case {
    const char* what;
    platform::HttpEvent e;
    // Keys the caller needs besides gid and status; a reply without one of them counts as invalid.
    std::initializer_list<const char*> keys;
    bool valid;
  };
  // A status other than OK is still a valid reply: the word is the caller's business. The failed
  // and the running transfer both carry a good body, so they are refused for the state of the
  // transfer alone.
  const Case cases[] = {
      {"gid QX and status", evento(b64(ok)), {}, true},
      {"another status is still valid", evento(b64({{"gid", "QX"}, {"status", "MA"}})), {}, true},
      {"a line end after the text", evento(b64(ok) + "\r\n"), {}, true},
      {"another gid", evento(b64({{"gid", "QY"}, {"status", "OK"}})), {}, false},
      {"a gid that is a number", evento(b64({{"gid", 1}, {"status", "OK"}})), {}, false},
      {"no gid", evento(b64({{"status", "OK"}})), {}, false},
      {"no status", evento(b64({{"gid", "QX"}})), {}, false},
      {"a JSON array", evento(b64(json::array({ok}))), {}, false},
      {"text that is not base64", evento("{\"gid\":\"QX\",\"status\":\"OK\"}"), {}, false},
      {"base64 of text that is not JSON", evento(qm::base64_encode("gid=QX&status=OK")), {}, false},
      {"an empty body", evento(""), {}, false},
      {"a failed transfer", evento(b64(ok), Status::Failed), {}, false},
      {"a transfer still running", evento(b64(ok), Status::Running), {}, false},
      {"a required key missing", evento(b64(ok)), {"gifts_n"}, false},
      {"the required key present", evento(b64({{"gid", "QX"}, {"status", "OK"}, {"gifts_n", 0}})), {"gifts_n"}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(qm::leer_respuesta(c.e, c.keys).has_value(), c.valid) << c.what;
}

TEST(ServiceReply, NumbersMayComeAsTexts) {
  json r = {{"a", 3}, {"b", "4"}, {"c", "x"}, {"d", true}};
  EXPECT_EQ(qm::numero_respuesta(r, "a"), 3);
  // Text is taken when it holds a number: "4" gives 4. Other text, a truth value and a missing key
  // give nothing, which a caller can tell apart from 0.
  EXPECT_EQ(qm::numero_respuesta(r, "b"), 4);
  EXPECT_FALSE(qm::numero_respuesta(r, "c"));
  EXPECT_FALSE(qm::numero_respuesta(r, "d"));
  EXPECT_FALSE(qm::numero_respuesta(r, "e"));
  EXPECT_EQ(qm::estado_respuesta({{"status", "WC"}}), "WC");
  // A status that is not text reads as empty and does not throw.
  EXPECT_EQ(qm::estado_respuesta({{"status", 1}}), "");
}

// ---- Against the test service ----

/// A screen that waits for two orders at once, each with its own handler, and gives up on a time-out.
class DosOrdenes final : public qm::Obj {
 public:
  enum Timer : int { kTimerPlazo = 9 };  // the orders' time-out

  std::int64_t caja = -1, codigo = -1;
  // 1 means no order is awaited. Sending sets it to 0 and the time-out sets it back to 1, from
  // when on_http() ignores what still comes.
  int final = 1;
  bool caducada = false;
  std::vector<std::string> llegadas;

  void enviar_caja() {
    // The returned id is the only link between this order and its reply, so it is kept for
    // on_http() to compare.
    caja = qm::enviar_orden(game(), Orden::check_box, {{"rescuer_id", kId}, {"test", "n"}}, {"20240001", "n", kSec});
    esperar(Orden::check_box);
  }
  void enviar_codigo() {
    codigo = qm::enviar_orden(game(), Orden::check_code, {{"rescuer_id", kId}, {"codeget", "0a1b2c3d"}},
                              {"20240001", "0a1b2c3d", kSec});
    esperar(Orden::check_code);
  }
  void on_timer(int n) override {
    // Checked against final as well, so that the timer does nothing when no order is awaited.
    if (n == kTimerPlazo && final == 0) {
      final = 1;
      caducada = true;
    }
  }
  void on_http(const platform::HttpEvent& e) override {
    // Progress events are passed over, and so is everything after the time-out. A reply does not
    // set final, because the other order may still be waiting for its own.
    if (e.status == Status::Running || final == 1) return;
    if (e.id == caja) {
      auto r = qm::leer_respuesta(e);
      llegadas.push_back("box:" + (r ? r->value("result", "-") : "invalid"));
    } else if (e.id == codigo) {
      auto r = qm::leer_respuesta(e, {"name"});
      llegadas.push_back("code:" + (r ? r->value("name", "-") : "invalid"));
    }
  }

  static constexpr std::int64_t kId = 20240001;
  static constexpr const char* kSec = "5ecret";

 private:
  void esperar(Orden o) {
    final = 0;
    // An order whose time-out is 0 frames or less gets no timer and waits without a limit.
    if (int f = qm::plazo_frames(o, engine().room_speed()); f > 0) set_timer(kTimerPlazo, f);
  }
};

struct WithService : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game();
  // Built from the game's settings, so it has to be declared after t.
  test::TestService service{t->game().settings};

  void SetUp() override {
    service.connect(t->game().settings);
    // Orders signed with kSec are accepted only for an account the service knows.
    service.add_account(DosOrdenes::kId, DosOrdenes::kSec);
    t->enter_blank_room();
  }

  /// Moves the game's client on (without frames) until the service got n requests.
  bool requests_arrive(std::size_t n) {
    auto end = std::chrono::steady_clock::now() + 60s;
    while (service.request_count() < n && std::chrono::steady_clock::now() < end) {
      // The client gets on with its transfers when polled, so waiting for the service has to poll
      // too. Events that turn up meanwhile are kept in got, where a later replies() finds them.
      t->game().http().poll(got);
      std::this_thread::sleep_for(1ms);
    }
    // Counted once more after the loop, so running out of the 60 seconds gives false and not a
    // hang.
    return service.request_count() >= n;
  }
  /// The client's events until n arrived; they are taken out of the list.
  std::vector<platform::HttpEvent> replies(std::size_t n) {
    auto end = std::chrono::steady_clock::now() + 60s;
    while (got.size() < n && std::chrono::steady_clock::now() < end) {
      t->game().http().poll(got);
      std::this_thread::sleep_for(1ms);
    }
    // Leaves the list empty, so the next call counts new events only. After a time-out it returns
    // the few that came, which is why callers check the size first.
    return std::exchange(got, {});
  }
  std::vector<platform::HttpEvent> got;
};

using ServiceOrders = WithService;

TEST_F(ServiceOrders, CheckGiftsCarriesTheVersionAlone) {
  auto id = qm::enviar_orden(t->game(), Orden::check_gifts, ordered_json::object(), {});
  ASSERT_TRUE(requests_arrive(1));
  auto got = service.requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].body.rfind("order=check+gifts&data=", 0), 0u);
  EXPECT_EQ(got[0].order, "check gifts");
  // The whole map is compared, so a hashcode or any other extra field would fail here.
  EXPECT_EQ(got[0].map, json({{"version", 29907}}));
  EXPECT_EQ(got[0].content_type, "application/x-www-form-urlencoded");
  auto r = replies(1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].id, id);
  EXPECT_TRUE(qm::leer_respuesta(r[0], {"gifts_n"}));
}

TEST_F(ServiceOrders, WindowsSends50000) {
  // Changed after the game has started: the version is chosen when the order is sent.
  t->game().device.os = platform::Os::Windows;
  qm::enviar_orden(t->game(), Orden::check_gifts, ordered_json::object(), {});
  ASSERT_TRUE(requests_arrive(1));
  EXPECT_EQ(service.requests()[0].map, json({{"version", 50000}}));
}

TEST_F(ServiceOrders, BaseSixtyFourDigitsPlusAndSlashArriveIntact) {
  std::string name, body;
  ordered_json campos;
  // In a form body '+' stands for a space, so a body that is not escaped properly loses digits of
  // the base64. The names are tried in turn because the hash, and with it the base64 text, depends
  // on the name and on the salt in the settings.
  for (std::string candidate : {"Ñu?>~ÿ", "Zezo>?~ÿ", "Ñoño>>?/", "Pío?~>ÿÿ"}) {
    campos = {{"rescuer", candidate}, {"test", "n"}};
    // Built with the same fields and parts as the order sent below, so the two bodies can be
    // compared byte by byte.
    body = qm::cuerpo_orden(Orden::new_rescuer, campos, 29907, {candidate, "n", t->game().settings.get("salt.new_rescuer")});
    auto d = body.substr(body.find("&data=") + 6);
    if (d.find('+') != std::string::npos && d.find('/') != std::string::npos) {
      name = candidate;
      break;
    }
  }
  ASSERT_FALSE(name.empty()) << "no candidate name gives both '+' and '/' in D";
  auto id = qm::enviar_orden(t->game(), Orden::new_rescuer, campos,
                             {name, "n", t->game().settings.get("salt.new_rescuer")});
  ASSERT_TRUE(requests_arrive(1));
  auto got = service.requests()[0];
  EXPECT_EQ(got.body, body);
  EXPECT_EQ(got.map["rescuer"], name);
  EXPECT_TRUE(got.hash_ok);
  auto r = replies(1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].id, id);
  auto m = qm::leer_respuesta(r[0], {"hash", "code"});
  ASSERT_TRUE(m);
  EXPECT_EQ(qm::estado_respuesta(*m), "OK");
  // The hash in the reply must be the one the service now keeps for the code it gave out.
  EXPECT_EQ(service.sec_code((*m)["code"].get<std::int64_t>()), (*m)["hash"]);
}

TEST_F(ServiceOrders, AProofWithAnotherSaltIsRefusedByTheService) {
  service.add_export(1234, "ABCDEFGH", {{"game_data", "{}"}});
  // The same order twice, with the right salt and then with another one. The second reply is still
  // valid in form; it differs in its status and carries no game_data.
  for (std::string salt : {t->game().settings.get("salt.import"), std::string("another salt")}) {
    qm::enviar_orden(t->game(), Orden::import_data, {{"rescuer_id", 1234}, {"export_key", "ABCDEFGH"}},
                     {"1234", "ABCDEFGH", salt});
    auto r = replies(1);
    ASSERT_EQ(r.size(), 1u);
    auto m = qm::leer_respuesta(r[0]);
    ASSERT_TRUE(m);
    const bool right = salt == t->game().settings.get("salt.import");
    EXPECT_EQ(service.requests().back().hash_ok, right);
    EXPECT_EQ(qm::estado_respuesta(*m) == "OK", right);
    EXPECT_EQ(m->contains("game_data"), right);
  }
}

TEST_F(ServiceOrders, EveryMisbehaviourOfTheServiceIsAnInvalidReply) {
  struct Case {
    const char* what;
    Reply how;
    bool valid;
    Status transfer;
  };
  // Makes a normal reply and applies one change, so each case is wrong in a single way.
  auto reply = [](auto change) {
    Reply r;
    change(r);
    return r;
  };
  const Case cases[] = {
      {"normal", Reply{}, true, Status::Finished},
      {"no status", reply([](Reply& r) { r.omit = {"status"}; }), false, Status::Finished},
      {"no gifts_n", reply([](Reply& r) { r.omit = {"gifts_n"}; }), false, Status::Finished},
      {"another gid", reply([](Reply& r) { r.gid = "QZ"; }), false, Status::Finished},
      {"garbage", reply([](Reply& r) { r.shape = Reply::Shape::Garbage; }), false, Status::Finished},
      {"not JSON", reply([](Reply& r) { r.shape = Reply::Shape::NotJson; }), false, Status::Finished},
      {"an array", reply([](Reply& r) { r.shape = Reply::Shape::Array; }), false, Status::Finished},
      {"empty", reply([](Reply& r) { r.shape = Reply::Shape::Empty; }), false, Status::Finished},
      {"dropped", reply([](Reply& r) { r.shape = Reply::Shape::Drop; }), false, Status::Failed},
  };
  for (const auto& c : cases) {
    // Set before the order is sent, as the service must know how to answer when the request comes
    // in.
    service.reply_to("check gifts", c.how);
    auto id = qm::enviar_orden(t->game(), Orden::check_gifts, ordered_json::object(), {});
    auto r = replies(1);
    ASSERT_EQ(r.size(), 1u) << c.what;
    EXPECT_EQ(r[0].id, id) << c.what;
    // Only the dropped connection fails as a transfer. The other bad replies finish normally and
    // are refused when they are read.
    EXPECT_EQ(r[0].status, c.transfer) << c.what;
    EXPECT_EQ(qm::leer_respuesta(r[0], {"gifts_n"}).has_value(), c.valid) << c.what;
  }
}

TEST_F(ServiceOrders, EachStatusWordComesBackInAValidReply) {
  // "ZZ" comes through like the rest: reading a reply does not compare the status with a list of
  // known words.
  for (const char* word : {"OK", "MA", "UP", "UN", "IM", "WC", "CO", "EX", "WR", "ZZ"}) {
    Reply how;
    how.status = word;
    service.reply_to("check box", how);
    qm::enviar_orden(t->game(), Orden::check_box, {{"rescuer_id", DosOrdenes::kId}, {"test", "n"}},
                     {"20240001", "n", DosOrdenes::kSec});
    auto r = replies(1);
    ASSERT_EQ(r.size(), 1u) << word;
    auto m = qm::leer_respuesta(r[0]);
    ASSERT_TRUE(m) << word;
    EXPECT_EQ(qm::estado_respuesta(*m), word);
  }
}

TEST_F(ServiceOrders, TwoOrdersAnsweredInReverseOrderReachTheirOwnHandlers) {
  service.put_in_box(DosOrdenes::kId, "0a1b2c3d", test::TestService::sample_creature());
  Reply hold;
  hold.shape = Reply::Shape::Hold;
  service.reply_to("check box", hold);
  auto& s = t->engine().create<DosOrdenes>(0, 0);
  s.enviar_caja();
  // The second order waits until the service has the first one in hand, so the box order is
  // certain to be the one held.
  ASSERT_TRUE(test::run_until(*t, [&] { return service.request_count() == 1; }));
  s.enviar_codigo();
  ASSERT_TRUE(test::run_until(*t, [&] { return s.llegadas.size() == 1; }));
  service.release();
  ASSERT_TRUE(test::run_until(*t, [&] { return s.llegadas.size() == 2; }));
  // The code's reply came first although its order was sent last, and each text shows the handler
  // that its id led to.
  EXPECT_EQ(s.llegadas, (std::vector<std::string>{"code:Pluma", "box:0a1b2c3d"}));
  EXPECT_LT(s.caja, s.codigo);
}

TEST_F(ServiceOrders, AReplyAfterTheTimeOutChangesNothing) {
  service.put_in_box(DosOrdenes::kId, "0a1b2c3d", test::TestService::sample_creature());
  // The reply is held until the order has run out of time, then let go: late however fast the machine is.
  Reply late;
  late.shape = Reply::Shape::Hold;
  service.reply_to("check code", late);
  auto& s = t->engine().create<DosOrdenes>(0, 0);
  s.enviar_codigo();
  const int frames = qm::plazo_frames(Orden::check_code, t->engine().room_speed());
  // 25 seconds at 60 frames a second, 1500 frames.
  EXPECT_EQ(frames, 25 * 60);
  // After 1499 frames the order must still be waiting; the next frame is the one that ends it.
  t->advance(frames - 1);
  EXPECT_FALSE(s.caducada);
  t->advance(1);
  EXPECT_TRUE(s.caducada);
  // Frames run faster than real time here, so the request may not have reached the service yet.
  // Releasing before it is held would let go of nothing.
  ASSERT_TRUE(test::run_until(*t, [&] { return service.busy() == 1; }));
  service.release();
  // With nothing pending the reply has fully arrived. The two frames after it give it every chance
  // to reach on_http(), so an empty list means it was ignored.
  ASSERT_TRUE(test::run_until(*t, [&] { return t->game().http().pending() == 0; }));
  t->advance(2);
  EXPECT_TRUE(s.llegadas.empty());
  // Running out of time does not send the order again.
  EXPECT_EQ(service.requests("check code").size(), 1u);
}

TEST_F(ServiceOrders, AHeldRequestGetsNoAnswerUntilReleased) {
  Reply hold;
  hold.shape = Reply::Shape::Hold;
  service.reply_to("commit code", hold);
  qm::enviar_orden(t->game(), Orden::commit_code, {{"rescuer_id", DosOrdenes::kId}, {"codeget", "x"}},
                   {"20240001", "x", DosOrdenes::kSec});
  ASSERT_TRUE(requests_arrive(1));
  // A little real time, so that an answer sent too early would have arrived by the poll below.
  std::this_thread::sleep_for(50ms);
  std::vector<platform::HttpEvent> none;
  t->game().http().poll(none);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(service.busy(), 1);
  service.release();
  auto r = replies(1);
  ASSERT_EQ(r.size(), 1u);
  // The code "x" was never put in the box, so the released answer is the service's usual refusal,
  // WC.
  EXPECT_EQ(qm::estado_respuesta(qm::leer_respuesta(r[0]).value()), "WC");

  // One more that is never answered: the service still stops at once at the end of the test.
  qm::enviar_orden(t->game(), Orden::commit_code, {{"rescuer_id", DosOrdenes::kId}, {"codeget", "x"}},
                   {"20240001", "x", DosOrdenes::kSec});
  // The count includes the first request, so 2 means that this one has arrived and is held as the
  // test ends.
  ASSERT_TRUE(requests_arrive(2));
}

}  // namespace
