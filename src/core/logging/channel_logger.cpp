/*
 * Builds a prefix once, when a formatter is constructed, and reuses it for the lines that the
 * Write methods send to the platform log.
 */
#include "core/logging/channel_logger.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace Framework {
namespace {

// Clamping keeps a component within two hex digits, so the color tag stays well formed: 0.5 gives
// 127.5, rounded to 128, or "80"; 1.5 gives 255, or "FF".
long ToByte(float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); }

}  // namespace

ChannelLogFormatter::ChannelLogFormatter(std::string_view channel)
    : _channelPrefix(fmt::format("#{}# ", channel)) {}

ChannelLogFormatter::ChannelLogFormatter(std::string_view channel, std::string_view prefix)
    : _channelPrefix(fmt::format("#{}# [{}] ", channel, prefix)) {}

ChannelLogFormatter::ChannelLogFormatter(std::string_view channel, Color tint)
    : _channelPrefix(fmt::format("<color=#{:02X}{:02X}{:02X}>#{}#</color>", ToByte(tint.r), ToByte(tint.g),
                                 ToByte(tint.b), channel)) {}

std::string ChannelLogFormatter::FormatMessage(std::string_view message) const {
  return _channelPrefix + std::string(message.empty() ? "empty" : message);
}

void ChannelLogger::WriteInfo(const std::string& text) const {
  // The text is an argument, not the format, so braces inside it print literally.
  Log::Info("{}", _formatter.FormatMessage(text));
}

void ChannelLogger::WriteWarning(const std::string& text) const {
  WriteInfo(text);
  Log::Warning("{}", text);
}

void ChannelLogger::WriteError(const std::string& text) const {
  WriteInfo(text);
  Log::Error("{}", text);
}

}  // namespace Framework
