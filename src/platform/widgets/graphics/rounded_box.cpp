/*
 * Builds the box as nested rings of vertices, equal in number, so that vertex i of one ring faces
 * vertex i of the next. BuildMesh lays them from the outside in, joins neighbours and fills the
 * last with a fan. NoticeChanges marks the mesh for rebuilding when the public shape fields differ
 * from the last ones seen.
 */
#include "platform/widgets/graphics/rounded_box.h"

#include <algorithm>
#include <array>

#include "platform/math/scalars.h"

namespace {

constexpr int kStepsPerCorner = 8;
constexpr int kRingSize = 4 * (kStepsPerCorner + 1);

// The box's outline, moved in by `inset`, anticlockwise from its right side.
void AddRing(Mesh& mesh, const Rect& area, float radius, float inset, Color color) {
  constexpr std::array<Vec2, 4> kCorners = {{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
  // An inset beyond the radius takes the corner centres in with it and leaves arcs of radius zero,
  // so that ring has sharp corners.
  const float reach = std::max(radius, inset);
  const Rect centres{area.min + reach, area.max - reach};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const float angle =
          Math::kPi / 2 * static_cast<float>(corner * kStepsPerCorner + step) / kStepsPerCorner;
      const Vec2 point =
          centres.At(kCorners[corner]) + Vec2(std::cos(angle), std::sin(angle)) * (reach - inset);
      mesh.AddVertex({Vec3(point, 0), color});
    }
  }
}

void JoinRings(Mesh& mesh, int outer, int inner) {
  for (int i = 0; i < kRingSize; ++i) {
    const int next = (i + 1) % kRingSize;
    mesh.AddTriangle(outer + i, outer + next, inner + i);
    mesh.AddTriangle(outer + next, inner + next, inner + i);
  }
}

}  // namespace

RoundedBox::RoundedBox(Color color, const BoxShape& shape) : BoxShape(shape) {
  this->color = color;
  touchable = true;
}

void RoundedBox::BuildMesh(Mesh& mesh, const Rect& area) {
  const float halfSide = std::min(area.Width(), area.Height()) / 2;
  if (halfSide <= 0) return;
  const auto addRing = [&](float inset, Color ringColor) {
    AddRing(mesh, area, std::min(radius, halfSide), std::min(inset, halfSide), ringColor);
  };

  const float fade = softness / 2;
  const Color edge = rimWidth > 0 ? rim.WithAlpha(rim.a * color.a) : color;
  addRing(-fade, edge.WithAlpha(0));
  addRing(fade, edge);
  // With rimWidth 3 and softness 1 the insets are -0.5, 0.5, 2.5 and 3.5. The max keeps the third
  // ring from lying outside the second when the rim is narrower than the fade.
  if (rimWidth > 0) {
    addRing(std::max(rimWidth - fade, fade), edge);
    addRing(rimWidth + fade, color);
  }

  // Rings are counted from vertex 0, so the mesh must be empty on entry.
  const int innermost = static_cast<int>(mesh.vertices.size()) - kRingSize;
  for (int ring = 0; ring < innermost; ring += kRingSize) JoinRings(mesh, ring, ring + kRingSize);
  for (int i = 2; i < kRingSize; ++i) mesh.AddTriangle(innermost, innermost + i - 1, innermost + i);
}

void RoundedBox::NoticeChanges() {
  const BoxShape& shape = *this;
  // The exchange stores the new shape and yields the old one, so one change is marked once.
  if (std::exchange(_built, shape) != shape) MarkChanged();
}
