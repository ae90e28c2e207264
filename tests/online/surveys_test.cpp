/*
 * Follows a survey from being offered to being paid, with the survey list in the local remote
 * configuration and the reply arriving as a deep link. The reply carries the player's identifier
 * in encrypted form, and the service pays only if it matches the account that is logged in.
 * Rewards are read from the reward queue as text. The constructor writes the list before a test
 * starts the services, so each test begins with one survey that the player has just reached.
 */
#include "core/extensions/text.h"
#include "core/storage/protected_key_value_data_store.h"
#include "economy/rewards/reward_queue_service.h"
#include "game/localisation/language_service.h"
#include "game/localisation/script_localization.h"
#include "messaging/signals/app.h"
#include "online/online_settings.h"
#include "online/surveys/aes256_encoder.h"
#include "online/surveys/survey_service.h"
#include "online/surveys/user_survey_12traits.h"
#include "online_game.h"
#include "platform/device/launch_options.h"
#include "platform/device/urls.h"
#include "platform/services/local/local_browser.h"
#include "platform/services/local/local_remote_config.h"

namespace {

using Framework::Service;
using testing::ElementsAre;

class SurveysTest : public OnlineGame {
 protected:
  SurveysTest() {
    // The survey opens at battle 10 and the player is put exactly there, so one battle fewer
    // closes it. The member id is already set, because members are initialised before the
    // constructor's body runs.
    const std::string list = R"({"surveys.available": {"surveys": [{"id": ")" + id +
                             R"(", "minBattleIndex": 10, "rewards": {"gold": 70, "redeals": 2}}]}})";
    EXPECT_TRUE(Files::Write(folder / LocalRemoteConfig::kServerFile, list));
    Player().ForceBattleIndex(10);
  }

  // Makes the link with which the survey site would send this player back: the identifier is
  // encrypted under the key used for replies and written as upper-case hex.
  static std::string LinkFor(std::string_view playerId) {
    const Bytes key = BytesOf(OnlineSettings::Shipped().survey.decodeKey);
    return UserSurvey12Traits::RewardLink(
        Extensions::ToUpper(Hex::Encode(*AES256Encoder::Encrypt(BytesOf(playerId), key))));
  }

  static void Receive(std::string link) {
    Urls::Activate(std::move(link));
    // An activated link is handled on the next frame, not inside the call.
    StepFrames(1);
  }

  static Ref<Services::ISurveyService> Surveys() { return Service::Get<Services::ISurveyService>(); }

  static std::vector<std::string> Queued() {
    std::vector<std::string> rewards;
    for (const auto& reward :
         Service::Get<Services::Rewards::RewardQueueServiceProvider>()->PendingRewards()) {
      rewards.push_back(reward.contents.ToString());
    }
    return rewards;
  }

  const std::string id = OnlineSettings::Shipped().survey.id;
};

TEST_F(SurveysTest, AnsweringOnTheSitePaysOnceAndNeverLogsAKey) {
  StartServices();
  LogIn();
  ASSERT_TRUE(Surveys()->IsSurveyAvailable(id));
  ASSERT_TRUE(Surveys()->RequestSurvey(id));
  // Asking for the survey withdraws the offer at once, before the page has been answered.
  EXPECT_FALSE(Surveys()->IsSurveyAvailable(id));

  StepSeconds(2);
  // What the page says of the answer, the thanks after it must not contradict.
  const std::string page = Sheets::Find(Sheets::Top())->message;
  const std::string thanks = ScriptLocalization::Get("SURVEY_REWARD_MESSAGE");
  if (page.find("not kept") != page.npos) EXPECT_EQ(thanks.find("safe"), thanks.npos) << thanks;
  const int gold = Player().getGold(), redeals = Player().Redeals();
  Sheets::Choose(Sheets::Top(), 0);
  StepFrames(3);
  // Answering marks the survey as served. The reward waits for the link.
  EXPECT_THAT(Player().surveys.servedIds, ElementsAre(id));

  Receive(LinkFor(Account()->UniqueId()));
  EXPECT_THAT(Queued(), ElementsAre("g:70,r:2,l:0"));
  EXPECT_EQ(Player().getGold(), gold + 70) << "paid as the survey is done, before it is shown";
  EXPECT_EQ(Player().Redeals(), redeals + 2);
  // Once paid, the survey can no longer be requested.
  EXPECT_FALSE(Surveys()->RequestSurvey(id));
  // The sum is zero only if neither key turns up in the log.
  EXPECT_EQ(log.Count(OnlineSettings::Shipped().survey.encodeKey) +
                log.Count(OnlineSettings::Shipped().survey.decodeKey),
            0);
}

