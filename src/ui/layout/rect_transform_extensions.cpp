/*
 * Places a rectangle through its anchors and pivot, and measures one by growing a box over its
 * world corners.
 */
#include "ui/layout/rect_transform_extensions.h"

namespace RectTransformExtensions {

void AnchorStretch(Node rect) {
  rect->SetPivot(Anchor::Centre);
  rect->Stretch();
}

void AlignTo(Node rect, Vec2 point) {
  rect->SetAnchors(point);
  rect->SetPivot(point);
}

Bounds GetBounds(Node rect) {
  const auto corners = rect->WorldCorners();
  // Starting from a corner instead of zero keeps the world's origin out of the box.
  Bounds bounds{corners[0], corners[0]};
  for (const Vec3& corner : corners) bounds.Include(corner);
  return bounds;
}

}  // namespace RectTransformExtensions
