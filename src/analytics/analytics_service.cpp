/*
 * Passes each event through the modifiers, then the blacklist, then the dispatchers, and last to
 * the listeners of AnyEventTracked. The blacklist is refilled by a remote configuration callback
 * held from construction to destruction. Events and user properties share one loop over the
 * dispatchers, which contains a dispatcher's standard exceptions.
 */
#include "analytics/analytics_service.h"

#include <sstream>

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "core/services/service.h"
#include "core/storage/key_value_data_store.h"
#include "game/run.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace Services {
namespace {

const Framework::ChannelLogger logger("Analytics");

// A back end that lives in the scene is named by its object too, as there may be more than one.
std::string NameOf(const IAnalyticsDispatcher& dispatcher) {
  const std::string type = TypeName(typeid(dispatcher));
  const auto* component = dynamic_cast<const Component*>(&dispatcher);
  return component && component->Object() ? fmt::format("{} ({})", component->Object()->Name(), type) : type;
}

template <class T>
void RemoveFirst(std::vector<T>& list, const T& item) {
  // Takes out one entry at most, so a dispatcher or modifier added twice has to be removed twice.
  if (const auto first = std::ranges::find(list, item); first != list.end()) list.erase(first);
}

}  // namespace

AnalyticsService::AnalyticsService() {
  Framework::Service::Get(_configService);
  _configService->Subscribe({this, &AnalyticsService::ReloadBlacklist});
}

AnalyticsService::~AnalyticsService() {
  if (_configService) _configService->Unsubscribe({this, &AnalyticsService::ReloadBlacklist});
}

void AnalyticsService::ReloadBlacklist(const IReadOnlyKeyValueDataStore& config) {
  logger.Info("Updating the event blacklist.");
  // A missing or blank setting keeps the blacklist in force; it does not empty it.
  if (const std::string names = config.Get("EventBlacklist", ""); !Extensions::IsBlank(names)) {
    _eventBlacklist.clear();
    std::istringstream list(names);
    for (std::string name; std::getline(list, name, ',');) {
      // "A,,B" yields two names. Spaces are not trimmed, so a name must match the event's exactly.
      if (name.empty()) continue;
      _eventBlacklist.insert(name);
      logger.Info("Blacklisted event `{}`", name);
    }
  }
  logger.Info("Blacklisted update complete.");
}

void AnalyticsService::TrackEvent(AnalyticsEvent& analyticsEvent) {
  // Modifiers change the caller's own event and run before the blacklist check, so a name changed
  // here is the one looked up.
  for (const auto& modify : _modifiers) modify(analyticsEvent);

  if (_eventBlacklist.contains(analyticsEvent.eventName)) {
    Log::Info("Suppressing event `{}`", analyticsEvent.eventName);
    return;
  }

  WithEachDispatcher([&](IAnalyticsDispatcher& dispatcher) {
    // Recording and dispatching share one guarded call: if Record throws, this dispatcher gets no
    // Dispatch, and the loop goes on to the next.
    dispatcher.Record(analyticsEvent);
    if (!analyticsEvent.IsMuted()) dispatcher.Dispatch(analyticsEvent);
  });
  AnyEventTracked(analyticsEvent);
}

void AnalyticsService::ForwardUserProperty(const std::string& id, const Json& property) {
  WithEachDispatcher([&](IAnalyticsDispatcher& dispatcher) { dispatcher.SetUserProperty(id, property); });
}

void AnalyticsService::WithEachDispatcher(const std::function<void(IAnalyticsDispatcher&)>& call) const {
  // A call must not add or remove dispatchers, since that would change the vector under this loop.
  for (const auto& entry : _dispatchers) {
    if (!entry) continue;
    IAnalyticsDispatcher& dispatcher = *entry;
    try {
      call(dispatcher);
    } catch (const std::exception& error) {
      Log::Error("Unexpected error in dispatcher '{}'", NameOf(dispatcher));
      Log::Exception(error);
    }
  }
}

void AnalyticsService::RemoveDispatcher(Ref<IAnalyticsDispatcher> dispatcher) {
  RemoveFirst(_dispatchers, dispatcher);
}

void AnalyticsService::RemoveEventModifier(const AnalyticsEventModifier& modifier) {
  RemoveFirst(_modifiers, modifier);
}

}  // namespace Services

Ref<Services::IAnalytics> Vantu::Game::Analytics() { return Framework::Service::Get<Services::IAnalytics>(); }
