// Builds a user report that says who the player is and how far they have come.
#pragma once

#include "online/support/user_support_service.h"
#include "platform/services/report_uploader.h"

class IFacebookService;

class OrviaPlayerReportScript : public Component {
 public:
  bool IsInSilentMode = false;  // A report is submitted as soon as it is made.

  // Does nothing while an earlier one is still being made.
  void CreateUserReport(bool includeScreenshots, SupportFields miscFields);
  void SubmitUserReport();

 private:
  void OnWake() override;

  void OnReportCreated(UserReport report, bool includeScreenshots, const SupportFields& miscFields);
  void AddFields(UserReport& report, const SupportFields& miscFields) const;

  Ref<Orvia::Services::IOnlineService> _onlineService;
  Ref<IFacebookService> _facebookService;
  INJECTED_SERVICES(_onlineService, _facebookService)

  std::optional<UserReport> _currentReport;
  bool _isCreatingReport = false;
};
