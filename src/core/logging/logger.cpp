/*
 * Turns formats and values into text, and splits compound messages into separate entries written
 * through the virtual Write methods.
 */
#include "core/logging/logger.h"

#include "platform/base/log.h"

namespace Framework {

void ILogger::Error(std::string_view message, const std::exception& exception) const {
  Error(message);
  Log::Exception(exception);
}

void ILogger::InfoMultiline(std::string_view label, const std::vector<std::string>& messages) const {
  Info(label);
  Info("====");
  for (const std::string& message : messages) Info(message);
}

std::string ILogger::ComposeFrom(std::string_view format, fmt::format_args values) const {
  // An escaped "{{" also counts as a brace. In a tag only the first value is written: "pos" with 1
  // and 2 gives "pos=1" when the separator is '='.
  const bool isTag = format.find('{') == std::string_view::npos;
  if (isTag) return std::string(format) + TagSeparator() + fmt::vformat("{}", values);
  return fmt::vformat(format, values);
}

}  // namespace Framework
