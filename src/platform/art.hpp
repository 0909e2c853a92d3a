// Images by name: a PNG from assets/ when present, otherwise drawn procedurally (and deterministically)
// from the name, so the game is whole without art. Results are cached.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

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
  /// The image of a name; never fails (an unknown name gets a generic drawn tile).
  const Image& image(const std::string& name);

 private:
  std::string assets_dir_;
  std::map<std::string, std::unique_ptr<Image>> cache_;
};

/// The procedural drawing alone (no file lookup, no cache).
Image draw_procedural(const std::string& name);

}  // namespace platform
