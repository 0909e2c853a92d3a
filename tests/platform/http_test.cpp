// The HTTP client against a local test server: replies, failures, time-outs and refused addresses.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include "platform/http.hpp"
#include "platform/settings.hpp"
#include "support/test_service.hpp"

namespace {

using Status = platform::HttpEvent::Status;
using namespace std::chrono_literals;

// Waits on a flag without holding up the server's shutdown for long.
void wait_for(const std::atomic<bool>& flag, std::chrono::milliseconds limit) {
  // A steady clock, so a change of the system time cannot stretch or cut the wait. The caller is
  // not told whether the flag or the limit ended it.
  auto end = std::chrono::steady_clock::now() + limit;
  while (!flag && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
}

// A loopback port that was bound, never listened on, and closed again.
int closed_port() {
  // The zeroed address asks for port 0, so the kernel picks a free one and getsockname reads it
  // back. With no listener on it, a connection there is refused.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  // Stays -1 if either call fails; the test that uses it asserts a positive port.
  int port = -1;
  if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  close(fd);
  return port;
}

// Runs a real server on a thread of its own, inside the test process. The request body chooses the
// behaviour: "cut" drops the connection, "slow" and "first" are held until release, "missing" gets
// a 404, and other bodies are echoed with 200. The handler notes what it received under the mutex,
// so tests take the same lock to read it.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this setting the client refuses plain http even to loopback, and the tests' own
    // address would fail.
    settings.set("service.allow_plain_http_loopback", "1");
    server.Post("/srvs/quillmora", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // The lock ends with this block, before any waiting. Held longer, the "first" request
        // would keep "second" from being recorded and answered.
        std::lock_guard lock(mutex);
        content_type = req.get_header_value("Content-Type");
        ++posts[req.body];
      }
      // Dropped requests have been counted by now, so posts also shows those that got no reply.
      if (req.body == "cut") return test::cut_connection(req);
      // Held until the test (or its tear-down) lets them go: no answer can win a race by machine speed.
      if (req.body == "slow" || req.body == "first") wait_for(release, 120s);
      res.status = req.body == "missing" ? 404 : 200;
      res.set_content("echo:" + req.body, "text/plain");
    });
    // Binding comes before the thread starts: the port is known to the test, and a failed bind
    // stops it here.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // The wait that follows makes sure the server is running before a test posts to it or the
    // tear-down stops it.
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }

  void TearDown() override {
    // Released first: a handler still holding a request would otherwise keep the server's thread
    // from ending, for up to 120 s.
    release = true;
    server.stop();
    // The tear-down also runs when an assertion in SetUp failed, and then there may be no thread
    // to join.
    if (thread.joinable()) thread.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/srvs/quillmora"; }

  /// Polls until `count` events arrived or the deadline passed.
  std::vector<platform::HttpEvent> collect(platform::Http& http, size_t count, std::chrono::seconds limit = 5s) {
    std::vector<platform::HttpEvent> got;
    auto end = std::chrono::steady_clock::now() + limit;
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
      // The same vector goes in each round, so collecting several events relies on poll appending
      // to it. On a time-out the result is short, which is why callers assert its size first.
      http.poll(got);
      if (got.size() < count) std::this_thread::sleep_for(2ms);
    }
    return got;
  }

  // Clients see later changes to these settings, so the settings have to outlive them; as a
  // fixture member they do.
  platform::Settings settings;
  httplib::Server server;
  std::thread thread;
  int port = 0;
  // Atomic because handlers read it on the server's threads while the test sets it.
  std::atomic<bool> release{false};
  std::mutex mutex;
  std::string content_type;
  /// How often each body arrived.
  std::map<std::string, int> posts;
};

