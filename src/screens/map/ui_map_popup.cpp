/*
 * Plays the tip in and out through two routines that pose tipRT with PopupMotion; hide() starts
 * the second only when windowAnimating says neither is running.
 */
#include "screens/map/ui_map_popup.h"

#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "ui/animation/popup_motion.h"

namespace Vantu {

void UIMapPopup::hide() {
  if (!windowAnimating) StartRoutine(Disappear());
}

Routine UIMapPopup::Appear() {
  windowAnimating = true;
  tipRT->SetActive(true);
  co_await Over(PopupMotion::kArriveSeconds, [this](float t) { PopupMotion::Arrive(tipRT, t); });
  windowAnimating = false;
}

Routine UIMapPopup::Disappear() {
  windowAnimating = true;
  co_await Over(PopupMotion::kLeaveSeconds, [this](float t) { PopupMotion::Leave(tipRT, t); });
  Destroy(Object());
  // Cleared so that the static no longer names the destroyed tip.
  instance = {};
  windowAnimating = false;
}

}  // namespace Vantu
