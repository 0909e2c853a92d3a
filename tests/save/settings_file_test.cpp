// The settings file and the earlier release's settings file.
#include "save/settings_file.hpp"

#include <gtest/gtest.h>

#include "save/hashed_names.hpp"
#include "save/secure_hash.hpp"
#include "save_fixture.hpp"

namespace {

using namespace qm;

// Checks how the seven user settings are saved, one base64 line each, and how the earlier
// release's file is taken over. This helper flattens a configuration into a list, so a test
// compares all seven at once. Each load starts from a new ConfigUsuario, because a setting the
// file does not supply keeps the value it already had.
std::vector<double> valores(const ConfigUsuario& c) {
  return {c.musica, c.FX, c.qcontrol, c.qlang, c.avisosEnabled, c.VirnakEnabled, c.config_social_account_enabled};
}

std::string lineas_b64(std::initializer_list<const char*> values) {
  std::string out;
  for (const char* v : values) out += base64_linea(v);
  return out;
}

class SettingsFile : public test::SaveTest {};

TEST_F(SettingsFile, FirstStartKeepsTheDefaultsAndWritesThemBack) {
  ConfigUsuario c;
  cargar_config(a, c);
  EXPECT_EQ(valores(c), (std::vector<double>{1, 1, 1, 0, 0, 0, 1}));
  guardar_config(a, c);
  // MQ== is the digit 1 and MA== is 0, matching the defaults above.
  EXPECT_EQ(file("config/userconfig"), "MQ==\nMQ==\nMQ==\nMA==\nMA==\nMA==\nMQ==\n");
}

TEST_F(SettingsFile, ValuesRoundTrip) {
  ConfigUsuario c;
  c.musica = 0;
  c.qlang = 1;
  c.avisosEnabled = 1;
  c.config_social_account_enabled = 0;
  guardar_config(a, c);
  ConfigUsuario back;
  cargar_config(a, back);
  EXPECT_EQ(valores(back), valores(c));
}

TEST_F(SettingsFile, ASixLineFileKeepsTheSeventhAndTheNextWriteHasSeven) {
  put("config/userconfig", lineas_b64({"0", "0", "0", "1", "1", "1"}));
  ConfigUsuario c;
  cargar_config(a, c);
  EXPECT_EQ(valores(c), (std::vector<double>{0, 0, 0, 1, 1, 1, 1}));
  guardar_config(a, c);
  EXPECT_EQ(lineas(file("config/userconfig")).size(), 7u);
}

TEST_F(SettingsFile, AnUnreadableLineKeepsItsSetting) {
  put("config/userconfig", lineas_b64({"0", "0", "0", "1", "1", "1"}) + "%%%\n");
  ConfigUsuario c;
  cargar_config(a, c);
  EXPECT_EQ(c.config_social_account_enabled, 1);
  EXPECT_EQ(c.qlang, 1);
}

TEST_F(SettingsFile, TheEarlierReleasesFileWinsOnceAndSurvivesTheLoadersSecondRead) {
  put("config/userconfig", lineas_b64({"1", "1", "1", "0", "1", "1", "1"}));
  // The first four lines become musica, FX, qcontrol and qlang, and the fifth goes to the save
  // state as qzone_legado. The remaining settings end at their defaults, not at the ones in the
  // newer file.
  put(hashed_file_name("configt168"), lineas_b64({"0", "1", "0", "1", "2"}));
  ConfigUsuario splash;
  cargar_config(a, splash);
  EXPECT_EQ(valores(splash), (std::vector<double>{0, 1, 0, 1, 0, 0, 1}));
  EXPECT_EQ(estado.qzone_legado, 2);
  EXPECT_FALSE(fil_exists(save, "configt168"));

  // The loader starts again from the defaults and reads the settings a second time.
  ConfigUsuario loader;
  // The earlier file is already gone, so equal values show that the first load kept what it took
  // over.
  cargar_config(a, loader);
  EXPECT_EQ(valores(loader), valores(splash));
}

}  // namespace
