// A stand-in for the online service on a loopback port: it speaks every order as the game expects, checks the
// hash codes with the game's salts, records what it got, and can be told to misbehave.
#pragma once
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/service_orders.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace platform {
class Settings;
}

namespace test {

class TestGame;

class TestService {
 public:
  /// How the service answers one order.
  struct Reply {
    enum class Shape {
      Normal,
      /// Text that is not base64.
      Garbage,
      /// Base64 of text that is not JSON.
      NotJson,
      /// Base64 of a JSON array.
      Array,
      /// An empty body.
      Empty,
      /// The connection drops in the middle of the reply.
      Drop,
      /// The connection closes once the request is read, before anything is written back.
      Cut,
      /// No answer: the request is held until release() (then answered) or the service stops (then dropped).
      Hold,
    };
    /// Any word other than "OK" answers with "gid" and "status" only (plus `extra`) and changes nothing.
    std::string status = "OK";
    std::string gid = "QX";
    /// Keys taken out of the reply ("gid", "status" or the order's own).
    std::vector<std::string> omit;
    /// Keys added to the reply or replacing its own.
    nlohmann::json extra = nlohmann::json::object();
    Shape shape = Shape::Normal;
    /// The reply's HTTP status code.
    int http_status = 200;
    /// Waits this long before answering.
    std::chrono::milliseconds delay{0};
  };

  /// One request as it arrived.
  struct Request {
    /// The order's words ("check gifts"); empty when the body had no "order=" part.
    std::string order;
    std::string body;
    /// D as it stood in the body.
    std::string data;
    /// The decoded map; null when D was not base64 of a JSON object.
    nlohmann::json map;
    /// Whether "hashcode" was right (true for an order without one).
    bool hash_ok = false;
    std::string content_type;
  };

  /// A rescue-centre gift as "check gifts" hands it out.
  struct Gift {
    nlohmann::json id = 1;
    nlohmann::json type = -1;
    nlohmann::json element = 0;
    nlohmann::json level = 1;
    nlohmann::json stage = 1;
    std::string desc_es, desc_en, body_es, body_en;
  };

  /// Starts on an ephemeral loopback port. The salts come from the settings given (the game's own).
  explicit TestService(const platform::Settings& salts);
  ~TestService();
  TestService(const TestService&) = delete;
  TestService& operator=(const TestService&) = delete;

  int port() const { return port_; }
  /// "http://127.0.0.1:<port>", the value for "service.host".
  std::string host() const;
  /// Points a game's settings at this service (host and the loopback test setting).
  void connect(platform::Settings& game_settings) const;

  /// How one order (by its words, "check gifts") or every order is answered from now on.
  void reply_to(const std::string& order, Reply r);
  void reply_to_all(Reply r);
  /// Back to normal answers for every order.
  void reset_replies();
  /// Lets held requests go on and answer.
  void release();

  std::vector<Request> requests() const;
  std::vector<Request> requests(const std::string& order) const;
  std::size_t request_count() const;
  /// Requests whose handler is still running (held or delayed).
  int busy() const;

  // ---- The service's own records ----
  /// An existing account with its secret.
  void add_account(std::int64_t id, const std::string& sec_code);
  /// The secret the service holds for an account ("" when it has none).
  std::string sec_code(std::int64_t id) const;
  /// The account id the next "new rescuer" gets.
  void set_next_account(std::int64_t id);
  void add_gift(Gift g);
  void clear_gifts();
  /// A creature (the 15 creature keys) waiting in an account's box under a code in the service's form.
  void put_in_box(std::int64_t id, const std::string& code, const nlohmann::json& creature);
  /// The code of the creature in an account's box ("" when empty).
  std::string box_code(std::int64_t id) const;
  /// The creature behind a code; null when there is none.
  nlohmann::json creature(const std::string& code) const;
  /// The creature "magical change" hands out.
  void set_exchange_creature(const nlohmann::json& creature);
  /// An export waiting for "import data": the six fields as "export data" sent them.
  void add_export(std::int64_t id, const std::string& key, const nlohmann::json& fields);
  /// The last export of an account (the six fields); null when none.
  nlohmann::json exported(std::int64_t id) const;
  /// The last figures "update stats" sent for an account; null when none.
  nlohmann::json stats(std::int64_t id) const;

  /// A creature record with every one of the 15 keys.
  static nlohmann::json sample_creature();

 private:
  void handle(const httplib::Request& req, const std::string& body, httplib::Response& res);
  bool hash_ok(const std::string& order, const nlohmann::json& m) const;
  nlohmann::json answer(const std::string& order, const nlohmann::json& m, bool hash_ok);
  std::string next_code();

  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string salt_new_, salt_import_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  std::uint64_t released_ = 0;
  int busy_ = 0;
  std::map<std::string, Reply> replies_;
  std::optional<Reply> all_;
  std::vector<Request> requests_;

  struct Account {
    std::string sec_code;
    std::string name;
    std::string box;
    nlohmann::json stats;
  };
  std::map<std::int64_t, Account> accounts_;
  std::int64_t next_account_ = 20240001;
  std::map<std::string, nlohmann::json> codes_;
  std::uint64_t code_counter_ = 0;
  nlohmann::json exchange_;
  std::vector<Gift> gifts_;
  std::map<std::pair<std::int64_t, std::string>, nlohmann::json> exports_;
  std::map<std::string, std::string> web_accounts_;
};

/// From a request's handler: closes the connection it came on with nothing written back, as a service that drops
/// it would.
void cut_connection(const httplib::Request& req);

/// Runs frames until `done` holds. The game's client moves its transfers only when a frame polls it, and the
/// service answers on its own thread, so a test waits by running frames.
bool run_until(TestGame& t, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(60));

}  // namespace test
