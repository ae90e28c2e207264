// A ribbon that its object leaves behind as it moves, in the world or inside a canvas.
#pragma once

#include <deque>

#include "platform/particles/effect.h"
#include "platform/render/gradient.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

class RibbonTrail : public Effect {
 public:
  void Paint(Painter& painter, Brush brush) override;
  // Forgets the ribbon, as before a jump that should leave none.
  void Clear() { _points.clear(); }

  bool emitting = true;
  float lifetime = 0.3f;  // Game seconds that a point of the ribbon lasts.
  // A point is width x thickness x the newPointThickness of its birth across, in the object's own
  // units, and narrows to tailWidth of that as it ages.
  float width = 1;
  float thickness = 1;
  float newPointThickness = 1;
  float tailWidth = 0.2f;

  Gradient colorOverLife{{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  Sprite sprite;  // Its left edge is the head. None: a plain band with soft edges.
  Material material;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  struct Point {
    Vec3 position;
    float thickness;
    float age = 0;
  };

  float WorldWidth() const;

  std::deque<Point> _points;  // Newest first.
  Mesh _mesh;
};
