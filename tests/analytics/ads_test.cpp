/*
 * Runs rewarded adverts against the local ad network and notes the response to a request as one
 * word, in the order of arrival. The tests step the game's time themselves, so the lengths of the
 * steps decide whether an advert has ended or a retry is due. The network's condition or
 * reachability is set before the boot where the first load is meant to fail.
 */
#include <gmock/gmock.h>

#include "analytics/ads/ads_service.h"
#include "audio/audio_service.h"
#include "core/services/service.h"
#include "game/run.h"
#include "platform/device/network.h"
#include "platform/scene/resources.h"
#include "platform/services/local/local_ad_network.h"
#include "platform/services/local/local_analytics.h"
#include "platform/widgets/system/sheet.h"
#include "support/booted_game.h"
#include "support/log_capture.h"

namespace {

using namespace Services::Ads;
using testing::ElementsAre;

class AdsTest : public testing::Test {
 protected:
  static Ref<IAdsService> Ads() { return Framework::Service::Get<IAdsService>(); }
  static std::size_t Tracked(std::string_view event) {
    return LocalProductAnalytics::Instance().Events(event).size();
  }

  static void Connect() {
    BootGame();
    ASSERT_TRUE(StepUntil([] { return Ads()->IsAvailable(); }));
  }

  void Request() {
    const auto note = [this](const AdRequest::Response& response) {
      answers.push_back(!response.Succeeded() ? "rejected" : response.Result.watched ? "watched" : "skipped");
    };
    Ads()->ShowRewardAd(ShowRewardAdRequest::Create(Resources::Load<AdUnitAsset>("Lives"), "No Live", note));
  }

  std::vector<std::string> answers;
};

TEST_F(AdsTest, RewardsOnlyAnAdvertWatchedToItsEndAndSilencesTheGameMeanwhile) {
  Connect();
  // The first advert runs 8 seconds before it is closed and the second only 1, so the first earns
  // its reward and the second is skipped, though both were served.
  for (const float seconds : {8.f, 1.f}) {
    Request();
    ASSERT_TRUE(StepUntil([] { return Ads()->RewardedAds()->IsWatching.Value(); }));
    StepSeconds(seconds);
    EXPECT_FALSE(Vantu::Game::Audio()->AudioBlockers().Value());
    Sheets::Choose(Sheets::Top(), LocalAdNetwork::kClose);
    StepSeconds(3);
    EXPECT_TRUE(Vantu::Game::Audio()->AudioBlockers().Value());
  }
  EXPECT_THAT(answers, ElementsAre("watched", "skipped"));
  EXPECT_EQ(Tracked("AD_SERVED"), 2);
  EXPECT_EQ(Tracked("AD_WATCHED"), 1);
}

TEST_F(AdsTest, RejectsAtOnceUntilTheNetworkHasBeenReached) {
  Network::SetReachability(Reachability::None);
  BootGame();
  StepSeconds(5);
  // Nothing is stepped after the request, so the rejection has to arrive during the call itself.
  Request();
  EXPECT_THAT(answers, ElementsAre("rejected"));

  Network::SetReachability(Reachability::Local);
  EXPECT_TRUE(StepUntil([] { return Ads()->IsAvailable(); }, 1));
}

TEST_F(AdsTest, AFailedLoadRejectsItsRequestAndIsTriedAgainHalfAMinuteLater) {
  LocalAdNetwork::Instance().SetCondition(ServiceCondition::Failing);
  Connect();
  Request();
  StepSeconds(2);
  EXPECT_THAT(answers, ElementsAre("rejected"));

  LocalAdNetwork::Instance().SetCondition(ServiceCondition::Working);
  StepSeconds(25);
  // Some 27 seconds after the request the retry is not yet due; 6 more bring it to 33, past the
  // half minute.
  EXPECT_FALSE(Ads()->RewardedAds()->IsLoaded());
  StepSeconds(6);
  EXPECT_TRUE(Ads()->RewardedAds()->IsLoaded());
}

TEST_F(AdsTest, AdvertsAskedForWhileLoadsFailAreRetriedOnceEveryHalfMinuteNotOnceForEachRequest) {
  LocalAdNetwork::Instance().SetCondition(ServiceCondition::Failing);
  Connect();
  for (int request = 0; request < 4; ++request) {
    Request();
    StepSeconds(5);
  }
  // Counting starts after the four requests: 90 seconds hold three retries, whereas one for each
  // request would make about 12.
  const LogCapture log;
  StepSeconds(90);
  EXPECT_EQ(log.Count("#Ads# Failed to load ad for ad unit:rewarded"), 3);
}

}  // namespace
