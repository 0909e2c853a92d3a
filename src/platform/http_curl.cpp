// Placeholder HTTP client: every request fails. Replaced by the libcurl client.
#include "platform/http.hpp"

namespace platform {

namespace {
class NullHttp final : public Http {
 public:
  std::int64_t post(const std::string&, const std::string&) override {
    failed_.push_back(next_);
    return next_++;
  }
  void poll(std::vector<HttpEvent>& out) override {
    for (auto id : failed_) out.push_back({id, HttpEvent::Status::Failed, 0, {}});
    failed_.clear();
  }
  int pending() const override { return static_cast<int>(failed_.size()); }

 private:
  std::int64_t next_ = 1;
  std::vector<std::int64_t> failed_;
};
}  // namespace

std::unique_ptr<Http> make_curl_http(const Settings&, long) { return std::make_unique<NullHttp>(); }

bool is_loopback_url(const std::string&) { return false; }

}  // namespace platform
