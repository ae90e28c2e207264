#include "platform/services/local/local_report_uploader.h"

#include "platform/base/log.h"
#include "platform/device/data_folder.h"
#include "platform/device/device_info.h"
#include "platform/device/stored_json.h"
#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"

namespace {

constexpr int kReportsKept = 10;
// So that the reports kept stay small: each text and attachment is cut to its bound. A screenshot is
// bounded by its size in pixels.
constexpr std::size_t kLongestValue = 64 << 10;
constexpr std::size_t kLargestAttachment = 1 << 20;

UserReport Bounded(UserReport report) {
  for (auto* values : {&report.deviceMetadata, &report.dimensions, &report.fields}) {
    for (auto& named : *values) {
      if (named.value.size() > kLongestValue) named.value.resize(kLongestValue);
    }
  }
  for (auto& attachment : report.attachments) {
    if (attachment.contents.size() > kLargestAttachment) attachment.contents.resize(kLargestAttachment);
  }
  return report;
}

Json ListOf(const std::vector<UserReport::NamedValue>& values) {
  Json list = Json::Array{};
  for (const auto& [name, value] : values) list.Add(Json::Object{{"name", name}, {"value", value}});
  return list;
}

Json::Object SummaryOf(const UserReport& report) {
  return {{"project", report.projectId},
          {"device", ListOf(report.deviceMetadata)},
          {"dimensions", ListOf(report.dimensions)},
          {"fields", ListOf(report.fields)},
          {"attachments", report.attachments.size()},
          {"screenshots", report.screenshots.size()}};
}

// The numbered folders are used in rotation.
std::filesystem::path EmptyFolderForNextReport() {
  StoredJson index("reports/index.json");
  const int number = std::max((*index)["latest"].AsInt(), 0) % kReportsKept + 1;
  index->Set("latest", number);
  index.Save();

  const std::filesystem::path folder = DataFolder::Path() / "reports" / std::to_string(number);
  if (const FileResult emptied = Files::DeleteFolder(folder); !emptied) Log::Error("{}", emptied.error);
  return folder;
}

bool File(const UserReport& report) {
  const std::filesystem::path folder = EmptyFolderForNextReport();
  bool filed = true;
  const auto write = [&](const std::filesystem::path& name, std::string_view contents) {
    const FileResult result = Files::Replace(folder / name.filename(), contents);
    if (!result) Log::Error("{}", result.error);
    filed = filed && result;
  };

  write("report.json", Json(SummaryOf(report)).PrettyText());
  for (const auto& attachment : report.attachments) write(attachment.fileName, TextOf(attachment.contents));
  for (int number = 0; const auto& screenshot : report.screenshots) {
    write(fmt::format("screenshot_{}.png", ++number), TextOf(screenshot.png));
  }
  if (report.thumbnail) write("thumbnail.png", TextOf(report.thumbnail->png));
  return filed;
}

}  // namespace

ReportUploader& ReportUploader::Default() { return LocalReportUploader::Instance(); }

void LocalReportUploader::ConfigureWithDefaults() {
  Record("Configure");
  _projectId = DeviceInfo::PackageId();
}

void LocalReportUploader::TakeScreenshot(int maxWidth, int maxHeight) {
  Record("TakeScreenshot", {{"maxWidth", maxWidth}, {"maxHeight", maxHeight}});
  if (!Renderer::IsOn()) return;
  const Bitmap picture = Renderer::Screenshot().ShrunkToFit(maxWidth, maxHeight);
  _screenshots.push_back({picture.width, picture.height, picture.EncodePng()});
}

void LocalReportUploader::CreateReport(Delegate<void(UserReport)> created) {
  Record("CreateReport");
  Later([this, created] {
    created({.projectId = _projectId,
             .deviceMetadata = {{"Platform", std::string(EnumName(DeviceInfo::Platform()))},
                                {"Version", DeviceInfo::AppVersion()},
                                {"Model", DeviceInfo::Model()},
                                {"OperatingSystem", DeviceInfo::OperatingSystem()}},
             .screenshots = std::exchange(_screenshots, {})});
  });
}

void LocalReportUploader::Submit(const UserReport& report, Delegate<void(bool)> submitted) {
  const UserReport bounded = Bounded(report);
  Record("Submit", SummaryOf(bounded));
  Later([=, this] { submitted(!Outage() && File(bounded)); });
}
