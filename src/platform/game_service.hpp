// A local stand-in for the platform's game service: sign-in, achievements and leaderboards kept in a file,
// with sign-in answers that arrive later as events.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

class SaveArea;

struct SocialEvent {
  enum class Kind { PlayerInfo, SignedOut, Other };
  Kind kind = Kind::Other;
  std::string name;
  /// The service's player id; "-1" when sign-in failed.
  std::string playerid;
};

class GameService {
 public:
  explicit GameService(SaveArea& area);

  bool available() const { return available_; }
  bool signed_in() const { return signed_in_; }
  const std::string& player_name() const { return player_name_; }

  /// Asks to sign in; the answer comes as a PlayerInfo event on a later poll.
  void sign_in();
  void sign_out();

  void achievement_progress(const std::string& id, double percent);
  void post_score(const std::string& board, double value);
  double achievement(const std::string& id) const;
  /// The best score posted to a board, or -1.
  double score(const std::string& board) const;
  int posts() const { return posts_; }

  /// How the service lists an achievement or a board: its name and what earns or ranks it, in both languages (as
  /// a developer sets them up at the service).
  struct Listing {
    std::string name_es, name_en, text_es, text_en;
  };
  void describe(const std::string& id, Listing listing) { listings_[id] = std::move(listing); }
  /// Null for an id nobody described.
  const Listing* listing(const std::string& id) const {
    auto it = listings_.find(id);
    return it == listings_.end() ? nullptr : &it->second;
  }

  /// The service's own screens: here a list the engine draws over the game until it is pressed.
  void show_achievements() { showing_ = Screen::Achievements; }
  void show_leaderboards() { showing_ = Screen::Leaderboards; }
  enum class Screen { None, Achievements, Leaderboards };
  Screen showing() const { return showing_; }
  void close_screen() { showing_ = Screen::None; }
  const std::map<std::string, double>& achievements() const { return achievements_; }
  const std::map<std::string, double>& scores() const { return scores_; }

  void poll(std::vector<SocialEvent>& out);

  // Test and command-line knobs.
  void set_available(bool a) { available_ = a; }
  void set_player_name(std::string n) { player_name_ = std::move(n); }
  void set_sign_in_fails(bool f) { sign_in_fails_ = f; }

  static constexpr const char* kFile = "system/game_service";

 private:
  void load();
  void store();

  SaveArea& area_;
  bool available_ = true;
  bool signed_in_ = false;
  bool sign_in_fails_ = false;
  std::string player_name_ = "Player";
  std::map<std::string, double> achievements_;
  std::map<std::string, double> scores_;
  std::map<std::string, Listing> listings_;
  std::vector<SocialEvent> queued_;
  Screen showing_ = Screen::None;
  int posts_ = 0;
};

}  // namespace platform
