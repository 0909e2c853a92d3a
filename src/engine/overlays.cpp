// Drawing and input of the platform overlays.
#include "engine/overlays.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

namespace {
// Draws a text-entry box and a paged list over the game, and turns presses and keys into calls on
// the dialog and the service. Drawing comes first: it records the positions, size and page count
// that press handling tests against. Each draw saves the canvas colour, alpha, font and alignment
// and puts them back, so later drawing is unaffected.
constexpr double kBoxLeft = 24, kBoxRight = 264, kBoxHeight = 120;
}

void TextEntryOverlay::draw(Canvas& c) {
  const bool es = spanish_ && spanish_();
  // Centres the box and is kept for press: at height 480 it gives 180, which puts the buttons at
  // 260 to 290.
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
    // Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as é shows one bullet,
    // not two.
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
  // These bounds repeat the button rectangles in draw and must change with them. Presses in the
  // gap between the buttons or outside them do nothing.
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

namespace {
constexpr double kListTop = 44, kEntryHeight = 46, kFootHeight = 34;
}

ServiceListOverlay::Shown ServiceListOverlay::layout(int per_page) {
  const int l = spanish_ && spanish_() ? 0 : 1;
  const bool ach = service_.showing() == platform::GameService::Screen::Achievements;
  // A different list starts at its first page; the same one keeps its page from draw to draw.
  if (service_.showing() != shown_) {
    shown_ = service_.showing();
    page_ = 0;
  }
  const auto& items = ach ? service_.achievements() : service_.scores();
  // Rounds up: 11 items at 5 per page give (11 + 4) / 5 = 3 pages. An empty list still counts as
  // one page, which keeps the clamp below valid and the page arithmetic in press off a zero
  // divisor.
  pages_ = std::max(1, (static_cast<int>(items.size()) + per_page - 1) / per_page);
  // The list can shrink or a page can hold more rows than at the last draw, leaving the old page
  // past the end.
  page_ = std::clamp(page_, 0, pages_ - 1);
  Shown out;
  out.title = ach ? texts_.achievements[l] : texts_.leaderboards[l];
  out.page = page_;
  out.pages = pages_;
  out.hint = pages_ > 1 ? texts_.hint_pages[l] : texts_.hint[l];
  int i = 0;
  // The service keeps its ids in order, and the ids number the entries.
  for (const auto& [id, value] : items) {
    // Skipped entries are counted too: at 5 per page, entries 5 to 9 divide to page 1.
    if (i++ / per_page != page_) continue;
    char figure[32];
    std::snprintf(figure, sizeof figure, ach ? "%.0f%%" : "%.0f", value);
    const platform::GameService::Listing* d = service_.listing(id);
    // An id the service has no listing for is shown by the id itself, with no description.
    if (d) out.rows.push_back({l == 0 ? d->name_es : d->name_en, figure, l == 0 ? d->text_es : d->text_en});
    else out.rows.push_back({id, figure, ""});
  }
  if (items.empty()) out.rows.push_back({texts_.empty[l], "", ""});
  return out;
}

void ServiceListOverlay::draw(Canvas& c) {
  width_ = c.width();
  height_ = c.height();
  // At height 480 this is (480 - 44 - 34) / 46, cut to 8 rows. At least one row is kept on a tiny
  // canvas, since layout divides by it.
  last_ = layout(std::max(1, static_cast<int>((c.height() - kListTop - kFootHeight) / kEntryHeight)));
  Color keep = c.colour();
  double keep_alpha = c.alpha();
  Font keep_font = c.font();
  HAlign keep_align = c.halign();
  // Opaque: the screen behind would show through between the entries' lines.
  c.set_colour({20, 30, 40});
  c.set_alpha(1);
  c.rect(0, 0, c.width(), c.height());
  c.set_colour(white);
  c.set_font(Font::font2);
  c.set_halign(HAlign::Center);
  c.text(c.width() / 2.0, 16, last_.title);
  double y = kListTop;
  for (const Row& r : last_.rows) {
    c.set_colour(white);
    c.set_font(Font::font1);
    c.set_halign(HAlign::Left);
    c.text(16, y, r.name);
    c.set_halign(HAlign::Right);
    c.text(c.width() - 16, y, r.figure);
    c.set_colour({176, 190, 204});
    c.set_font(Font::small);
    c.set_halign(HAlign::Left);
    c.text(16, y + 14, r.text, 13, c.width() - 32);
    y += kEntryHeight;
  }
  c.set_colour(white);
  c.set_font(Font::font1);
  c.set_halign(HAlign::Center);
  const double foot = c.height() - 22;
  if (last_.pages > 1) {
    c.text(c.width() / 2.0, foot - 14, std::to_string(last_.page + 1) + " / " + std::to_string(last_.pages));
    c.text(24, foot - 7, "\u2190");
    c.text(c.width() - 24, foot - 7, "\u2192");
  }
  c.set_font(Font::small);
  c.text(c.width() / 2.0, foot, last_.hint);
  c.set_colour(keep);
  c.set_alpha(keep_alpha);
  c.set_font(keep_font);
  c.set_halign(keep_align);
}

void ServiceListOverlay::close() {
  service_.close_screen();
  // Forgetting the list makes the next layout see a change, so even the same list reopens at its
  // first page.
  shown_ = platform::GameService::Screen::None;
}

// With several pages, the left and right thirds of the bottom strip turn the page; a press
// anywhere else closes the list. Adding pages_ - 1 steps back without going negative: from page 0
// of 3, 2 % 3 is the last page.
void ServiceListOverlay::press(double x, double y) {
  if (pages_ > 1 && y >= height_ - kFootHeight) {
    if (x < width_ / 3) {
      page_ = (page_ + pages_ - 1) % pages_;
      return;
    }
    if (x > width_ * 2 / 3) {
      page_ = (page_ + 1) % pages_;
      return;
    }
  }
  close();
}

void ServiceListOverlay::key(const KeyEvent& k) {
  // With a single page the arrows leave the page at 0 and the list open; other keys close it.
  if (k.key == Key::Left) page_ = (page_ + pages_ - 1) % pages_;
  else if (k.key == Key::Right) page_ = (page_ + 1) % pages_;
  else close();
}

}  // namespace engine
