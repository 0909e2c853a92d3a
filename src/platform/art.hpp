// Images by name: a PNG from assets/ when present, otherwise drawn procedurally (and deterministically)
// from the name, so the game is whole without art. Results are cached.
//
// Names (sizes in pixels; the origin is the top-left corner unless given):
//
// Creatures (every image 96×96, origin at the centre 48,48; figures stand on one ground line 44 px below the
// origin, so all of them line up in the refuge; 2 frames, a gentle breathing bob):
//   creature_<kind>_<form>          a kind's form, form 0 the smallest (about 32 px) up to form 3 (about 64)
//   creature_<kind>_<form>_sick     the same, paler and greenish, heavy-lidded, with a sweat drop
//   creature_<kind>_<form>_eating   the same with its mouth open (the frames chew)
//   creature_icon_<kind>            the kind's stand-by icon, 48×48, origin at its centre
//   creature_icon_unknown           a kind not seen yet, 48×48, origin at its centre
//   creature_egg                    the speckled egg of every kind; 4 frames rock it (rubbing steps them)
//   creature_egg_hatch              the egg breaking open, 6 frames, ending in a burst of light
//   creature_stage0, creature_stage0_sick, creature_stage0_eating   the obsolete stage-0 creature
//   creature_tomb                   a small gravestone on a grassy mound
//   Colours follow the kind's element (set_kind_elements); each form is left-right symmetric (except the
//   sick look's sweat drop).
//
// Battle (the monsters 96×96 with the creatures' centred origin and ground line, 2 frames, left-right
// symmetric, coloured by their element (set_enemy_elements)):
//   enemy_<kind>        an enemy kind's own monster, 0-84
//   enemy_egg           the decoy egg the six decoy kinds share
//   enemy_dragon        the dragon the nine dragon kinds share
//   enemy_unknown       the grey shadow shown for a kind outside the table
//   battle_fx_<e>_<s>   a strike of element e (0-8) in size s (0 small, 1 medium, 2 large): 72×72, 8 frames of
//                       a burst that grows and fades; origin at 36,48, so it stands a little above its point
//   battle_bar          200×14  the timing bar (its track starts 3 px in); battle_bar_segment 3×8 one unit of
//                       its fill; battle_bar_marker 3×20 a window marker
//   battle_exp_bar      90×14   the EXP bar; battle_exp_segment 3×8 one of its 28 segments
//   battle_hp_bar       64×8    a fighter's HP bar; battle_hp_fill 60×4 its fill, scaled to the HP left
//
// Interface:
//   button            92×32   the standard button frame (labels are drawn over it in black)
//   arrow_left, arrow_right  26×34  page arrows
//   page_dot          12×12   2 frames: other page, current page
//   slot_dot          12×12   3 frames: empty refuge slot, a creature's slot, the viewed slot
//   cursor            48×48   the selection cursor over a list cell, 2 frames (a pulse)
//   heart             18×16   the petting heart, 2 frames (two pictures: pink, red)
//   food              28×16   the bowl under an eating creature, 5 frames = meal progress 0-4 (fuller to
//                             empty); origin at its top centre 14,0
//   gauge             24×58   the HP / egg gauge frame, full colour; cover its top with gauge_cover
//   gauge_cover       24×54   the grey cover that hides the lost part of a gauge (draw a cut of it)
//   element           24×24   9 frames, one per element 0-8 (the frame is the element index)
//   info_panel        136×196 the background of the refuge's slide-out info panel
//   bar_inventory, bar_hub, bar_shop, bar_profile, bar_home   48×40  bar buttons, dark shapes made to be
//                             drawn as silhouettes (bag, compass, shop, person, house)
//   header_mail       18×13   the unread-messages envelope
//   header_inbox      28×24   the inbox button (a silhouette)
//   header_insurance  16×18   the insurance badge
//   icon_<word>       32×32   a rounded tile in a colour of the word with a symbol for common words (heart,
//                             star, coin, egg, hungry, sick, tired, mail, gift, lock, check, cross, clock,
//                             help, info, plus, minus, trophy, music, sound, shield, key, book, sword, home,
//                             bag, shop, user, globe, gear, level, compass, map and their synonyms; the zone
//                             emblems meadow, peak, forest; the answers chocolate, cream; dragon, the medals
//                             gold and silver, and mission_1 to mission_10, the ten missions' places), else the
//                             word's first letter; "very_<word>" adds a warning badge, "egg_care" shows an egg
//   backup_saved, backup_failed  24×24  the backup's result: a save disk with a tick or a cross
//   anuncio_strip     288×21  the bottom strip, origin at its bottom-left corner 0,21
//   item_<id>         32×32   the item pictures, ids 0-96; items that show the same thing share a picture
//
// Backgrounds (288×640, drawn for the tallest view; origin at the centre 144,320, so a view centred on it
// loses its top and bottom alike; a PNG of any size gets its centre as origin too):
//   bg_<n>        theme background layer, n 0-45 (any other number also draws)
//   bgs_<n>       theme lower layer, n 0-41: transparent, with the floor the creatures stand on from
//                 42 px below the centre down
//   bgc_<n>       theme header strip, n 0-44: 288×44, opaque, origin 0,0, a plate for the clock at x 200-283
//   bg_<place>    run map background, bg_<place>_b the battle background, for the places agua, fuego,
//                 viento, tierra, luz, osc, mosc2 and torre
//
// Anything else gets a 32×32 tile coloured from the name with its first letter (origin at the centre for a
// "creature_" or "enemy_" name), so a missing picture never stops the game.
//
// Files: assets/<name>.png, or assets/<name>_strip<N>.png for N frames side by side. Origins follow the
// rules above (the centre for creature_, enemy_, bg_ and bgs_ names; 36,48 for battle_fx_; the top centre for
// food; the bottom-left for anuncio_strip; else the top-left).
#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Rows [from, to) of a picture's frames stacked top to bottom. A family that paints a large picture a part at a
/// time gives an Image of the whole picture's width, height, frames and origin whose rgba holds only these rows
/// (clipped to the picture), the same bytes as those rows of the whole drawing.
struct Rows {
  int from = 0;
  int to = std::numeric_limits<int>::max();
};

