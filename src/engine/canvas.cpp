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

void ensure_ttf() {
  if (!TTF_WasInit()) TTF_Init();
}

constexpr std::size_t kLineCacheMax = 512;
}  // namespace

Canvas::Canvas(platform::Art& art, int width, int height) : art_(art), width_(width), height_(height) {
  ensure_ttf();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  owns_renderer_ = true;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Canvas::Canvas(platform::Art& art, SDL_Renderer* renderer, int width, int height, bool direct)
    : art_(art), renderer_(renderer), direct_(direct), width_(width), height_(height) {
  ensure_ttf();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  make_target();
}

Canvas::~Canvas() {
  for (auto& [id, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.texture);
  for (auto& [f, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (target_) SDL_DestroyTexture(target_);
  if (owns_renderer_ && renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::make_target() {
  if (surface_) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Textures belong to the old renderer.
    for (auto& [id, t] : textures_) t.texture = nullptr;
    textures_.clear();
    lines_.clear();
    return;
  }
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  if (direct_) {
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    return;
  }
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
}

void Canvas::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  make_target();
}

void Canvas::begin_frame(Color bg) {
  ++frame_no_;
  if (target_) SDL_SetRenderTarget(renderer_, target_);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(renderer_);
  ox_ = oy_ = 0;
  // Drop text textures not drawn for a while so the cache cannot grow without bound.
  if (lines_.size() > kLineCacheMax) {
    for (auto it = lines_.begin(); it != lines_.end();) {
      if (it->second.used + 2 < frame_no_) {
        SDL_DestroyTexture(it->second.texture);
        it = lines_.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void Canvas::present(SDL_Window* window) {
  if (surface_ || !window) return;
  if (target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    int ww, wh;
    SDL_GetRendererOutputSize(renderer_, &ww, &wh);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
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

Canvas::Tex& Canvas::texture(SpriteId s) {
  auto it = textures_.find(s);
  if (it != textures_.end()) return it->second;
  Tex t;
  const platform::Image& img = art_.image(sprite_name(s));
  t.info = {img.width, img.height, img.frames, img.xorigin, img.yorigin};
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(img.rgba.data()), img.width,
                                                         img.height * img.frames, 32, img.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
  if (surf) {
    t.texture = SDL_CreateTextureFromSurface(renderer_, surf);
    SDL_FreeSurface(surf);
    if (t.texture) SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  }
  return textures_.emplace(s, t).first->second;
}

void Canvas::release_textures() {
  for (auto& [id, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.texture);
  lines_.clear();
}

SpriteInfo Canvas::info(SpriteId s) {
  if (s == no_sprite) return {};
  return texture(s).info;
}

void Canvas::sprite(SpriteId s, int frame, double x, double y, double xs, double ys, Color blend, double alpha) {
  if (s == no_sprite) return;
  Tex& t = texture(s);
  sprite_part(s, frame, 0, 0, t.info.width, t.info.height, x - t.info.xorigin * xs, y - t.info.yorigin * ys, xs,
              ys, blend, alpha);
}

void Canvas::sprite_part(SpriteId s, int frame, int left, int top, int w, int h, double x, double y, double xs,
                         double ys, Color blend, double alpha) {
  if (s == no_sprite || xs == 0 || ys == 0) return;
  Tex& t = texture(s);
  if (!t.texture) return;
  int frames = std::max(1, t.info.frames);
  int f = ((frame % frames) + frames) % frames;
  // Clip the part to the frame.
  if (left < 0) { x -= left * xs; w += left; left = 0; }
  if (top < 0) { y -= top * ys; h += top; top = 0; }
  w = std::min(w, t.info.width - left);
  h = std::min(h, t.info.height - top);
  if (w <= 0 || h <= 0) return;
  SDL_Rect src{left, f * t.info.height + top, w, h};
  // (x, y) is where the part's top-left pixel lands; a negative scale extends to the left or up from there.
  double x0 = x, x1 = x + w * xs;
  double y0 = y, y1 = y + h * ys;
  SDL_FRect dst{static_cast<float>(std::min(x0, x1) - ox_), static_cast<float>(std::min(y0, y1) - oy_),
                static_cast<float>(std::fabs(x1 - x0)), static_cast<float>(std::fabs(y1 - y0))};
  int flip = SDL_FLIP_NONE;
  if (xs < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (ys < 0) flip |= SDL_FLIP_VERTICAL;
  double a = std::clamp(alpha, 0.0, 1.0);
  SDL_SetTextureColorMod(t.texture, blend.r, blend.g, blend.b);
  SDL_SetTextureAlphaMod(t.texture, static_cast<Uint8>(std::lround(a * 255)));
  SDL_RenderCopyExF(renderer_, t.texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Canvas::rect(double x1, double y1, double x2, double y2, bool outline) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  SDL_SetRenderDrawColor(renderer_, colour_.r, colour_.g, colour_.b, static_cast<Uint8>(std::lround(alpha_ * 255)));
  SDL_FRect r{static_cast<float>(x1 - ox_), static_cast<float>(y1 - oy_), static_cast<float>(x2 - x1 + 1),
              static_cast<float>(y2 - y1 + 1)};
  if (outline) SDL_RenderDrawRectF(renderer_, &r);
  else SDL_RenderFillRectF(renderer_, &r);
}

TTF_Font* Canvas::ttf(Font f) {
  auto it = fonts_.find(f);
  if (it != fonts_.end()) return it->second;
  FontFace ff = face(f);
  std::string path = std::string(kFontDir) + ff.file;
  TTF_Font* font = TTF_OpenFont(path.c_str(), ff.size);
  if (!font) std::fprintf(stderr, "canvas: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
  fonts_[f] = font;
  return font;
}

SDL_Texture* Canvas::line_texture(Font f, const std::string& line, int& w, int& h) {
  auto key = std::make_pair(static_cast<int>(f), line);
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.used = frame_no_;
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* font = ttf(f);
  w = 0;
  h = font ? TTF_FontHeight(font) : 12;
  if (!font || line.empty()) return nullptr;
  SDL_Surface* surf = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surf) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
  w = surf->w;
  h = surf->h;
  SDL_FreeSurface(surf);
  if (!tex) return nullptr;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  lines_.emplace(key, Line{tex, w, h, frame_no_});
  return tex;
}

std::vector<std::string> Canvas::layout(std::string_view text, double wrap) {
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
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        std::string word(para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i));
        std::string candidate = line.empty() ? word : line + " " + word;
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
  return out;
}

void Canvas::text(double x, double y, std::string_view str, double sep, double wrap) {
  auto lines = layout(str, wrap);
  TTF_Font* font = ttf(font_);
  double line_h = sep > 0 ? sep : (font ? TTF_FontHeight(font) : 12);
  double total = line_h * static_cast<double>(lines.size());
  double top = y;
  if (valign_ == VAlign::Middle) top = y - total / 2;
  else if (valign_ == VAlign::Bottom) top = y - total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int w = 0, h = 0;
    SDL_Texture* tex = line_texture(font_, lines[i], w, h);
    if (!tex) continue;
    double lx = x;
    if (halign_ == HAlign::Center) lx = x - w / 2.0;
    else if (halign_ == HAlign::Right) lx = x - w;
    SDL_FRect dst{static_cast<float>(std::round(lx - ox_)), static_cast<float>(std::round(top + line_h * i - oy_)),
                  static_cast<float>(w), static_cast<float>(h)};
    SDL_SetTextureColorMod(tex, colour_.r, colour_.g, colour_.b);
    SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(alpha_ * 255)));
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
  }
}

int Canvas::string_width(std::string_view str) {
  TTF_Font* font = ttf(font_);
  int best = 0;
  for (const auto& line : layout(str, -1)) {
    int w = 0, h = 0;
    if (font && !line.empty()) TTF_SizeUTF8(font, line.c_str(), &w, &h);
    best = std::max(best, w);
  }
  return best;
}

int Canvas::string_height(std::string_view str) {
  TTF_Font* font = ttf(font_);
  return static_cast<int>(layout(str, -1).size()) * (font ? TTF_FontHeight(font) : 12);
}

std::uint32_t Canvas::pixel(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  std::uint32_t value = 0;
  SDL_Rect r{x, y, 1, 1};
  SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, &value, 4);
  return value;
}

bool Canvas::save_png(const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
