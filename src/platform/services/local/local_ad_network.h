// Adverts of our own, shown on a full-screen sheet with a countdown.
#pragma once

#include "platform/services/ad_network.h"
#include "platform/services/local/local_service.h"

class LocalAdNetwork final : public AdNetwork, public LocalService, public LocalInstance<LocalAdNetwork> {
 public:
  enum Button { kClose, kLearnMore };

  // Real seconds. A rewarded advert that is closed sooner earns nothing.
  static constexpr double kAdSeconds = 5;

  LocalAdNetwork() : LocalService("ads") {}

  void Initialise(Action initialised) override;
  std::shared_ptr<FullScreenAd> CreateRewarded(std::string unitId) override;
  std::shared_ptr<FullScreenAd> CreateInterstitial(std::string unitId) override;

 private:
  class Ad;
};
