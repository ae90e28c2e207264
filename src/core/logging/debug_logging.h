// Logging for debug builds only. Macros, so that a release build does not even evaluate the arguments.
#pragma once

#include "core/logging/channel_logger.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

#ifdef NDEBUG
#define ONLY_IN_DEBUG(call) (false ? (call) : void())
#else
#define ONLY_IN_DEBUG(call) (call)
#endif

// (logger, message) or (logger, label, message)
#define LOG_DEBUG(...) ONLY_IN_DEBUG(::Framework::DebugLogging::Debug(__VA_ARGS__))
// (logger, exception, message)
#define LOG_DEBUG_EXCEPTION(...) ONLY_IN_DEBUG(::Framework::DebugLogging::Exception(__VA_ARGS__))
// (value) or (value, label), on the channel "Lazy"
#define LAZY_LOG_VALUE(...) ONLY_IN_DEBUG(::Framework::DebugLogging::LazyLogValue(__VA_ARGS__))

namespace Framework {

// A logger whose channel is the name of the component's object.
inline ChannelLogger LazyLogger(const Component& component) {
  return ChannelLogger(component.Object()->Name());
}

namespace DebugLogging {

void Debug(const ILogger& logger, const auto& message) { logger.Info("DEBUG: {}", message); }

void Debug(const ILogger& logger, std::string_view label, const auto& message) {
  logger.Info("DEBUG: {}:{}", label, message);
}

inline void Exception(const ILogger& logger, const std::exception& exception, std::string_view message) {
  Log::Exception(exception);
  logger.Error("Exception: {}: {}", message, exception.what());
}

void LazyLogValue(const auto& value) { ChannelLogger("Lazy").Info(value); }

void LazyLogValue(const auto& value, std::string_view label) {
  ChannelLogger("Lazy").Info("{}: {}", label, value);
}

}  // namespace DebugLogging
}  // namespace Framework
