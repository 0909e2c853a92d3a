// Checking the floor files with their own readers.
#include "save/floor_file_check.hpp"

#include "platform/settings.hpp"
#include "save/floor_files.hpp"
#include "save/save_state.hpp"

namespace qm {

bool comprobar_dungeonmap(Archivos& a, std::string_view text) {
  return leer_dungeonmap(text, a.settings.get("salt.dungeonmap")).has_value();
}

bool comprobar_dungeondata(Archivos& a, std::string_view text) {
  return leer_dungeondata(text, a.settings.get("salt.dungeondata")).has_value();
}

}  // namespace qm
