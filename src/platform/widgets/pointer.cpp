/*
 * Turns fingers and wheel turns into calls on the handlers of widgets. RouteInput feeds each
 * finger to its own Touch, kept by finger id from frame to frame, which asks TopHit what lies
 * beneath, climbs with NearestWith to an object that listens, and calls it through Tell. Hits come
 * from Raycast, which walks the canvases in drawing order and reverses the result. Hovering
 * follows the finger, while the objects to press and drag are settled when it lands.
 */
#include "platform/widgets/pointer.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/input/input_dispatch.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_walk.h"
#include "platform/widgets/graphics/graphic.h"

namespace {

constexpr float kDragThreshold = 10;  // In a finger's scaled units.

struct ViewedCanvas {
  auto DrawingKey() const {
    // The depth is negated below so that the farther canvas sorts first: a depth of 10 gives -10,
    // ahead of -3. It decides only between canvases of equal camera order and canvas order.
    const float depth = camera->WorldToViewport(canvas->SortPoint()).z;
    return std::tuple(camera->order, canvas->Order(), -depth);
  }

  Ref<Canvas> canvas;
  Ref<Camera> camera;
};

std::vector<ViewedCanvas> CanvasesInDrawingOrder() {
  std::vector<ViewedCanvas> viewed;
  for (Canvas* canvas : Canvas::Existing()) {
    if (!canvas->IsLive()) continue;
    const Ref<Camera> camera = canvas->ViewCamera();
    if (!camera || !camera->IsLive() || !canvas->IsSeenBy(*camera)) continue;
    canvas->Root()->Fit();
    viewed.push_back({canvas, camera});
  }
  std::ranges::stable_sort(viewed, {}, &ViewedCanvas::DrawingKey);
  return viewed;
}

template <class Handler>
std::vector<Ref<Handler>> LiveHandlers(Node object) {
  if (!object) return {};
  auto handlers = object->GetAll<Handler>();
  // The handler interfaces do not derive from Component, so the check has to go through a cast.
  std::erase_if(handlers, [](const auto& handler) { return !handler.template As<Component>()->IsLive(); });
  return handlers;
}

template <class Handler>
Node NearestWith(Node object) {
  while (object && LiveHandlers<Handler>(object).empty()) object = object->Parent();
  return object;
}

template <class Handler, class Parameter, class Argument>
void Tell(Node object, void (Handler::*hook)(Parameter), const Argument& argument) {
  // The list is a snapshot, and one handler's call may destroy another, so each is checked again
  // just before its turn.
  for (const Ref<Handler>& handler : LiveHandlers<Handler>(object)) {
    if (handler) Log::Guard([&] { (*handler.*hook)(argument); });
  }
}

// One finger's dealings with the widgets, from its landing to its lift.
class Touch {
 public:
  void Follow(const Finger& finger) {
    const auto hit = Pointer::TopHit(finger.position);
    if (finger.down && hit) {
      InputDispatch::GiveToInterface(finger.id);
      if (hit->canvas->Root()->hidesFingers) InputDispatch::WithholdFinger(finger.id);
    }
    _event = {finger.id, finger.position, finger.delta, finger.startPosition, hit ? hit->object : Node{}};

    // The order of these steps matters because one call can carry both the landing and the lift,
    // as SimulateTap's does.
    if (!finger.cancelled) Hover(NearestWith<HoverHandler>(_event.hit));
    if (finger.down) Press();
    if (finger.delta != Vec2{}) Drag(glm::length(finger.ScaledTravel()));
    if (finger.up) Release(!finger.cancelled);
  }

 private:
  void Hover(Node object) {
    if (object == _hovered) return;
    // The new object is stored before any handler hears of the change.
    Tell(std::exchange(_hovered, object), &HoverHandler::OnPointerExit, _event);
    Tell(_hovered, &HoverHandler::OnPointerEnter, _event);
  }

  void Press() {
    // The two are sought apart, since a button may sit inside a list that is dragged.
    _pressed = NearestWith<PressHandler>(_event.hit);
    _draggable = NearestWith<DragHandler>(_event.hit);
    Tell(_pressed, &PressHandler::OnPointerDown, _event);
  }

