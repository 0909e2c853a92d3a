// What the game may ask of the device: system, language, display, network, tilt, build configuration.
#pragma once
#include <string>

namespace platform {

enum class Os { Android, iOS, Windows };

struct Device {
  Os os = Os::Android;
  std::string os_version = "13";
  /// Two-letter language code ("es", "en", ...), from the locale or --lang.
  std::string language = "en";
  int display_w = 1080;
  int display_h = 1920;
  bool network = true;
  double tilt = 0;
  /// The build configuration; "Low" turns off the scaled drawing surface.
  std::string build_config = "Default";

  /// "es" from "es_ES.UTF-8"; "" when the locale says nothing.
  static std::string language_from_locale(const char* locale);
  /// LC_ALL, LC_MESSAGES, LANG in that order.
  static std::string language_from_environment();
  static const char* os_name(Os os);
};

}  // namespace platform
