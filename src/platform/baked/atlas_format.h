// What the bake records about each texture it makes and the sprites on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Baked {

// The file, in the content folder, that holds every Page.
inline constexpr std::string_view kSpriteIndex = "sprites.index";

// The fields mean what they do in Sprite and Flipbook.
struct Region {
  std::string name;
  glm::vec2 size{0, 0}, pivot{0.5f, 0.5f};
  glm::vec2 trimMin{0, 0}, trimMax{1, 1};
  glm::vec2 uvMin{0, 0}, uvMax{1, 1};
  glm::vec4 border{0, 0, 0, 0};  // Left, bottom, right, top.
  int frames = 1, columns = 1, rows = 1;
};
BOOST_DESCRIBE_STRUCT(Region, (),
                      (name, size, pivot, trimMin, trimMax, uvMin, uvMax, border, frames, columns, rows))

struct Page {
  std::string file;  // Encoded Pixels, relative to the content folder.
  int width = 0, height = 0;
  bool repeats = false;
  std::vector<Region> regions;
};
BOOST_DESCRIBE_STRUCT(Page, (), (file, width, height, repeats, regions))

}  // namespace Baked