  void Drag(float travelled) {
    if (!_dragging && _draggable && travelled >= kDragThreshold) {
      _dragging = true;
      // Emptying _pressed also rules out a click on release, since a handler found under the
      // finger then cannot equal it.
      Tell(std::exchange(_pressed, {}), &PressHandler::OnPointerUp, _event);
      Tell(_draggable, &DragHandler::OnDragBegin, _event);
    }
    if (_dragging) Tell(_draggable, &DragHandler::OnDrag, _event);
  }

  void Release(bool mayClick) {
    // Decided before OnPointerUp, which may disable or remove the handler. When both sides are
    // null this is true, but Tell then finds nobody to call.
    const bool clicks = mayClick && NearestWith<PressHandler>(_event.hit) == _pressed;
    Tell(_pressed, &PressHandler::OnPointerUp, _event);
    if (clicks) Tell(_pressed, &PressHandler::OnPointerClick, _event);
    if (_dragging) Tell(_draggable, &DragHandler::OnDragEnd, _event);
    Hover({});
  }

  PointerEvent _event;
  Node _hovered;
  Node _pressed;
  Node _draggable;
  bool _dragging = false;
};

void RouteWheel(const InputDispatch::WheelTurn& turn) {
  const auto hit = Pointer::TopHit(turn.position);
  if (!hit) return;
  const Node scrollable = NearestWith<DragHandler>(hit->object);
  // A turn over a widget that neither scrolls nor hides fingers is not withheld.
  if (scrollable || hit->canvas->Root()->hidesFingers) InputDispatch::WithholdWheel();
  Tell(scrollable, &DragHandler::OnWheel, turn.notches);
}

}  // namespace

namespace Pointer {

std::vector<WidgetHit> Raycast(Vec2 screenPoint) {
  std::vector<WidgetHit> hits;
  for (const auto& [canvas, camera] : CanvasesInDrawingOrder()) {
    if (camera->PixelRect().Contains(screenPoint)) CollectHits(*canvas, camera->ScreenRay(screenPoint), hits);
  }
  // CollectHits is counted on to append from back to front, as the canvases are ordered.
  std::ranges::reverse(hits);
  return hits;
}

std::optional<WidgetHit> TopHit(Vec2 screenPoint) {
  const std::vector<WidgetHit> hits = Raycast(screenPoint);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

bool IsOverWidget(Vec2 screenPoint) { return TopHit(screenPoint).has_value(); }

Vec2 ScreenCentreOf(Node object) {
  const Ref<Canvas> canvas = Canvas::Of(object);
  // Fitted first, so that the answer does not rest on an outdated size. The canvas must have a
  // camera as well.
  canvas->Root()->Fit();
  return Vec2(canvas->ViewCamera()->WorldToScreen(object->ToWorld({object->LocalRect().Centre(), 0})));
}

std::optional<Vec2> ScreenToLocal(Node object, Vec2 screenPoint) {
  const Ref<Canvas> canvas = Canvas::Of(object);
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  // The result is empty without a canvas, a camera or a crossing with the object's plane.
  const auto crossing = camera ? CrossPlaneOf(*object, camera->ScreenRay(screenPoint)) : std::nullopt;
  return crossing ? std::optional(crossing->point) : std::nullopt;
}

void SimulateTap(Vec2 screenPoint) {
  // A Touch of its own leaves those of the real fingers undisturbed.
  Touch().Follow({.position = screenPoint, .startPosition = screenPoint, .down = true, .up = true});
}

Event<>& Routed() {
  // It is never destroyed, so code that runs while the program exits can still use it.
  [[clang::no_destroy]] static Event<> routed;
  return routed;
}

void RouteInput() {
  static std::map<int, Touch> touches;
  for (const Finger& finger : InputDispatch::Touches()) {
    touches[finger.id].Follow(finger);
    // A Touch does not reset its own state, so a later finger with the same id needs a new one.
    if (finger.up) touches.erase(finger.id);
  }
  if (const auto turn = InputDispatch::Wheel()) RouteWheel(*turn);
  Routed().RaiseGuarded();
}

}  // namespace Pointer
