/*
 * Builds two meshes from one set of eight corners, four of an inner rectangle and four of an outer
 * one, joined by the same bands. The card image fills the inner rectangle and uses the bands as
 * its ring. The trail leaves the middle open and takes the outer corners as its far end, moved
 * back by the velocity.
 */
#include "board/cards/ui_card_image.h"

#include <array>

#include "platform/scene/scene_object.h"

namespace {

// Both meshes are an inner rectangle, joined by four bands to an outer one.
struct Corner {
  Vec2 side;  // 0 or 1 on each axis.
  bool outer;
};
// The triangles below refer to these corners by position, so the order must not change: 2 to 5 are
// the inner rectangle.
constexpr std::array<Corner, 8> kCorners{{{{0, 0}, true},
                                          {{1, 0}, true},
                                          {{0, 0}, false},
                                          {{1, 0}, false},
                                          {{0, 1}, false},
                                          {{1, 1}, false},
                                          {{0, 1}, true},
                                          {{1, 1}, true}}};

void JoinBands(Mesh& mesh) {
  constexpr std::array<std::array<int, 3>, 8> kBands{
      {{0, 2, 1}, {1, 2, 3}, {1, 3, 7}, {3, 5, 7}, {4, 7, 5}, {4, 6, 7}, {4, 0, 6}, {0, 4, 2}}};
  for (const auto [a, b, c] : kBands) mesh.AddTriangle(a, b, c);
}

Vec2 UvOf(const Sprite& sprite, Vec2 side) { return glm::mix(sprite.uvMin, sprite.uvMax, side); }

}  // namespace

void UICardImage::BuildMesh(Mesh& mesh, const Rect& area) {
  if (!sprite) return;
  const Vec2 outerSize = area.Size() + 2 * kRingWidth;
  // The ring's share of the whole: an area 100 wide gives 152 outside and 26 / 152, about 0.17, so
  // the inner corners get 0.17 and 0.83 in uv2.
  const Vec2 ringShare = kRingWidth / outerSize;
  for (const auto& [side, outer] : kCorners) {
    mesh.AddVertex({.position = {(side - Object()->Pivot()) * (outer ? outerSize : area.Size()), 0},
                    .color = color,
                    .uv = UvOf(sprite, side),
                    .uv2 = outer ? side : glm::mix(ringShare, 1.f - ringShare, side)});
  }
  JoinBands(mesh);
  mesh.AddTriangle(2, 5, 3);
  mesh.AddTriangle(2, 4, 5);
}

void UICardImageTrail::BuildMesh(Mesh& mesh, const Rect& area) {
  if (!sprite) return;
  constexpr float kInset = 12;
  const Color invisibleWhite = color.WithAlpha(0);
  for (const auto& [side, trailing] : kCorners) {
    const Vec2 corner = (side - Object()->Pivot()) * (area.Size() - kInset);
    // With no velocity both rectangles coincide and the bands have no area, so a card at rest
    // shows no trail.
    mesh.AddVertex({.position = {trailing ? corner - velocity : corner, 0},
                    .color = trailing ? invisibleWhite : color,
                    .uv = UvOf(sprite, side)});
  }
  JoinBands(mesh);
}
