// Asynchronous HTTP POST through libcurl's multi interface, pumped from the game loop.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Settings;

struct HttpEvent {
  enum class Status { Running, Finished, Failed };
  std::int64_t id = -1;
  Status status = Status::Failed;
  long http_code = 0;
  /// The reply body; empty for a failed transfer. Never log it: it carries account secrets.
  std::string body;
};

class Http {
 public:
  virtual ~Http() = default;
  /// Starts a POST of a form body; returns its request id (unique, increasing, never -1).
  /// A refused address (plain http off loopback, or without the test setting) still yields an id,
  /// whose reply is a Failed event on the next poll.
  virtual std::int64_t post(const std::string& url, const std::string& body) = 0;
  /// Moves the transfers on without blocking and appends the events that arrived.
  virtual void poll(std::vector<HttpEvent>& out) = 0;
  /// Transfers still under way.
  virtual int pending() const = 0;
};

/// The real client. Time-out and plain-http rules come from the settings.
std::unique_ptr<Http> make_curl_http(const Settings& settings, long timeout_seconds = 30);

/// True for http(s) URLs whose host is 127.0.0.1, ::1 or localhost.
bool is_loopback_url(const std::string& url);

}  // namespace platform
