// Files each report as a folder under reports/ in the data folder, and keeps only the latest few.
#pragma once

#include "platform/services/local/local_service.h"
#include "platform/services/report_uploader.h"

class LocalReportUploader final : public ReportUploader,
                                  public LocalService,
                                  public LocalInstance<LocalReportUploader> {
 public:
  LocalReportUploader() : LocalService("reports") {}

  bool IsConfigured() const override { return !_projectId.empty(); }
  void ConfigureWithDefaults() override;
  void TakeScreenshot(int maxWidth, int maxHeight) override;
  void CreateReport(Delegate<void(UserReport)> created) override;
  void Submit(const UserReport& report, Delegate<void(bool)> submitted) override;

 private:
  std::string _projectId;
  std::vector<UserReport::Screenshot> _screenshots;
};
