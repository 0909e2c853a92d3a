// The artist: stable procedural images, distinct and symmetric creatures, files preferred over drawings,
// and a picture for every name. QM_ART_SHEET=<folder> also writes contact sheets there to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/canvas.hpp"
#include "engine/sprite.hpp"
#include "platform/art.hpp"
#include "support/game_harness.hpp"

namespace {

using platform::Art;
using platform::Image;

// Checks the pictures an Art hands out by name: that they repeat, are cached, differ where they
// should, have their sizes and origins, and give way to PNG files in the assets folder. Most tests
// build an Art on an empty folder name and compare its images with each other or with a direct
// procedural drawing; the file tests first write PNGs into a temporary folder and then open an Art
// on it. The last part draws contact sheets through a canvas, and is skipped unless an environment
// variable names a folder for them.
std::string creature(int kind, int form, const std::string& look = "") {
  return "creature_" + std::to_string(kind) + "_" + std::to_string(form) + (look.empty() ? "" : "_" + look);
}

// Compares the left half of each row with the right half, all four channels. Frames are stacked
// downwards, so y runs through all of them: with 96 rows a frame, y = 100 is row 4 of frame 1. In
// an odd width the middle column is not compared. bad_x and bad_y are written only on failure, so
// callers set them beforehand.
bool mirror_symmetric(const Image& img, int& bad_x, int& bad_y) {
  for (int y = 0; y < img.height * img.frames; ++y)
    for (int x = 0; x < img.width / 2; ++x) {
      const std::uint8_t* a = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      const std::uint8_t* b = &img.rgba[(static_cast<std::size_t>(y) * img.width + (img.width - 1 - x)) * 4];
      for (int k = 0; k < 4; ++k)
        if (a[k] != b[k]) {
          bad_x = x, bad_y = y;
          return false;
        }
    }
  return true;
}

// Counts the pixels with any alpha above 0, over all frames; byte 3 of each group of four is the
// alpha.
int painted(const Image& img) {
  int n = 0;
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 0;
  return n;
}

// The buffer must hold every frame at four bytes a pixel: one 92×32 frame needs 11776 bytes. It
// uses only EXPECT checks, so a caller's loop goes on to the next name.
void expect_whole(const Image& img, const std::string& name) {
  EXPECT_GE(img.width, 1) << name;
  EXPECT_GE(img.frames, 1) << name;
  EXPECT_EQ(img.rgba.size(), static_cast<std::size_t>(img.width) * img.height * img.frames * 4) << name;
  EXPECT_GT(painted(img), 0) << name << " is blank";
}

TEST(Art, SameNameGivesSameBytes) {
  const std::vector<std::string> names = {creature(12, 2), creature(3, 0, "sick"), "creature_egg", "button",
                                          "icon_very_hungry", "item_47", "bg_8", "bgs_20", "bgc_3", "bg_fuego_b",
                                          "no_such_picture"};
  // Two separate artists and a direct drawing must agree, so a picture cannot depend on what was
  // asked for earlier.
  Art a(""), b("");
  for (const auto& n : names) {
    const Image& x = a.image(n);
    EXPECT_EQ(x.rgba, b.image(n).rgba) << n;
    EXPECT_EQ(x.rgba, platform::draw_procedural(n).rgba) << n;
    // Compares addresses, not pixels: the second request must return the very same object.
    EXPECT_EQ(&x, &a.image(n)) << n << " is drawn again instead of cached";
  }
}

TEST(Art, EveryFormDiffersFromItsSiblingsAndLooks) {
  Art art("");
  for (int kind = 0; kind < 70; ++kind) {
    // A new set for each kind, so forms are compared with their siblings only; two different kinds
    // are not compared here.
    std::set<std::vector<std::uint8_t>> seen;
    for (int form = 0; form < 4; ++form) {
      const Image& normal = art.image(creature(kind, form));
      EXPECT_TRUE(seen.insert(normal.rgba).second) << creature(kind, form) << " repeats a sibling";
      EXPECT_NE(normal.rgba, art.image(creature(kind, form, "sick")).rgba) << creature(kind, form);
      EXPECT_NE(normal.rgba, art.image(creature(kind, form, "eating")).rgba) << creature(kind, form);
    }
  }
}

TEST(Art, CreatureFiguresAreMirrorSymmetric) {
  Art art("");
  for (int kind = 0; kind < 70; ++kind)
    for (int form = 0; form < 4; ++form)
      for (const std::string look : {"", "eating"}) {
        const Image& img = art.image(creature(kind, form, look));
        int bx = 0, by = 0;
        EXPECT_TRUE(mirror_symmetric(img, bx, by)) << creature(kind, form, look) << " at " << bx << "," << by;
      }
  int bx = 0, by = 0;
  EXPECT_TRUE(mirror_symmetric(art.image("creature_stage0"), bx, by));
}

TEST(Art, FormsGrowWithTheStage) {
  Art art("");
  for (int kind : {0, 17, 42, 69}) {
    int last = 0;
    for (int form = 0; form < 4; ++form) {
      // painted() adds up all frames, so this compares the size of the figures only as long as the
      // forms of a kind have equally many frames.
      int area = painted(art.image(creature(kind, form)));
      EXPECT_GT(area, last) << creature(kind, form) << " is not larger than the form before";
      last = area;
    }
  }
}

TEST(Art, CreaturesShareOneCanvasWithACentredOrigin) {
  Art art("");
  const std::vector<std::string> names = {creature(0, 0), creature(5, 3, "eating"), "creature_egg",
                                          "creature_tomb", "creature_stage0_sick", "creature_egg_hatch"};
  for (const auto& n : names) {
    const Image& img = art.image(n);
    EXPECT_EQ(img.width, 96) << n;
    EXPECT_EQ(img.height, 96) << n;
    EXPECT_EQ(img.xorigin, 48) << n;
    EXPECT_EQ(img.yorigin, 48) << n;
  }
  EXPECT_EQ(art.image("creature_egg").frames, 4);
  EXPECT_EQ(art.image("creature_egg_hatch").frames, 6);
}

TEST(Art, KindElementsRecolourTheKindsAndKeepReferences) {
  Art art("");
  const Image& before = art.image(creature(4, 1));
  // A copy is needed here: the recolouring changes the image behind the reference, so `before`
  // would show the new pixels and comparing it with `after` would compare an object with itself.
  std::vector<std::uint8_t> old = before.rgba;
  // Indexed by kind, with the element as the value; all the other kinds are set to element 0.
  std::vector<int> elements(70, 0);
  elements[4] = 5;  // kind 4 draws as element 4 until told otherwise
  art.set_kind_elements(elements);
  const Image& after = art.image(creature(4, 1));
  EXPECT_EQ(&before, &after);
  EXPECT_NE(old, after.rgba);
  EXPECT_EQ(after.rgba, platform::draw_procedural(creature(4, 1), elements).rgba);
  // Out-of-range elements fall back to the kind's own colour instead of failing.
  std::vector<int> odd(70, 99);
  EXPECT_NO_FATAL_FAILURE(expect_whole(platform::draw_procedural(creature(4, 1), odd), "odd elements"));
}

TEST(Art, FamiliesHaveTheirSizesAndFrames) {
  // w and h are those of one frame, not of the whole stack: "heart" is 18×16 in 2 frames, 32 rows
  // of pixels in all. xo and yo are the origin inside a frame.
  struct Case {
    std::string name;
    int w, h, frames, xo, yo;
  };
  // The origins tell how a family is placed: 144, 320 is the centre of a 288×640 background, 0, 0
  // is the top left corner, and "food" is centred across (14 of 28) but hangs from its top edge.
  const Case cases[] = {
      {"button", 92, 32, 1, 0, 0},        {"arrow_left", 26, 34, 1, 0, 0},   {"arrow_right", 26, 34, 1, 0, 0},
      {"page_dot", 12, 12, 2, 0, 0},      {"slot_dot", 12, 12, 3, 0, 0},     {"cursor", 48, 48, 2, 0, 0},
      {"heart", 18, 16, 2, 0, 0},         {"food", 28, 16, 5, 14, 0},        {"element", 24, 24, 9, 0, 0},
      {"icon_star", 32, 32, 1, 0, 0},     {"icon_zebra", 32, 32, 1, 0, 0},   {"item_0", 32, 32, 1, 0, 0},
      {"item_96", 32, 32, 1, 0, 0},       {"bg_0", 288, 640, 1, 144, 320},   {"bg_45", 288, 640, 1, 144, 320},
      {"bgs_41", 288, 640, 1, 144, 320},  {"bgc_44", 288, 44, 1, 0, 0},      {"bg_mosc2", 288, 640, 1, 144, 320},
      {"bg_torre_b", 288, 640, 1, 144, 320}, {"creature_icon_7", 48, 48, 1, 24, 24},
      {"bar_home", 48, 40, 1, 0, 0},      {"gauge", 24, 58, 1, 0, 0},        {"gauge_cover", 24, 54, 1, 0, 0},
  };
  Art art("");
  for (const auto& c : cases) {
    const Image& img = art.image(c.name);
    expect_whole(img, c.name);
    EXPECT_EQ(img.width, c.w) << c.name;
    EXPECT_EQ(img.height, c.h) << c.name;
    EXPECT_EQ(img.frames, c.frames) << c.name;
    EXPECT_EQ(img.xorigin, c.xo) << c.name;
    EXPECT_EQ(img.yorigin, c.yo) << c.name;
  }
}

TEST(Art, ThemeHeadersAndBackgroundsAreOpaque) {
  Art art("");
  for (const std::string n : {"bgc_0", "bgc_22", "bg_3", "bg_14", "bg_agua", "bg_luz_b"}) {
    const Image& img = art.image(n);
    // Counts only fully transparent pixels, while the check below wants alpha 255 everywhere. A
    // failure that reports 0 see-through pixels therefore means partly transparent ones.
    int holes = static_cast<int>(img.rgba.size() / 4) - painted(img);
    bool all_opaque = true;
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) all_opaque = all_opaque && img.rgba[i] == 255;
    EXPECT_TRUE(all_opaque) << n << " has " << holes << " see-through pixels";
  }
}

