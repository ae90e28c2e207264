/*
 * Queues simulated taps until the pointer's Routed event, and answers what a touch would hit from
 * the topmost widget alone, so a covered object counts as not hit. Taps stay queued while the
 * component is disabled.
 */
#include "game/input/input_module.h"

#include <utility>

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/pointer.h"

namespace Orvia::Input {

void InputModule::SimulateTouch(Node rectangle) { SimulateTouch(Pointer::ScreenCentreOf(rectangle)); }

bool InputModule::TryTouchCanvas(Vec2 screenPosition, Ref<Canvas>& canvas) const {
  const std::optional<WidgetHit> hit = Pointer::TopHit(screenPosition);
  canvas = hit ? hit->canvas : nullptr;
  return hit.has_value();
}

bool InputModule::TouchIntersectsCanvas(Vec2 screenPosition, Ref<Canvas> canvas) const {
  Ref<Canvas> touched;
  // A miss is ruled out first, as its null canvas would equal a null argument.
  return TryTouchCanvas(screenPosition, touched) && touched == canvas;
}

bool InputModule::TouchIntersectsAt(Vec2 screenPosition, Node object) const {
  const std::optional<WidgetHit> hit = Pointer::TopHit(screenPosition);
  return hit && hit->object == object;
}

Vec2 InputModule::CalcTouchPositionOf(Node rectangle) const {
  return Vec2(Canvas::Of(rectangle)->ViewCamera()->WorldToScreen(rectangle->Position()));
}

void InputModule::OnEnable() { Pointer::Routed() += {this, &InputModule::ProcessFakeTouches}; }

void InputModule::OnDisable() { Pointer::Routed() -= {this, &InputModule::ProcessFakeTouches}; }

void InputModule::ProcessFakeTouches() {
  // The queue is emptied before the first tap, so a tap that leads to another SimulateTouch adds
  // to the next round and not to the list being walked.
  for (const Vec2 position : std::exchange(fakeTouches, {})) Pointer::SimulateTap(position);
}

}  // namespace Orvia::Input
