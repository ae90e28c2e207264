// Reports that players send to the developers.
#pragma once

#include <string>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/data/bytes.h"
#include "platform/services/outside_service.h"

// A plain value that owns all its contents, so a copy stays usable after the uploader has moved
// on.
struct UserReport {
  struct NamedValue {
    std::string name;
    std::string value;
  };

  struct Attachment {
    std::string name;
    std::string fileName;
    std::string contentType;
    Bytes contents;
  };

  struct Screenshot {
    int width = 0;
    int height = 0;
    Bytes png;
  };

  std::string projectId;
  std::vector<NamedValue> deviceMetadata;  // "Platform" and "Version" among them.
  std::vector<NamedValue> dimensions;
  std::vector<NamedValue> fields;
  std::vector<Attachment> attachments;
  std::vector<Screenshot> screenshots;
  // Absent is distinct from a Screenshot with zero width and height, so test for a value before
  // reading it.
  std::optional<Screenshot> thumbnail;
};

class ReportUploader : public OutsideService<ReportUploader> {
 public:
  static ReportUploader& Default();

  virtual bool IsConfigured() const = 0;
  virtual void ConfigureWithDefaults() = 0;

  // For the next report that is created.
  virtual void TakeScreenshot(int maxWidth, int maxHeight) = 0;
  // The report is handed over by value: the receiver owns it and can add fields or attachments
  // before passing it to Submit.
  virtual void CreateReport(Delegate<void(UserReport)> created) = 0;
  // The answer comes after the call has returned, so an implementation that still needs the report
  // by then must keep a copy.
  virtual void Submit(const UserReport& report, Delegate<void(bool succeeded)> submitted) = 0;
};
