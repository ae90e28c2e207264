/*
 * Reports a save that would not load: an analytics event names the failed file, then a user report
 * carries the beginning of the main save's text. Standard exceptions end here, so the caller can
 * carry on.
 */
#include "game/save/load_failure_report.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "online/support/user_support_service.h"
#include "platform/device/files.h"

namespace Orvia::Services {

void ReportLoadFailure(const std::filesystem::path& failedFile, const std::filesystem::path& mainFile,
                       std::optional<std::string_view> mainText) {
  using Framework::Service;
  try {
    Service::Try<::Services::IAnalytics>([&](::Services::IAnalytics& analytics) {
      analytics.TrackEvent(Analytics::Events::PotentialBug("LOAD_FAIL", failedFile.string()));
    });
    // Text the caller already holds saves a second read; either way it is cut at the same limit.
    const std::optional<std::string> text = mainText ? std::string(mainText->substr(0, kMostSaveDataReported))
                                                     : Files::ReadPlain(mainFile, kMostSaveDataReported);
    // An unreadable file sends no user report, while a blank one is reported as "missing".
    if (!text) return;
    Service::Try<IUserSupportService>([&](IUserSupportService& support) {
      support.SendUserReport(false, {{"saveData", Extensions::IsBlank(*text) ? "missing" : *text}});
    });
  } catch (const std::exception&) {
    // The next file must still be tried.
  }
}

}  // namespace Orvia::Services