TEST_F(SurveysTest, AreOfferedFromTheirBattleInEnglishAndAgainWhenThePageDidNotOpen) {
  StartServices();
  LogIn();
  LocalBrowser::Instance().SetCondition(ServiceCondition::Failing);
  Surveys()->RequestSurvey(id);
  StepSeconds(1);
  // The page failed to open, so the offer withdrawn by the request is given back.
  EXPECT_TRUE(Surveys()->IsSurveyAvailable(id));

  Player().ForceBattleIndex(9);
  EXPECT_FALSE(Surveys()->IsSurveyAvailable(id));

  // Back at a battle that qualifies, so the language alone can close the survey in the last check.
  Player().ForceBattleIndex(10);
  const auto languages = Service::Get<Orvia::Services::Language::LanguageServiceProvider>();
  languages->SetLanguage(languages->Lookup("fr", ""));
  EXPECT_FALSE(Surveys()->IsSurveyAvailable(id));
}

TEST_F(SurveysTest, ALinkThatLaunchesTheGameWaitsForTheLogInAndPaysTheRealReward) {
  // The identifier of an earlier session, and the one the launch link is made for. Both have to be
  // in place before the services start.
  ProtectedKeyValueDataStore().Set("PlayFab/PlayFabId", std::string("returning-player"));
  LaunchOptions::Current().deepLink = LinkFor("returning-player");
  StartServices();
  StepFrames(5);
  // Five frames are enough to handle the link, but without a login there is nobody to pay.
  EXPECT_THAT(Queued(), testing::IsEmpty());

  Hub::Publish(Signals::UserLoggedIn(Authentication::AuthMethods::None, Account()->UniqueId()));
  EXPECT_THAT(Queued(), ElementsAre("g:70,r:2,l:0"));
}

TEST_F(SurveysTest, ForgedAndMalformedLinksPayNothing) {
  StartServices();
  // A login without an identifier must not match a reply made for somebody.
  Hub::Publish(Signals::UserLoggedIn(Authentication::AuthMethods::None, ""));
  Receive(LinkFor("anybody"));

  LogIn();
  const std::string good = LinkFor(Account()->UniqueId());
  // Replaces a piece of the good link by splitting at it and joining with the new text. A piece
  // that does not occur would leave the link good, and the test would then fail on a payment.
  const auto with = [&](std::string_view from, std::string_view to) {
    return Extensions::Join(Extensions::SplitAt(good, from), to);
  };
  // The token is tried with an odd number of digits, with an extra byte and with letters that are
  // not hex, and the other parts of the link are spoiled one at a time.
  for (const std::string& link :
       {LinkFor("another player"), with("token=", "token=F"), with("token=", "token=FF"),
        with("token=", "token=ZZ"), with("=survey", "=Survey"), with("orviasorvane:", "x:"),
        with("provider=", "provider"), good + "&id=again"}) {
    Receive(link);
  }
  EXPECT_THAT(Queued(), testing::IsEmpty());
  // Of the nine bad links only two raise an event; the others are dropped without one.
  EXPECT_THAT(trackedEvents, ElementsAre("POTENTIAL_BUG", "POTENTIAL_BUG"));

  // The provider's name is matched without regard to case, unlike the type above. The payment also
  // shows that the bad links did not use up the survey.
  Receive(with("12traits", "12TRAITS"));
  EXPECT_EQ(Queued().size(), 1);
}

}  // namespace