TEST(Art, ItemsThatShowTheSameThingSharePictures) {
  Art art("");
  EXPECT_EQ(art.image("item_0").rgba, art.image("item_33").rgba);    // foods
  EXPECT_EQ(art.image("item_6").rgba, art.image("item_35").rgba);    // potions
  EXPECT_EQ(art.image("item_2").rgba, art.image("item_95").rgba);    // themes
  EXPECT_NE(art.image("item_0").rgba, art.image("item_1").rgba);     // food, medicine
  EXPECT_NE(art.image("item_31").rgba, art.image("item_32").rgba);   // the two capes
  // A set keeps equal pixel buffers once, so seven entries for ids 26 to 32 mean that no two of
  // them look alike.
  std::set<std::vector<std::uint8_t>> artifacts;
  for (int id = 26; id <= 32; ++id) artifacts.insert(art.image("item_" + std::to_string(id)).rgba);
  EXPECT_EQ(artifacts.size(), 7u) << "every artifact has its own picture";
}

TEST(Art, UnknownNamesStillGetAPicture) {
  Art art("");
  // Names that break each family's pattern in some way: empty, past the last number, negative, not
  // a number, an unknown look, path separators, and a number too large for a 32-bit int.
  for (const std::string n : {"", "zzz", "item_97", "item_-1", "item_x", "creature_", "creature_abc",
                              "creature_3_x", "creature_3_1_dancing", "bg_", "bg_nowhere", "bgs_x", "icon_",
                              "../../etc/passwd", "bg_99999999999"}) {
    const Image& img = art.image(n);
    expect_whole(img, n.empty() ? "(empty)" : n);
  }
  // The fallback still follows the family: a name starting with "creature_" gets a centred origin,
  // so it sits where the creature would, while a plain unknown name keeps its origin at the left
  // edge.
  EXPECT_EQ(art.image("creature_abc").xorigin, art.image("creature_abc").width / 2);
  EXPECT_EQ(art.image("zzz").xorigin, 0);
}

