// The platform's own screens, drawn over the game: the text-entry dialog and the game service's lists.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

class TextEntryOverlay final : public Overlay {
 public:
  explicit TextEntryOverlay(platform::TextDialog& dialog, std::function<bool()> spanish = {})
      : dialog_(dialog), spanish_(std::move(spanish)) {}
  bool open() const override { return dialog_.is_open(); }
  void draw(Canvas& c) override;
  void press(double x, double y) override;
  void key(const KeyEvent& k) override;
  void text(const std::string& utf8) override { dialog_.type(utf8); }

 private:
  platform::TextDialog& dialog_;
  std::function<bool()> spanish_;
  double top_ = 0;
};

/// The texts of the service's lists in both languages (index 0 Spanish, 1 English).
struct ServiceListTexts {
  std::string achievements[2], leaderboards[2];
  /// The hint under a list of one page, and under a list of several.
  std::string hint[2], hint_pages[2];
  std::string empty[2];
};

/// The game service's achievement or leaderboard list: each entry's name and value, what earns or ranks it
/// beneath, a page at a time. A press on the bottom row's left or right third turns the page, as do the arrow
/// keys; any other press or key closes the list.
class ServiceListOverlay final : public Overlay {
 public:
  ServiceListOverlay(platform::GameService& service, ServiceListTexts texts, std::function<bool()> spanish = {})
      : service_(service), texts_(std::move(texts)), spanish_(std::move(spanish)) {}
  bool open() const override { return service_.showing() != platform::GameService::Screen::None; }
  void draw(Canvas& c) override;
  void press(double x, double y) override;
  void key(const KeyEvent& k) override;

  /// What the list showed when it was last drawn.
  struct Row {
    std::string name, figure, text;
  };
  struct Shown {
    std::string title;
    std::vector<Row> rows;
    std::string hint;
    int page = 0, pages = 1;
  };
  const Shown& shown() const { return last_; }

 private:
  void close();
  Shown layout(int per_page);

  platform::GameService& service_;
  ServiceListTexts texts_;
  std::function<bool()> spanish_;
  platform::GameService::Screen shown_ = platform::GameService::Screen::None;
  int page_ = 0, pages_ = 1;
  double width_ = 0, height_ = 0;
  Shown last_;
};

}  // namespace engine
