// The renderer: draws sprites, rectangles and text into an off-screen surface of the view's size, with
// the drawing state (colour, opacity, font, alignment) kept across calls and frames. One code path for
// the window (an SDL target texture scaled to the window) and for headless runs (a software surface).
//
// A frame is recorded first (begin_frame .. end_frame) and drawn only when its operations differ from the
// last drawn frame's, so a still screen costs no drawing and is not presented again. Layers keep pictures
// that seldom change (a floor, a merged background) in textures of their own.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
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

/// One recorded drawing operation: a texture copy or a filled / outlined rectangle.
struct DrawOp {
  enum Kind : std::uint8_t { Copy, Fill, Outline };
  Kind kind = Copy;
  std::uint8_t flip = 0;
  /// The texture has no transparent pixel (a copy of it at full opacity needs no blending).
  bool opaque = false;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  /// Names the texture's content; never reused, so equal serials mean equal pictures.
  std::uint32_t serial = 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  float dx = 0, dy = 0, dw = 0, dh = 0;
  SDL_Texture* texture = nullptr;
  bool operator==(const DrawOp&) const = default;
};

/// What the canvas has done so far; tests and benchmarks read it.
struct CanvasStats {
  std::uint64_t frames_drawn = 0;  // frames whose operations differed and were drawn
  std::uint64_t layers_built = 0;
  std::uint64_t layouts_made = 0;  // texts laid out (wrapped and split into lines)
  std::uint64_t textures_made = 0; // sprite pictures turned into textures
  std::uint64_t textures_ahead = 0; // of those, made by the queue ahead of their first draw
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

  /// The size of what is being drawn: the view, or inside layer() the layer.
  int width() const { return cur_w_; }
  int height() const { return cur_h_; }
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
  /// Ends the recorded frame and draws it when it differs from the last one drawn.
  void end_frame();
  /// The last ended frame was drawn (something visible changed, or the canvas was invalidated).
  bool frame_changed() const { return changed_; }
  /// Shows the last drawn frame in the window when it is new (no-op headless).
  void present(SDL_Window* window);
  /// The next frame is drawn even when it equals the last one drawn (the window was exposed).
  void invalidate() { dirty_ = true; }
  /// The window was resized or the renderer lost its targets: the next frame is drawn whole and every layer is
  /// made again.
  void targets_lost();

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

  /// A picture kept in a texture w × h under `name`, shown with its top-left corner at (x, y). `draw` records
  /// its content in the layer's own coordinates (width() and height() are the layer's); the texture is made
  /// again only when that content differs from the kept one. Opacity and offset apply as for a sprite.
  void layer(const std::string& name, int w, int h, double x, double y, const std::function<void(Canvas&)>& draw) {
    layer_impl(name, w, h, x, y, nullptr, draw);
  }
  /// The same for content too large to record every frame: `draw` runs only when `version` differs from the
  /// kept layer's (or the layer was lost).
  void layer(const std::string& name, int w, int h, double x, double y, std::uint64_t version,
             const std::function<void(Canvas&)>& draw) {
    layer_impl(name, w, h, x, y, &version, draw);
  }

  SpriteInfo info(SpriteId s);
  /// Releases the textures the last frames did not draw (they are made again on their next use).
  void release_textures();
  /// Makes a sprite's texture now, so its first draw costs nothing.
  void preload(SpriteId s) {
    if (s != no_sprite) texture(s);
  }
  /// Queues pictures to make ahead of their first draw, from the next frame on, at the end of each frame
  /// while it is short (a large one a band of rows at a time, over several frames). A picture made ahead stays
  /// through release_textures() until it is drawn, for some seconds at most; so does one queued that was made already.
  void prewarm(const std::vector<SpriteId>& sprites);
  /// The frame began (its steps before the drawing count towards the time left for queued pictures).
  void frame_start();
  /// The clock that time is read from for the queue, in milliseconds: the performance counter unless replaced (tests
  /// hold it still or step it, so what a frame makes does not hang on the machine's speed).
  void set_clock(std::function<double()> now_ms) { clock_ = std::move(now_ms); }
  /// Pictures still queued.
  std::size_t prewarm_waiting() const { return prewarm_.size(); }
  bool has_texture(SpriteId s) const { return textures_.count(s) != 0; }
  /// Names the texture a sprite has now (0: none); it changes whenever the texture is made again.
  std::uint32_t texture_picture(SpriteId s) const {
    auto it = textures_.find(s);
    return it == textures_.end() ? 0 : it->second.serial;
  }

  /// Pixel of the last drawn frame as 0xAARRGGBB (for tests).
  std::uint32_t pixel(int x, int y);
  bool save_png(const std::string& path);

