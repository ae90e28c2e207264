// Reports what should not have happened, without flooding the dashboards.
#pragma once

#include <map>
#include <string>

#include "core/services/injection.h"

namespace Services {
class IAnalytics;
}

namespace Services::BugTracking {

class IBugTrackerService {
 public:
  virtual ~IBugTrackerService() = default;

  // Each id is reported at most that often in a run.
  virtual void ReportBug(const std::string& id, const std::string& metadata, int maxReports) = 0;
};

class BugTrackerService final : public Component, public IBugTrackerService {
 public:
  using Provides = Framework::ServiceProvider<BugTrackerService, IBugTrackerService>;

  void ReportBug(const std::string& id, const std::string& metadata, int maxReports) override;

 private:
  void OnWake() override;

  std::map<std::string, int> _incidentCounter;
  Ref<IAnalytics> _analytics;
  INJECTED_SERVICES(_analytics)
};

}  // namespace Services::BugTracking

// Makes sure that the uploader of players' reports is ready before one is needed.
class PlayerReportConfigureOnly final : public Component {
  void OnStart() override;
};
