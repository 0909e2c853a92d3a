// One source for the service hosts and the built-in keys (file and service salts), replaceable by a file.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace platform {

class Settings {
 public:
  /// The built-in values.
  Settings();

  /// Replaces values from a JSON object of text keys to text values (the --salts file). Unknown keys are refused.
  /// On failure nothing changes and `error` says why (never quoting a value).
  bool load_file(const std::string& path, std::string& error);
  bool load_text(std::string_view json_text, std::string& error);

  /// The value of a known key; an unknown key is a programming error and aborts.
  const std::string& get(std::string_view key) const;
  bool flag(std::string_view key) const { return get(key) == "1"; }
  void set(std::string_view key, std::string value);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
