// The base of everything a camera can see: a sprite, a skeleton, a whole canvas.
#pragma once

#include "platform/base/event.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Camera;
class Painter;

// A camera paints lower orders first, and within one order from far to near. Nothing else decides
// what covers what: the world is flat pictures standing on the ground.
namespace DrawOrder {
constexpr int kBackdrop = 1000;
constexpr int kGround = 2000;
constexpr int kShadows = 2400;
constexpr int kStanding = 3000;
constexpr int kEffects = 3500;
constexpr int kInterface = 4000;  // A canvas adds its sorting order to this.
}  // namespace DrawOrder

// Drawn while it is enabled on an active object; there is no hook to call. Draw() is never called
// when drawing is off, so nothing that the game can observe may happen in it.
class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;

  virtual void Draw(Painter& painter) = 0;
  // By default, whether the camera's culling mask has this object's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  // The world point whose depth sorts this within its order. By default, the object's position.
  virtual Vec3 SortPoint() const;
  virtual int Order() const { return order; }

  int order = DrawOrder::kStanding;
  // Raised just before each camera that sees it draws, and just the same when drawing is off.
  Event<> aboutToDraw;
};
