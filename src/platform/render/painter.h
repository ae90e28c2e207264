// What a drawable draws with. Triangles appear in the order they are given; neighbours that can
// share a draw call do, across textures, text, solid fills and both kinds of blending.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/math/color.h"
#include "platform/math/vectors.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

// Reads a single-channel texture as distances to an outline, crisp at any scale. An outline is the
// same glyphs drawn first with a lower `edge`; a shadow is those again, moved, with some `softness`.
struct DistanceField {
  float range = 16;    // Texels over which the stored value runs from 0 to 1 (twice the spread).
  float edge = 0.5f;   // The stored value at which the shape ends.
  float softness = 0;  // Width of the blur about the edge, in stored value.
};

struct Brush {
  const Texture* texture = nullptr;    // None: a solid fill.
  const Material* material = nullptr;  // None: the default material.
  // Multiplies the result, whatever a shader makes of the vertex colours. Group opacity goes here.
  Color tint{1, 1, 1, 1};
  Color flash{0, 0, 0, 0};  // Lightens the result towards this colour, channel by channel, by its alpha.
  bool additive = false;    // Adds light even if the material does not say so.
  bool fogged = false;      // Takes the scene's fog.
  bool lit = false;         // Takes the scene's ambient and directional light.
  std::optional<DistanceField> field;
};

// The camera being drawn for.
struct Viewpoint {
  Mat4 worldToClip{1};
  Vec3 position;
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};

  // Whether a flat thing at `point`, whose front looks along `facing`, shows that front: towards an
  // orthographic camera's plane, or towards a perspective camera's eye.
  bool SeesFrontOf(Vec3 point, Vec3 facing) const {
    // Only a perspective projection makes the clip's w depend on where a point lies.
    const Vec3 depthRow(worldToClip[0][3], worldToClip[1][3], worldToClip[2][3]);
    const Vec3 towardsEye = depthRow == Vec3(0) ? -forward : position - point;
    return glm::dot(facing, towardsEye) > 0;
  }
};

class Painter {
 public:
  virtual ~Painter() = default;

  virtual const Viewpoint& View() const = 0;

  // The vertices are copied. Triangles wholly out of view or wholly transparent cost next to nothing.
  virtual void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                    const Mat4& toWorld, const Brush& brush) = 0;
  void Draw(const Mesh& mesh, const Mat4& toWorld, const Brush& brush) {
    Draw(mesh.vertices, mesh.indices, toWorld, brush);
  }

  // Until the matching pop, draws only inside the upright screen box round four world points.
  // Clips nest, and are much cheaper than masks.
  virtual void PushClip(const std::array<Vec3, 4>& corners) = 0;
  virtual void PopClip() = 0;

  // Until the matching pop, draws only where this shape is at least half opaque (a mask without a
  // texture is its triangles). The shape itself is not shown. Masks nest.
  virtual void PushMask(const Mesh& shape, const Mat4& toWorld, const Texture* texture) = 0;
  virtual void PopMask() = 0;
};