TEST(Art, ALetterTileIsReportedAndADrawingIsNot) {
  Art art("");
  // No image() call is made in this test, so asking is_letter_tile() has to be enough for a name
  // to be judged and to appear in letter_tiles().
  for (const std::string n : {"zzz", "icon_zzz", "icon_very_zzz", "enemy_", "creature_abc"}) {
    EXPECT_TRUE(art.is_letter_tile(n)) << n;
    EXPECT_FALSE(platform::has_drawing(n)) << n;
  }
  for (const std::string n : {"button", "icon_heart", "icon_very_hungry", "icon_egg_care", "item_3", "bg_4",
                              "creature_5_1", "enemy_12", "battle_fx_2_1"}) {
    EXPECT_FALSE(art.is_letter_tile(n)) << n;
    EXPECT_TRUE(platform::has_drawing(n)) << n;
  }
  // The list comes out sorted by name, not in the order asked, and the drawn names of the second
  // loop must not be in it.
  EXPECT_EQ(art.letter_tiles(), (std::vector<std::string>{"creature_abc", "enemy_", "icon_very_zzz", "icon_zzz", "zzz"}));
}

// ---- Files in the assets folder ----

class ArtFiles : public ::testing::Test {
 protected:
  // Googletest makes a new fixture object for each test, so each one has its own TempDir and sees
  // only the files it wrote.
  test::TempDir dir;

