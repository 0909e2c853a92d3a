// Device facts from the environment.
#include "platform/device.hpp"

#include <cctype>
#include <cstdlib>

namespace platform {

std::string Device::language_from_locale(const char* locale) {
  if (!locale) return "";
  std::string code;
  // Stops at the first non-letter or after three letters; "C.UTF-8" gives "c", which the check
  // below turns into "". The cast keeps negative chars out of isalpha.
  for (const char* p = locale; *p && std::isalpha(static_cast<unsigned char>(*p)) && code.size() < 3; ++p)
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
  if (code == "c" || code == "posix") return "";
  return code;
}

std::string Device::language_from_environment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // The first non-empty variable decides, even when it yields "": LC_ALL=C hides LANG=es_ES.
    if (v && *v) return language_from_locale(v);
  }
  return "";
}

const char* Device::os_name(Os os) {
  switch (os) {
    case Os::Android: return "Android";
    case Os::iOS: return "iOS";
    case Os::Windows: return "Windows";
  }
  return "Android";
}

}  // namespace platform
