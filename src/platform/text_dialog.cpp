// Text-entry dialog state.
#include "platform/text_dialog.hpp"

namespace platform {

std::int64_t TextDialog::open(std::string prompt, std::string initial, bool masked) {
  // This must come before id_ changes, so that the cancelled answer carries the old request's id.
  if (open_) finish(false);
  open_ = true;
  masked_ = masked;
  id_ = next_id_++;
  prompt_ = std::move(prompt);
  text_.clear();
  // type() ignores input while closed, so open_ is already set; the initial text gets the same
  // filter and cap as typed text.
  type(initial);
  return id_;
}

void TextDialog::type(const std::string& utf8) {
  if (!open_) return;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) < 0x20) continue;  // no control characters from a paste
    if (text_.size() >= 256) break;
    text_ += c;
  }
  // Never leave half of a UTF-8 sequence at the end after the cap.
  std::size_t start = text_.size();
  while (start > 0 && (static_cast<unsigned char>(text_[start - 1]) & 0xC0) == 0x80) --start;
  if (start > 0) {
    unsigned char lead = static_cast<unsigned char>(text_[start - 1]);
    // The lead byte tells the sequence's full length. If the cap leaves E2 82 of a three-byte
    // character, want is 3 but only 2 bytes remain, so both go.
    std::size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (text_.size() - (start - 1) < want) text_.resize(start - 1);
  }
}

void TextDialog::backspace() {
  if (!open_ || text_.empty()) return;
  while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80) text_.pop_back();
  // The loop took the continuation bytes; this takes the lead or ASCII byte.
  if (!text_.empty()) text_.pop_back();
}

void TextDialog::confirm() {
  if (open_) finish(true);
}
void TextDialog::cancel() {
  if (open_) finish(false);
}

void TextDialog::finish(bool ok) {
  done_.push_back({id_, ok, ok ? text_ : std::string()});
  open_ = false;
  text_.clear();
}

void TextDialog::poll(std::vector<DialogEvent>& out) {
  for (auto& e : done_) out.push_back(std::move(e));
  done_.clear();
}

}  // namespace platform