  // A w×h picture whose pixel (x, y) is (x, y, frame tag, 255), saved as `file`.
  void write_png(const std::string& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Rows are stepped by the surface's pitch in bytes, which may be larger than w * 4.
        std::uint8_t* p = px + y * s->pitch + x * 4;
        // Coordinates are cut to 8 bits, so in a picture 288 wide the column x = 260 is stored as
        // 4. The tests read back only small coordinates.
        p[0] = static_cast<std::uint8_t>(x);
        p[1] = static_cast<std::uint8_t>(y);
        p[2] = 77;
        p[3] = 255;
      }
    ASSERT_EQ(IMG_SavePNG(s, (dir.path() / file).string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
};

TEST_F(ArtFiles, APngIsPreferredOverTheDrawing) {
  write_png("button.png", 10, 6);
  write_png("creature_3_1.png", 40, 30);
  write_png("bg_5.png", 288, 288);
  write_png("bgc_2.png", 288, 40);
  Art art(dir.path().string());
  const Image& b = art.image("button");
  EXPECT_EQ(b.width, 10);
  EXPECT_EQ(b.height, 6);
  EXPECT_EQ(b.frames, 1);
  EXPECT_EQ(b.xorigin, 0);
  EXPECT_EQ(b.rgba[(2 * 10 + 7) * 4 + 0], 7);  // pixel (7, 2)
  EXPECT_EQ(b.rgba[(2 * 10 + 7) * 4 + 1], 2);
  EXPECT_EQ(b.rgba[(2 * 10 + 7) * 4 + 2], 77);
  // Half of the file's own 40×30, not the 48 of a drawn creature: the origin follows the size of
  // the picture that was loaded.
  EXPECT_EQ(art.image("creature_3_1").xorigin, 20);
  EXPECT_EQ(art.image("creature_3_1").yorigin, 15);
  EXPECT_EQ(art.image("bg_5").xorigin, 144);  // a background's reference point is its centre
  EXPECT_EQ(art.image("bg_5").yorigin, 144);
  EXPECT_EQ(art.image("bgc_2").yorigin, 0);
  // Names without a file are still drawn.
  EXPECT_EQ(art.image("creature_3_2").rgba, platform::draw_procedural("creature_3_2").rgba);
  // A file keeps its colours when the kinds' elements arrive.
  art.set_kind_elements(std::vector<int>(70, 5));
  // A drawn creature is 96 wide, so a width of 40 shows the file is still the one in use.
  EXPECT_EQ(art.image("creature_3_1").width, 40);
}

TEST_F(ArtFiles, AStripBecomesStackedFrames) {
  // The number after "_strip" is the frame count, and the frame width is the strip's width divided
  // by it: 12 / 4 = 3. The picture is then asked for without the suffix.
  write_png("heart_strip4.png", 12, 5);  // four frames of 3×5
  Art art(dir.path().string());
  const Image& h = art.image("heart");
  ASSERT_EQ(h.frames, 4);
  EXPECT_EQ(h.width, 3);
  EXPECT_EQ(h.height, 5);
  // Frame 2's pixel (1, 4) came from strip pixel (2·3 + 1, 4).
  std::size_t at = ((2 * 5 + 4) * 3 + 1) * 4;
  EXPECT_EQ(h.rgba[at + 0], 7);
  EXPECT_EQ(h.rgba[at + 1], 4);
}

TEST_F(ArtFiles, ABrokenFileFallsBackToTheDrawing) {
  {
    std::FILE* f = std::fopen((dir.path() / "cursor.png").string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // The file exists under the right name but its content is no PNG, so the fallback has to come
    // from the failed decoding and not from a missing file.
    std::fputs("not a picture", f);
    std::fclose(f);
  }
  Art art(dir.path().string());
  EXPECT_EQ(art.image("cursor").rgba, platform::draw_procedural("cursor").rgba);
  Art missing((dir.path() / "no-such-folder").string());
  EXPECT_EQ(missing.image("cursor").rgba, platform::draw_procedural("cursor").rgba);
}

// ---- Contact sheets, written only on request ----

struct Sheet {
  platform::Art art{""};
  engine::Canvas canvas;
  Sheet(int w, int h) : canvas(art, w, h) { canvas.begin_frame({236, 238, 242}); }
  // An empty name or caption leaves out that half of the work, so a caption can be placed apart
  // from its picture, as the item sheet does. The caption is centred on x.
  void put(const std::string& name, int frame, double x, double y, const std::string& caption = "") {
    if (!name.empty()) canvas.sprite(engine::sprite(name), frame, x, y);
    if (!caption.empty()) {
      canvas.set_font(engine::Font::small);
      canvas.set_colour(engine::black);
      canvas.set_halign(engine::HAlign::Center);
      canvas.text(x, y + 2, caption);
    }
  }
};

TEST(ArtSheet, WritesContactSheets) {
  const char* out = std::getenv("QM_ART_SHEET");
  if (!out) GTEST_SKIP() << "set QM_ART_SHEET to a folder to write the contact sheets";
  std::filesystem::path dir(out);
  std::filesystem::create_directories(dir);
  // Kind k gets element k % 9, so nine kinds in a row show the nine elements: kinds 9 and 10 are
  // back at 0 and 1.
  std::vector<int> elements(70);
  for (int k = 0; k < 70; ++k) elements[k] = k % 9;

  for (int page = 0; page < 3; ++page) {
    // Creatures: 24 kinds a page, four forms each, with their icon.
    Sheet s(5 * 100 + 20, 24 * 100 / 2 + 20);
    s.art.set_kind_elements(elements);
    // Three pages of 24 make 72 places for 70 kinds; the second condition ends the last page after
    // kind 69, leaving two rows empty.
    for (int i = 0; i < 24 && page * 24 + i < 70; ++i) {
      int kind = page * 24 + i;
      double y = 10 + i * 50;
      s.put("creature_icon_" + std::to_string(kind), 0, 30, y + 25);
      for (int form = 0; form < 4; ++form) {
        s.canvas.sprite(engine::sprite(creature(kind, form)), 0, 110 + form * 100, y, 0.5, 0.5);
      }
    }
    ASSERT_TRUE(s.canvas.save_png((dir / ("creatures_" + std::to_string(page) + ".png")).string()));
  }
  {
    Sheet s(820, 520);
    s.art.set_kind_elements(elements);
    int kinds[] = {0, 10, 20, 31, 44, 58};
    for (int i = 0; i < 6; ++i)
      for (int look = 0; look < 3; ++look)
        for (int f = 0; f < 2; ++f) {
          const char* looks[] = {"", "sick", "eating"};
          // The form runs 1, 2, 3, 1, 2, 3 down the six rows. Each look takes two columns for its
          // frames 0 and 1, so "eating" in frame 1 is column 5, at x = 610.
          s.put(creature(kinds[i], 1 + i % 3, looks[look]), f, 60 + (look * 2 + f) * 110, 60 + i * 75);
        }
    const char* misc[] = {"creature_egg", "creature_tomb", "creature_stage0"};
    for (int i = 0; i < 3; ++i) s.put(misc[i], 0, 740, 60 + i * 110);
    ASSERT_TRUE(s.canvas.save_png((dir / "looks.png").string()));
  }
  {
    Sheet s(820, 300);
    for (int f = 0; f < 4; ++f) s.put("creature_egg", f, 60 + f * 100, 60);
    for (int f = 0; f < 6; ++f) s.put("creature_egg_hatch", f, 60 + f * 100, 170);
    s.put("creature_icon_unknown", 0, 700, 60);
    ASSERT_TRUE(s.canvas.save_png((dir / "eggs.png").string()));
  }
  {
    Sheet s(560, 560);
    int x = 10, y = 10;
    for (int id = 0; id <= 96; ++id) {
      s.put("item_" + std::to_string(id), 0, x, y);
      s.put("", 0, x + 16, y + 34, std::to_string(id));
      x += 54;
      // Wraps after ten items: they stand at x = 10 to 496, and the next step, 550, is past 520.
      // The 97 items fill ten rows, the last at y = 496, which leaves room for its caption within
      // 560.
      if (x > 520) x = 10, y += 54;
    }
    ASSERT_TRUE(s.canvas.save_png((dir / "items.png").string()));
  }
  {
    Sheet s(620, 460);
    const char* icons[] = {"heart", "star", "coin", "egg", "hungry", "very_hungry", "sick", "very_sick", "tired",
                           "mail", "gift", "lock", "check", "cross", "clock", "help", "info", "plus", "minus",
                           "trophy", "music", "sound", "shield", "key", "book", "sword", "home", "bag", "shop",
                           "user", "globe", "gear", "level", "compass", "map", "egg_care", "zebra", "quill"};
    int i = 0;
    for (const char* w : icons) {
      // Twelve icons a row; i / 12 is an integer division that drops the remainder, so icon 13
      // goes to column 1 of row 1. The 38 icons end at y = 192, above the controls that start at
      // 220.
      double x = 10 + (i % 12) * 50, y = 10 + (i / 12) * 50;
      s.put(std::string("icon_") + w, 0, x, y);
      ++i;
    }
    double y = 220;
    s.put("button", 0, 10, y);
    s.put("arrow_left", 0, 120, y);
    s.put("arrow_right", 0, 150, y);
    for (int f = 0; f < 2; ++f) s.put("page_dot", f, 190 + f * 16, y + 10);
    for (int f = 0; f < 3; ++f) s.put("slot_dot", f, 240 + f * 16, y + 10);
    for (int f = 0; f < 2; ++f) s.put("cursor", f, 300 + f * 52, y);
    for (int f = 0; f < 2; ++f) s.put("heart", f, 410 + f * 22, y);
    for (int f = 0; f < 5; ++f) s.put("food", f, 480 + f * 30, y);
    for (int f = 0; f < 9; ++f) s.put("element", f, 10 + f * 28, y + 60);
    s.put("gauge", 0, 270, y + 50);
    s.put("gauge_cover", 0, 300, y + 50);
    s.canvas.sprite_part(engine::sprite("gauge_cover"), 0, 0, 0, 24, 20, 300, y + 50);
    const char* bar[] = {"bar_inventory", "bar_hub", "bar_shop", "bar_profile", "bar_home"};
    // The five bar pictures are drawn twice: here with black as their colour, and 46 pixels
    // further down as they are.
    for (int b = 0; b < 5; ++b) s.canvas.sprite(engine::sprite(bar[b]), 0, 10 + b * 56, y + 140, 1, 1, engine::black, 1);
    for (int b = 0; b < 5; ++b) s.put(bar[b], 0, 10 + b * 56, y + 186);
    s.put("header_mail", 0, 340, y + 150);
    s.put("header_inbox", 0, 370, y + 150);
    s.put("header_insurance", 0, 410, y + 150);
    s.put("info_panel", 0, 460, y + 20);
    ASSERT_TRUE(s.canvas.save_png((dir / "ui.png").string()));
  }
  for (int page = 0; page < 6; ++page) {
    // Themes as the refuge stacks them, 288×512 views side by side.
    Sheet s(4 * 296, 512);
    for (int i = 0; i < 4; ++i) {
      // Takes even themes only, eight numbers a page: page 5 shows 40, 42, 44 and 46. The other
      // layers have fewer pictures, so std::min below repeats their last one; theme 46 is shown
      // with bgs_41 and bgc_44.
      int n = page * 8 + i * 2;
      // Shifts the canvas so that each column can use the coordinates of a single 288×512 view.
      // The step of 296 leaves a gap of 8 between views.
      s.canvas.set_offset(-i * 296, 0);
      // The order is back to front, as later sprites cover earlier ones. The background is 640
      // tall and centred at 256, so 64 rows stick out above the view and 64 below.
      s.canvas.sprite(engine::sprite("bg_" + std::to_string(n)), 0, 144, 256);
      s.canvas.sprite(engine::sprite("bgs_" + std::to_string(std::min(n, 41))), 0, 144, 256);
      s.canvas.sprite(engine::sprite("bgc_" + std::to_string(std::min(n, 44))), 0, 0, 0);
      s.canvas.sprite(engine::sprite(creature(n, 2)), 0, 144, 256 + 9);
      s.canvas.sprite(engine::sprite("button"), 0, 150, 256 + 54 + 12);
      s.canvas.set_offset(0, 0);
    }
    ASSERT_TRUE(s.canvas.save_png((dir / ("themes_" + std::to_string(page) + ".png")).string()));
  }
  {
    Sheet s(8 * 150, 2 * 330);
    const char* places[] = {"agua", "fuego", "viento", "tierra", "luz", "osc", "mosc2", "torre"};
    for (int i = 0; i < 8; ++i)
      for (int b = 0; b < 2; ++b)
        s.canvas.sprite(engine::sprite(std::string("bg_") + places[i] + (b ? "_b" : "")), 0, 75 + i * 150,
                        165 + b * 330, 0.5, 0.5);
    ASSERT_TRUE(s.canvas.save_png((dir / "runs.png").string()));
  }
}

}  // namespace
