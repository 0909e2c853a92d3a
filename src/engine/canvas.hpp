// The renderer: draws sprites, rectangles and text into an off-screen surface of the view's size, with
// the drawing state (colour, opacity, font, alignment) kept across calls and frames. One code path for
// the window (an SDL target texture scaled to the window) and for headless runs (a software surface).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sprite.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace platform {
class Art;
}

namespace engine {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255;
  bool operator==(const Color&) const = default;
};
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
/// font1 body text, font2 titles, small for fine print, clock for the header clock.
enum class Font { font1, font2, small, clock };

struct SpriteInfo {
  int width = 0, height = 0, frames = 1, xorigin = 0, yorigin = 0;
};

class Canvas {
 public:
  /// Headless: a software surface, no display needed.
  Canvas(platform::Art& art, int width, int height);
  /// Windowed: draws into a target texture of the renderer, shown scaled by present().
  Canvas(platform::Art& art, SDL_Renderer* renderer, int width, int height, bool direct = false);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  void resize(int width, int height);

  // Drawing state.
  void set_colour(Color c) { colour_ = c; }
  Color colour() const { return colour_; }
  void set_alpha(double a) { alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }
  double alpha() const { return alpha_; }
  void set_font(Font f) { font_ = f; }
  Font font() const { return font_; }
  void set_halign(HAlign h) { halign_ = h; }
  void set_valign(VAlign v) { valign_ = v; }
  HAlign halign() const { return halign_; }
  /// Shift applied to every drawing call (the world layer's camera).
  void set_offset(double x, double y) { ox_ = x; oy_ = y; }

  void begin_frame(Color background);
  /// Shows the frame in the window (no-op headless).
  void present(SDL_Window* window);

  /// A frame of a sprite with its origin at (x, y); negative scales mirror around the origin.
  /// `blend` multiplies the colours (black gives a silhouette); `alpha` multiplies opacity.
  void sprite(SpriteId s, int frame, double x, double y, double xscale = 1, double yscale = 1,
              Color blend = white, double alpha = 1);
  /// The part (left, top, w, h) of a frame with its corner at (x, y).
  void sprite_part(SpriteId s, int frame, int left, int top, int w, int h, double x, double y,
                   double xscale = 1, double yscale = 1, Color blend = white, double alpha = 1);
  /// A filled (or outlined) rectangle in the drawing colour and opacity, corners inclusive.
  void rect(double x1, double y1, double x2, double y2, bool outline = false);
  /// Text in the drawing colour, opacity, font and alignment. "#" breaks a line; `wrap` > 0 wraps words;
  /// `sep` > 0 sets the distance between lines (else the font's height).
  void text(double x, double y, std::string_view text, double sep = -1, double wrap = -1);
  int string_width(std::string_view text);
  int string_height(std::string_view text);

  SpriteInfo info(SpriteId s);
  /// Releases every texture (they are made again on their next use).
  void release_textures();
  /// Makes a sprite's texture now, so its first draw costs nothing.
  void preload(SpriteId s) {
    if (s != no_sprite) texture(s);
  }

  /// Pixel of the last drawn frame as 0xAARRGGBB (for tests).
  std::uint32_t pixel(int x, int y);
  bool save_png(const std::string& path);

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    SpriteInfo info;
  };
  Tex& texture(SpriteId s);
  TTF_Font* ttf(Font f);
  SDL_Texture* line_texture(Font f, const std::string& line, int& w, int& h);
  std::vector<std::string> layout(std::string_view text, double wrap);
  void make_target();

  platform::Art& art_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Texture* target_ = nullptr;   // windowed target
  bool owns_renderer_ = false;
  bool direct_ = false;
  int width_, height_;
  Color colour_ = black;
  double alpha_ = 1;
  Font font_ = Font::font1;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
  double ox_ = 0, oy_ = 0;
  std::unordered_map<SpriteId, Tex> textures_;
  std::map<Font, TTF_Font*> fonts_;
  struct Line {
    SDL_Texture* texture;
    int w, h;
    std::uint64_t used;
  };
  std::map<std::pair<int, std::string>, Line> lines_;
  std::uint64_t frame_no_ = 0;
};

}  // namespace engine
