// The procedural pictures stay the same, pixel for pixel, whatever is done to make them faster: every family's
// pictures against a table of their sizes and pixel hashes. QM_ART_PIXELS_WRITE=1 writes the table anew, for a
// change of the art itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/art.hpp"
#include "platform/art_paint.hpp"
#include "support/game_harness.hpp"

namespace {

// Holds the procedural pictures to a recorded table: each name from one shared list is drawn,
// reduced to a line of sizes, origins and a pixel hash, and compared with the line stored under
// that name. The same list, cut down to three families, feeds a second test that paints in bands
// of rows and compares the result with the picture drawn in one go. A name added to the list fails
// until the table has been written again.
std::vector<std::string> every_picture() {
  std::vector<std::string> n;
  // Both ends are included, so add("item_", 0, 96) gives 97 names.
  auto add = [&](const std::string& prefix, int from, int to) {
    for (int i = from; i <= to; ++i) n.push_back(prefix + std::to_string(i));
  };
  for (int kind = 0; kind < 70; ++kind)
    for (int form = 0; form < 4; ++form) n.push_back("creature_" + std::to_string(kind) + "_" + std::to_string(form));
  // A sample instead of all the looks: every third kind, in form kind % 4. Kinds 0, 3, 6 and 9
  // take forms 0, 3, 2 and 1, so the step of 3 still reaches all four forms.
  for (int kind = 0; kind < 70; kind += 3)
    for (const char* look : {"_sick", "_eating"})
      n.push_back("creature_" + std::to_string(kind) + "_" + std::to_string(kind % 4) + look);
  add("creature_icon_", 0, 69);
  for (const char* s : {"creature_icon_unknown", "creature_egg", "creature_egg_hatch", "creature_stage0",
                        "creature_stage0_sick", "creature_stage0_eating", "creature_tomb", "enemy_egg",
                        "enemy_dragon", "enemy_unknown", "battle_bar", "battle_bar_segment", "battle_bar_marker",
                        "battle_exp_bar", "battle_exp_segment", "battle_hp_bar", "battle_hp_fill", "button",
                        "arrow_left", "arrow_right", "page_dot", "slot_dot", "cursor", "heart", "food", "gauge",
                        "gauge_cover", "element", "info_panel", "bar_inventory", "bar_hub", "bar_shop",
                        "bar_profile", "bar_home", "header_mail", "header_inbox", "header_insurance", "backup_saved",
                        "backup_failed", "anuncio_strip", "icon_very_hungry", "icon_egg_care", "icon_zebra",
                        "no_such_picture"})
    n.push_back(s);
  add("enemy_", 0, 84);
  for (int e = 0; e < 9; ++e)
    for (int s = 0; s < 3; ++s) n.push_back("battle_fx_" + std::to_string(e) + "_" + std::to_string(s));
  for (const char* w : {"heart", "star", "coin", "egg", "hungry", "sick", "tired", "mail", "gift", "lock", "check",
                        "cross", "clock", "help", "info", "plus", "minus", "trophy", "music", "sound", "shield", "key",
                        "book", "sword", "home", "bag", "shop", "user", "globe", "gear", "level", "compass", "map",
                        "meadow", "peak", "forest", "chocolate", "cream", "dragon", "gold", "silver"})
    n.push_back(std::string("icon_") + w);
  add("icon_mission_", 1, 10);
  add("item_", 0, 96);
  add("bg_", 0, 46);
  add("bgs_", 0, 42);
  add("bgc_", 0, 45);
  for (const char* p : {"agua", "fuego", "viento", "tierra", "luz", "osc", "mosc2", "torre"}) {
    n.push_back(std::string("bg_") + p);
    n.push_back(std::string("bg_") + p + "_b");
  }
  return n;
}

std::string describe(const platform::Image& img) {
  std::ostringstream s;
  // std::hex comes after the sizes, so these stay decimal and only the hash is hexadecimal. The
  // sizes are part of the line because the same bytes could be cut into other widths or frames
  // without changing the hash.
  s << img.width << ' ' << img.height << ' ' << img.frames << ' ' << img.xorigin << ' ' << img.yorigin << ' '
    << std::hex
    << platform::paint::hash({reinterpret_cast<const char*>(img.rgba.data()), img.rgba.size()});
  return s.str();
}

TEST(ArtPixels, EveryPictureMatchesItsRecordedPixels) {
  const auto table = test::fixture("art/pictures.txt");
  // Only the presence of the variable counts, so even the value 0 rewrites the table. The skip
  // then ends the test before anything is compared.
  if (std::getenv("QM_ART_PIXELS_WRITE")) {
    std::ofstream out(table);
    for (const auto& name : every_picture()) out << name << ' ' << describe(platform::draw_procedural(name)) << '\n';
    GTEST_SKIP() << "wrote " << table;
  }
  std::map<std::string, std::string> recorded;
  std::ifstream in(table);
  for (std::string line; std::getline(in, line);) {
    // Splits at the first space, the one the writer puts after the name; names must therefore hold
    // no space themselves. The rest has to equal describe()'s text character for character.
    const auto sp = line.find(' ');
    if (sp != std::string::npos) recorded[line.substr(0, sp)] = line.substr(sp + 1);
  }
  // Opening a missing file raises no error and leaves the map empty; this check reports the table
  // itself instead of blaming the first picture.
  ASSERT_FALSE(recorded.empty()) << "cannot read " << table;
  for (const auto& name : every_picture()) {
    // Must come before recorded[name], which would insert an empty line for a missing name. A
    // missing name stops the test, while differing pictures are all listed.
    ASSERT_TRUE(recorded.count(name)) << name << " is not in " << table;
    EXPECT_EQ(describe(platform::draw_procedural(name)), recorded[name]) << name << " is painted differently";
  }
}

// Made ahead of use a band of rows at a time, a picture comes out as painted at once, whatever the band: rows that
// cut a strike effect's frames, single rows, or the rest finished by image() after one band.
TEST(ArtPixels, APicturePaintedInBandsEqualsThePicturePaintedAtOnce) {
  struct Caso {
    std::string name;
    bool in_bands;
  };
  std::vector<Caso> casos;
  // rfind with position 0 means "starts with", so "bg_" does not take in the "bgs_" and "bgc_"
  // names.
  for (const auto& n : every_picture())
    if (n.rfind("bg_", 0) == 0 || n.rfind("bgs_", 0) == 0 || n.rfind("battle_fx_", 0) == 0) casos.push_back({n, true});
  // Small pictures and names no family knows come whole at once.
  for (const char* n : {"creature_3_2", "bgc_7", "icon_zebra", "bg_no_such_place", "no_such_picture"})
    casos.push_back({n, false});
  platform::Art art("");
  for (const auto& [name, in_bands] : casos) {
    // Counts the call that returns true as well: a picture whole at the first call leaves 1. A
    // background of 640 rows is 17 bands of 37 and 11 rows over, so the last band is a short one.
    int bands = 1;
    while (!art.paint_ahead(name, 37)) ++bands;
    EXPECT_EQ(describe(art.image(name)), describe(platform::draw_procedural(name))) << name << " in bands of 37 rows";
    EXPECT_EQ(bands > 1, in_bands) << name << " took " << bands << " bands";
    EXPECT_TRUE(art.paint_ahead(name, 37)) << name << " is whole";
  }
  platform::Art single(""), finished("");
  for (const std::string name : {"bg_9", "battle_fx_4_1"}) {
    while (!single.paint_ahead(name, 1)) {
    }
    EXPECT_EQ(describe(single.image(name)), describe(platform::draw_procedural(name))) << name << " in single rows";
    // One band of 100 rows must leave the picture unfinished, or the next line would not test
    // image() completing it.
    EXPECT_FALSE(finished.paint_ahead(name, 100));
    EXPECT_EQ(describe(finished.image(name)), describe(platform::draw_procedural(name))) << name << " finished at once";
  }
}

}  // namespace
