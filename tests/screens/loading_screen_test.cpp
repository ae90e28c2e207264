/*
 * Checks how the loading screen covers a scene change and which hints it shows meanwhile. The
 * fixture registers a small scene to travel to, boots the game and keeps the screen's shared
 * instance. Tests call the hint methods directly or run a whole loadScene, then read the active
 * hints, the hub's signals and the captured log.
 */
#include <gmock/gmock.h>

#include "battle/sequence/quest_system.h"
#include "game/run.h"
#include "messaging/signals/app.h"
#include "messaging/signals/interface.h"
#include "platform/input/input_feed.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/graphics/label.h"
#include "screens/start/ui_loading_screen.h"
#include "support/booted_game.h"
#include "support/log_capture.h"

namespace {

using namespace Vantu;
using testing::ElementsAre;

struct LoadingScreen : testing::Test {
  LoadingScreen() {
    Scenes::Register("Meadow", [](Node root) { AddSceneBasics(root, GameStages::Map); });
    BootGame();
    screen = UILoadingScreen::instance;
  }

  // Goes by each hint's own active flag and lists the groups in a fixed order: enter, exit,
  // special. A hint left on in one group therefore shows up in a check meant for another.
  std::vector<std::string> HintsShown() const {
    std::vector<std::string> names;
    for (const Node group :
         {screen->hintsGroupEnterBattle, screen->hintsGroupExitBattle, screen->hintsGroupSpecial}) {
      for (const Node hint : group->Children()) {
        if (hint->IsActive()) names.push_back(hint->Name());
      }
    }
    return names;
  }

  Ref<UILoadingScreen> screen;
  // As a member it is built before the constructor body runs, and so before BootGame.
  LogCapture log;
};

TEST_F(LoadingScreen, ChangesSceneUnderCoverAndHoldsTheHint) {
  float duration = 0;
  int backKeyPrompts = 0;
  std::string sceneAtAction;
  // The screen must be fully opaque by the time the stage starts to change, or the swap would be
  // seen.
  Hub::Live().Subscribe<Signals::AppStageChanging>([&] { EXPECT_EQ(screen->Coverage(), 1); });
  Hub::Live().Subscribe<Signals::LevelTransitioned>([&](const auto& done) { duration = done.duration; });
  Hub::Live().Subscribe<Signals::OpenDialog>([&] { ++backKeyPrompts; });

  // The callback runs before the new scene takes over, which is why it still finds AppStaging
  // active.
  screen->loadScene("Meadow", false, -1, {}, [&] { sceneAtAction = Scenes::ActiveName(); });
  EXPECT_EQ(HintsShown().size(), 1u);
  // Back during the transition must not open a dialog. The same key pressed after it does, which
  // shows that the key works and was held off.
  InputFeed::PressKey(Key::Back);
  ASSERT_TRUE(StepUntil([] { return !Game::IsStageTransitioning(); }));

  EXPECT_EQ(sceneAtAction, "AppStaging");
  EXPECT_EQ(Scenes::ActiveName(), "Meadow");
  EXPECT_EQ(UILoadingScreen::instance, screen);
  EXPECT_THAT(duration, testing::AllOf(testing::Ge(4.16f), testing::Lt(4.5f)));
  EXPECT_EQ(log.Count(fmt::format("Transitioned to `Meadow` completed in {:.2f} seconds.", duration)), 1);
  EXPECT_EQ(backKeyPrompts, 0);

  InputFeed::PressKey(Key::Back);
  StepFrames(3);
  EXPECT_EQ(backKeyPrompts, 1);
}

TEST_F(LoadingScreen, AnOverrideIsForgottenEvenWhenUnused) {
  // The hint passed as an argument wins over the override, yet the override is cleared all the
  // same and cannot turn up at a later exit.
  screen->OverridenExitHint = "Hint_ReviewUs";
  screen->ShowExitBattleHint(-1, "Hint_Gold");
  EXPECT_THAT(HintsShown(), ElementsAre("Hint_Gold"));
  EXPECT_EQ(screen->OverridenExitHint, "");

  // Needed because HintsShown gathers all three groups; Hint_Gold would otherwise still be listed
  // below.
  screen->hideAllHints();
  screen->OverridenEnterHint = "Hint_Nowhere";
  screen->ShowEnterBattleHint(-1);
  EXPECT_THAT(HintsShown(), testing::IsEmpty());
  EXPECT_EQ(log.Count("forced hint `Hint_Nowhere` not found."), 1);
}

TEST_F(LoadingScreen, RandomHintsWaitForTheirBattle) {
  // The choice is random, so it is repeated to make a pass by luck unlikely.
  for (int i = 0; i < 30; ++i) screen->ShowRandomHint(screen->hintsGroupEnterBattle);
  EXPECT_THAT(HintsShown(), ElementsAre("Hint_Runs"));
}

TEST_F(LoadingScreen, ACreatureNeverBeatenIsAlwaysIntroduced) {
  Game::Player().ForceBattleIndex(2);
  const auto timesShown = [this] {
    int shown = 0;
    // showEnemyHint tells whether it showed a hint, and each true adds one to the sum.
    for (int i = 0; i < 400; ++i) shown += screen->showEnemyHint();
    return shown;
  };
  EXPECT_EQ(timesShown(), 400);
  EXPECT_NE(screen->enemyText->text, "");

  for (const auto& creature : Game::QuestSystem().CurrentQuest()->getCreatureNames()) {
    Game::Player().increaseCreatureBattleScore(creature);
  }
  // Once every creature of the quest has a score, the hint comes about one time in four: 100 of
  // 400. The standard deviation is near 8.7, so a margin of 35 is about four of them and chance
  // failures are rare.
  EXPECT_NEAR(timesShown(), 100, 35);
}

TEST_F(LoadingScreen, EveryHintHasItsWordsAndEveryForcedHintExists) {
  for (const Node group :
       {screen->hintsGroupEnterBattle, screen->hintsGroupExitBattle, screen->hintsGroupSpecial}) {
    // Switching the hints on makes them ask for their texts, so a missing one is on record before
    // Resources::Missing() is read at the end.
    for (const Node hint : group->Children()) hint->SetActive(true);
  }
  for (int index = 0; index < Game::QuestSystem().QuestCount(); ++index) {
    screen->ShowEnterBattleHint(index);
    screen->ShowExitBattleHint(index, {});
  }
  // A forced hint that cannot be found logs a line with these words, so a count of zero means each
  // quest's forced hints exist.
  EXPECT_EQ(log.Count("forced hint"), 0);
  for (const auto& [kind, name] : Resources::Missing()) EXPECT_FALSE(name.starts_with("HINT_")) << name;
}

}  // namespace
