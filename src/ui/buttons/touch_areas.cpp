/*
 * Raises an event when a finger lands, and shows or hides a menu item by setting its canvas
 * group's alpha and touch flag together.
 */
#include "ui/buttons/touch_areas.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas_group.h"

void UIUserActionIndicator::OnPointerDown(const PointerEvent&) {
  Pressed(this);
  Log::Info("tap tap tappy");
}

// Reads the touch flag, so alpha changed on its own does not count.
bool UITaskMenuItem::IsVisible() const { return Group()->takesTouches; }

void UITaskMenuItem::SetIsVisible(bool visible) {
  Group()->takesTouches = visible;
  Group()->alpha = visible ? 1 : 0;
}

Ref<CanvasGroup> UITaskMenuItem::Group() const {
  return _canvasGroup ? _canvasGroup : Object()->Get<CanvasGroup>();
}
