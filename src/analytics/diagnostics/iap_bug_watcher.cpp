/*
 * Detects the trap in two independent ways, a run of shop events and a repeated test of the
 * screen's centre, which both end in ReportSoftLock. That logs the state, tracks an event and
 * sends a user report with screenshots.
 */
#include "analytics/diagnostics/iap_bug_watcher.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/logging/channel_logger.h"
#include "economy/gold/ui_button_feedback_bug_watcher.h"
#include "game/gold_meter.h"
#include "game/input/input_module.h"
#include "game/run.h"
#include "game/scene.h"
#include "online/support/user_support_service.h"
#include "platform/render/screen.h"
#include "platform/routines/waits.h"
#include "platform/widgets/canvas.h"
#include "ui/waits.h"

using namespace Vantu;

namespace {

const Framework::ChannelLogger logger("Diagnostics");

}  // namespace

void IAPBugWatcher::OnWake() { Framework::InjectServices(this); }

void IAPBugWatcher::OnEnable() {
  Listen(_analytics, &::Services::IAnalytics::AnyEventTracked,
         [this](const AnalyticsEvent& event) { OnEventTracked(event); });
}

void IAPBugWatcher::OnEventTracked(const AnalyticsEvent& event) {
  if (_spamButtonReported) return;
  // Any other event sets the run back to 0, so four shows, something else and one more show count
  // as 1; five in a row reach the threshold.
  _consecutiveIapShows = event.eventName == Analytics::Events::IapShow::id ? _consecutiveIapShows + 1 : 0;
  if (_consecutiveIapShows < errorDetectionThreshold) return;
  // Set first, because ReportSoftLock itself tracks an event, which comes back to OnEventTracked.
  _spamButtonReported = true;
  ReportSoftLock();
}

Routine IAPBugWatcher::DebugIAPSoftLock() {
  constexpr float kSecondsBetweenChecks = 2;
  logger.Info("DebugIAPSoftLock debug routine");
  const auto meter = Game::GoldMeter.As<Component>();
  const Ref<Canvas> canvas = meter ? Canvas::Of(meter->Object()) : nullptr;

  while (Game::InputModule) {
    co_await WaitForLevelTransition();
    // Without a meter there is no canvas, and this check never reports. A 1080 by 1920 screen is
    // tested at (540, 960).
    if (canvas && Game::InputModule->TouchIntersectsCanvas(Screen::Size() / 2.f, canvas)) {
      ReportSoftLock();
      co_return;
    }
    co_await Seconds(kSecondsBetweenChecks);
  }
}

void IAPBugWatcher::ReportSoftLock() {
  UIButtonFeedbackBugWatcher::LogGoldMeterScaling();
  logger.Error("Potential Bug `IAP_SHOW_SOFT_LOCK`: Input: {}",
               Game::InputModule ? Game::InputModule->Object()->Path() : "");
  _analytics->TrackEvent(Analytics::Events::PotentialBug("IAP_SHOW_SOFT_LOCK"));
  _userSupportService->SendUserReport(/*includeScreenshots=*/true);
}
