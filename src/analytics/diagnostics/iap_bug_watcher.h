// Watches for a player who is trapped in the shop: it opens again and again, or the gold meter has come to
// cover the middle of the screen.
#pragma once

#include "core/services/injection.h"
#include "ui/listening_component.h"

class AnalyticsEvent;
class IUserSupportService;

namespace Services {
class IAnalytics;
}

class IAPBugWatcher final : public ListeningComponent {
 public:
  static constexpr int errorDetectionThreshold = 5;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { StartRoutine(DebugIAPSoftLock()); }

  void OnEventTracked(const AnalyticsEvent& event);
  Routine DebugIAPSoftLock();
  void ReportSoftLock();

  Ref<Services::IAnalytics> _analytics;
  Ref<IUserSupportService> _userSupportService;
  INJECTED_SERVICES(_analytics, _userSupportService)

  int _consecutiveIapShows = 0;
  bool _spamButtonReported = false;
};
