#include "core/extensions/geometry.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "platform/render/camera.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/canvas.h"

namespace Extensions {

void SplitHorizontal(Rect rect, std::span<Rect> rects) {
  for (size_t i = 0; i < rects.size(); ++i) {
    const float width = rect.Width() / static_cast<float>(rects.size());
    rects[i] =
        Rect::FromSize({rect.min.x + width * static_cast<float>(i), rect.min.y}, {width, rect.Height()});
  }
}

std::string ToDebugString(Vec3 vector) { return fmt::format("x:{},y:{},z:{}", vector.x, vector.y, vector.z); }

Vec2 WorldToScreenPoint(Ref<Canvas> canvas, Vec3 worldPoint) {
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  return Vec2(camera ? camera->WorldToScreen(worldPoint) : worldPoint);
}

Rect getAABBRect(Skeleton& skeleton) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Rect span{{kInfinity, 0}, {-kInfinity, 0}};
  for (const Bone& bone : skeleton.Bones()) {
    span.min.x = std::min(span.min.x, bone.Position().x);
    span.max.x = std::max(span.max.x, bone.Position().x);
  }
  return span;
}

}  // namespace Extensions
