// Placeholder art: a tile coloured from the name. Replaced by the procedural artist.
#include "platform/art.hpp"

#include <functional>

namespace platform {

Art::Art(std::string assets_dir) : assets_dir_(std::move(assets_dir)) {}
Art::~Art() = default;

Image draw_procedural(const std::string& name) {
  Image img;
  img.width = img.height = 16;
  img.xorigin = img.yorigin = 8;
  std::size_t h = std::hash<std::string>{}(name);
  img.rgba.resize(16 * 16 * 4);
  for (std::size_t i = 0; i < 16 * 16; ++i) {
    img.rgba[i * 4 + 0] = static_cast<std::uint8_t>(h);
    img.rgba[i * 4 + 1] = static_cast<std::uint8_t>(h >> 8);
    img.rgba[i * 4 + 2] = static_cast<std::uint8_t>(h >> 16);
    img.rgba[i * 4 + 3] = 255;
  }
  return img;
}

const Image& Art::image(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return *it->second;
  auto img = std::make_unique<Image>(draw_procedural(name));
  return *cache_.emplace(name, std::move(img)).first->second;
}

}  // namespace platform
