// Full-screen adverts.
#pragma once

#include <memory>
#include <string>

#include "platform/base/event.h"
#include "platform/services/outside_service.h"

// One advert: load it, then show it once. Dropping it cancels a load and takes it off the screen; that
// is safe inside its own notices.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  Event<> Loaded;
  Event<const std::string&> FailedToLoad;
  Event<const std::string&> FailedToShow;
  Event<> Opening;
  Event<> LeavingApplication;  // The player pressed the advert.
  Event<> RewardEarned;        // Rewarded adverts only; no later than a frame after Closed.
  Event<> Closed;
};

class AdNetwork : public OutsideService<AdNetwork> {
 public:
  static AdNetwork& Default();

  // Adverts may be loaded before this has finished.
  virtual void Initialise(Action initialised) = 0;

  virtual std::shared_ptr<FullScreenAd> CreateRewarded(std::string unitId) = 0;
  virtual std::shared_ptr<FullScreenAd> CreateInterstitial(std::string unitId) = 0;
};
