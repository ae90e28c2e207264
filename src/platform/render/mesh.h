// Triangles to draw. Both sides of a triangle show, so winding does not matter.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/vectors.h"

struct Vertex {
  Vec3 position;
  Color color{1, 1, 1, 1};  // Straight alpha. Never clamped: a shader may read it as four numbers.
  Vec2 uv;
  Vec2 uv2;  // Only for shaders that ask for it.
};

struct Mesh {
  // Keeps the memory, for meshes that are refilled every frame.
  void Clear();
  bool IsEmpty() const { return indices.empty(); }

  // Returns the index of the new vertex.
  int AddVertex(const Vertex& vertex);
  void AddTriangle(int a, int b, int c);
  // Corners in order round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // A rectangle in the plane z = 0: bottom left, top left, top right, bottom right. Its uv2 runs 0..1.
  void AddRect(const Rect& area, const Rect& uv, const Color& color = {1, 1, 1, 1});
  // Fills with triangles the last (columns + 1) x (rows + 1) vertices, which were added row by row.
  void JoinGrid(int columns, int rows);

  Bounds LocalBounds() const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // Three to a triangle.
};

namespace Meshes {

// Level ground centred on the origin, with a texture that repeats every `tileSize` units. Fog is
// worked out at the vertices, so the ground is cut into cells no larger than `cellSize`.
Mesh Ground(Vec2 size, float tileSize, float cellSize = 2);

}  // namespace Meshes
