// The two walks through a canvas's tree. They share their rules, so that what is seen is what is touched.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"

class Canvas;
class Painter;
class SceneObject;
struct WidgetHit;

void PaintCanvas(const Canvas& canvas, Painter& painter);
// Appends the hits in drawing order.
void CollectHits(Canvas& canvas, const Ray& ray, std::vector<WidgetHit>& hits);

struct PlaneCrossing {
  Vec2 point;  // In the object's own space.
  float distance = 0;
};

// Where a ray meets the plane of an object's rectangle, from either side.
std::optional<PlaneCrossing> CrossPlaneOf(const SceneObject& object, const Ray& ray);
