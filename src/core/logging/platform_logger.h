// A logger without a channel: each message is written once, with its own severity.
#pragma once

#include "core/logging/logger.h"
#include "platform/base/log.h"

class PlatformLogger : public Framework::ILogger {
  void WriteInfo(const std::string& text) const override { Log::Info("{}", text); }
  void WriteWarning(const std::string& text) const override { Log::Warning("{}", text); }
  void WriteError(const std::string& text) const override { Log::Error("{}", text); }
  char TagSeparator() const override { return ':'; }
};
