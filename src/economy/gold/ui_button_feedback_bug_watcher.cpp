/*
 * Checks the target's scale late in each frame, and at the first bad value logs it, lists the
 * scales of the gold meters in the scenes, and sends an analytics event. The found flag then stays
 * set, so later frames skip the check and only write the scale.
 */
#include "economy/gold/ui_button_feedback_bug_watcher.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/services/service.h"
#include "platform/scene/scenes.h"

namespace {

// Not a number fails both comparisons.
bool IsSane(float scale) { return scale > 0 && scale < 2; }

std::string ScaleOf(Node object) {
  const Vec3 scale = object->LocalScale();
  return fmt::format("x:{},y:{},z:{}", scale.x, scale.y, scale.z);
}

void ListMeterScales(Node object, bool inMeter, std::string& lines) {
  // The flag is a copy for each call: a tagged object marks everything beneath it, but not its
  // siblings.
  inMeter = inMeter || object->Tag() == UIButtonFeedbackBugWatcher::kGoldMeterTag;
  if (inMeter) lines += fmt::format("\n{}:{}", object->Name(), ScaleOf(object));
  for (const Node child : object->Children()) ListMeterScales(child, inMeter, lines);
}

}  // namespace

void UIButtonFeedbackBugWatcher::LogGoldMeterScaling() {
  std::string lines;
  for (const Node holder : Scenes::Holders()) ListMeterScales(holder, false, lines);
  Log::Error("Gold Meter Scaling{}", lines);
}

void UIButtonFeedbackBugWatcher::OnLateUpdate() {
  if (!_faultFound) {
    const Vec3 scale = _target->LocalScale();
    // Both limits are excluded, so a scale of exactly 0 or 2 on a single axis is enough to report.
    if (IsSane(scale.x) && IsSane(scale.y) && IsSane(scale.z)) return;
    _faultFound = true;
    Report();
  }
  _target->SetLocalScale(1);
}

void UIButtonFeedbackBugWatcher::Report() const {
  const std::string scale = ScaleOf(_target);
  Log::Error("Detected invalid scaling on gold meter button. {}", scale);
  LogGoldMeterScaling();
  Framework::Service::Try<Services::IAnalytics>([&](Services::IAnalytics& analytics) {
    analytics.TrackEvent(Analytics::Events::PotentialBug("IAP_SHOW_SOFT_LOCK", scale));
  });
}
