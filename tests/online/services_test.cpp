/*
 * Checks the started services from the outside: values are put into the local back ends or signals
 * are published, and the recorded calls are then read back. Remote settings, player names, the
 * lives reminder, help requests, review prompts and social pages each have a test of their own.
 * Inputs that a service reads while starting are written before StartServices, and requests that
 * need an account come after LogIn.
 */
#include "game/config/game_config.h"
#include "game/run.h"
#include "messaging/signals/app.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "messaging/signals/online.h"
#include "online/notifications/android_notification_handler.h"
#include "online/remote_config/remote_config_service.h"
#include "online/review/app_review_tracker.h"
#include "online/social/social_platforms_service.h"
#include "online/support/user_support_service.h"
#include "online_game.h"
#include "platform/services/local/local_account_back_end.h"
#include "platform/services/local/local_browser.h"
#include "platform/services/local/local_notification_centre.h"
#include "platform/services/local/local_remote_config.h"
#include "platform/services/local/local_report_uploader.h"

namespace {

using Framework::Service;
using testing::ElementsAre;
using testing::HasSubstr;
using OnlineServices = OnlineGame;

TEST_F(OnlineServices, RemoteValuesAreReadByKindAndABadOneLeavesTheBuiltInValue) {
  // The file must exist before the services start and fetch it. It holds a number too large for 32
  // bits, a blank string and a string with an unclosed brace, to try each kind of reading.
  ASSERT_TRUE(
      Files::Write(folder / LocalRemoteConfig::kServerFile,
                   R"({"count": 3, "big": 5000000000, "list": [1, 2], "blank": " ", "broken": "{"})"));
  StartServices();
  const auto config = Service::Get<IRemoteConfigService>();
  int heard = 0;
  config->Subscribe([&] { ++heard; });
  StepFrames(2);
  ASSERT_TRUE(config->IsReady());
  config->Subscribe([] {});
  EXPECT_EQ(heard, 2);

  EXPECT_EQ(config->DataStore()->Get("count", 0), 3);
  EXPECT_EQ(config->DataStore()->Get<int64_t>("big"), 5'000'000'000);
  // Text that is no number gives the caller's default.
  EXPECT_EQ(config->DataStore()->Get<int64_t>("broken", 9), 9);

  // Starts with a value of its own, so a failed parse that cleared or partly filled the list would
  // be noticed. The key count holds valid JSON, but 3 is not a list and fails as well.
  std::vector<int> list{7};
  for (const char* key : {"absent", "blank", "broken", "count"})
    EXPECT_FALSE(config->TryGetAndParseAs(key, list)) << key;
  EXPECT_THAT(list, ElementsAre(7));
  EXPECT_TRUE(config->TryGetAndParseAs("list", list));
  EXPECT_THAT(list, ElementsAre(1, 2));
}

TEST_F(OnlineServices, ThePlayersNameReachesTheBackEndOnlyWhileLoggedIn) {
  StartServices();
  // Published before the login and never sent on, neither now nor later.
  Hub::Publish(Signals::UserChangedPlayerName{"Too Soon"});
  LogIn();
  Hub::Publish(Signals::UserChangedPlayerName{"Moss Bat"});
  StepFrames(3);

  std::vector<std::string> sent;
  for (const Json& call : LocalAccountBackEnd::Instance().CallsTo("UpdateDisplayName"))
    sent.push_back(call["name"].AsString());
  // The name given after the login arrives with its space turned into an underscore.
  EXPECT_THAT(sent, ElementsAre("XXX", "Moss_Bat"));
}

TEST_F(OnlineServices, AReminderStandsAtTheLivesTimersEndOnlyWhileLivesAreFew) {
  using namespace std::chrono;
  const UtcTime now = sys_days(2030y / May / 1);
  // Local time runs two hours ahead of UTC, so a reminder that confused the two would land on
  // another instant and have another identifier.
  WallClock::Simulate(now, 2h);
  StartServices();
  // The identifier depends only on the fire time, so a notification with nothing else filled in is
  // enough to find the reminder.
  const int id = Services::Notification::Notification{.fireTime = now + 1h}.GetHashCode();

  // The timer is given in local time: it ends at 03:00 local, which is 01:00 UTC, the instant used
  // for the identifier above.
  Player().setTimerZeroTime("lives", EpochTimestamp(WallClock::Local() + 1h));
  Player().energy = 1;
  // No frame is stepped, so the reminder has to follow the change of energy at once. One life sets
  // it and a second takes it away.
  EXPECT_EQ(NotificationCentre::Get().StatusOf(id), NotificationStatus::Scheduled);
  Player().energy = 2;
  EXPECT_EQ(NotificationCentre::Get().StatusOf(id), NotificationStatus::NoRecord);
}

TEST_F(OnlineServices, ConfirmingHelpOpensTheHelpDeskAndFilesOneReport) {
  StartServices();
  LogIn();
  Player().ForceBattleIndex(12);
  // Answers the prompt with its first button as soon as it is shown, in place of the player's
  // confirmation.
  Hub::Subscribe<Signals::ShowNativeDialogPrompt>(
      this, [](const Signals::ShowNativeDialogPrompt& prompt) { prompt.Buttons().front().action(); });
  Hub::Publish(Signals::UserRequestedHelp());
  // A second request straight after the first. Both take a screenshot, but only one report is
  // submitted.
  Service::Get<IUserSupportService>()->SendUserReport(false);
  StepFrames(3);

  // The text travels inside an address, so line breaks appear as %0D%0A and spaces as %20.
  EXPECT_THAT(LocalBrowser::Instance().CallsTo("Open").at(0)["url"].AsString(),
              HasSubstr("%0D%0ABattleIndex:%2012%0D%0AAID:%20" + Account()->UniqueId() + "%0D%0A"));
  EXPECT_EQ(LocalReportUploader::Instance().CallsTo("TakeScreenshot").size(), 2);
  EXPECT_EQ(LocalReportUploader::Instance().CallsTo("Submit").size(), 1);
  EXPECT_THAT(Files::Read(folder / "reports/1/report.json").value(), HasSubstr("\"UserId\""));
}

TEST_F(OnlineServices, AReviewIsAskedForOnceAfterWinningAListedBattle) {
  SceneObject::Create("Tracker")->Add<AppReviewTracker>();
  int requests = 0;
  Hub::Subscribe<RequestAppReviewSignal>(this, [&] { ++requests; });
  // Enters the map twice after each battle, so a prompt that came back on the next visit would be
  // counted. It returns the running total and not the requests of this battle alone.
  const auto fight = [&](int battle, bool won) {
    Player().ForceBattleIndex(battle);
    Hub::Publish(Signals::PlayerBattleEnd(won, &Player(), battle, nullptr));
    Hub::Publish(Signals::PlayerMapEnter());
    Hub::Publish(Signals::PlayerMapEnter());
    return requests;
  };

  // Taken from the shipped configuration, so the test follows the list when it changes. The battle
  // before the first listed one must not be listed itself.
  const int listed = Vantu::Game::Config().Prompts().review.battleIndices.at(0);
  EXPECT_EQ(fight(listed - 1, true), 0);
  EXPECT_EQ(fight(listed, false), 0);
  // The same battle as the one just lost, so the win alone makes the difference.
  EXPECT_EQ(fight(listed, true), 1);
}

TEST_F(OnlineServices, EverySupportedNetworkHasIconsAndAHomePage) {
  using enum SocialMedia::Platforms;
  StartServices();
  const auto social = Service::Get<ISocialPlatformsService>();
  ASSERT_THAT(social->SupportedPlatforms(), ElementsAre(Facebook, Instagram, Twitter));
  for (const auto network : social->SupportedPlatforms()) {
    EXPECT_TRUE(social->GetMetadata(network)->smallIcon && social->GetMetadata(network)->smallIconMono);
    social->OpenPage(network, "HOME");
    // Looks at the latest call only, which is the page just opened for this network.
    EXPECT_THAT(LocalBrowser::Instance().Calls().back().details["url"].AsString(),
                testing::EndsWith("/orviasorvane"));
  }
}

}  // namespace
