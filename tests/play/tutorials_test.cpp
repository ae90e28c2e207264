// Each scripted battle, played to its end by touch alone: once attentively, and then with stray touches.

#include <gmock/gmock.h>

#include "analytics/analytics_service.h"
#include "battle/sequence/quest_system.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/areas/level_area_controller.h"
#include "platform/random/random_source.h"
#include "platform/render/screen.h"
#include "platform/routines/routine_run.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "screens/battle/ui_victory_screen.h"
#include "screens/start/ui_loading_screen.h"

using namespace Vantu;
using testing::Contains;
using testing::IsEmpty;

namespace {

// The battle index, and the seed of the stray touches: 0 for none.
using Lesson = std::tuple<int, std::uint32_t>;

// One run of a scripted battle. Begin brings the game to the battle, PlayToTheLastEnemy fights it,
// and Hear gathers the onboarding steps reported on the way. Tracked goes with subscribing a
// member function to the analytics event.
class Tutorial : public testing::TestWithParam<Lesson>, public Tracked {
 protected:
  // Battle 0 follows straight from a new game, so it returns early. Later ones are reached by
  // setting the index, unlocking the creatures and loading the quest's scene, in that order, since
  // the current quest is asked for after the index is set.
  void Begin(int battle) {
    hands.Tap("PlayButton");
    // Subscribed before "Accept" is tapped, so that steps reported from that tap on are heard.
    Game::Analytics()->AnyEventTracked += {this, &Tutorial::Hear};
    hands.Tap("Accept");
    run.WaitUntil("the wood", [] { return Game::TUTORIAL_SHOW_LETTER; });
    if (battle == 0) return;

    Game::Player().ForceBattleIndex(battle);
    Game::Player().unlockCard("whiterabbit");
    if (battle > 1) {
      Game::Player().unlockCard("beetle");
      Game::Player().unlockCard("bat");
    }
    const Ref<Quest> quest = Game::QuestSystem().getCurrentQuest();
    Game::setTargetLevelAndStartNode(quest->getSceneName(), quest->getLocation(), "FORWARDS");
    UILoadingScreen::instance->loadScene(quest->getSceneName(), true, battle);
    run.WaitUntil("the curtain", [] { return !Game::IsStageTransitioning(); });
    // What was heard on the way through the wood does not belong to this battle.
    steps.clear();
  }

  void PlayToTheLastEnemy(std::uint32_t straySeed) {
    constexpr float kPatience = 400;
    MersenneTwister chance(straySeed);
    // The deadline is fixed once, when the loop starts; a battle that gets stuck fails with the
    // list of running routines.
    for (const float end = Time::Now() + kPatience; !LevelAreaController::instance->completedAllCombat();) {
      // Seed 0 stops the test at its first half, so no stray touch is made. With another seed
      // about three turns in ten get one.
      ASSERT_LT(Time::Now(), end) << testing::PrintToString(RoutineRun::DescribeAll());
      // Anywhere below the pause button.
      if (straySeed && chance.Value() < 0.3f)
        hands.Tap(Screen::Size() * Vec2(chance.Value(), chance.Value() * 0.85f));
      // A short slice, so that stray touches fall in between the player's own moves.
      player.PlayFor(0.01f);
    }
  }

  void Hear(const AnalyticsEvent& event) {
    if (event.eventName != "ONBOARDING") return;
    std::string step;
    // The values are joined into one text, a missing one as empty, and searched by substring
    // later.
    for (const auto& [name, text] : event.parameters.strings) step += text.value_or("") + ' ';
    steps.push_back(step);
  }

  ::Run run{{}};
  Hands hands{run};
  SensiblePlayer player{run};
  std::vector<std::string> steps;
};

TEST_P(Tutorial, IsPlayedToTheVictoryScreen) {
  const auto [battle, straySeed] = GetParam();
  Begin(battle);
  ASSERT_NO_FATAL_FAILURE(PlayToTheLastEnemy(straySeed));
  run.WaitUntil("victory", [] { return static_cast<bool>(FindFirst<UIVictoryScreen>()); });
  run.Wait(8);

  EXPECT_EQ(Game::Player().BattleIndex(), battle + 1);
  // A script still running after the victory would be named here.
  EXPECT_THAT(RoutineRun::DescribeAll(), testing::Not(Contains(testing::HasSubstr("Script"))));
  EXPECT_EQ(Log::Count(Log::Level::Exception), 0);
  EXPECT_THAT(Resources::Missing(), IsEmpty());
  if (battle == 0) {
    EXPECT_TRUE(Game::Player().hasCompletedObjective("rabbit_tutorial"));
    EXPECT_TRUE(Game::Player().hasUnlockedCard("whiterabbit"));
    EXPECT_EQ(std::ranges::count_if(steps,
                                    [](const auto& step) { return step.find("MELD_TUTORIAL") != step.npos; }),
              22);
  }
  if (battle == 1) {
    EXPECT_TRUE(Game::Player().hasCompletedObjective("tutorial_sets"));
    EXPECT_EQ(Game::Player().UnlockedCardCount(), 4);
  }
}

// Range leaves out its end: battles 0 to 4, each with three seeds, make fifteen runs.
INSTANTIATE_TEST_SUITE_P(FirstFive, Tutorial,
                         testing::Combine(testing::Range(0, 5), testing::Values(0u, 1u, 2u)));

}  // namespace
