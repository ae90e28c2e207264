/*
 * Lays pictures out on texture pages and writes each page as a pixel file, with one list that
 * gives every picture's place. Pictures that cannot share get pages of their own first. The rest
 * go through ArrangeTightly, which tries Arrange at narrowing widths, and whatever does not fit
 * waits for the next page. Positions are counted in blocks while packing and in pixels from Spot
 * onwards.
 */
#include "art/atlas.h"

#include <algorithm>

#include <glm/common.hpp>
#include <stb_rect_pack.h>

#include "platform/baked/packing.h"
#include "support/work.h"

namespace Bake {
namespace {

// Pictures lie on a grid of blocks with a block of their own edge all round, so that neighbours
// stay apart in the smaller mip levels too.
constexpr int kBlock = 4;
constexpr int kPageBlocks = 2048 / kBlock;

// The corner is that of the picture itself, inside its border, in pixels. The picture is only
// pointed to and belongs to the caller of PackAtlas.
struct Spot {
  const Picture* picture;
  glm::ivec2 corner;
};

struct Layout {
  int Area() const { return size.x * size.y; }

  std::vector<Spot> spots;
  std::vector<const Picture*> leftOver;
  glm::ivec2 size{0, 0};
};

// Rounds up to whole blocks and adds one on either side: 10 pixels take 3 blocks, and 5 with the
// border.
glm::ivec2 BlocksFor(const Picture& picture) { return (SizeOf(picture.bitmap) + (kBlock - 1)) / kBlock + 2; }

Layout Arrange(const std::vector<const Picture*>& pictures, int widthInBlocks) {
  std::vector<stbrp_rect> rectangles;
  for (const Picture* picture : pictures) {
    const glm::ivec2 blocks = BlocksFor(*picture);
    rectangles.push_back({.w = blocks.x, .h = blocks.y});
  }
  stbrp_context packer;
  // With as many nodes as the page is wide, the packer need not round widths to make do.
  std::vector<stbrp_node> nodes(widthInBlocks);
  stbrp_init_target(&packer, widthInBlocks, kPageBlocks, nodes.data(), widthInBlocks);
  stbrp_pack_rects(&packer, rectangles.data(), static_cast<int>(rectangles.size()));

  Layout layout;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    // The packer leaves the rectangles in the order given, so index i still belongs to the same
    // picture.
    const stbrp_rect& placed = rectangles[i];
    if (!placed.was_packed) {
      layout.leftOver.push_back(pictures[i]);
      continue;
    }
    layout.spots.push_back({pictures[i], glm::ivec2(placed.x + 1, placed.y + 1) * kBlock});
    layout.size = glm::max(layout.size, glm::ivec2(placed.x + placed.w, placed.y + placed.h) * kBlock);
  }
  return layout;
}

// The smallest page that holds them all, or else a full one.
Layout ArrangeTightly(const std::vector<const Picture*>& pictures) {
  constexpr int kWidthStep = 16;
  Layout best = Arrange(pictures, kPageBlocks);
  for (int width = kPageBlocks - kWidthStep; width > 0; width -= kWidthStep) {
    Layout narrower = Arrange(pictures, width);
    // If this width cannot hold them all, still narrower ones are not tried. When even the full
    // width leaves some over, that layout is normally the one returned.
    if (!narrower.leftOver.empty()) break;
    if (narrower.Area() < best.Area()) best = std::move(narrower);
  }
  return best;
}

// Swaps red and blue, so 0xFF112233 becomes 0xFF332211. The bitmap is taken by value, which leaves
// the caller's as it was.
Baked::Pixels InTextureOrder(Bitmap bitmap) {
  for (std::uint32_t& argb : bitmap.values)
    argb = (argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16;
  return bitmap;
}

Baked::Region RegionAt(const Spot& spot, glm::ivec2 pageSize) {
  const glm::vec2 from = glm::vec2(spot.corner) / glm::vec2(pageSize);
  const glm::vec2 to = glm::vec2(spot.corner + SizeOf(spot.picture->bitmap)) / glm::vec2(pageSize);
  Baked::Region region = spot.picture->region;
  // Rows count downwards but v counts upwards. A picture 100 high at y 4 on a page of 256 gets v
  // from 0.59375 to 0.984375.
  region.uvMin = {from.x, 1 - to.y};
  region.uvMax = {to.x, 1 - from.y};
  return region;
}

}  // namespace

int PackAtlas(const std::string& name, const std::vector<Picture>& pictures, std::vector<File>& files) {
  std::vector<Baked::Page> pages;
  const auto addPage = [&](const Bitmap& bitmap, bool repeats, std::vector<Baked::Region> regions) {
    // The number in the name is the count of pages so far, so it must be read before the page is
    // added.
    const std::string file = fmt::format("atlases/{}.{}.pixels", name, pages.size());
    files.push_back({file, Baked::EncodePixels(InTextureOrder(bitmap))});
    pages.push_back({file, bitmap.width, bitmap.height, repeats, std::move(regions)});
  };

  std::vector<const Picture*> waiting;
  for (const Picture& picture : pictures) {
    const glm::ivec2 blocks = BlocksFor(picture);
    // The size includes the border. It also ensures that a waiting picture fits an empty page,
    // without which the loop below might never end.
    if (picture.housing == Housing::Atlas && std::max(blocks.x, blocks.y) <= kPageBlocks) {
      waiting.push_back(&picture);
    } else {
      addPage(picture.bitmap, picture.housing == Housing::Tile, {picture.region});
    }
  }

  while (!waiting.empty()) {
    const Layout layout = ArrangeTightly(waiting);
    Bitmap bitmap(layout.size.x, layout.size.y);
    std::vector<Baked::Region> regions;
    for (const Spot& spot : layout.spots) {
      Paste(spot.picture->bitmap, bitmap, spot.corner, kBlock);
      regions.push_back(RegionAt(spot, layout.size));
    }
    addPage(bitmap, false, std::move(regions));
    waiting = layout.leftOver;
  }

  files.push_back({fmt::format("atlases/{}{}", name, kPageListExtension), Baked::Pack(pages)});
  return static_cast<int>(pages.size());
}

}  // namespace Bake
