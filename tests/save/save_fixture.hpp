// A save folder, the test salts and a fresh save state for the save-file tests.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/save_area.hpp"
#include "platform/settings.hpp"
#include "save/save_state.hpp"
#include "support/fixture_bytes.hpp"
#include "support/game_harness.hpp"

namespace test {

class SaveTest : public ::testing::Test {
 protected:
  SaveTest() : save(dir.path() / "save") {
    std::string error;
    if (!settings.load_file(fixture("save/test_salts.json").string(), error)) ADD_FAILURE() << error;
  }

  /// The text of a file of the save folder, "" when there is none.
  std::string file(const std::string& path) const { return save.read(path).value_or(""); }
  void put(const std::string& path, const std::string& text) { ASSERT_TRUE(save.write(path, text)); }
  void put_fixture(const std::string& path, const std::string& name) {
    std::ifstream in(fixture("save/" + name), std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    put(path, text.str());
  }

  TempDir dir;
  platform::SaveArea save;
  platform::Settings settings;
  qm::EstadoGuardado estado;
  qm::Archivos a{save, settings, estado};
};

}  // namespace test
