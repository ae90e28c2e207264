// Keeps every line logged while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

class LogCapture {
 public:
  LogCapture()
      : _key(Log::AddSink([this](Log::Level, std::string_view text) { lines.emplace_back(text); })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { Log::RemoveSink(_key); }

  // How many lines contain the text.
  int Count(std::string_view text) const {
    int count = 0;
    for (const auto& line : lines) count += line.find(text) != std::string::npos;
    return count;
  }

  std::vector<std::string> lines;

 private:
  int _key;
};
