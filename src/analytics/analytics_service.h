// The analytics service: completes each event with the common parameters and hands it, there and then,
// to every back end.
//
//   Game::Analytics()->TrackEvent(Analytics::Events::LivesRefillEvent(cost));
#pragma once

#include <set>
#include <vector>

#include "analytics/events/analytics_event.h"
#include "core/util/to_text.h"
#include "platform/base/event.h"

class IReadOnlyKeyValueDataStore;
class IRemoteConfigService;

// One back end. A failure in one is logged and does not keep the event from the others.
class IAnalyticsDispatcher {
 public:
  virtual ~IAnalyticsDispatcher() = default;

  // These two are only for the back ends that keep facts about the player.
  virtual void SetUserProperty(const std::string& /*id*/, const Json& /*property*/) {}
  // Takes note of any event, muted or not, before it is dispatched.
  virtual void Record(const AnalyticsEvent& /*analyticsEvent*/) {}

  virtual void Dispatch(const AnalyticsEvent& analyticsEvent) = 0;
};

namespace Services {

using AnalyticsEventModifier = Delegate<void(AnalyticsEvent&)>;

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  // Raised after each event that was not suppressed.
  Event<const AnalyticsEvent&> AnyEventTracked;

  virtual void TrackEvent(AnalyticsEvent& analyticsEvent) = 0;
  void TrackEvent(AnalyticsEvent&& analyticsEvent) { TrackEvent(analyticsEvent); }

  // Flags and numbers keep their type; anything else goes as its text.
  template <class T>
  void SetUserProperty(const std::string& id, const T& property) {
    if constexpr (std::is_arithmetic_v<T>) {
      ForwardUserProperty(id, property);
    } else {
      ForwardUserProperty(id, Framework::ToText(property));
    }
  }

  // The caller keeps the dispatcher alive.
  virtual void AddDispatcher(Ref<IAnalyticsDispatcher> dispatcher) = 0;
  virtual void RemoveDispatcher(Ref<IAnalyticsDispatcher> dispatcher) = 0;

 private:
  virtual void ForwardUserProperty(const std::string& id, const Json& property) = 0;
};

class AnalyticsService final : public Tracked, public IAnalytics {
 public:
  // The remote configuration must be registered: its "EventBlacklist" names the events to suppress.
  AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;
  ~AnalyticsService() override;

  using IAnalytics::TrackEvent;
  void TrackEvent(AnalyticsEvent& analyticsEvent) override;
  void AddDispatcher(Ref<IAnalyticsDispatcher> dispatcher) override { _dispatchers.push_back(dispatcher); }
  void RemoveDispatcher(Ref<IAnalyticsDispatcher> dispatcher) override;

  void AddEventModifier(AnalyticsEventModifier modifier) { _modifiers.push_back(std::move(modifier)); }
  void RemoveEventModifier(const AnalyticsEventModifier& modifier);

 private:
  void ForwardUserProperty(const std::string& id, const Json& property) override;
  void ReloadBlacklist(const IReadOnlyKeyValueDataStore& config);
  void WithEachDispatcher(const std::function<void(IAnalyticsDispatcher&)>& call) const;

  std::vector<Ref<IAnalyticsDispatcher>> _dispatchers;
  std::vector<AnalyticsEventModifier> _modifiers;
  std::set<std::string> _eventBlacklist;
  Ref<IRemoteConfigService> _configService;
};

}  // namespace Services
