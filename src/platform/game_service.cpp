// The game-service stand-in, its records kept in the save area.
#include "platform/game_service.hpp"

#include <nlohmann/json.hpp>

#include "platform/save_area.hpp"

namespace platform {

// Holds achievements and scores in memory, loaded once at construction and written back together
// after each accepted post. Sign-in state is not saved; its changes are queued as events until
// poll hands them over. The save area is held by reference and must outlive this object.
GameService::GameService(SaveArea& area) : area_(area) { load(); }

void GameService::load() {
  auto text = area_.read(kFile);
  if (!text) return;
  // With exceptions off, malformed text yields a discarded value, which fails the object check and
  // leaves both maps empty.
  auto j = nlohmann::json::parse(*text, nullptr, false);
  if (!j.is_object()) return;
  auto read_map = [](const nlohmann::json& m, std::map<std::string, double>& out) {
    if (!m.is_object()) return;
    for (const auto& [k, v] : m.items())
      if (v.is_number()) out[k] = v.get<double>();
  };
  if (j.contains("achievements")) read_map(j["achievements"], achievements_);
  if (j.contains("scores")) read_map(j["scores"], scores_);
}

void GameService::store() {
  nlohmann::json j{{"achievements", achievements_}, {"scores", scores_}};
  area_.write(kFile, j.dump());
}

void GameService::sign_in() {
  if (!available_) return;
  if (sign_in_fails_) {
    // A failed attempt also ends an earlier sign-in, without a SignedOut event.
    signed_in_ = false;
    queued_.push_back({SocialEvent::Kind::PlayerInfo, "", "-1"});
    return;
  }
  signed_in_ = true;
  queued_.push_back({SocialEvent::Kind::PlayerInfo, player_name_, "local-" + player_name_});
}

void GameService::sign_out() {
  if (!signed_in_) return;
  signed_in_ = false;
  queued_.push_back({SocialEvent::Kind::SignedOut, "", ""});
}

void GameService::achievement_progress(const std::string& id, double percent) {
  if (!available_) return;
  ++posts_;
  double& v = achievements_[id];
  // Progress never falls: 40 followed by 25 stays 40. A new id starts at 0.
  if (percent > v) v = percent;
  store();
}

void GameService::post_score(const std::string& board, double value) {
  if (!available_) return;
  ++posts_;
  auto it = scores_.find(board);
  // The lookup lets a board's first score count even when negative: -5 is stored, where a default
  // of 0 would hide it.
  if (it == scores_.end() || value > it->second) scores_[board] = value;
  store();
}

double GameService::achievement(const std::string& id) const {
  auto it = achievements_.find(id);
  return it == achievements_.end() ? 0 : it->second;
}

double GameService::score(const std::string& board) const {
  auto it = scores_.find(board);
  return it == scores_.end() ? -1 : it->second;
}

void GameService::poll(std::vector<SocialEvent>& out) {
  for (auto& e : queued_) out.push_back(std::move(e));
  queued_.clear();
}

}  // namespace platform
