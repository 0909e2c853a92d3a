// SDL2 renderer back end of the canvas, shared by the window and headless runs.
#include "engine/canvas.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/art.hpp"

namespace engine {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

struct FontFace {
  const char* file;
  int size;
};
FontFace face(Font f) {
  switch (f) {
    case Font::font1: return {"DejaVuSans.ttf", 11};
    case Font::font2: return {"DejaVuSans-Bold.ttf", 14};
    // Fine print as tall as body text (8 view pixels to the top of a capital, 12 in the default window), so it
    // stays readable once the view is scaled; it differs from the body font only in name.
    case Font::small: return {"DejaVuSans.ttf", 11};
    case Font::clock: return {"DejaVuSansMono-Bold.ttf", 12};
  }
  return {"DejaVuSans.ttf", 11};
}

// The library is started once per process, however many canvases are made.
void ensure_ttf() {
  if (!TTF_WasInit()) TTF_Init();
}

// Caches keep what the last frames used and drop the rest once they hold more than this.
constexpr std::size_t kLineCacheMax = 1024;
constexpr std::size_t kLayoutCacheMax = 512;
constexpr std::size_t kShadowCacheMax = 1024;
constexpr std::size_t kLayerCacheMax = 64;
// A layer not shown for this many frames gives its texture back.
constexpr std::uint64_t kLayerIdleFrames = 600;
// Silhouettes baked at their own opacity per picture; other opacities tint the full one.
constexpr int kShadowAlphasPerSprite = 4;
// Pictures queued ahead of use are made at the end of a frame while it has taken less than this, a large one this
// many rows at a time (about a millisecond of painting), so that no step runs long past the budget.
constexpr double kPrewarmBudgetMs = 8;
constexpr int kPrewarmRows = 64;
// A picture made ahead outlives releases of textures for this many frames while it waits for its first draw.
constexpr std::uint64_t kAheadFrames = 600;

std::uint8_t byte_of(double a) { return static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

// True when the operation alone decides every pixel of a w by h picture: a fill at full opacity,
// or an untinted copy of an opaque texture, reaching all four edges. An outline never counts.
bool covers(const DrawOp& op, int w, int h) {
  const bool solid = op.a == 255 && (op.kind == DrawOp::Fill ||
                                     (op.kind == DrawOp::Copy && op.opaque && op.r == 255 && op.g == 255 && op.b == 255));
  return solid && op.dx <= 0 && op.dy <= 0 && op.dx + op.dw >= static_cast<float>(w) &&
         op.dy + op.dh >= static_cast<float>(h);
}

// The last operation that hides everything before it: drawing starts there, with no clear.
std::size_t first_visible(const std::vector<DrawOp>& ops, int w, int h, bool& covered) {
  // Counts down with an unsigned index: the test comes before the decrement, so index 0 is still
  // visited and an empty list ends at once.
  for (std::size_t i = ops.size(); i-- > 0;)
    if (covers(ops[i], w, h)) {
      covered = true;
      return i;
    }
  covered = false;
  return 0;
}

// Filled rectangles written into ARGB pixels as the software renderer blends them: the colour weighted by its
// opacity over what lies below, so onto transparency the colour stays multiplied by its opacity.
std::vector<std::uint32_t> fill_pixels(const std::vector<DrawOp>& ops, std::size_t from, int w, int h) {
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  struct Box {
    int x0, y0, x1, y1;
  };
  // The rectangle in whole pixels, cut to the picture. A side shorter than one pixel still takes
  // one, so thin rectangles do not vanish.
  auto box = [w, h](const DrawOp& op) {
    return Box{std::max(0, static_cast<int>(op.dx)), std::max(0, static_cast<int>(op.dy)),
               std::min(w, static_cast<int>(op.dx) + std::max(1, static_cast<int>(op.dw))),
               std::min(h, static_cast<int>(op.dy) + std::max(1, static_cast<int>(op.dh)))};
  };
  auto mul = [](std::uint32_t a, std::uint32_t b) { return a * b / 255; };
  // The pixel below is already multiplied by its opacity, so only the new colour is weighted here.
  // White at opacity 128 over an empty pixel gives 128 in all four channels.
  auto blend = [&](const DrawOp& op, Box k) {
    if (k.x0 >= k.x1 || k.y0 >= k.y1) return;
    const std::uint32_t a = op.a, inva = 255 - a;
    const std::uint32_t r = mul(op.r, a), g = mul(op.g, a), b = mul(op.b, a);
    for (int y = k.y0; y < k.y1; ++y) {
      std::uint32_t* row = px.data() + static_cast<std::ptrdiff_t>(y) * w;
      for (int x = k.x0; x < k.x1; ++x) {
        const std::uint32_t d = row[x];
        row[x] = ((mul(inva, d >> 24) + a) << 24) | ((mul(inva, (d >> 16) & 255) + r) << 16) |
                 ((mul(inva, (d >> 8) & 255) + g) << 8) | (mul(inva, d & 255) + b);
      }
    }
  };
  for (std::size_t i = from; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    const Box k = box(op);
    if (k.x0 >= k.x1 || k.y0 >= k.y1) continue;
    if (op.a == 255) {
      const std::uint32_t c = 0xFF000000u | (std::uint32_t{op.r} << 16) | (std::uint32_t{op.g} << 8) | op.b;
      for (int y = k.y0; y < k.y1; ++y)
        std::fill(px.begin() + (static_cast<std::ptrdiff_t>(y) * w + k.x0),
                  px.begin() + (static_cast<std::ptrdiff_t>(y) * w + k.x1), c);
      continue;
    }
    // What the next, opaque rectangle covers need not be blended first (a shadow under its block).
    if (i + 1 < ops.size() && ops[i + 1].a == 255) {
      const Box o = box(ops[i + 1]);
      const Box in{std::max(k.x0, o.x0), std::max(k.y0, o.y0), std::min(k.x1, o.x1), std::min(k.y1, o.y1)};
      if (in.x0 < in.x1 && in.y0 < in.y1) {
        // The part of the rectangle around the opaque one is split into four strips: above and
        // below at full width, then left and right between them. They do not overlap, so no pixel
        // is blended twice; empty strips are skipped inside blend.
        blend(op, {k.x0, k.y0, k.x1, in.y0});
        blend(op, {k.x0, in.y1, k.x1, k.y1});
        blend(op, {k.x0, in.y0, in.x0, in.y1});
        blend(op, {in.x1, in.y0, k.x1, in.y1});
        continue;
      }
    }
    blend(op, k);
  }
  return px;
}

// Blending onto a transparent texture leaves colours multiplied by their opacity; a layer holding translucent
// colour needs them divided back before it is blended again.
bool needs_unpremultiply(const std::vector<DrawOp>& ops) {
  // Black needs no correction, since 0 times any opacity is still 0; a layer of plain shadows
  // therefore avoids reading its pixels back.
  for (const DrawOp& op : ops) {
    const bool coloured = op.r != 0 || op.g != 0 || op.b != 0;
    const bool translucent = op.a < 255 || (op.kind == DrawOp::Copy && !op.opaque);
    if (coloured && translucent) return true;
  }
  return false;
}

// Font and colour packed into separate bits, so two styles share a key only when both are the
// same.
std::uint64_t text_style(Font f, Color c) {
  return (static_cast<std::uint64_t>(f) << 24) | (std::uint64_t{c.r} << 16) | (std::uint64_t{c.g} << 8) | c.b;
}

}  // namespace

// The windowless form: it draws into a surface in memory and owns both the surface and its
// renderer. Elsewhere a non-null surface_ is what tells this form from the one with a window.
Canvas::Canvas(platform::Art& art, int width, int height)
    : art_(art), width_(width), height_(height), cur_w_(width), cur_h_(height) {
  ensure_ttf();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  owns_renderer_ = true;
}

// Uses the caller's renderer, which the destructor leaves alone. With direct set no intermediate
// texture is made, and drawing goes to the renderer's default target.
Canvas::Canvas(platform::Art& art, SDL_Renderer* renderer, int width, int height, bool direct)
    : art_(art), renderer_(renderer), direct_(direct), width_(width), height_(height), cur_w_(width), cur_h_(height) {
  ensure_ttf();
  make_target();
}

// The order matters: textures go before the renderer they belong to, and the surface goes last
// because the software renderer draws into it.
Canvas::~Canvas() {
  drop_caches();
  for (auto& [f, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (target_) SDL_DestroyTexture(target_);
  if (owns_renderer_ && renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::drop_layers() {
  for (auto& [name, l] : layers_)
    if (l.texture) SDL_DestroyTexture(l.texture);
  layers_.clear();
}

void Canvas::drop_caches() {
  for (auto& [id, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
  for (auto& [k, t] : shadows_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  shadows_.clear();
  for (auto& [k, l] : lines_)
    if (l.texture) SDL_DestroyTexture(l.texture);
  lines_.clear();
  drop_layers();
}

// Prepares what frames are drawn into at the present size. Windowless, the surface and renderer
// are made anew; direct, only the logical size is set and SDL scales; otherwise a target texture
// of the view's size is made. dirty_ forces the next frame to be drawn even if its operations
// match the last one.
void Canvas::make_target() {
  dirty_ = true;
  if (surface_) {
    // Textures belong to the old renderer.
    drop_caches();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    return;
  }
  drop_layers();
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  if (direct_) {
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    return;
  }
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  // The finished frame is copied to the window as it is, without blending.
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
}

void Canvas::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = cur_w_ = width;
  height_ = cur_h_ = height;
  make_target();
}

// For when the renderer has lost the contents of its target textures. Layers are drawn into such
// textures and must be rebuilt, and the frame must be drawn again. Pictures and text lines are not
// render targets, so they stay.
void Canvas::targets_lost() {
  dirty_ = true;
  drop_layers();
}

// A null target_ selects the renderer's default target: the window in direct mode, the surface
// without a window.
void Canvas::bind_target() { SDL_SetRenderTarget(renderer_, target_); }

// Entries go only when a cache is over its limit and they have been idle: with idle 2, one last
// used in frame 100 may go from frame 103 on. A cache may therefore stay above its limit while its
// entries are in use. Layers also go after 600 idle frames whatever their number.
void Canvas::evict() {
  auto stale = [&](auto& cache, std::size_t max, std::uint64_t idle, auto&& free) {
    if (cache.size() <= max) return;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->second.used + idle < frame_no_) {
        free(it->second);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  stale(lines_, kLineCacheMax, 2, [](Line& l) {
    if (l.texture) SDL_DestroyTexture(l.texture);
  });
  stale(layouts_, kLayoutCacheMax, 2, [](Layout&) {});
  for (auto it = layers_.begin(); it != layers_.end();) {
    if (it->second.used + kLayerIdleFrames < frame_no_ || (layers_.size() > kLayerCacheMax && it->second.used + 2 < frame_no_)) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = layers_.erase(it);
    } else {
      ++it;
    }
  }
}

// Starts recording; nothing reaches the renderer before end_frame. A frame left open is finished
// first. Eviction runs after the operation list is emptied, so no recorded operation still points
// to a texture that it destroys.
void Canvas::begin_frame(Color bg) {
  if (recording_) end_frame();
  ++frame_no_;
  ops_.clear();
  if (record_requests_) requests_.clear();
  rec_ = &ops_;
  bg_ = bg;
  ox_ = oy_ = 0;
  recording_ = true;
  evict();
}

// Compares the recorded operations and background with those last drawn and renders only when
// something differs; an unchanged frame leaves the earlier picture in place. The time left then
// goes to pictures queued by prewarm.
void Canvas::end_frame() {
  if (!recording_) return;

  recording_ = false;
  changed_ = dirty_ || !(bg_ == drawn_bg_) || ops_ != drawn_;
  if (changed_) {
    bind_target();
    bool covered = false;
    std::size_t from = first_visible(ops_, width_, height_, covered);
    if (!covered) {
      SDL_SetRenderDrawColor(renderer_, bg_.r, bg_.g, bg_.b, 255);
      SDL_RenderClear(renderer_);
    }
    render(ops_, from);
    // Swapping keeps the memory of both lists for the coming frames.
    drawn_.swap(ops_);
    drawn_bg_ = bg_;
    dirty_ = false;
    unshown_ = true;
    ++stats_.frames_drawn;
  }
  // Pictures queued in this frame wait for the next, which has its whole budget for them.
  while (!prewarm_.empty() && prewarm_.front().queued < frame_no_ && now_ms() - frame_start_ < kPrewarmBudgetMs) {
    const SpriteId s = prewarm_.front().sprite;
    if (!textures_.count(s)) {
      // False means that rows remain: the picture stays at the front and the loop checks the time
      // before the next slice.
      if (!art_.paint_ahead(sprite_name(s), kPrewarmRows)) continue;
      Tex& t = texture(s);
      t.used = frame_no_;
      t.ahead_until = frame_no_ + kAheadFrames;
      ++stats_.textures_ahead;
    }
    prewarm_.pop_front();
  }
}

// To be called at the start of each frame: end_frame measures its painting budget from this
// moment.
void Canvas::frame_start() { frame_start_ = now_ms(); }

double Canvas::now_ms() const {
  if (clock_) return clock_();
  return static_cast<double>(SDL_GetPerformanceCounter()) / (static_cast<double>(SDL_GetPerformanceFrequency()) / 1000);
}

// Sets blend mode, tint and opacity for every copy, because one texture may be used by several
// operations that differ in them. Opaque, untinted copies are written without blending; the result
// is the same with less work.
void Canvas::render(const std::vector<DrawOp>& ops, std::size_t from) {
  for (std::size_t i = from; i < ops.size(); ++i) {
    const DrawOp& op = ops[i];
    if (op.kind == DrawOp::Copy) {
      const bool plain = op.r == 255 && op.g == 255 && op.b == 255;
      SDL_SetTextureBlendMode(op.texture, op.opaque && plain && op.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(op.texture, op.r, op.g, op.b);
      SDL_SetTextureAlphaMod(op.texture, op.a);
      SDL_Rect src{op.sx, op.sy, op.sw, op.sh};
      SDL_FRect dst{op.dx, op.dy, op.dw, op.dh};
      if (op.flip) SDL_RenderCopyExF(renderer_, op.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(op.flip));
      else SDL_RenderCopyF(renderer_, op.texture, &src, &dst);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, op.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, op.r, op.g, op.b, op.a);
      SDL_FRect r{op.dx, op.dy, op.dw, op.dh};
      if (op.kind == DrawOp::Outline) SDL_RenderDrawRectF(renderer_, &r);
      else SDL_RenderFillRectF(renderer_, &r);
    }
  }
}

// Drops what cannot be seen: full transparency, no size, or a place wholly outside. The bounds are
// those of the layer being recorded, or of the view outside a layer. Changes to dropped operations
// thus cause no redraw.
void Canvas::record(const DrawOp& op) {
  if (op.a == 0 || op.dw <= 0 || op.dh <= 0) return;
  if (op.dx >= static_cast<float>(cur_w_) || op.dy >= static_cast<float>(cur_h_) || op.dx + op.dw <= 0 ||
      op.dy + op.dh <= 0)
    return;
  rec_->push_back(op);
}

// Shows the frame only if one was drawn since the last call. Without a window it merely clears the
// mark.
void Canvas::present(SDL_Window* window) {
  if (surface_ || !window) {
    unshown_ = false;
    return;
  }
  if (!unshown_) return;
  unshown_ = false;
  if (target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    int ww, wh;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The largest scale that fits both ways, with black bars for the rest. A 288 by 384 view in an
    // 800 by 600 window gets 1.5625, so 450 by 600 with 175 pixels at each side.
    double scale = std::min(static_cast<double>(ww) / width_, static_cast<double>(wh) / height_);
    SDL_Rect dst;
    dst.w = static_cast<int>(width_ * scale);
    dst.h = static_cast<int>(height_ * scale);
    dst.x = (ww - dst.w) / 2;
    dst.y = (wh - dst.h) / 2;
    SDL_RenderCopy(renderer_, target_, nullptr, &dst);
  }
  SDL_RenderPresent(renderer_);
}

// Finds the picture's texture or makes it on first use. All frames lie one below another in a
// single texture. A picture that gives no texture is stored as well, so it is not tried again at
// each draw.
Canvas::Tex& Canvas::texture(SpriteId s) {
  auto it = textures_.find(s);
  if (it != textures_.end()) return it->second;

  Tex t;
  const platform::Image& img = art_.image(sprite_name(s));
  t.info = {img.width, img.height, img.frames, img.xorigin, img.yorigin};
  t.opaque = !img.rgba.empty();
  // Every fourth byte from index 3 is an opacity; a single value below 255 in any frame makes the
  // whole texture count as not opaque.
  for (std::size_t i = 3; i < img.rgba.size() && t.opaque; i += 4) t.opaque = img.rgba[i] == 255;
  t.texture = make_texture(img.rgba.data(), img.width, img.height * img.frames);
  t.serial = ++serial_;
  t.used = frame_no_;
  ++stats_.textures_made;

  return textures_.emplace(s, t).first->second;
}

SDL_Texture* Canvas::make_texture(const std::uint8_t* rgba, int w, int h) {
  if (!rgba || w <= 0 || h <= 0) return nullptr;
  // In the frame's own pixel format, so copies need no conversion.
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba, w * 4, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0)
    return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (tex) SDL_UpdateTexture(tex, nullptr, px.data(), w * 4);
  return tex;
}

// Returns a black copy of the picture with the opacity already in it. Once a picture has four
// copies, a further opacity gets the copy made at 255, and the caller must tint it; baked_alpha
// says which of the two came back.
Canvas::Tex* Canvas::shadow(SpriteId s, std::uint8_t alpha) {
  auto key = [](SpriteId id, std::uint8_t a) { return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 8) | a; };
  if (auto it = shadows_.find(key(s, alpha)); it != shadows_.end()) return &it->second;
  int& baked = shadow_alphas_[s];
  if (alpha != 255 && baked >= kShadowAlphasPerSprite) return shadow(s, 255);
  if (shadows_.size() >= kShadowCacheMax) {
    for (auto& [k, t] : shadows_)
      if (t.texture) SDL_DestroyTexture(t.texture);
    shadows_.clear();
    shadow_alphas_.clear();
  }
  // Looked up again rather than through baked, whose entry is gone if the caches were just
  // cleared.
  ++shadow_alphas_[s];
  const platform::Image& img = art_.image(sprite_name(s));
  // Black with the picture's own opacity, scaled as the tinted copy would be.
  std::vector<std::uint8_t> px(img.rgba.size(), 0);
  // A pixel of opacity 200 in a shadow of 128 gets 200 * 128 / 255 = 100. The colour bytes stay 0.
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = static_cast<std::uint8_t>(img.rgba[i] * alpha / 255);
  Tex t;
  t.info = {img.width, img.height, img.frames, img.xorigin, img.yorigin};
  t.baked_alpha = alpha;
  t.texture = make_texture(px.data(), img.width, img.height * img.frames);
  t.serial = ++serial_;
  return &shadows_.emplace(key(s, alpha), t).first->second;
}

void Canvas::release_textures() {
  // What the last frames drew stays, so the frame after a release makes no burst of pictures.
  auto unused = [&](auto& cache, auto used, auto texture) {
    for (auto it = cache.begin(); it != cache.end();) {
      // An entry used in this frame or the one before stays.
      if (used(it->second) + 1 < frame_no_) {
        if (SDL_Texture* t = texture(it->second)) SDL_DestroyTexture(t);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  auto used = [](const auto& v) { return v.used; };
  auto tex = [](const auto& v) { return v.texture; };
  // A picture made ahead and not drawn yet counts as used until its wait is over.
  unused(textures_, [this](const Tex& t) { return std::max(t.used, std::min(t.ahead_until, frame_no_)); }, tex);
  unused(shadows_, used, tex);
  unused(lines_, used, tex);
  unused(layers_, used, tex);
  if (shadows_.empty()) shadow_alphas_.clear();
}

// Queues pictures to be made at the end of later frames. no_sprite and pictures already waiting
// are skipped, so the same list may be passed repeatedly.
void Canvas::prewarm(const std::vector<SpriteId>& sprites) {
  for (SpriteId s : sprites) {
    if (s == no_sprite) continue;
    // One made already waits for its next draw as one made ahead would, so a release in between does not cost it.
    if (auto it = textures_.find(s); it != textures_.end()) {
      it->second.ahead_until = std::max(it->second.ahead_until, frame_no_ + kAheadFrames);
      continue;
    }
    if (std::none_of(prewarm_.begin(), prewarm_.end(), [s](const Waiting& w) { return w.sprite == s; }))
      prewarm_.push_back({s, frame_no_});
  }
}

// Makes the texture if there is none yet, so asking for a size can cost as much as a first draw.
SpriteInfo Canvas::info(SpriteId s) {
  if (s == no_sprite) return {};
  return texture(s).info;
}

void Canvas::sprite(SpriteId s, int frame, double x, double y, double xs, double ys, Color blend, double alpha) {
  if (s == no_sprite) return;
  Tex& t = texture(s);
  // The origin is scaled along with the picture, so (x, y) stays on it even when mirrored: with an
  // origin of 12 and xs = -1 the picture starts at x + 12 and extends to the left.
  sprite_part(s, frame, 0, 0, t.info.width, t.info.height, x - t.info.xorigin * xs, y - t.info.yorigin * ys, xs,
              ys, blend, alpha);
}

void Canvas::sprite_part(SpriteId s, int frame, int left, int top, int w, int h, double x, double y, double xs,
                         double ys, Color blend, double alpha) {
  if (s == no_sprite || xs == 0 || ys == 0) return;
  Tex& t = texture(s);
  if (!t.texture) return;
  t.used = frame_no_;
  // The first draw ends the wait of a picture made ahead; from now on its last use alone decides
  // how long it stays.
  t.ahead_until = 0;
  int frames = std::max(1, t.info.frames);
  // Frame numbers wrap both ways: with 4 frames, 5 gives 1 and -1 gives 3.
  int f = ((frame % frames) + frames) % frames;
  // Clip the part to the frame.
  if (left < 0) { x -= left * xs; w += left; left = 0; }
  if (top < 0) { y -= top * ys; h += top; top = 0; }
  w = std::min(w, t.info.width - left);
  h = std::min(h, t.info.height - top);
  if (w <= 0 || h <= 0) return;
  // (x, y) is where the part's top-left pixel lands; a negative scale extends to the left or up from there.
  double x0 = x, x1 = x + w * xs;
  double y0 = y, y1 = y + h * ys;
  DrawOp op;
  op.kind = DrawOp::Copy;
  op.sx = left;
  op.sy = f * t.info.height + top;
  op.sw = w;
  op.sh = h;
  op.dx = static_cast<float>(std::min(x0, x1) - ox_);
  op.dy = static_cast<float>(std::min(y0, y1) - oy_);
  op.dw = static_cast<float>(std::fabs(x1 - x0));
  op.dh = static_cast<float>(std::fabs(y1 - y0));
  op.flip = static_cast<std::uint8_t>((xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0));
  const std::uint8_t a = byte_of(alpha);
  // Noted before a shadow takes the picture's place, so the request holds the picture, tint and
  // opacity that the caller gave.
  if (record_requests_) {
    DrawOp req = op;
    req.texture = t.texture;
    req.serial = t.serial;
    req.r = blend.r;
    req.g = blend.g;
    req.b = blend.b;
    req.a = a;
    request(req);
  }
  if (blend == black) {
    // A shadow or silhouette: a black copy of the picture made once, not a tint every frame.
    Tex* sh = shadow(s, a);
    if (!sh || !sh->texture) return;
    sh->used = frame_no_;
    op.texture = sh->texture;
    op.serial = sh->serial;
    // A copy baked at this opacity is drawn at full strength, or the opacity would count twice;
    // the one baked at 255 still needs it.
    op.a = sh->baked_alpha == a ? 255 : a;
  } else {
    op.texture = t.texture;
    op.serial = t.serial;
    op.opaque = t.opaque;
    op.r = blend.r;
    op.g = blend.g;
    op.b = blend.b;
    op.a = a;
  }
  record(op);
}

// Keeps a list of drawing as it was asked for, beside the operations really drawn. Coordinates
// inside a layer are moved by the layer's place, so all requests are in view coordinates, and
// those outside the view are dropped.
void Canvas::request(DrawOp op) {
  if (in_layer_ && op.kind == DrawOp::Fill) {
    // Within the layer's bounds only, so layers side by side ask for no pixel twice.
    const float x1 = std::min(op.dx + op.dw, static_cast<float>(cur_w_)), y1 = std::min(op.dy + op.dh, static_cast<float>(cur_h_));
    op.dx = std::max(op.dx, 0.0f);
    op.dy = std::max(op.dy, 0.0f);
    op.dw = x1 - op.dx;
    op.dh = y1 - op.dy;
  }
  op.dx += static_cast<float>(req_dx_);
  op.dy += static_cast<float>(req_dy_);
  op.opaque = false;
  if (op.a == 0 || op.dw <= 0 || op.dh <= 0) return;
  if (op.dx >= static_cast<float>(width_) || op.dy >= static_cast<float>(height_) || op.dx + op.dw <= 0 ||
      op.dy + op.dh <= 0)
    return;
  requests_.push_back(op);
}

// Corners may come in either order and both belong to the rectangle: from 10 to 19 is 10 pixels
// wide.
void Canvas::rect(double x1, double y1, double x2, double y2, bool outline) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  DrawOp op;
  op.kind = outline ? DrawOp::Outline : DrawOp::Fill;
  op.r = colour_.r;
  op.g = colour_.g;
  op.b = colour_.b;
  op.a = byte_of(alpha_);
  op.dx = static_cast<float>(x1 - ox_);
  op.dy = static_cast<float>(y1 - oy_);
  op.dw = static_cast<float>(x2 - x1 + 1);
  op.dh = static_cast<float>(y2 - y1 + 1);
  if (record_requests_) request(op);
  record(op);
}

// Draws content through a kept texture. With a version, draw is skipped while name, size and
// version stay the same, so the caller must change the version whenever the content changes.
// Without one, draw runs every frame, but the texture is rebuilt only if the recorded operations
// differ. Either way the frame receives a single copy operation.
void Canvas::layer_impl(const std::string& name, int w, int h, double x, double y, const std::uint64_t* version,
                        const std::function<void(Canvas&)>& draw) {
  if (in_layer_ || w <= 0 || h <= 0) {
    // A layer inside a layer is drawn into the outer one.
    const double kx = ox_, ky = oy_;
    ox_ -= x;
    oy_ -= y;
    draw(*this);
    ox_ = kx;
    oy_ = ky;
    return;
  }
  const double lx = x - ox_, ly = y - oy_;
  Layer& l = layers_[name];
  l.used = frame_no_;
  const bool same_size = l.texture && l.w == w && l.h == h;
  const bool kept = same_size && version && l.versioned && l.version == *version;
  // While requests are recorded, draw runs even for a kept layer; its operations are then left
  // unused and the texture stays.
  if (!kept || record_requests_) {
    // Record the content in the layer's own coordinates, keeping the caller's drawing state.
    const Color colour = colour_;
    const double alpha = alpha_;
    const Font font = font_;
    const HAlign ha = halign_;
    const VAlign va = valign_;
    const double kx = ox_, ky = oy_;
    std::vector<DrawOp>* rec = rec_;
    layer_ops_.clear();
    // From here to the restore below, drawing calls go to the layer's list, with its size as
    // bounds and its corner as origin.
    rec_ = &layer_ops_;
    in_layer_ = true;
    cur_w_ = w;
    cur_h_ = h;
    ox_ = oy_ = 0;
    req_dx_ = lx;
    req_dy_ = ly;
    draw(*this);
    req_dx_ = req_dy_ = 0;
    in_layer_ = false;
    cur_w_ = width_;
    cur_h_ = height_;
    ox_ = kx;
    oy_ = ky;
    rec_ = rec;
    colour_ = colour;
    alpha_ = alpha;
    font_ = font;
    halign_ = ha;
    valign_ = va;
    if (!kept && (!same_size || version || l.ops != layer_ops_)) {
      l.ops.swap(layer_ops_);
      l.w = w;
      l.h = h;
      // Remembered so that a layer last drawn without a version never matches a caller whose
      // version happens to be 0.
      l.versioned = version != nullptr;
      l.version = version ? *version : 0;
      build_layer(l);
      // A versioned layer's content is not compared again; only its picture is kept.
      if (version) l.ops.clear();
    }
  }
  if (!l.texture) return;
  DrawOp op;
  op.kind = DrawOp::Copy;
  op.texture = l.texture;
  op.serial = l.serial;
  // An opaque layer is copied without blending, and one that fills the view also hides everything
  // recorded before it.
  op.opaque = l.opaque;
  op.sw = w;
  op.sh = h;
  op.dx = static_cast<float>(lx);
  op.dy = static_cast<float>(ly);
  op.dw = static_cast<float>(w);
  op.dh = static_cast<float>(h);
  record(op);
}

// Turns the layer's operations into its texture, reusing the old one when the size fits. Fills
// alone are computed in memory; anything else is rendered, and read back only if translucent
// colours need correcting.
void Canvas::build_layer(Layer& l) {
  if (l.texture) {
    int tw = 0, th = 0;
    SDL_QueryTexture(l.texture, nullptr, nullptr, &tw, &th);
    if (tw != l.w || th != l.h) {
      SDL_DestroyTexture(l.texture);
      l.texture = nullptr;
    }
  }
  if (!l.texture) l.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, l.w, l.h);
  if (!l.texture) return;
  std::size_t from = first_visible(l.ops, l.w, l.h, l.opaque);
  const bool unpremultiply = !l.opaque && needs_unpremultiply(l.ops);
  // Also true for an empty list, which gives fully transparent pixels and so wipes a reused
  // texture.
  const bool fills = std::all_of(l.ops.begin(), l.ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Fill; });
  std::vector<std::uint32_t> px;
  if (fills) {
    // Thousands of small rectangles (a floor's rock) are far quicker written straight into the pixels.
    px = fill_pixels(l.ops, from, l.w, l.h);
  } else {
    SDL_SetRenderTarget(renderer_, l.texture);
    if (!l.opaque) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
    }
    render(l.ops, from);
    if (unpremultiply) {
      px.resize(static_cast<std::size_t>(l.w) * static_cast<std::size_t>(l.h));
      // If reading back fails, the empty buffer skips the upload below and the texture keeps what
      // was rendered.
      if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), l.w * 4) != 0) px.clear();
    }
    // Gives drawing back to the frame's own target.
    bind_target();
  }
  if (!px.empty()) {
    if (unpremultiply)
      for (std::uint32_t& p : px) {
        const std::uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        // Divides by the opacity with rounding: 64 stored at opacity 128 becomes (64 * 255 + 64) /
        // 128 = 128. The limit of 255 keeps rounding from spilling into the next channel.
        auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
        p = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
      }
    SDL_UpdateTexture(l.texture, nullptr, px.data(), l.w * 4);
  }
  // A fresh number for each build, since the texture pointer may stay the same while its content
  // changes.
  l.serial = ++serial_;
  ++stats_.layers_built;
}

TTF_Font* Canvas::ttf(Font f) {
  auto it = fonts_.find(f);
  if (it != fonts_.end()) return it->second;
  FontFace ff = face(f);
  std::string path = std::string(kFontDir) + ff.file;
  TTF_Font* font = TTF_OpenFont(path.c_str(), ff.size);
  if (!font) std::fprintf(stderr, "canvas: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
  // A font that fails to open is kept as null, so the message appears once per font. Callers then
  // use a line height of 12 and a width of 0.
  fonts_[f] = font;
  return font;
}

// One line of text as a texture in its final colour. The search key only views the text; an owned
// copy is made when the line is stored.
const Canvas::Line& Canvas::line(Font f, Color c, const std::string& text) {
  const TextKeyView key{text_style(f, c), text};
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.used = frame_no_;
    return it->second;
  }
  // A line that cannot be drawn is kept too (empty), so it is not tried again every frame.
  Line l;
  l.used = frame_no_;
  l.serial = ++serial_;
  TTF_Font* font = ttf(f);
  l.h = font ? TTF_FontHeight(font) : 12;
  if (font && !text.empty()) {
    if (SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255})) {
      if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0)) {
        l.texture = SDL_CreateTextureFromSurface(renderer_, argb);
        SDL_FreeSurface(argb);
      }
      l.w = surf->w;
      l.h = surf->h;
      SDL_FreeSurface(surf);
      if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    }
  }
  return lines_.emplace(TextKey{key.style, text}, l).first->second;
}