  const CanvasStats& stats() const { return stats_; }
  /// Names the picture a layer keeps now (0: none); it changes whenever the layer is made again.
  std::uint32_t layer_picture(const std::string& name) const {
    auto it = layers_.find(name);
    return it == layers_.end() || !it->second.texture ? 0 : it->second.serial;
  }
  /// The pictures of the layers whose names begin with `prefix`, by name.
  std::map<std::string, std::uint32_t> layer_pictures(std::string_view prefix) const {
    std::map<std::string, std::uint32_t> out;
    for (const auto& [name, l] : layers_)
      if (l.texture && name.compare(0, prefix.size(), prefix) == 0) out[name] = l.serial;
    return out;
  }
  /// Benchmarks: keeps, besides the frame's operations, the operations as asked for (layers spread out,
  /// shadows and text tinted, nothing skipped), for a bare replay to compare with.
  void record_requests(bool on) { record_requests_ = on; }
  const std::vector<DrawOp>& requests() const { return requests_; }
  Color requests_background() const { return bg_; }
  /// The operations of the last drawn frame.
  const std::vector<DrawOp>& frame_ops() const { return drawn_; }
  SDL_Renderer* renderer() const { return renderer_; }
  /// Binds the frame's drawing target (the view's texture, or the surface headless).
  void bind_target();

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    SpriteInfo info;
    bool opaque = false;
    std::uint32_t serial = 0;
    /// A silhouette's own opacity.
    std::uint8_t baked_alpha = 255;
    std::uint64_t used = 0;
    /// Made ahead of use and not drawn yet: kept through releases until this frame.
    std::uint64_t ahead_until = 0;
  };
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint32_t serial = 0;
    std::uint64_t used = 0;
  };
  struct Layout {
    std::vector<std::string> lines;
    int widest = -1;  // not measured yet
    std::uint64_t used = 0;
  };
  /// A text's cache key: its style (font, colour, opacity or wrap width) and the text itself.
  struct TextKey {
    std::uint64_t style;
    std::string text;
  };
  struct TextKeyView {
    std::uint64_t style;
    std::string_view text;
  };
  struct TextKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.style != b.style) return a.style < b.style;
      return std::string_view(a.text) < std::string_view(b.text);
    }
  };
  struct Layer {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
    std::uint32_t serial = 0;
    std::vector<DrawOp> ops;
    std::uint64_t used = 0;
    bool versioned = false;
    std::uint64_t version = 0;
  };

  Tex& texture(SpriteId s);
  Tex* shadow(SpriteId s, std::uint8_t alpha);
  SDL_Texture* make_texture(const std::uint8_t* rgba, int w, int h);
  TTF_Font* ttf(Font f);
  const Line& line(Font f, Color c, const std::string& text);
  Layout& layout(std::string_view text, double wrap);
  void make_target();
  void drop_caches();
  void drop_layers();
  void record(const DrawOp& op);
  void request(DrawOp op);
  void render(const std::vector<DrawOp>& ops, std::size_t from);
  void layer_impl(const std::string& name, int w, int h, double x, double y, const std::uint64_t* version,
                  const std::function<void(Canvas&)>& draw);
  void build_layer(Layer& l);
  void evict();
  double now_ms() const;

  platform::Art& art_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Texture* target_ = nullptr;   // windowed target
  bool owns_renderer_ = false;
  bool direct_ = false;
  int width_, height_;
  int cur_w_, cur_h_;
  Color colour_ = black;
  double alpha_ = 1;
  Font font_ = Font::font1;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
  double ox_ = 0, oy_ = 0;
  std::unordered_map<SpriteId, Tex> textures_;
  std::unordered_map<std::uint64_t, Tex> shadows_;
  std::unordered_map<SpriteId, int> shadow_alphas_;
  std::map<Font, TTF_Font*> fonts_;
  std::map<TextKey, Line, TextKeyLess> lines_;
  std::map<TextKey, Layout, TextKeyLess> layouts_;
  std::map<std::string, Layer, std::less<>> layers_;
  struct Waiting {
    SpriteId sprite;
    std::uint64_t queued;
  };
  std::deque<Waiting> prewarm_;
  std::function<double()> clock_;
  double frame_start_ = 0;
  std::uint64_t frame_no_ = 0;
  std::uint32_t serial_ = 0;

  // The frame being recorded, and the last one drawn.
  std::vector<DrawOp> ops_, drawn_;
  std::vector<DrawOp>* rec_ = &ops_;
  std::vector<DrawOp> layer_ops_;
  bool in_layer_ = false;
  Color bg_ = black, drawn_bg_ = black;
  bool recording_ = false, dirty_ = true, changed_ = false, unshown_ = false;
  std::vector<DrawOp> requests_;
  bool record_requests_ = false;
  double req_dx_ = 0, req_dy_ = 0;
  CanvasStats stats_;
};

}  // namespace engine
