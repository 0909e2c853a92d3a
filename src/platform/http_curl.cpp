// Asynchronous form POSTs on libcurl's multi interface, moved on by poll() from the game loop.
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/http.hpp"
#include "platform/settings.hpp"

namespace platform {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

struct ParsedUrl {
  std::string scheme, host;
};

// curl's own parser, so the host judged here is the host curl connects to.
bool parse_url(const std::string& url, ParsedUrl& out) {
  CURLU* u = curl_url();
  if (!u) return false;
  bool ok = false;
  char* scheme = nullptr;
  char* host = nullptr;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    out.scheme = lower(scheme);
    out.host = lower(host);
    ok = true;
  }
  curl_free(scheme);
  curl_free(host);
  curl_url_cleanup(u);
  return ok;
}

bool loopback_host(const std::string& host) { return host == "127.0.0.1" || host == "[::1]" || host == "localhost"; }

// A whole exported game is well under this; anything larger is not a reply of ours.
constexpr std::size_t kMaxReplyBytes = 32u << 20;

struct Transfer {
  std::int64_t id = -1;
  std::string request;
  std::size_t sent = 0;
  std::string reply;
};

// The body is read out once. Were curl ever to send a request again (as it does on a new connection when a reused
// one dies before any reply), it would first rewind the body: refusing fails the transfer instead.
size_t send_body(char* buffer, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = std::min(size * count, t->request.size() - t->sent);
  std::copy_n(t->request.data() + t->sent, n, buffer);
  t->sent += n;
  return n;
}

int no_rewind(void*, curl_off_t, int) { return CURL_SEEKFUNC_FAIL; }

size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  if (body->size() + size * count > kMaxReplyBytes) return 0;  // ends the transfer as failed
  body->append(data, size * count);
  return size * count;
}

void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

class CurlHttp final : public Http {
 public:
  CurlHttp(const Settings& settings, long timeout_seconds)
      : settings_(settings), timeout_ms_(std::max(1L, timeout_seconds) * 1000) {
    global_init();
    multi_ = curl_multi_init();
    headers_ = curl_slist_append(headers_, "Content-Type: application/x-www-form-urlencoded");
    // The body is small and sent at once; waiting for "100 Continue" would only add a round trip.
    headers_ = curl_slist_append(headers_, "Expect:");
  }

  ~CurlHttp() override {
    for (auto& [easy, t] : transfers_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi_);
    curl_slist_free_all(headers_);
  }

  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::int64_t post(const std::string& url, const std::string& body) override {
    std::int64_t id = next_id_++;
    ParsedUrl p;
    bool plain = false;
    if (!parse_url(url, p) || !allowed(p, plain)) {
      refused_.push_back(id);
      return id;
    }
    CURL* easy = curl_easy_init();
    if (!easy || !multi_) {
      if (easy) curl_easy_cleanup(easy);
      refused_.push_back(id);
      return id;
    }
    Transfer& t = transfers_[easy];
    t.id = id;
    t.request = body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, plain ? "http" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // A loopback peer is never reached through a proxy.
    if (plain) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout_ms_);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers_);
    // An order is posted exactly once: each on a connection of its own, never one kept from an earlier order
    // that the service may have closed meanwhile (curl would post the body again on a new one).
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, send_body);
    curl_easy_setopt(easy, CURLOPT_READDATA, &t);
    curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, no_rewind);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.size()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t.reply);
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      transfers_.erase(easy);
      curl_easy_cleanup(easy);
      refused_.push_back(id);
    }
    return id;
  }

  void poll(std::vector<HttpEvent>& out) override {
    for (auto id : refused_) out.push_back({id, HttpEvent::Status::Failed, 0, {}});
    refused_.clear();
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      CURL* easy = m->easy_handle;
      auto it = transfers_.find(easy);
      if (it != transfers_.end()) {
        HttpEvent e;
        e.id = it->second.id;
        if (m->data.result == CURLE_OK) {
          e.status = HttpEvent::Status::Finished;
          curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &e.http_code);
          e.body = std::move(it->second.reply);
        }
        out.push_back(std::move(e));
        transfers_.erase(it);
      }
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
  }

  int pending() const override { return static_cast<int>(transfers_.size() + refused_.size()); }

 private:
  bool allowed(const ParsedUrl& p, bool& plain) const {
    plain = p.scheme == "http";
    if (p.scheme == "https") return true;
    return plain && loopback_host(p.host) && settings_.flag("service.allow_plain_http_loopback");
  }

  const Settings& settings_;
  long timeout_ms_;
  CURLM* multi_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::int64_t next_id_ = 1;
  // Map nodes stay put, so curl may keep pointers to a transfer and its texts.
  std::map<CURL*, Transfer> transfers_;
  std::vector<std::int64_t> refused_;
};

}  // namespace

std::unique_ptr<Http> make_curl_http(const Settings& settings, long timeout_seconds) {
  return std::make_unique<CurlHttp>(settings, timeout_seconds);
}

bool is_loopback_url(const std::string& url) {
  ParsedUrl p;
  if (!parse_url(url, p) || (p.scheme != "http" && p.scheme != "https")) return false;
  return loopback_host(p.host);
}

}  // namespace platform
