// Drawing and input of the platform overlays.
#include "engine/overlays.hpp"

#include <cstdio>

namespace engine {

namespace {
constexpr double kBoxLeft = 24, kBoxRight = 264, kBoxHeight = 120;
}

void TextEntryOverlay::draw(Canvas& c) {
  const bool es = spanish_ && spanish_();
  top_ = c.height() / 2.0 - kBoxHeight / 2;
  Color keep = c.colour();
  double keep_alpha = c.alpha();
  Font keep_font = c.font();
  HAlign keep_align = c.halign();
  c.set_colour(black);
  c.set_alpha(0.6);
  c.rect(0, 0, c.width(), c.height());
  c.set_alpha(1);
  c.set_colour({240, 240, 240});
  c.rect(kBoxLeft, top_, kBoxRight, top_ + kBoxHeight);
  c.set_colour(black);
  c.set_font(Font::font1);
  c.set_halign(HAlign::Left);
  c.text(kBoxLeft + 8, top_ + 8, dialog_.prompt(), 14, kBoxRight - kBoxLeft - 16);
  c.set_colour(white);
  c.rect(kBoxLeft + 8, top_ + 44, kBoxRight - 8, top_ + 66);
  c.set_colour(black);
  std::string shown;
  if (dialog_.masked()) {
    for (char ch : dialog_.text())
      if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) shown += "\u2022";
  } else {
    shown = dialog_.text();
  }
  c.text(kBoxLeft + 12, top_ + 48, shown + "|");
  c.set_colour({200, 200, 200});
  c.rect(kBoxLeft + 8, top_ + 80, 140, top_ + 110);
  c.rect(148, top_ + 80, kBoxRight - 8, top_ + 110);
  c.set_colour(black);
  c.set_halign(HAlign::Center);
  c.text((kBoxLeft + 8 + 140) / 2, top_ + 87, es ? "Cancelar" : "Cancel");
  c.text((148 + kBoxRight - 8) / 2, top_ + 87, es ? "Aceptar" : "OK");
  c.set_halign(HAlign::Left);
  c.set_colour(keep);
  c.set_alpha(keep_alpha);
  c.set_font(keep_font);
  c.set_halign(keep_align);
}

void TextEntryOverlay::press(double x, double y) {
  if (y < top_ + 80 || y > top_ + 110) return;
  if (x >= kBoxLeft + 8 && x <= 140) dialog_.cancel();
  else if (x >= 148 && x <= kBoxRight - 8) dialog_.confirm();
}

void TextEntryOverlay::key(const KeyEvent& k) {
  switch (k.key) {
    case Key::Enter: dialog_.confirm(); break;
    case Key::Escape: dialog_.cancel(); break;
    case Key::Back: dialog_.backspace(); break;
    default: break;  // letters arrive as text input
  }
}

void ServiceListOverlay::draw(Canvas& c) {
  Color keep = c.colour();
  double keep_alpha = c.alpha();
  Font keep_font = c.font();
  HAlign keep_align = c.halign();
  c.set_colour({20, 30, 40});
  c.set_alpha(0.92);
  c.rect(0, 0, c.width(), c.height());
  c.set_alpha(1);
  c.set_colour(white);
  c.set_font(Font::font2);
  c.set_halign(HAlign::Center);
  const bool ach = service_.showing() == platform::GameService::Screen::Achievements;
  c.text(c.width() / 2.0, 16, ach ? "Achievements" : "Leaderboards");
  c.set_font(Font::small);
  c.set_halign(HAlign::Left);
  double y = 44;
  const auto& items = ach ? service_.achievements() : service_.scores();
  for (const auto& [name, value] : items) {
    if (y > c.height() - 30) break;
    char line[160];
    if (ach) std::snprintf(line, sizeof line, "%s  %.0f%%", name.c_str(), value);
    else std::snprintf(line, sizeof line, "%s  %.0f", name.c_str(), value);
    c.text(16, y, line);
    y += 13;
  }
  if (items.empty()) c.text(16, y, "-");
  c.set_halign(HAlign::Center);
  c.text(c.width() / 2.0, c.height() - 20, "Tap to close");
  c.set_halign(HAlign::Left);
  c.set_colour(keep);
  c.set_alpha(keep_alpha);
  c.set_font(keep_font);
  c.set_halign(keep_align);
}

}  // namespace engine