// Splits text at "#", and at spaces when wrap is above 0, and keeps the result by font, width and
// text. Two "#" in a row give an empty line between them.
Canvas::Layout& Canvas::layout(std::string_view text, double wrap) {
  // Wrap widths are kept to a sixteenth of a pixel.
  const std::uint64_t w16 = wrap > 0 ? static_cast<std::uint64_t>(std::lround(wrap * 16)) : 0;
  const TextKeyView key{(static_cast<std::uint64_t>(font_) << 32) | w16, text};
  auto it = layouts_.find(key);
  if (it != layouts_.end()) {
    it->second.used = frame_no_;
    return it->second;
  }
  ++stats_.layouts_made;
  std::vector<std::string> out;
  TTF_Font* font = ttf(font_);
  auto width_of = [&](const std::string& s) {
    int w = 0, h = 0;
    if (font && !s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
  };
  std::size_t start = 0;
  while (true) {
    std::size_t hash = text.find('#', start);
    std::string_view para = text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start);
    if (wrap <= 0) {
      out.emplace_back(para);
    } else {
      std::string line;
      std::size_t i = 0;
      // Running up to and including the end lets an empty paragraph pass once and yield its empty
      // line.
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        std::string word(para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i));
        std::string candidate = line.empty() ? word : line + " " + word;
        // Words are added while the line fits. A word wider than the limit stands alone on its
        // line and is not split.
        if (!line.empty() && width_of(candidate) > wrap) {
          out.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        if (sp == std::string_view::npos) break;
        i = sp + 1;
      }
      out.push_back(line);
    }
    if (hash == std::string_view::npos) break;
    start = hash + 1;
  }
  Layout l;
  l.used = frame_no_;
  l.lines = std::move(out);
  return layouts_.emplace(TextKey{key.style, std::string(text)}, std::move(l)).first->second;
}

