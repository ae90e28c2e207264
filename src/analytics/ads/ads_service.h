// The one way to show an advert.
//
//   _request = ShowRewardAdRequest::Create(_adUnit, "Ad Gift", {this, &AdGift::OnAdEnded});
//   _ads->ShowRewardAd(_request);
//
// Reward the player only when the response succeeded and its result is `watched`.
#pragma once

#include "analytics/ads/ad_module.h"
#include "core/async/request.h"

namespace Services::Ads {

struct AdInputs {
  AdUnitHandle adUnit;
  std::string context;  // Where in the game it was asked for.
};

struct AdResults {
  bool watched = false;
  bool skipped = false;
};

// Rejected when there is no advert to show; otherwise resolved, as watched or as skipped.
using AdRequest = Modules::RequestResponse::AbortableRequest<AdInputs, AdResults>;

template <class Kind>
struct AdRequestOfKind : AdRequest {
  using Inputs = AdInputs;
  using Results = AdResults;

  static std::shared_ptr<Kind> Create(AdUnitHandle adUnit, std::string context,
                                      ResponseDelgate onComplete = {}) {
    return AdRequest::Create<Kind>({std::move(adUnit), std::move(context)}, std::move(onComplete));
  }
};

struct ShowRewardAdRequest : AdRequestOfKind<ShowRewardAdRequest> {};
struct ShowInterstitialAdRequest : AdRequestOfKind<ShowInterstitialAdRequest> {};

class IAdsService {
 public:
  virtual ~IAdsService() = default;

  virtual AdNetworks Mediator() const = 0;
  // True once the network has started, which needs a connection.
  virtual bool IsAvailable() const = 0;
  virtual Ref<Advertisements::IRewardedAdModule> RewardedAds() const = 0;
  virtual Ref<Advertisements::IInterstitialModule> Interstitials() const = 0;

  virtual void ShowRewardAd(std::shared_ptr<ShowRewardAdRequest> request) = 0;
  virtual void ShowInterstitialAd(std::shared_ptr<ShowInterstitialAdRequest> request) = 0;
  void ShowInterstitialAd(AdUnitHandle adUnit, std::string context) {
    ShowInterstitialAd(ShowInterstitialAdRequest::Create(std::move(adUnit), std::move(context)));
  }
};

}  // namespace Services::Ads
