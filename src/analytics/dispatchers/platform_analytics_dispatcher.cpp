/*
 * Sends events to CustomEventClient after cutting their parameters down to its maximum count, and
 * logs a warning when the result is not Ok. ValidateEvent is a separate check of names and text
 * sizes that reports by throwing.
 */
#include "analytics/dispatchers/platform_analytics_dispatcher.h"

#include "platform/services/analytics_clients.h"

void PlatformAnalyticsDispatcher::Dispatch(const AnalyticsEvent& analyticsEvent) {
  constexpr auto kMost = CustomEventClient::kMaxParameters;
  const std::string& name = analyticsEvent.eventName;

  auto parameters = AnalyticsEventExtensions::ToDictionary(analyticsEvent.parameters);
  if (parameters.size() > kMost) {
    Log::Warning("Invalid analytics event `{}`. Max parameter count is {}. Event contains {}`", name, kMost,
                 parameters.size());
    // Keys go from the front until kMaxParameters are left: with two too many, the first two are
    // removed. ToDictionary puts integers first, so they are the first to be lost.
    for (const auto& key : parameters.Keys()) {
      if (parameters.size() > kMost) parameters.Remove(key);
    }
  }

  if (const auto result = CustomEventClient::Get().Send(name, parameters); result != CustomEventResult::Ok) {
    Log::Warning("Failed to send analytics event `{}`: {}", name, result);
  }
}

void PlatformAnalyticsDispatcher::ValidateEvent(const AnalyticsEvent& analyticsEvent,
                                                const Json::Object& parameters) {
  constexpr std::size_t kLongestKey = 100;
  constexpr std::size_t kMostCharacters = 500;

  // The total runs over the event name and each key and value. A name of 10, a key of 5 and a text
  // of 20 make 35; a total of 500 still passes and 501 throws.
  std::size_t characters = analyticsEvent.eventName.size();
  for (const auto& [key, value] : parameters) {
    const auto invalid =
        fmt::format("Invalid analytics parameter `{}` for event `{}`", key, analyticsEvent.eventName);
    if (key.starts_with(CustomEventClient::kReservedPrefix)) throw std::invalid_argument(invalid);
    if (key.size() > kLongestKey) {
      throw std::invalid_argument(fmt::format(
          "{}. The parameter name is too long. Cannot exceed {} characters", invalid, kLongestKey));
    }
    characters += key.size() + value.AsString(value.Text()).size();
    if (characters > kMostCharacters) {
      throw std::invalid_argument(fmt::format("{}. String data for the event exceeds limit of {} characters",
                                              invalid, kMostCharacters));
    }
  }
}