TEST_F(HttpTest, ReplyCarriesItsIdAndTheExactBody) {
  auto http = platform::make_curl_http(settings);
  // Base64 digits "+", "/" and "=" must reach the service bare.
  const std::string body = "order=check+gifts&data=eyJ2Ijo+/x==";
  auto id = http->post(url(), body);
  EXPECT_EQ(id, 1);
  auto got = collect(*http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, id);
  EXPECT_EQ(got[0].status, Status::Finished);
  EXPECT_EQ(got[0].http_code, 200);
  EXPECT_EQ(got[0].body, "echo:" + body);
  {
    std::lock_guard lock(mutex);
    EXPECT_EQ(content_type, "application/x-www-form-urlencoded");
  }
  EXPECT_EQ(http->pending(), 0);

  // Nothing more arrives for a settled request.
  std::this_thread::sleep_for(20ms);
  std::vector<platform::HttpEvent> more;
  http->poll(more);
  EXPECT_TRUE(more.empty());
}

TEST_F(HttpTest, AnHttpErrorCodeStillFinishesWithItsBody) {
  auto http = platform::make_curl_http(settings);
  auto id = http->post(url(), "missing");
  auto got = collect(*http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, id);
  // Failed is kept for requests without a full reply. A 404 is a reply, so callers must look at
  // http_code as well.
  EXPECT_EQ(got[0].status, Status::Finished);
  EXPECT_EQ(got[0].http_code, 404);
  EXPECT_EQ(got[0].body, "echo:missing");
}

TEST_F(HttpTest, AConnectionDroppedWithoutAReplyFailsAndTheBodyIsPostedOnce) {
  auto http = platform::make_curl_http(settings);
  // The server keeps its connections open, so the first order's could serve the next.
  http->post(url(), "first order");
  auto got = collect(*http, 1);
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].status, Status::Finished);

  // The first "cut" may travel on the connection kept from "first order", where an HTTP library
  // might quietly resend after a drop. A resend would make the count 2 in round one instead of 1,
  // and a real order would be placed twice.
  for (int i = 1; i <= 2; ++i) {
    auto id = http->post(url(), "cut");
    got = collect(*http, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, id);
    EXPECT_EQ(got[0].status, Status::Failed);
    EXPECT_TRUE(got[0].body.empty());
    EXPECT_EQ(http->pending(), 0);
    // Released at the end of each round; otherwise the handler for the next "cut" would block on
    // it.
    std::lock_guard lock(mutex);
    EXPECT_EQ(posts["cut"], i) << "never posted again on a new connection";
  }
  std::lock_guard lock(mutex);
  EXPECT_EQ(posts["first order"], 1);
}

TEST_F(HttpTest, ASlowServerEndsInOneFailedEventAfterTheTimeOut) {
  // The second argument is the time-out in seconds.
  auto http = platform::make_curl_http(settings, 1);
  auto start = std::chrono::steady_clock::now();
  auto id = http->post(url(), "slow");
  // The server never answers: only the client's own time-out can end the request.
  auto got = collect(*http, 1, 60s);
  auto waited = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, id);
  EXPECT_EQ(got[0].status, Status::Failed);
  EXPECT_TRUE(got[0].body.empty());
  // A little under the full second, to allow for timer rounding. There is no tight upper bound, so
  // a slow machine still passes.
  EXPECT_GE(waited, 900ms);
  EXPECT_EQ(http->pending(), 0);
}

TEST_F(HttpTest, AClosedPortFails) {
  int closed = closed_port();
  ASSERT_GT(closed, 0);
  auto http = platform::make_curl_http(settings);
  auto id = http->post("http://127.0.0.1:" + std::to_string(closed) + "/srvs/quillmora", "order=x");
  auto got = collect(*http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, id);
  EXPECT_EQ(got[0].status, Status::Failed);
  EXPECT_TRUE(got[0].body.empty());
}

TEST_F(HttpTest, RepliesInReverseOrderAreToldApartById) {
  auto http = platform::make_curl_http(settings);
  auto first = http->post(url(), "first");
  auto second = http->post(url(), "second");
  EXPECT_LT(first, second);
  // Nothing has been polled yet, so both requests count as pending.
  EXPECT_EQ(http->pending(), 2);

  auto got = collect(*http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, second);
  EXPECT_EQ(got[0].body, "echo:second");

  release = true;
  got = collect(*http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, first);
  EXPECT_EQ(got[0].body, "echo:first");
}

