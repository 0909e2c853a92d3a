// The test service: one POST endpoint on its own thread, answering the game's orders from its own records.
#include "support/test_service.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/settings.hpp"
#include "save/base64.hpp"
#include "save/secure_hash.hpp"
#include "support/game_harness.hpp"

namespace test {

using nlohmann::json;

namespace {

// "send morvel" stores just these keys of a request, so a creature key missing from this list
// would be lost between sending and "check code".
const char* const kCreatureKeys[] = {"level", "maxHP", "atk",  "def",     "vel",   "kind",  "name",     "stage",
                                     "idr",   "exp",   "time", "rescuer", "pills", "star",  "happiness"};
// "export data" stores and "import data" returns the fields by this one list, which keeps the two
// orders in step.
const char* const kExportKeys[] = {"game_data",     "incubator_data", "keepers_data",
                                   "messages_data", "config_data",    "morvelary_data"};

/// A value as the game writes it into a hash: texts as they are, whole numbers as plain digits.
std::string part(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  if (v.is_number_float()) {
    // A whole number held as a double would be dumped with a decimal point, which changes the
    // hash: 4242.0 has to give "4242". A value such as 2.5 falls through to dump().
    double d = v.get<double>();
    if (d == std::floor(d)) return std::to_string(std::llround(d));
  }
  return v.dump();
}

// Reads a number sent either as a JSON number or as text, rounded to the nearest whole. A missing
// key, unreadable text or another type gives -1, which callers then look up like any other id.
std::int64_t whole(const json& m, const char* key) {
  auto it = m.find(key);
  if (it == m.end()) return -1;
  if (it->is_number()) return std::llround(it->get<double>());
  if (it->is_string()) {
    auto n = qm::qx_numero(it->get<std::string>());
    return n ? std::llround(*n) : -1;
  }
  return -1;
}

// A missing key and a value that is not text both give "", so callers need no check of their own.
std::string text(const json& m, const char* key) {
  auto it = m.find(key);
  return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The parts are joined in the order given with nothing between them, so each list in hash_ok()
// must keep the order in which the game joins its own.
std::string hash_of(std::initializer_list<std::string> parts) {
  std::string in;
  for (const auto& p : parts) in += p;
  return qm::sha1_hex(in);
}

bool known_order(const std::string& words) {
  for (const auto& f : qm::data::service_orders())
    if (words == f.palabras) return true;
  return false;
}

}  // namespace

// The salts are copied here; a later change to the settings does not reach a running service.
TestService::TestService(const platform::Settings& salts)
    : server_(std::make_unique<httplib::Server>()),
      salt_new_(salts.get("salt.new_rescuer")),
      salt_import_(salts.get("salt.import")),
      exchange_(sample_creature()) {
  // The body is read here rather than by the library, which refuses a form body above 8 KB (a whole game's
  // export is larger).
  server_->Post("/srvs/quillmora",
                [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                  std::string body;
                  // The body arrives in pieces; returning true asks for the next one, and handle()
                  // runs once they are joined.
                  read([&](const char* data, size_t n) {
                    body.append(data, n);
                    return true;
                  });
                  handle(req, body, res);
                });
  // Connections are kept for further requests, as a real service keeps them; a client that kept one idle
  // would hold up the shutdown for a second at most.
  server_->set_keep_alive_max_count(100);
  server_->set_keep_alive_timeout(1);
  // Binding comes before the thread starts, so port_ is set once and host() is valid as soon as
  // the constructor returns. The wait at the end holds the constructor until the server is
  // running.
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("test service: no loopback port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Handlers waiting on a delay or a Hold have to be woken before the server is stopped: the
// listening thread ends only after its workers do, so a request still held would block join() for
// good.
TestService::~TestService() {
  {
    // Handlers test the flag under this mutex. Setting it under the lock keeps the change from
    // falling between a handler's test and its wait, where the notification would be missed.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string TestService::host() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestService::connect(platform::Settings& s) const {
  s.set("service.host", host());
  s.set("service.allow_plain_http_loopback", "1");
}

void TestService::reply_to(const std::string& order, Reply r) {
  // A misspelt order fails the test at once; otherwise the reply would be stored under a key that
  // no request of the game matches.
  if (!known_order(order)) throw std::invalid_argument("test service: no order \"" + order + "\"");
  std::lock_guard lock(mutex_);
  replies_[order] = std::move(r);
}

void TestService::reply_to_all(Reply r) {
  std::lock_guard lock(mutex_);
  // A reply set for one order wins over all_ in handle(), so the earlier ones are dropped for this
  // to reach every order. A reply_to() made afterwards wins again for its order.
  replies_.clear();
  all_ = std::move(r);
}

void TestService::reset_replies() {
  std::lock_guard lock(mutex_);
  replies_.clear();
  all_.reset();
}

void TestService::release() {
  {
    std::lock_guard lock(mutex_);
    // A counter rather than a flag, so one call frees the requests held now and no later ones. A
    // request that began its hold at 3 goes on when this makes it 4; one that arrives afterwards
    // notes 4 and waits for 5. A release made before the request arrives does not count for it.
    ++released_;
  }
  changed_.notify_all();
}

std::vector<TestService::Request> TestService::requests() const {
  std::lock_guard lock(mutex_);
  // A copy made under the lock, so a test can walk through it while the service's threads add
  // more.
  return requests_;
}

std::vector<TestService::Request> TestService::requests(const std::string& order) const {
  std::lock_guard lock(mutex_);
  std::vector<Request> out;
  for (const auto& r : requests_)
    if (r.order == order) out.push_back(r);
  return out;
}

std::size_t TestService::request_count() const {
  std::lock_guard lock(mutex_);
  return requests_.size();
}

int TestService::busy() const {
  std::lock_guard lock(mutex_);
  return busy_;
}

void TestService::add_account(std::int64_t id, const std::string& sec_code) {
  std::lock_guard lock(mutex_);
  // Creates the account, or replaces just the secret of an existing one: its box and stats stay.
  accounts_[id].sec_code = sec_code;
}

std::string TestService::sec_code(std::int64_t id) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(id);
  return it == accounts_.end() ? std::string() : it->second.sec_code;
}

void TestService::set_next_account(std::int64_t id) {
  std::lock_guard lock(mutex_);
  next_account_ = id;
}

void TestService::add_gift(Gift g) {
  std::lock_guard lock(mutex_);
  gifts_.push_back(std::move(g));
}

void TestService::clear_gifts() {
  std::lock_guard lock(mutex_);
  gifts_.clear();
}

void TestService::put_in_box(std::int64_t id, const std::string& code, const json& creature) {
  std::lock_guard lock(mutex_);
  // The account holds only the code and codes_ holds the creature. Both are needed, since "check
  // box" returns the code and "check code" looks the creature up by it.
  accounts_[id].box = code;
  codes_[code] = creature;
}

std::string TestService::box_code(std::int64_t id) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(id);
  return it == accounts_.end() ? std::string() : it->second.box;
}

json TestService::creature(const std::string& code) const {
  std::lock_guard lock(mutex_);
  auto it = codes_.find(code);
  return it == codes_.end() ? json() : it->second;
}

void TestService::set_exchange_creature(const json& creature) {
  std::lock_guard lock(mutex_);
  exchange_ = creature;
}

void TestService::add_export(std::int64_t id, const std::string& key, const json& fields) {
  std::lock_guard lock(mutex_);
  exports_[{id, key}] = fields;
}

json TestService::exported(std::int64_t id) const {
  std::lock_guard lock(mutex_);
  json last;
  for (const auto& [k, v] : exports_)
    if (k.first == id) last = v;
  return last;
}

json TestService::stats(std::int64_t id) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(id);
  return it == accounts_.end() ? json() : it->second.stats;
}

json TestService::sample_creature() {
  return {{"level", 12}, {"maxHP", 80},    {"atk", 30},      {"def", 25},       {"vel", 20},
          {"kind", 5},   {"name", "Pluma"}, {"stage", 2},     {"idr", 77},       {"exp", 150},
          {"time", 65000000}, {"rescuer", "Ana"}, {"pills", 3}, {"star", 0}, {"happiness", 60}};
}

// The counter makes each run give the same sequence of codes, starting from the hash of "code1".
// The caller must hold mutex_.
std::string TestService::next_code() {
  // Eight hex digits, the service's form of a transfer code.
  return qm::sha1_hex("code" + std::to_string(++code_counter_)).substr(0, 8);
}

// Works out the proof again from the request's own fields and compares. The last part joined is a
// salt for the orders that need no account yet and for "import data", and the account's secret for
// the others. The caller must hold mutex_, as accounts_ is read here.
bool TestService::hash_ok(const std::string& order, const json& m) const {
  // An unknown account gives nullopt, not "", so it is refused rather than checked against an
  // empty secret.
  auto sec = [&]() -> std::optional<std::string> {
    auto it = accounts_.find(whole(m, "rescuer_id"));
    if (it == accounts_.end()) return std::nullopt;
    return it->second.sec_code;
  };
  // A missing field enters the hash as an empty text, so its absence alone does not fail the
  // proof.
  auto get = [&](const char* k) { return m.contains(k) ? part(m[k]) : std::string(); };
  std::string expected;
  // This order carries no proof, and a request that brings a "hashcode" key all the same is
  // refused.
  if (order == "check gifts") return !m.contains("hashcode");
  if (order == "new rescuer") {
    expected = hash_of({get("rescuer"), get("test"), salt_new_});
  } else if (order == "create account") {
    expected = hash_of({get("user_id"), get("test"), salt_new_});
  } else if (order == "import data") {
    expected = hash_of({get("rescuer_id"), get("export_key"), salt_import_});
  } else {
    auto s = sec();
    if (!s) return false;
    if (order == "update stats") expected = hash_of({get("rescuer_id"), get("rescues"), *s});
    else if (order == "check box") expected = hash_of({get("rescuer_id"), get("test"), *s});
    else if (order == "send morvel" || order == "magical change")
      expected = hash_of({get("rescuer_id"), get("time"), get("name"), *s});
    else if (order == "check code" || order == "commit code")
      expected = hash_of({get("rescuer_id"), get("codeget"), *s});
    else if (order == "export data") expected = hash_of({get("rescuer_id"), get("game_data"), *s});
    else return false;
  }
  // A missing hash reads as "" and cannot equal the 40 digits of a SHA-1.
  return text(m, "hashcode") == expected;
}

// Checks the proof, then the version, and only then acts, so a refused request leaves the records
// as they were. Called with mutex_ held.
json TestService::answer(const std::string& order, const json& m, bool ok) {
  json r = {{"gid", "QX"}, {"status", "OK"}};
  if (!ok) {
    r["status"] = "HC";  // the service's own word for a proof that does not hold
    return r;
  }
  // The version must be a JSON number; the same digits sent as text also give "UP".
  if (!m.contains("version") || !m["version"].is_number()) {
    r["status"] = "UP";
    return r;
  }
  // For orders proved with the account's secret, hash_ok() has already found this id, so
  // accounts_[id] below adds no empty account.
  const std::int64_t id = whole(m, "rescuer_id");
  if (order == "update stats") {
    accounts_[id].stats = m;
  } else if (order == "check gifts") {
    r["gifts_n"] = gifts_.size();
    // Gifts are numbered from 0 in the key names: with two gifts, gifts_n is 2 and the keys end in
    // _0 and _1.
    for (std::size_t i = 0; i < gifts_.size(); ++i) {
      const Gift& g = gifts_[i];
      const std::string n = std::to_string(i);
      r["gift_id_" + n] = g.id;
      r["gift_type_" + n] = g.type;
      r["gift_element_" + n] = g.element;
      r["gift_level_" + n] = g.level;
      r["gift_stage_" + n] = g.stage;
      r["gift_desc_es_" + n] = g.desc_es;
      r["gift_desc_en_" + n] = g.desc_en;
      r["gift_body_es_" + n] = g.body_es;
      r["gift_body_en_" + n] = g.body_en;
    }
  } else if (order == "new rescuer") {
    std::int64_t nid = next_account_++;
    Account& a = accounts_[nid];
    // The secret is derived from the id, so a given id gets the same one in every run.
    a.sec_code = qm::sha1_hex("secret" + std::to_string(nid));
    a.name = text(m, "rescuer");
    r["hash"] = a.sec_code;
    r["code"] = nid;
  } else if (order == "check box") {
    const std::string& box = accounts_[id].box;
    // An empty box still answers "OK", just without a "result" key.
    if (!box.empty()) r["result"] = box;
  } else if (order == "send morvel") {
    json c = json::object();
    for (const char* k : kCreatureKeys)
      if (m.contains(k)) c[k] = m[k];
    std::string code = next_code();
    codes_[code] = c;
    // The new code replaces the one in the box, but the earlier creature stays in codes_ and can
    // still be fetched by its code.
    accounts_[id].box = code;
    r["result"] = code;
  } else if (order == "magical change") {
    // The creature sent in is not kept, and the one handed out stays the same until
    // set_exchange_creature() changes it.
    for (auto& [k, v] : exchange_.items()) r[k] = v;
  } else if (order == "check code" || order == "commit code") {
    // "check code" only reads, so it can be repeated. "commit code" uses the code up: a second
    // commit, or a check after it, answers "WC".
    std::string code = text(m, "codeget");
    auto it = codes_.find(code);
    if (it == codes_.end()) {
      r["status"] = "WC";
    } else if (order == "check code") {
      for (auto& [k, v] : it->second.items()) r[k] = v;
    } else {
      codes_.erase(it);
      // The box that held the code is emptied too, whichever account commits, or "check box" would
      // go on offering a code that no longer exists. `code` is a copy, so it outlives the erase
      // above.
      for (auto& [aid, a] : accounts_)
        if (a.box == code) a.box.clear();
    }
  } else if (order == "export data") {
    json f = json::object();
    // A field the request lacks is stored as "", so a stored export has all the keys of the list.
    for (const char* k : kExportKeys) f[k] = text(m, k);
    exports_[{id, text(m, "export_key")}] = f;
  } else if (order == "import data") {
    auto it = exports_.find({id, text(m, "export_key")});
    if (it == exports_.end()) {
      r["status"] = "CO";
    } else {
      // Each field is encoded on its own and handle() encodes the whole reply again, so the game
      // has to decode twice.
      for (const char* k : kExportKeys) r[k] = qm::base64_encode(it->second.value(k, ""));
    }
  } else if (order == "create account") {
    std::string user = text(m, "user_id");
    if (web_accounts_.count(user)) {
      r["status"] = "EX";
    } else {
      web_accounts_[user] = qm::sha1_hex("web" + user);
      r["hash_key"] = web_accounts_[user];
    }
  } else {
    r["status"] = "ER";
  }
  return r;
}

// Runs on a server thread for each request: takes the body apart, records it, waits if told to,
// and shapes the reply. A body that cannot be read is still recorded, with whatever parts were
// found.
void TestService::handle(const httplib::Request& req, const std::string& text, httplib::Response& res) {
  Request got;
  got.body = text;
  got.content_type = req.get_header_value("Content-Type");
  const std::string_view body = text;
  const auto data_at = body.find("&data=");
  if (body.rfind("order=", 0) == 0 && data_at != std::string_view::npos) {
    // Both "order=" and "&data=" are 6 characters long. In "order=check+gifts&data=XYZ" data_at is
    // 17, so the words are the 11 characters from 6 and the data starts at 23.
    std::string words(body.substr(6, data_at - 6));
    for (char& c : words)
      if (c == '+') c = ' ';
    got.order = words;
    got.data = std::string(body.substr(data_at + 6));
    if (auto bytes = qm::base64_decode(got.data)) {
      // Parsing without exceptions: bad JSON comes back as discarded and leaves got.map null,
      // which is answered with "ER" below.
      auto m = json::parse(*bytes, nullptr, false);
      if (!m.is_discarded() && m.is_object()) got.map = m;
    }
  }

  // Held until the reply is built, so requests change the records one at a time; only the waits
  // below let go of it.
  std::unique_lock lock(mutex_);
  got.hash_ok = got.map.is_object() && hash_ok(got.order, got.map);
  // Recorded before any delay or hold, so a test can see that a request has arrived while it is
  // still unanswered.
  requests_.push_back(got);
  ++busy_;
  changed_.notify_all();

  // A copy, so changing the replies while this request waits does not alter how it is answered.
  Reply how;
  if (auto it = replies_.find(got.order); it != replies_.end()) how = it->second;
  else if (all_) how = *all_;

  auto drop = [&] {
    --busy_;
    changed_.notify_all();
    // Promises 64 bytes and then gives up on the first call, so the client sees a reply that
    // breaks off. drop() must run with the lock held, as it changes busy_.
    res.set_content_provider(64, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
  };
  // True only when the service is stopping. Other notifications do not cut the delay short, and
  // once it has passed the request goes on to its answer.
  if (how.delay.count() > 0 && changed_.wait_for(lock, how.delay, [&] { return stopping_; })) return drop();
  if (how.shape == Reply::Shape::Hold) {
    const auto seen = released_;
    changed_.wait(lock, [&] { return stopping_ || released_ != seen; });
    if (stopping_) return drop();
  }

  json r;
  if (!got.map.is_object()) {
    r = {{"gid", "QX"}, {"status", "ER"}};
  } else if (how.status != "OK") {
    // answer() is not called here, which is why a failing status leaves the records untouched.
    r = {{"gid", "QX"}, {"status", how.status}};
  } else {
    r = answer(got.order, got.map, got.hash_ok);
  }
  // The order matters: `extra` can replace the gid and any key of the answer, and `omit` comes
  // last, so a key named in both is absent.
  r["gid"] = how.gid;
  for (auto& [k, v] : how.extra.items()) r[k] = v;
  for (const auto& k : how.omit) r.erase(k);

  std::string out;
  switch (how.shape) {
    case Reply::Shape::Garbage: out = "<html>not *base64* at all</html>"; break;
    case Reply::Shape::NotJson: out = qm::base64_encode("status=OK&gid=QX"); break;
    case Reply::Shape::Array: out = qm::base64_encode(json::array({r}).dump()); break;
    case Reply::Shape::Empty: break;
    case Reply::Shape::Drop: return drop();
    case Reply::Shape::Cut:
      cut_connection(req);
      return drop();
    // Normal replies, and held ones once released, end up here.
    default: out = qm::base64_encode(r.dump()); break;
  }
  // busy() falling to 0 means the handler has finished its work, not that the client has received
  // the reply.
  --busy_;
  changed_.notify_all();
  lock.unlock();
  res.status = how.http_status;
  res.set_content(out, "text/plain");
}

namespace {

// Gives the port in host byte order, or -1 for other kinds of socket, which matches no real port.
int port_of(const sockaddr_storage& a) {
  if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
  if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
  return -1;
}

}  // namespace

void cut_connection(const httplib::Request& req) {
  // The library hands no socket to a handler: it is the one whose two ports are the request's. Putting /dev/null
  // in its place closes the connection, and what the library then writes goes nowhere.
  std::vector<int> fds;
  // The numbers are gathered first because walking the directory uses a descriptor itself. That
  // one is closed by the time the loop below tries the list.
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    try {
      fds.push_back(std::stoi(e.path().filename().string()));
    } catch (const std::exception&) {
    }
  }
  for (int fd : fds) {
    sockaddr_storage mine{}, peer{};
    socklen_t n1 = sizeof mine, n2 = sizeof peer;
    // Skips descriptors that are not sockets and sockets with no peer, such as the listening one.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&mine), &n1) != 0 ||
        getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &n2) != 0)
      continue;
    // Both ports are compared in this direction, which tells the two ends apart when the client is
    // in the same process. For a service on 5000 and a client on 40000, the service's socket has
    // 5000 as its own port; the client's has 40000.
    if (port_of(mine) != req.local_port || port_of(peer) != req.remote_port) continue;
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0) return;
    // dup2 closes the socket and fills its number in one step. With a plain close() another thread
    // could be given the number, and the library would then write to that thread's descriptor.
    dup2(null, fd);
    close(null);
    return;
  }
}

bool run_until(TestGame& t, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    // A frame runs before each check, so `done` is not looked at until the game has had a chance
    // to move its transfers.
    t.advance(1);
    if (done()) return true;
    // While a reply is on its way, frames go slowly, so a busy machine cannot run an order into its
    // time-out: 10 ms a frame gives the service a hundred times the order's own limit in seconds.
    const bool waiting = t.game().http().pending() > 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(waiting ? 10 : 1));
  }
  // One last look after the limit, for a condition that came true during the final sleep.
  return done();
}

}  // namespace test
