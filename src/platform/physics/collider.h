// Colliders: shapes that rays can meet (raycast.h). Nothing here moves or bounces.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

// Shapes are given in their object's space. Only live colliders are met.
class Collider : public Component {
 public:
  // The distance along a world ray to this shape, if it is within reach. A ray that starts inside misses.
  std::optional<float> Hit(const Ray& ray, float reach) const;

 protected:
  virtual std::optional<float> HitLocally(const Ray& ray, float reach) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable Mat4 _worldToLocal;
  mutable std::uint32_t _placementRevision = 0;
};

class BoxCollider final : public Collider {
 public:
  BoxCollider(Vec3 centre, Vec3 size) : box(Bounds::Around(centre, size)) {}

  Bounds box;

 private:
  std::optional<float> HitLocally(const Ray& ray, float reach) const override;
};

// Rolling ground over a rectangle of the x-z plane, met from above.
class GroundCollider final : public Collider {
 public:
  // The height is sampled once, on a grid of that spacing; the area's y is the world's z.
  GroundCollider(Rect area, float spacing, const std::function<float(Vec2)>& height);
  // Level ground.
  explicit GroundCollider(Rect area, float height = 0);

  // Outside the area, the height at its nearest edge.
  float HeightAt(Vec2 point) const;

 private:
  std::optional<float> HitLocally(const Ray& ray, float reach) const override;
  float Clearance(Vec3 point) const { return point.y - HeightAt({point.x, point.z}); }

  Rect _area;
  float _spacing;
  glm::ivec2 _samples;
  std::vector<float> _heights;
  Bounds _bounds;
};
