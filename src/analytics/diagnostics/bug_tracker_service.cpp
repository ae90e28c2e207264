/*
 * Counts reports per id in memory and turns those within the limit into PotentialBug events; a
 * separate component configures the report uploader if that is not yet done.
 */
#include "analytics/diagnostics/bug_tracker_service.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "platform/services/report_uploader.h"

namespace Services::BugTracking {

void BugTrackerService::OnWake() { Framework::InjectServices(this); }

void BugTrackerService::ReportBug(const std::string& id, const std::string& metadata, int maxReports) {
  // A new id starts at 0; with maxReports 2, the third call returns without an event.
  int& reports = _incidentCounter[id];
  if (reports >= maxReports) return;
  ++reports;
  _analytics->TrackEvent(Analytics::Events::PotentialBug(id, metadata));
}

}  // namespace Services::BugTracking

void PlayerReportConfigureOnly::OnStart() {
  if (auto& uploader = ReportUploader::Get(); !uploader.IsConfigured()) uploader.ConfigureWithDefaults();
}
