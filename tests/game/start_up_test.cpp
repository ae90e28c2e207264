/*
 * Checks what the game does from launch up to the first battle, by the save file, the stored
 * preferences, the log and simulated taps. Two of the plain tests boot the game through BootGame,
 * while those on StartScreen load the AppLaunch scene and press what a player would press. The
 * save on disk at launch decides the path: without one a consent dialog stands before the battle,
 * and with one that records consent the game goes straight on.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_service.h"
#include "core/storage/device_prefs_key_value_data_store.h"
#include "game/config/game_config.h"
#include "game/device/haptic_service.h"
#include "game/run.h"
#include "game/save/save_game_service_provider.h"
#include "game/scene.h"
#include "platform/device/haptics.h"
#include "platform/device/preferences.h"
#include "platform/input/input_feed.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/system/sheet.h"
#include "platform/window/engine.h"
#include "support/booted_game.h"
#include "support/log_capture.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

using namespace Vantu;
using Saves = Orvia::Services::SaveGameServiceProvider;
using testing::HasSubstr;

// Every blank of either name becomes "_", and the keys that players already have stay where they are.
TEST(StartUp, TheDevicesValuesAreKeptUnderTheMakersAndTheGamesNames) {
  EXPECT_EQ(Game::DeviceStorePrefix("Two  Owls", "Tea\tTime"), "Two__Owls/Tea_Time");
  Game::deviceSpecificDataStore().Set("Music/Mute", true);
  // The value true is stored as the integer 1, and the key follows the maker's and the game's
  // names after a slash.
  EXPECT_EQ(Preferences::GetInt("Halvorn/Orvia_Sorvane/Music/Mute"), 1);
}

TEST(StartUp, AFirstRunMakesASaveAndEndsCleanly) {
  LogCapture log;
  int initialisersRun = 0;
  const Action count = [&] { ++initialisersRun; };
  Game::SubscribeInit([] { throw std::runtime_error("This must not stop the next."); });
  Game::SubscribeInit(count);
  Game::SubscribeInit(count);
  BootGame();
  // One run shows two things: the initialiser that threw did not keep the next from running, and
  // an action subscribed twice runs once.
  EXPECT_EQ(initialisersRun, 1);

  const std::string save = *Files::Read(Saves::SaveGamePath());
  EXPECT_THAT(save, testing::StartsWith(R"({"firstClientVersion":)"));
  EXPECT_THAT(save, HasSubstr(fmt::format(R"("gold":{},)", Game::Config().Data().player.startGold)));
  EXPECT_THAT(
      save, HasSubstr(R"([{"name":"orvia","currentLevel":1,"xp":1,"shards":0}],"team":["orvia","","",""])"));

  // The last texts looked for below tell of the app ending, so the shutdown comes before the log
  // is searched.
  Frame::ShutDown();
  auto line = log.lines.begin();
  for (const char* text :
       {"#Lifecycle# App Lifecycle Beginning", "#Save# New user", "#Bootstrap# ui canvas",
        "#Bootstrap# init game", "#Save# Creating new save file.", "#Lifecycle# App Lifecycle Initialised",
        "App Lifecycle Ending", "App Lifecycle Ended"}) {
    // Each search goes on from the line found last, so the texts must turn up in this order,
    // though other lines may stand between them.
    line = std::find_if(line, log.lines.end(),
                        [&](const std::string& logged) { return logged.ends_with(text); });
    ASSERT_NE(line, log.lines.end()) << text;
  }
}

TEST(StartUp, HapticsStayOffOnceSwitchedOff) {
  BootGame();
  const auto haptics = Framework::Service::Get<IHapticService>();
  haptics->Enabled() = false;
  haptics->Selection();
  EXPECT_EQ(Haptics::PlayCount(HapticPattern::Selection), 0);
  // A second service on a new object plays the part of the next run. It finds haptics off, so the
  // choice outlives the instance it was made on.
  EXPECT_FALSE(SceneObject::Create("NextRun")->Add<DeviceHapticService>()->Enabled());

  haptics->Enabled() = true;
  // Setting the switch to on plays Success by itself, with no other call.
  EXPECT_EQ(Haptics::PlayCount(HapticPattern::Success), 1);
}

struct StartScreen : testing::Test {
  // Up to the moment when the play button has been pressed.
  void Launch() {
    WallClock::Simulate(kBootTime);
    Scenes::Load("AppLaunch");
    StepSeconds(3);
    Game::Analytics()->AnyEventTracked +=
        [this](const AnalyticsEvent& event) { plays += event.eventName == "PLAY_GAME"; };
    Tap("PlayButton");
  }

  static void Tap(std::string_view name) {
    InputFeed::Tap(Pointer::ScreenCentreOf(FindObject(name)));
    StepFrames(3);
  }

  Engine engine{{.output = Output::None}};
  int plays = 0;
};

TEST_F(StartScreen, ANewPlayerMustConsentAndThenMeetsTheFirstBattle) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return ModalDialog::VisibleCount() > 0; }));
  StepSeconds(1);
  // Neither Back nor a look at the terms may count as consent: after both, the dialog must still
  // be up and play not begun.
  InputFeed::PressKey(Key::Back);
  Tap("Terms");
  Sheets::Choose(Sheets::Top(), 0);
  StepSeconds(2);
  EXPECT_TRUE(ModalDialog::Top());
  EXPECT_FALSE(Game::IsPlaying());

  Tap("Accept");
  EXPECT_THAT(*Files::Read(Saves::SaveGamePath()), HasSubstr(R"("privacyPolicyOptInVersion":1)"));
  EXPECT_TRUE(Game::IsStageTransitioning());
  EXPECT_EQ(Game::getTargetLevel(), "Underwood");
  EXPECT_EQ(Game::getTargetArea(), "TOADSTOOLCHASE");
  EXPECT_EQ(plays, 1);
}

TEST_F(StartScreen, AReturningPlayerIsNotAskedAgain) {
  const auto save = Orvia::SaveGameData::Create();
  *save.player = {.playerLevel = 1, .battleIndex = 1, .privacyPolicyOptInVersion = 1};
  // Written before Launch, so that the game finds a player whose consent is already recorded.
  ASSERT_TRUE(Files::Write(Saves::SaveGamePath(), Saves::ToJson(save)));

  Launch();
  ASSERT_TRUE(StepUntil(&Game::IsStageTransitioning));
  EXPECT_EQ(Game::Player().BattleIndex(), 1);
  EXPECT_EQ(Game::getTargetLevel(), "");
}

}  // namespace
