// Fingers on widgets: what lies under a point, and the interfaces through which a component hears of
// touches. A touch goes to the frontmost touchable graphic, and from there up to the nearest object
// that has an enabled component with the interface in question.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/event.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Canvas;
class Graphic;

struct WidgetHit {
  Node object;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // The nearest one on or above the object.
  float distance = 0;  // From the camera's near plane, in world units.
};

// Positions are screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  Node hit;  // What is under the finger now.
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown: when the finger lifts, wherever that is, or when a drag takes it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the finger lifted over this handler.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  virtual ~PressHandler() = default;
};

// Only a finger that is down enters: by landing here, or by sliding in from anywhere.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  virtual ~HoverHandler() = default;
};

class DragHandler {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  virtual ~DragHandler() = default;
};

namespace Pointer {

// Every touchable graphic under a screen point, front to back.
std::vector<WidgetHit> Raycast(Vec2 screenPoint);
std::optional<WidgetHit> TopHit(Vec2 screenPoint);
bool IsOverWidget(Vec2 screenPoint);

// Where the middle of an object's rectangle is on the screen. It must be below a canvas.
Vec2 ScreenCentreOf(Node object);
// The point of an object's plane, in its own space, that is seen at a screen point.
std::optional<Vec2> ScreenToLocal(Node object, Vec2 screenPoint);

// Presses and releases the widgets at a point, here and now. Input shows no finger for it.
void SimulateTap(Vec2 screenPoint);
// Raised every frame once the widgets have had the real fingers.
Event<>& Routed();

// For the frame loop.
void RouteInput();

}  // namespace Pointer
