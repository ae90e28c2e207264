/*
 * Tests rays against boxes and sampled ground. Hit carries a world ray into the object's space and
 * leaves the shape to HitLocally; enabled colliders sit on a roster, where Physics::Raycast finds
 * them. The ground's constructor fills a grid of heights that HeightAt blends, and the ray walk
 * compares points with it through Clearance.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/math/scalars.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

void Collider::OnEnable() { Roster<Collider>::Join(this); }
void Collider::OnDisable() { Roster<Collider>::Leave(this); }

std::optional<float> Collider::Hit(const Ray& ray, float reach) const {
  const auto revision = Object()->PlacementRevision();
  // The matrix is fetched again only when the placement revision changes, so rays against a still
  // object share it.
  if (std::exchange(_placementRevision, revision) != revision) _worldToLocal = Object()->WorldToLocal();

  // The direction keeps whatever length the scale gives it, so distances mean the same in both spaces.
  const Ray local{Math::TransformPoint(_worldToLocal, ray.origin),
                  Vec3(_worldToLocal * Vec4(ray.direction, 0))};
  const auto distance = HitLocally(local, reach);
  // Reach is enforced here because a shape may ignore it, as BoxCollider does.
  return distance && *distance <= reach ? distance : std::nullopt;
}

std::optional<float> BoxCollider::HitLocally(const Ray& ray, float) const {
  return box.Contains(ray.origin) ? std::nullopt : ray.Hit(box);
}

GroundCollider::GroundCollider(Rect area, float spacing, const std::function<float(Vec2)>& height)
    : _area(area),
      _spacing(spacing),
      _samples(glm::max(glm::ivec2(glm::ceil(area.Size() / spacing)), 1) + 1) {
  for (int row = 0; row < _samples.y; ++row) {
    for (int column = 0; column < _samples.x; ++column) {
      // Stored row by row, as HeightAt indexes them. An area of 10 by 4 with a spacing of 3 takes
      // 5 by 3 samples, the last of them past the edge.
      _heights.push_back(height(area.min + Vec2(column, row) * spacing));
    }
  }
  // Gives level ground a box with some thickness, and lets a ray from above enter it clear of the
  // highest sample.
  constexpr float kMargin = 0.01f;
  const auto [lowest, highest] = std::ranges::minmax(_heights);
  _bounds = {{area.min.x, lowest - kMargin, area.min.y}, {area.max.x, highest + kMargin, area.max.y}};
}

GroundCollider::GroundCollider(Rect area, float height)
    : GroundCollider(area, std::max(area.Width(), area.Height()), [height](Vec2) { return height; }) {}

float GroundCollider::HeightAt(Vec2 point) const {
  const Vec2 onGrid = glm::clamp((point - _area.min) / _spacing, Vec2(0), Vec2(_samples - 1));
  // The cell stops one short of the last sample so that its far neighbours exist: with 5 samples,
  // 4 on the grid becomes cell 3 and 1 within it.
  const glm::ivec2 cell =
      glm::min(glm::ivec2(Math::FloorToInt(onGrid.x), Math::FloorToInt(onGrid.y)), _samples - 2);
  const Vec2 inCell = onGrid - Vec2(cell);
  const auto alongRow = [&](int row) {
    const std::size_t first = static_cast<std::size_t>(row) * _samples.x + cell.x;
    return Math::Lerp(_heights[first], _heights[first + 1], inCell.x);
  };
  return Math::Lerp(alongRow(cell.y), alongRow(cell.y + 1), inCell.y);
}

// Walks the ray through the ground's box in steps of half a cell, then closes in on the crossing.
std::optional<float> GroundCollider::HitLocally(const Ray& ray, float reach) const {
  const auto entry = ray.Hit(_bounds);
  const float speed = glm::length(ray.direction);
  // A ray that enters the box under the surface, as through its side, is a miss.
  if (!entry || speed == 0 || Clearance(ray.At(*entry)) < 0) return std::nullopt;

  // Distances count in lengths of the direction: a spacing of 2 and a length of 0.5 make a step of
  // 2.
  const float step = _spacing / 2 / speed;
  const float last = std::min(reach, *entry + glm::length(_bounds.Size()) / speed);
  for (float above = *entry; above <= last; above += step) {
    float below = above + step;
    if (Clearance(ray.At(below)) > 0) continue;

    constexpr int kHalvings = 24;
    for (int i = 0; i < kHalvings; ++i) {
      // Each halving keeps `below` at or under the surface.
      const float middle = (above + below) / 2;
      (Clearance(ray.At(middle)) > 0 ? above : below) = middle;
    }
    // HeightAt carries the edge heights on outside the area, so a crossing found there must be
    // turned down.
    return _bounds.Contains(ray.At(below)) ? std::optional(below) : std::nullopt;
  }
  return std::nullopt;
}
