/*
 * Gathers and hides the children on waking, then starts a separate scaling routine for each, so
 * that their pops overlap.
 */
#include "ui/animation/popup_child_rt.h"

#include "core/util/interpolate.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"

namespace Vantu {
namespace {

constexpr float kFirstAfterSeconds = 2;
constexpr float kSecondsBetween = 0.15f;
constexpr float kPopSeconds = 0.35f;

}  // namespace

void PopupChildRT::OnWake() {
  children = Object()->Children();
  for (const Node child : children) child->SetActive(false);
}

Routine PopupChildRT::PopInAll() {
  co_await Seconds(kFirstAfterSeconds);
  for (const Node child : children) {
    // Not awaited: a pop lasts 0.35 seconds and the next starts after 0.15, so about three can run
    // at once.
    StartRoutine(PopIn(child));
    co_await Seconds(kSecondsBetween);
  }
}

Routine PopupChildRT::PopIn(Node child) {
  child->SetActive(true);
  // The full scale must be read before the first step shrinks the child.
  const Vec3 fullScale = child->LocalScale();
  co_await Over(kPopSeconds,
                [=](float t) { child->SetLocalScale(Interpolate::easeOutBack(Vec3(), fullScale, t)); });
}

}  // namespace Vantu