// Each line is placed on its own. sep replaces the font's line height when above 0. Three lines of
// 13 centred on y = 100 start at 100 - 39 / 2 = 80.5; rounding at the end puts each on a whole
// pixel.
void Canvas::text(double x, double y, std::string_view str, double sep, double wrap) {
  const auto& lines = layout(str, wrap).lines;
  TTF_Font* font = ttf(font_);
  double line_h = sep > 0 ? sep : (font ? TTF_FontHeight(font) : 12);
  double total = line_h * static_cast<double>(lines.size());
  double top = y;
  if (valign_ == VAlign::Middle) top = y - total / 2;
  else if (valign_ == VAlign::Bottom) top = y - total;
  const std::uint8_t a = byte_of(alpha_);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Lines are kept in the drawing colour, so only their opacity may need a tint.
    const Line& l = line(font_, colour_, lines[i]);
    if (!l.texture) continue;
    double lx = x;
    if (halign_ == HAlign::Center) lx = x - l.w / 2.0;
    else if (halign_ == HAlign::Right) lx = x - l.w;
    DrawOp op;
    op.kind = DrawOp::Copy;
    op.texture = l.texture;
    op.serial = l.serial;
    op.sw = l.w;
    op.sh = l.h;
    op.dx = static_cast<float>(std::round(lx - ox_));
    op.dy = static_cast<float>(std::round(top + line_h * static_cast<double>(i) - oy_));
    op.dw = static_cast<float>(l.w);
    op.dh = static_cast<float>(l.h);
    op.a = a;
    if (record_requests_) {
      // As asked for: one white picture of the line, tinted.
      const Line& plain = line(font_, white, lines[i]);
      DrawOp req = op;
      req.texture = plain.texture;
      req.serial = plain.serial;
      req.r = colour_.r;
      req.g = colour_.g;
      req.b = colour_.b;
      // Empty or undrawable lines have no texture and make no request.
      if (req.texture) request(req);
    }
    record(op);
  }
}

// The widest line, split at "#" only. A negative widest means not measured yet; the result is kept
// with the layout.
int Canvas::string_width(std::string_view str) {
  Layout& l = layout(str, -1);
  if (l.widest < 0) {
    // Measured on first asking: most texts are only drawn.
    TTF_Font* font = ttf(font_);
    l.widest = 0;
    for (const std::string& s : l.lines) {
      int w = 0, h = 0;
      if (font && !s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
      l.widest = std::max(l.widest, w);
    }
  }
  return l.widest;
}

// Uses the font's own line height, so text drawn with a sep takes a different height.
int Canvas::string_height(std::string_view str) {
  TTF_Font* font = ttf(font_);
  return static_cast<int>(layout(str, -1).lines.size()) * (font ? TTF_FontHeight(font) : 12);
}

// Finishes an open frame first, as recorded operations have not been drawn yet. Outside the view
// the result is 0.
std::uint32_t Canvas::pixel(int x, int y) {
  if (recording_) end_frame();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  bind_target();
  std::uint32_t value = 0;
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &value, 4);
  return value;
}

bool Canvas::save_png(const std::string& path) {
  if (recording_) end_frame();
  bind_target();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  // The file is written only if the pixels could be read; the surface is freed in both cases.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