TEST_F(HttpTest, RefusedAddressesGetAnIdAndFailOnTheNextPoll) {
  auto http = platform::make_curl_http(settings);
  const std::string refused[] = {
      "http://service.quillmora.example/srvs/quillmora",  // plain http off loopback
      "http://127.0.0.1.evil.example:" + std::to_string(port) + "/",
      "http://localhost@evil.example/",
      "ftp://127.0.0.1/",
      "not a url",
  };
  std::vector<std::int64_t> ids;
  for (const auto& u : refused) ids.push_back(http->post(u, "order=x"));
  std::vector<platform::HttpEvent> got;
  // One poll with no waiting is enough, because a refusal needs no network. The events come in
  // posting order, which the loop below relies on.
  http->poll(got);
  ASSERT_EQ(got.size(), ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_EQ(got[i].id, ids[i]) << refused[i];
    EXPECT_EQ(got[i].status, Status::Failed) << refused[i];
  }
  EXPECT_EQ(http->pending(), 0);

  // Loopback plain http needs the setting too.
  settings.set("service.allow_plain_http_loopback", "0");
  // The client was made while the setting was on, so this shows it is read again for a later
  // request.
  auto id = http->post(url(), "order=x");
  got = collect(*http, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, id);
  EXPECT_EQ(got[0].status, Status::Failed);
}

// A self-signed certificate for localhost: real TLS, but from no authority the client trusts.
struct SelfSigned {
  // The object owns the key and the certificate and frees both. It must outlive the server that is
  // given them.
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  SelfSigned() {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so the dates are not what makes the client refuse it.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This points into the certificate, so adding the entry changes the subject in place.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject being the same name makes it self-signed. The signature comes last
    // because it covers the fields set before it.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

TEST(HttpsPeer, AnUntrustedCertificateFailsBeforeTheBodyIsSent) {
  SelfSigned id;
  httplib::SSLServer server(id.cert, id.key);
  ASSERT_TRUE(server.is_valid());
  std::atomic<bool> reached{false};
  server.Post("/srvs/quillmora", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.set_content("secret", "text/plain");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(1ms);

  platform::Settings settings;
  auto http = platform::make_curl_http(settings, 5);
  // The host matches the certificate's name, which leaves the missing trust as the reason to fail.
  // As this is https, the plain http setting is not needed.
  auto rid = http->post("https://localhost:" + std::to_string(port) + "/srvs/quillmora", "order=x&data=key");
  std::vector<platform::HttpEvent> got;
  auto end = std::chrono::steady_clock::now() + 5s;
  while (got.empty() && std::chrono::steady_clock::now() < end) {
    http->poll(got);
    std::this_thread::sleep_for(2ms);
  }
  // Stopped and joined before the assertions: a fatal one returns at once, and destroying a thread
  // that is still joinable ends the whole process.
  server.stop();
  thread.join();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].id, rid);
  EXPECT_EQ(got[0].status, Status::Failed);
  EXPECT_FALSE(reached);
}

TEST(HttpIds, UniqueIncreasingFromOne) {
  platform::Settings settings;
  auto http = platform::make_curl_http(settings);
  std::int64_t last = 0;
  for (int i = 0; i < 5; ++i) {
    // The address is refused, being plain http off loopback, yet it uses up an id like any other.
    auto id = http->post("http://example.invalid/", "");
    EXPECT_EQ(id, last + 1);
    last = id;
  }
}

TEST(HttpLoopback, ParsesSchemeAndHost) {
  struct Case {
    const char* url;
    bool loopback;
  };
  // The host alone decides, compared without regard to case, with an IPv6 address in brackets.
  // Loopback text in the user name, path or query does not count, nor does an address without http
  // or https in front.
  const Case cases[] = {
      {"http://127.0.0.1:8080/srvs/quillmora", true},
      {"https://localhost/x", true},
      {"http://LOCALHOST:1/", true},
      {"http://[::1]:9000/srvs", true},
      {"http://127.0.0.1.evil.com/", false},
      {"http://localhost@evil.com/", false},
      {"http://evil.com/?host=127.0.0.1", false},
      {"http://evil.com/127.0.0.1", false},
      {"http://localhost.evil.com/", false},
      {"ftp://127.0.0.1/", false},
      {"127.0.0.1:80", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::is_loopback_url(c.url), c.loopback) << c.url;
}

}  // namespace
