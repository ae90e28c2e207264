// Shorthands for placing a rectangle in its parent.
#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/scene_object.h"

namespace RectTransformExtensions {

// Fills its parent.
void AnchorStretch(Node rect);

// Anchors and pivot go to that point; the values of position and size stay.
void AlignTo(Node rect, Vec2 point);
inline void AlignTopLeft(Node rect) { AlignTo(rect, Anchor::TopLeft); }
inline void AlignTopMiddle(Node rect) { AlignTo(rect, Anchor::Top); }
inline void AlignTopRight(Node rect) { AlignTo(rect, Anchor::TopRight); }
inline void AlignMiddleLeft(Node rect) { AlignTo(rect, Anchor::Left); }
inline void AlignMiddleCentre(Node rect) { AlignTo(rect, Anchor::Centre); }
inline void AlignMiddleRight(Node rect) { AlignTo(rect, Anchor::Right); }
inline void AlignBottomLeft(Node rect) { AlignTo(rect, Anchor::BottomLeft); }
inline void AlignBottomMiddle(Node rect) { AlignTo(rect, Anchor::Bottom); }
inline void AlignBottomRight(Node rect) { AlignTo(rect, Anchor::BottomRight); }

// In the world.
Bounds GetBounds(Node rect);

}  // namespace RectTransformExtensions
