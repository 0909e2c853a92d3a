// Image lookup: the assets folder's PNG files first, then the procedural families; everything is cached.
#include "platform/art.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/art_families.hpp"

namespace platform {

namespace {

// Turns a picture's name into pixels, a frame count and an origin. A request tries the finished
// cache, then a picture left part-painted, then an index of PNG files built on first need, and
// last the drawing families in a fixed order. Large drawn pictures can grow over several calls in
// a pending store and move to the cache with their last row. New element colours redraw cached
// creatures or enemies inside the same Image objects.
bool starts_with(const std::string& s, std::string_view pre) { return s.compare(0, pre.size(), pre) == 0; }

// "<name>_strip<N>" -> name and N; false for any other stem.
bool parse_strip(const std::string& stem, std::string& name, int& frames) {
  // Searches from the right because a name may itself end in _strip: anuncio_strip_strip2 gives
  // anuncio_strip with 2 frames.
  std::size_t at = stem.rfind("_strip");
  if (at == std::string::npos || at == 0) return false;
  int n = art_detail::parse_number(std::string_view(stem).substr(at + 6));
  if (n < 1) return false;
  name = stem.substr(0, at);
  frames = n;
  return true;
}

// The large drawn pictures, painted a part at a time when made ahead of use.
bool painted_in_rows(const std::string& name) {
  // Names starting with bgc_ match none of these prefixes, so header strips are made whole.
  return starts_with(name, "battle_fx_") || starts_with(name, "bg_") || starts_with(name, "bgs_");
}

}  // namespace

void art_origin(const std::string& name, int width, int height, int& xorigin, int& yorigin) {
  xorigin = yorigin = 0;
  if (starts_with(name, "battle_fx_")) {
    xorigin = width / 2;
    yorigin = height * 2 / 3;
  } else if (starts_with(name, "creature_") || starts_with(name, "enemy_") || starts_with(name, "bgs_") ||
      (starts_with(name, "bg_") && !starts_with(name, "bgc_"))) {
    xorigin = width / 2;
    yorigin = height / 2;
  } else if (name == "food") {
    xorigin = width / 2;
  } else if (name == "anuncio_strip") {
    yorigin = height;
  }
}

namespace {

// The drawing of a name; `letter_tile` tells whether it is only the tile with the name's first letter.
Image draw_with_report(const std::string& name, const std::vector<int>& kind_elements,
                       const std::vector<int>& enemy_elements, bool& letter_tile, Rows rows = {}) {
  using namespace art_detail;
  letter_tile = false;
  // The first family that knows the name wins. Only the battle and scene families receive the row
  // range; the others are asked for the whole picture, which paint_ahead has to recognise.
  if (auto img = draw_creature(name, kind_elements)) return std::move(*img);
  if (auto img = draw_battle(name, enemy_elements, rows)) return std::move(*img);
  if (auto img = draw_ui(name)) {
    letter_tile = starts_with(name, "icon_") && !icon_has_symbol(std::string_view(name).substr(5));
    return std::move(*img);
  }
  if (auto img = draw_item(name)) return std::move(*img);
  if (auto img = draw_scene(name, rows)) return std::move(*img);
  letter_tile = true;
  return draw_generic(name, 32, 32, starts_with(name, "creature_") || starts_with(name, "enemy_"));
}

}  // namespace

Image draw_procedural(const std::string& name, const std::vector<int>& kind_elements,
                      const std::vector<int>& enemy_elements) {
  bool letter_tile = false;
  return draw_with_report(name, kind_elements, enemy_elements, letter_tile);
}

bool has_drawing(const std::string& name) {
  bool letter_tile = false;
  // Draws the whole picture just to learn the flag, so each call costs a full painting.
  draw_with_report(name, {}, {}, letter_tile);
  return !letter_tile;
}

Art::Art(std::string assets_dir) : assets_dir_(std::move(assets_dir)) {}
Art::~Art() = default;

void Art::index_assets() {
  // Set before the scan, so an empty, missing or unreadable folder is not scanned again; PNG files
  // added later go unseen by this Art.
  indexed_ = true;
  if (assets_dir_.empty()) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it(assets_dir_, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
    std::string stem = it->path().stem().string();
    std::string name;
    int frames = 1;
    if (parse_strip(stem, name, frames)) {
      // A plain "<name>.png" wins over a strip of the same name.
      files_.emplace(name, File{it->path().string(), frames});
    } else {
      files_[stem] = File{it->path().string(), 1};
    }
  }
}

bool Art::load_file(const std::string& name, Image& out) {
  if (!indexed_) index_assets();
  auto it = files_.find(name);
  if (it == files_.end()) return false;
  SDL_Surface* loaded = IMG_Load(it->second.path.c_str());
  if (!loaded) {
    std::fprintf(stderr, "art: cannot read %s: %s\n", it->second.path.c_str(), IMG_GetError());
    return false;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  // Keeps at least one pixel column per frame: a 3 px wide file named for 8 frames is cut into 3.
  // The division below drops leftover columns, so 100 px in 3 frames gives 33 px each and loses
  // the last column.
  int frames = std::max(1, std::min(it->second.frames, rgba->w));
  int fw = rgba->w / frames, fh = rgba->h;
  if (fw < 1 || fh < 1) {
    SDL_FreeSurface(rgba);
    return false;
  }
  out.width = fw;
  out.height = fh;
  out.frames = frames;
  out.rgba.assign(static_cast<std::size_t>(fw) * fh * frames * 4, 0);
  // The strip's frames side by side become frames stacked top to bottom.
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row, since SDL's pitch may exceed the row's bytes and a strip interleaves the
  // rows of its frames.
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < fh; ++y)
      std::memcpy(&out.rgba[(static_cast<std::size_t>(f) * fh + y) * fw * 4],
                  src + static_cast<std::size_t>(y) * rgba->pitch + static_cast<std::size_t>(f) * fw * 4,
                  static_cast<std::size_t>(fw) * 4);
  SDL_FreeSurface(rgba);
  art_origin(name, fw, fh, out.xorigin, out.yorigin);
  return true;
}

const Image& Art::image(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return *it->second.image;
  // A picture painted ahead in part is finished at once.
  if (pending_.count(name)) {
    paint_ahead(name, std::numeric_limits<int>::max());
    return *cache_.find(name)->second.image;
  }
  Entry e;
  e.image = std::make_unique<Image>();
  e.from_file = load_file(name, *e.image);
  // A PNG that fails to load falls back to the drawing, and that result is cached, so the file is
  // not tried again.
  if (!e.from_file) *e.image = draw_with_report(name, kind_elements_, enemy_elements_, e.letter_tile);
  return *cache_.emplace(name, std::move(e)).first->second.image;
}

bool Art::paint_ahead(const std::string& name, int rows) {
  if (cache_.count(name)) return true;
  if (!indexed_) index_assets();
  // Files and small drawings are made whole; only the large drawn pictures are painted a part at a time.
  if (files_.count(name) || !painted_in_rows(name)) {
    image(name);
    return true;
  }
  auto [it, fresh] = pending_.try_emplace(name);
  Pending& p = it->second;
  const int from = p.next;
  // Compares by subtraction so that from + rows cannot overflow when image() passes the largest
  // int. Zero or negative rows count as 1.
  const int to = rows >= std::numeric_limits<int>::max() - from ? std::numeric_limits<int>::max() : from + std::max(1, rows);
  bool letter_tile = false;
  Image part = draw_with_report(name, kind_elements_, enemy_elements_, letter_tile, Rows{from, to});
  const std::size_t row = static_cast<std::size_t>(part.width) * 4;
  const int total = part.height * part.frames;
  if (fresh) {
    // Checked on the first part only: a family that ignores the range returns all the rows at
    // once. A range that covers the whole picture also ends here.
    if (letter_tile || part.rgba.size() >= row * static_cast<std::size_t>(total)) {
      // Not drawn in rows after all (a name the families do not know): it came whole.
      pending_.erase(it);
      Entry e;
      e.image = std::make_unique<Image>(std::move(part));
      e.letter_tile = letter_tile;
      cache_.emplace(name, std::move(e));
      return true;
    }
    p.image = Image{part.width, part.height, part.frames, part.xorigin, part.yorigin, {}};
    p.image.rgba.assign(row * static_cast<std::size_t>(total), 0);
  }
  // Parts land by byte offset: at 288 px a row is 1152 bytes, so a part from row 40 starts at byte
  // 46080.
  std::copy(part.rgba.begin(), part.rgba.end(), p.image.rgba.begin() + static_cast<std::ptrdiff_t>(from * row));
  // Advances by the rows received, not those asked for: at row 600 of 640, asking for 100 brings
  // 40 and ends at 640.
  p.next = from + static_cast<int>(part.rgba.size() / row);
  if (p.next < total) return false;
  Entry e;
  e.image = std::make_unique<Image>(std::move(p.image));
  cache_.emplace(name, std::move(e));
  pending_.erase(it);
  return true;
}

bool Art::is_letter_tile(const std::string& name) {
  image(name);
  return cache_.find(name)->second.letter_tile;
}

std::vector<std::string> Art::letter_tiles() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : cache_)
    if (e.letter_tile) out.push_back(name);
  return out;
}

// Pictures from files keep their own colours, and pending_ needs no redraw, as creature names are
// never painted in parts. The Image object stays but its rgba buffer may be replaced, so a pointer
// into the old pixels can go stale.
void Art::set_kind_elements(std::vector<int> elements) {
  if (elements == kind_elements_) return;
  kind_elements_ = std::move(elements);
  // Redrawn in place, so references already handed out stay valid.
  for (auto& [name, e] : cache_)
    if (!e.from_file && starts_with(name, "creature_")) *e.image = draw_procedural(name, kind_elements_);
}

// Leaves cached creatures alone, as the kind setter leaves enemies, so the two may be called in
// either order.
void Art::set_enemy_elements(std::vector<int> elements) {
  if (elements == enemy_elements_) return;
  enemy_elements_ = std::move(elements);
  for (auto& [name, e] : cache_)
    if (!e.from_file && starts_with(name, "enemy_"))
      *e.image = draw_procedural(name, kind_elements_, enemy_elements_);
}

}  // namespace platform
