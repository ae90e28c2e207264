/*
 * Builds triangle lists by appending vertices and then indices that refer to them. The larger
 * shapes rest on the smaller calls: a rectangle becomes a quad, and a quad or grid becomes
 * triangles.
 */
#include "platform/render/mesh.h"

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

int Mesh::AddVertex(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  for (const int index : {a, b, c}) indices.push_back(index);
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  // Taken before the insert, so the indices start at this quad's own corners.
  const int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddRect(const Rect& area, const Rect& uv, const Color& color) {
  const auto corner = [&](float x, float y) {
    return Vertex{.position = {area.At({x, y}), 0}, .color = color, .uv = uv.At({x, y}), .uv2 = {x, y}};
  };
  AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

// With 2 columns, 1 row and 10 vertices in all, the stride is 3 and the grid starts at 4; its
// first cell gives triangles 4, 7, 8 and 8, 5, 4.
void Mesh::JoinGrid(int columns, int rows) {
  const int stride = columns + 1;
  const int first = static_cast<int>(vertices.size()) - stride * (rows + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int corner = first + row * stride + column;
      AddTriangle(corner, corner + stride, corner + stride + 1);
      AddTriangle(corner + stride + 1, corner + 1, corner);
    }
  }
}

Bounds Mesh::LocalBounds() const {
  if (vertices.empty()) return {};
  // Starts at a vertex rather than the origin, which may lie outside the mesh.
  auto bounds = Bounds::Around(vertices.front().position, Vec3(0));
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

Mesh Meshes::Ground(Vec2 size, float tileSize, float cellSize) {
  // Rounds up so that cells never exceed `cellSize`: 5 units in cells of 2 make 3 columns. At
  // least one cell keeps the division below from being by zero.
  const int columns = std::max(1, static_cast<int>(std::ceil(size.x / cellSize)));
  const int rows = std::max(1, static_cast<int>(std::ceil(size.y / cellSize)));

  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
      const Vec2 point = (share - 0.5f) * size;
      mesh.AddVertex({.position = {point.x, 0, point.y}, .uv = point / tileSize, .uv2 = share});
    }
  }
  mesh.JoinGrid(columns, rows);
  return mesh;
}
