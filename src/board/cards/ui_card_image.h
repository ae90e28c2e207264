// Images with meshes of their own for playing cards. Without a sprite they draw nothing.
#pragma once

#include "platform/widgets/graphics/image.h"

// The sprite, inside a ring in which a shader can draw a glow or a shadow. The second texture coordinates run
// from 0 to 1 across the whole; in the ring, the first stay at the sprite's edge.
class UICardImage final : public Image {
 public:
  static constexpr float kRingWidth = 26;

  using Image::Image;

 private:
  void BuildMesh(Mesh& mesh, const Rect& area) override;
};

// A ghost of the card's outline, which fades away behind it.
class UICardImageTrail final : public Image {
 public:
  using Image::Image;

  Vec2 previousAnchoredPosition;
  // How far the card is ahead of the ghost's end.
  Vec2 velocity;

 private:
  void BuildMesh(Mesh& mesh, const Rect& area) override;
};
