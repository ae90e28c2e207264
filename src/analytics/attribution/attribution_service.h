// Which campaign brought the player to the game.
#pragma once

#include <string>

#include "core/async/promise.h"
#include "platform/base/delegate.h"
#include "platform/time/wall_clock.h"

namespace Services::Attribution {

struct UserAttribution {
  bool firstLaunch = false;
  UtcTime installTimestamp = UtcTime::min();  // The minimum when unknown.
  std::string campaign;
  std::string channel;
};

using AttributionDelegate = Delegate<void(const UserAttribution&)>;

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;

  virtual bool IsAttributionProvided() const = 0;
  virtual const Attribution::UserAttribution& UserAttribution() const = 0;
  // Before the first attribution, the callback is kept and hears them all; after it, only the current one.
  virtual void SubscribeAttribution(AttributionDelegate callback) = 0;
  virtual void UnsubscribeAttribution(const AttributionDelegate& callback) = 0;
};

}  // namespace Services::Attribution

namespace Orvia::Services {

class ISdkIntegration {
 public:
  virtual ~ISdkIntegration() = default;

  virtual bool Initialised() const = 0;
  virtual Framework::Async::IPromise<> InitialiseSdk() = 0;
};

}  // namespace Orvia::Services
