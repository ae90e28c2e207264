/*
 * Builds a user report in two stages. CreateUserReport asks the uploader for screenshots and a
 * report; the uploader calls back OnReportCreated, which adds the details and keeps the result in
 * _currentReport. In silent mode it is submitted at once, otherwise it waits for SubmitUserReport.
 * _isCreatingReport covers the time between the two stages.
 */
#include "online/support/orvia_player_report_script.h"

#include "game/run.h"
#include "online/account/online_service.h"
#include "online/sign_in/facebook_service.h"
#include "platform/services/analytics_clients.h"
#include "player/player.h"

namespace {

constexpr int kScreenshotSide = 2048;
constexpr int kThumbnailSide = 512;

// The loop runs to the end, so the last entry of that name wins; the fallback comes back when
// there is none.
std::string Metadata(const UserReport& report, std::string_view name, std::string fallback) {
  for (const auto& entry : report.deviceMetadata) {
    if (entry.name == name) fallback = entry.value;
  }
  return fallback;
}

}  // namespace

void OrviaPlayerReportScript::OnWake() {
  Framework::InjectServices(this);
  if (!ReportUploader::Get().IsConfigured()) ReportUploader::Get().ConfigureWithDefaults();
}

void OrviaPlayerReportScript::CreateUserReport(bool includeScreenshots, SupportFields miscFields) {
  // Sets the flag and reads its old value in one step. A call made while it is set returns here,
  // and its fields are lost.
  if (std::exchange(_isCreatingReport, true)) return;

  ReportUploader& uploader = ReportUploader::Get();
  if (includeScreenshots) {
    uploader.TakeScreenshot(kScreenshotSide, kScreenshotSide);
    // The small one is asked for last because OnReportCreated takes the last screenshot as the
    // thumbnail.
    uploader.TakeScreenshot(kThumbnailSide, kThumbnailSide);
  }
  // The fields are captured by copy, since the parameter may be gone when the report arrives.
  uploader.CreateReport({this, [=, this](UserReport report) {
                           OnReportCreated(std::move(report), includeScreenshots, miscFields);
                         }});
}

void OrviaPlayerReportScript::OnReportCreated(UserReport report, bool includeScreenshots,
                                              const SupportFields& miscFields) {
  _isCreatingReport = false;
  if (report.projectId.empty()) Log::Warning("The report service's project identifier is not configured.");

  report.attachments.push_back({.name = "Sample Attachment.txt",
                                .fileName = "SampleAttachment.txt",
                                .contentType = "text/plain",
                                .contents = BytesOf("This is a sample attachment.")});
  // With neither entry in the metadata this reads "Unknown.0.0".
  report.dimensions.push_back(
      {"Platform.Version",
       fmt::format("{}.{}", Metadata(report, "Platform", "Unknown"), Metadata(report, "Version", "0.0"))});
  AddFields(report, miscFields);
  if (includeScreenshots && !report.screenshots.empty()) report.thumbnail = report.screenshots.back();

  _currentReport = std::move(report);
  if (IsInSilentMode) SubmitUserReport();
}

void OrviaPlayerReportScript::AddFields(UserReport& report, const SupportFields& miscFields) const {
  report.fields.push_back({"BattleIndex", std::to_string(Vantu::Game::Player().BattleIndex())});
  // The user id is left out when offline; the other fields are added regardless.
  if (_onlineService->IsOnline())
    report.fields.push_back({"UserId", _onlineService->Authentication()->UniqueId()});
  report.fields.push_back({"FacebookId", _facebookService->userId});
  report.fields.push_back({"AmplitudeDeviceId", ProductAnalyticsClient::Get().DeviceId()});
  for (const auto& [name, value] : miscFields) report.fields.push_back({name, value});
}

void OrviaPlayerReportScript::SubmitUserReport() {
  if (!_currentReport) return;
  // The member is emptied before sending, so a second call finds nothing to submit, and a report
  // that fails is not kept here for another try.
  ReportUploader::Get().Submit(*std::exchange(_currentReport, std::nullopt), [](bool succeeded) {
    if (!succeeded) Log::Warning("The user report could not be sent.");
  });
}
