// The statistics and gift-check orders: when they go out, what they carry, and what stops them.
#include <gtest/gtest.h>

#include "creature/care.hpp"
#include "shell/achievements.hpp"
#include "shell/automatic_orders.hpp"
#include "shell/service_protocol.hpp"
#include "support/game_harness.hpp"
#include "support/test_service.hpp"

namespace {

using nlohmann::json;

// The order of the members matters: the service is built from the settings of the game, and g
// refers to its globals, so t has to be declared first.
struct AutomaticOrders : ::testing::Test {
  std::unique_ptr<test::TestGame> t = test::start_game({.clock = "2024-03-05 12:00"});
  test::TestService service{t->game().settings};
  qm::Globals& g = t->globals();

  // Leaves the game in a state where a gift check can go out: service connected and both switches
  // at 1. The tests that expect silence take one of these conditions away.
  void SetUp() override {
    service.connect(t->game().settings);
    t->enter_blank_room();
    g.config.VirnakEnabled = 1;
    g.ordenes.enablingConnectionMKU = 1;
  }

  /// Runs frames until the service got n requests.
  bool arrive(std::size_t n) {
    return test::run_until(*t, [&] { return service.request_count() >= n; });
  }
  /// Whether comprobar_regalos posted an order.
  bool gift_check_posted() {
    const double before = g.ordenes.MKU_gif;
    qm::comprobar_regalos(t->game());
    return g.ordenes.MKU_gif != before;
  }
};

TEST_F(AutomaticOrders, GiftCheckAtMostOnceEveryFiveMinutesEitherWay) {
  ASSERT_EQ(g.ordenes.giftSent, 0);
  EXPECT_TRUE(gift_check_posted()) << "first check after start-up";
  const double first = g.ordenes.giftSent;
  // The time of the last check is kept in whole minutes, the unit of the distances below.
  EXPECT_EQ(first, qm::ahora_minutos(t->clock()));

  t->clock().advance_minutes(4);
  EXPECT_FALSE(gift_check_posted()) << "4 minutes later";
  EXPECT_EQ(g.ordenes.giftSent, first);

  t->clock().advance_minutes(1);
  EXPECT_TRUE(gift_check_posted()) << "5 minutes later";
  EXPECT_EQ(g.ordenes.giftSent, first + 5);

  // Calling the first check minute M, the last one went out at M + 5. Four minutes back is M + 1,
  // too close; one more is M, a distance of 5 again. A clock set back therefore cannot block
  // checks until it catches up.
  t->clock().advance_minutes(-4);
  EXPECT_FALSE(gift_check_posted()) << "clock set back 4 minutes";
  t->clock().advance_minutes(-1);
  EXPECT_TRUE(gift_check_posted()) << "clock set back 5 minutes";
  EXPECT_EQ(g.ordenes.giftSent, first);

  // Three posts were accepted above, at M, M + 5 and M; the refused ones must not add a request.
  ASSERT_TRUE(arrive(3));
  for (const auto& r : service.requests()) {
    EXPECT_EQ(r.order, "check gifts");
    EXPECT_EQ(r.map, json({{"version", 29907}}));
  }
}

TEST_F(AutomaticOrders, NoGiftCheckWhenSwitchedOffNotEnabledOrOffline) {
  struct Case {
    const char* what;
    double virnak, enabled;
    bool network;
  } cases[] = {
      {"gifts switched off", 0, 1, true},
      {"connection not enabled", 1, 0, true},
      {"no network", 1, 1, false},
  };
  for (const auto& c : cases) {
    g.config.VirnakEnabled = c.virnak;
    g.ordenes.enablingConnectionMKU = c.enabled;
    t->game().device.network = c.network;
    // With the last check at 0 the five-minute wait cannot be what stops the order, so the refusal
    // comes from the condition of the case.
    g.ordenes.giftSent = 0;
    EXPECT_FALSE(gift_check_posted()) << c.what;
    EXPECT_EQ(g.ordenes.giftSent, 0) << c.what;
    EXPECT_EQ(g.ordenes.MKU_gif, -1) << c.what;
  }
  EXPECT_EQ(t->game().http().pending(), 0);
}

TEST_F(AutomaticOrders, APlayerWithoutAnAccountStillAsksForGifts) {
  ASSERT_EQ(g.cuenta.id_code, 0);
  EXPECT_TRUE(gift_check_posted());
}

TEST_F(AutomaticOrders, StatisticsCarryTheFiguresAndTheProof) {
  g.cuenta.id_code = 20240001;
  g.cuenta.sec_code = "f00dfeed";
  // The service is given the same secret as the game, so it can verify the hash of the order.
  service.add_account(20240001, "f00dfeed");
  g.ficha.rescates = 41;
  g.ficha.muertes = 3;
  g.ficha.recordCombo = 17;
  g.progreso.maxRecord = 58;
  qm::actualizar_stats(t->game());
  // The day is stored as one number, year, month and day in turn: 5 March 2024 becomes 20240305.
  EXPECT_EQ(g.ordenes.statsSent, 20240305);
  EXPECT_GT(g.ordenes.updateUserStats, 0);
  EXPECT_TRUE(qm::es_orden_automatica(g.ordenes, static_cast<std::int64_t>(g.ordenes.updateUserStats)));
  ASSERT_TRUE(arrive(1));
  // A copy, so that the hash can be checked and erased, and the remaining fields compared as a
  // whole. An extra or missing field then fails the test.
  auto r = service.requests()[0];
  EXPECT_EQ(r.body.rfind("order=update+stats&data=", 0), 0u);
  EXPECT_TRUE(r.hash_ok);
  EXPECT_EQ(r.map["hashcode"], qm::hash_orden({"20240001", "41", "f00dfeed"}));
  r.map.erase("hashcode");
  EXPECT_EQ(r.map, json({{"version", 29907},
                         {"rescuer_id", 20240001},
                         {"rescues", 41},
                         {"deaths", 3},
                         {"bonus", 17},
                         {"maxRecord", 58},
                         {"rank", qm::rango_rescatador(g).myrankg}}));
}

TEST_F(AutomaticOrders, NoStatisticsWithoutAnAccountOrANetwork) {
  // The day before the game's clock, so having sent already today is not the reason for silence.
  // It must stay unchanged, as a blocked try does not count as sent.
  g.ordenes.statsSent = 20240304;
  qm::actualizar_stats(t->game());
  EXPECT_EQ(g.ordenes.updateUserStats, -1) << "id_code 0";
  g.cuenta.id_code = 20240001;
  t->game().device.network = false;
  qm::actualizar_stats(t->game());
  EXPECT_EQ(g.ordenes.updateUserStats, -1) << "no network";
  EXPECT_EQ(g.ordenes.statsSent, 20240304);
  EXPECT_EQ(t->game().http().pending(), 0);
}

}  // namespace
