// The text-entry dialog: one request at a time, answered as an event; the engine draws it as an overlay.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DialogEvent {
  std::int64_t id = -1;
  bool ok = false;
  std::string text;
};

class TextDialog {
 public:
  /// Opens the dialog with a prompt and an initial text; returns the request id. A dialog already open is
  /// cancelled first. Masked shows the text as dots (passwords).
  std::int64_t open(std::string prompt, std::string initial, bool masked = false);
  bool is_open() const { return open_; }
  const std::string& prompt() const { return prompt_; }
  const std::string& text() const { return text_; }
  bool masked() const { return masked_; }
  std::int64_t current_id() const { return id_; }

  /// Editing while open (UTF-8 text; at most 256 bytes are kept).
  void type(const std::string& utf8);
  void backspace();
  void set_text(const std::string& utf8) {
    text_.clear();
    type(utf8);
  }
  void confirm();
  void cancel();

  /// Moves finished answers to `out`.
  void poll(std::vector<DialogEvent>& out);

 private:
  void finish(bool ok);

  bool open_ = false;
  bool masked_ = false;
  std::int64_t id_ = -1;
  std::int64_t next_id_ = 1;
  std::string prompt_, text_;
  std::vector<DialogEvent> done_;
};

}  // namespace platform
