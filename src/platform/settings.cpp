// Built-in defaults of the settings source. Values here are keys: never print them.
#include "platform/settings.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {
// Salts keep the lengths the stored files and the service expect.
const std::pair<const char*, const char*> kDefaults[] = {
    {"service.host", "https://service.quillmora.example"},
    {"service.allow_plain_http_loopback", "0"},
    {"help.url", "https://quillmora.example/help"},
    {"site.name", "quillmora.example"},
    {"salt.gamedata", "kPT2XZhBtZHPzengy434M"},
    {"salt.incubator", "67Y9cMD0A51TCa3A"},
    {"salt.keepers", "7OKgYeJkf\u00f142FJlIHIH9"},
    {"salt.messages", "H9Y0iLhojeZRsoaa7a3IWU49"},
    {"salt.album", "ojqpTQcYBQrOLVnZL"},
    {"salt.shop", "9iGTFcjT2SEH31JsqCs"},
    {"salt.dungeonmap", "J3Zio8UtN3ftgX"},
    {"salt.dungeondata", "uwVNbPxa9nyVNiFm"},
    {"salt.new_rescuer", "O3atjDBMI5EmEh1eVbYprmoSLyHiBAl"},
    {"salt.import", "NgtvDRGN8dIx08H\u00e9CrgvwyZKoaxQe6h"},
};
}  // namespace

// The table also fixes which keys exist: load_text() and set() only overwrite entries made here,
// so a new setting needs a row in kDefaults first.
Settings::Settings() {
  for (const auto& [k, v] : kDefaults) values_.emplace(k, v);
}

bool Settings::load_text(std::string_view text, std::string& error) {
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // line tests.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "settings: the file is not a JSON object";
    return false;
  }
  // Edits go to a copy, so a bad entry halfway through the object leaves values_ as it was. Keys
  // the file omits keep their current values.
  std::map<std::string, std::string, std::less<>> next = values_;
  for (const auto& [k, v] : j.items()) {
    auto it = next.find(k);
    if (it == next.end()) {
      error = "settings: unknown key \"" + k + "\"";
      return false;
    }
    // Numbers and booleans are refused too: a flag has to be written as the text "1", not 1 or
    // true.
    if (!v.is_string()) {
      error = "settings: the value of \"" + k + "\" is not a text";
      return false;
    }
    it->second = v.get<std::string>();
  }
  values_ = std::move(next);
  return true;
}

bool Settings::load_file(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "settings: cannot read " + path;
    return false;
  }
  std::ostringstream ss;
  // An empty file gives an empty text, which load_text() rejects as not being a JSON object.
  ss << in.rdbuf();
  return load_text(ss.str(), error);
}

// The reference points into values_, so a later set() of the same key changes the text it shows,
// and a successful load replaces the map behind it.
const std::string& Settings::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    std::fprintf(stderr, "settings: no key %.*s\n", static_cast<int>(key.size()), key.data());
    std::abort();
  }
  return it->second;
}

void Settings::set(std::string_view key, std::string value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    std::fprintf(stderr, "settings: no key %.*s\n", static_cast<int>(key.size()), key.data());
    std::abort();
  }
  it->second = std::move(value);
}

}  // namespace platform
