// The platform's own screens, drawn over the game: the text-entry dialog and the game service's lists.
#pragma once
#include <functional>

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

class ServiceListOverlay final : public Overlay {
 public:
  explicit ServiceListOverlay(platform::GameService& service) : service_(service) {}
  bool open() const override { return service_.showing() != platform::GameService::Screen::None; }
  void draw(Canvas& c) override;
  void press(double, double) override { service_.close_screen(); }
  void key(const KeyEvent&) override { service_.close_screen(); }

 private:
  platform::GameService& service_;
};

}  // namespace engine