struct Image {
  int width = 1;   // of one frame
  int height = 1;  // of one frame
  int frames = 1;
  int xorigin = 0;
  int yorigin = 0;
  /// RGBA bytes (R, G, B, A per pixel), frames stacked top to bottom: width × height × frames pixels.
  std::vector<std::uint8_t> rgba;
};

class Art {
 public:
  /// `assets_dir` may be empty (everything procedural).
  explicit Art(std::string assets_dir);
  ~Art();
  /// The image of a name; never fails (an unknown name gets a generic drawn tile). The reference stays
  /// valid for the life of the Art.
  const Image& image(const std::string& name);
  /// Each kind's element 0-8 (water, fire, wind, earth, light, dark, soul, cosmos, matter), by kind number.
  /// Before this is called a kind's colours come from its number. Call it before anything is drawn:
  /// creature images already handed to a renderer keep their old colours there.
  void set_kind_elements(std::vector<int> elements);
  /// Each enemy kind's element 0-8, by kind number, for the "enemy_<kind>" monsters (same caveat).
  void set_enemy_elements(std::vector<int> elements);
  /// Paints ahead of its first use up to `rows` more rows of a large drawn picture (a background, a strike effect),
  /// so that no single call paints a whole one; any other picture is made whole. True once the picture is whole:
  /// image() then gives it without painting. image() of a picture painted in part finishes it at once.
  bool paint_ahead(const std::string& name, int rows);
  /// Whether a name gets only the tile with its first letter: no file and no drawing of its own.
  bool is_letter_tile(const std::string& name);
  /// The names asked for so far that got only that tile, in name order.
  std::vector<std::string> letter_tiles() const;

 private:
  struct Entry {
    std::unique_ptr<Image> image;
    bool from_file = false;
    bool letter_tile = false;
  };
  struct File {
    std::string path;
    int frames = 1;
  };
  /// A picture painted ahead in part: its rows [0, next) are done.
  struct Pending {
    Image image;
    int next = 0;
  };
  void index_assets();
  bool load_file(const std::string& name, Image& out);

  std::string assets_dir_;
  bool indexed_ = false;
  std::map<std::string, File> files_;
  std::map<std::string, Entry> cache_;
  std::map<std::string, Pending> pending_;
  std::vector<int> kind_elements_;
  std::vector<int> enemy_elements_;
};

/// The procedural drawing alone (no file lookup, no cache); `kind_elements` as in set_kind_elements.
Image draw_procedural(const std::string& name, const std::vector<int>& kind_elements = {},
                      const std::vector<int>& enemy_elements = {});
/// Whether the procedural artist has a drawing of this name's own, rather than the tile with its first letter
/// (an "icon_<word>" without a symbol for its word counts as such a tile).
bool has_drawing(const std::string& name);

/// Where a picture of this name and frame size has its origin (files and drawings alike).
void art_origin(const std::string& name, int width, int height, int& xorigin, int& yorigin);

}  // namespace platform
