// Every screen reads clearly: no text runs out of its box, and none overlaps a name, a counter, a face or a
// button that is not its own, nor does a badge or a bubble peek out from under what another layer puts over
// it, on a phone, on tall narrow phones and on a squarer tablet. The tour brings up each screen and window of
// the game; the rest are brought up here.

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "battle/sequence/quest_system.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/extensions/text.h"
#include "core/services/service.h"
#include "developer/game_debugger.h"
#include "economy/sales/sales_service.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/hub.h"
#include "messaging/signals/interface.h"
#include "platform/device/launch_options.h"
#include "platform/device/translations.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/pointer.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "playtest/tour.h"
#include "screens/battle/ui_victory_screen.h"
#include "screens/map/ui_decoration_screen.h"
#include "screens/start/ui_loading_screen.h"
#include "tasks/tutorials/tutorial_manager.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_object_visuals.h"
#include "tasks/village/task_popup.h"
#include "team/team_slots.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;
using testing::IsEmpty;

namespace {

struct Shape {
  const char* name;
  glm::ivec2 size;
};

class Crowding : public testing::TestWithParam<Shape> {
 protected:
  void Look(const std::string& where) {
    // Players never see the developer's gear.
    if (const Node gear = GameDebugger::instance->Object()->Find("Developer")) gear->SetActive(false);
    for (const std::string& problem : Sight::Crowding()) problems.push_back(where + ": " + problem);
  }

  // Past the privacy question and into the first wood, where the lessons begin.
  void Start() {
    player.TakeNoPictures();
    hands.Tap("PlayButton");
    hands.Tap("Accept");
    run.WaitUntil("the wood", [] { return Game::TUTORIAL_SHOW_LETTER; });
  }

  // A battle past the lessons, with these creatures beside Orvia.
  void Fight(int battle, const std::vector<std::string>& team) {
    Game::Player().ForceBattleIndex(battle);
    Game::Player().IncreaseEnergy(1);
    for (const std::string& creature : team) Game::Player().unlockCard(creature);
    const Ref<Quest> quest = Game::QuestSystem().getCurrentQuest();
    Game::setTargetLevelAndStartNode(quest->getSceneName(), quest->getLocation(), "FORWARDS");
    UILoadingScreen::instance->loadScene(quest->getSceneName(), true, battle);
    run.WaitUntil("the curtain", [] { return !Game::IsStageTransitioning(); });
    // Up to the first enemies, with the hand dealt.
    const auto ready = [] {
      const auto board = Game::IsInitialised() ? Game::Board() : Ref<GameBoard>();
      return board && board->phase.Value() == BattlePhases::Battling && !board->ENEMY_TURN &&
             board->cardsInHandCount() >= 8 && !board->cardsStillAnimating();
    };
    for (int step = 0; step < 3000 && !ready(); ++step) player.PlayFor(0.05f);
    ASSERT_TRUE(ready()) << Sight::Describe();
    run.Wait(2);
  }

  // The tour takes its chests, pages and lives from the developer tools.
  bool developer = LaunchOptions::Current().developer = true;
  ::Run run{{.size = GetParam().size}};
  Hands hands{run};
  SensiblePlayer player{run};
  std::vector<std::string> problems;
};

TEST_P(Crowding, NowhereOnTheTour) {
  TakeTheTour(run, [this](const std::string& picture) { Look(picture); });
  EXPECT_THAT(problems, IsEmpty());
}

// The team row at the foot of a battle names each creature on a plate of the card's width: every creature,
// one of each suit to a battle.
TEST_P(Crowding, EveryCreaturesNameOnItsCard) {
  Start();
  std::map<Suits, std::vector<std::string>> bySuit;
  for (const auto& creature : Game::CreatureDefinitions()) bySuit[creature->suit].push_back(creature->name);
  std::size_t battles = 0;
  for (const auto& [suit, names] : bySuit) battles = std::max(battles, names.size());
  for (std::size_t battle = 0; battle < battles; ++battle) {
    std::vector<std::string> team;
    for (const auto& [suit, names] : bySuit) {
      const std::string& name = names[battle % names.size()];
      Game::Player().unlockCard(name);
      Game::Player().teamSlots->SetCharacter(suit, name);
      team.push_back(name);
    }
    ASSERT_NO_FATAL_FAILURE(Fight(5, {}));
    Look(fmt::format("a battle with {}", fmt::join(team, ", ")));
  }
  EXPECT_THAT(problems, IsEmpty());
}

// A notice comes as the battle is won, as when the book can keep its place again.
TEST_P(Crowding, ANoticeOverTheVictory) {
  Start();
  ASSERT_NO_FATAL_FAILURE(Fight(5, {"whiterabbit", "beetle", "bat"}));
  while (!FindFirst<UIVictoryScreen>()) player.PlayFor(0.1f);
  run.Wait(0.5f);
  Hub::Publish(Signals::ShowNotificationPopup{Translations::Translate("SAVE_WORKING_AGAIN"), 6});
  run.Wait(1);
  Look("the victory, with a notice");
  EXPECT_THAT(problems, IsEmpty());
}

// The bubbles over the village's tasks come where their sites are, and some sites lie under the buttons down
// the sides of the screen or, as the map is dragged about, under the HUD along its top and the row of chests,
// which shows while a chest is held.
TEST_P(Crowding, ThePageBubblesOfTheVillage) {
  player.TakeNoPictures();
  const float step = Screen::Size().y / 8.0f;
  // Where a finger takes hold of the map itself, and of nothing in front of it.
  const auto onTheGround = [step](Vec2 way) {
    for (float y = 0.5f; y > 0.2f; y -= 0.05f) {
      for (const float x : {0.5f, 0.35f, 0.65f}) {
        const Vec2 point = Vec2(Screen::Size()) * Vec2(x, y);
        if (!Pointer::IsOverWidget(point) && !Pointer::IsOverWidget(point + way * step)) return point;
      }
    }
    return Vec2(Screen::Size()) / 2.0f;
  };
  const auto mapIsFree = [] {
    return Game::mapController && Game::mapController->movementEnabled && !ModalDialog::Top() &&
           !Game::IsStageTransitioning();
  };
  const auto holdAChest = [] {
    for (int slot = 0; slot < Player::kChestSlots; ++slot)
      if (Game::Player().getChestReward(slot)) return;
    Game::Player().setChestReward(Player::kChestSlots - 1, "basic");
  };
  for (const int battle : {4, 6, 9, 12}) {
    player.PlayUntilBattle(battle);
    holdAChest();
    run.Wait(3);
    Look(fmt::format("the map before battle {}", battle));
    for (const auto& [way, drags] :
         {std::pair{Vec2(0, 1), 4}, {Vec2(0, -1), 8}, {Vec2(1, 0), 3}, {Vec2(-1, 0), 6}}) {
      for (int drag = 1; drag <= drags; ++drag) {
        // The village may have something to say first, or a gift to give.
        for (int turn = 0; turn < 600 && !mapIsFree(); ++turn) {
          if (!hands.TryTap("DialogueTouch")) player.PlayUntilBattle(battle);
          run.Wait(0.2f);
        }
        ASSERT_TRUE(mapIsFree()) << Sight::Describe();
        const Vec2 from = onTheGround(way);
        hands.Drag(from, from + way * step);
        run.Wait(1);
        Look(fmt::format("the map before battle {}, dragged {} by ({}, {})", battle, drag, way.x, way.y));
      }
    }
  }
  EXPECT_THAT(problems, IsEmpty());
}

// Each page bubble that shows lies whole in the safe part of the screen, and on no other bubble.
std::vector<std::string> BubblesOutOfPlace() {
  std::vector<std::pair<std::string, Rect>> shown;
  for (const auto& popup : FindAll<TaskPopup>()) {
    if (!popup->bubble || !Sight::IsVisible(popup->bubble)) continue;
    std::optional<Rect> area;
    for (const char* part : {"Bubble", "Tail"}) {
      const auto piece = Sight::AreaOf(popup->bubble->Find(part));
      if (piece)
        area = area ? Rect{glm::min(area->min, piece->min), glm::max(area->max, piece->max)} : *piece;
    }
    if (area) shown.emplace_back(popup->Object()->Name(), *area);
  }
  // A pixel either way is the rounding of a bubble placed against the edge or its neighbour.
  constexpr float kRounding = 1;
  const Rect safe = Screen::SafeArea();
  std::vector<std::string> problems;
  for (auto one = shown.begin(); one != shown.end(); ++one) {
    const auto& [name, area] = *one;
    if (area.min.x < safe.min.x - kRounding || area.min.y < safe.min.y - kRounding ||
        area.max.x > safe.max.x + kRounding || area.max.y > safe.max.y + kRounding)
      problems.push_back(fmt::format("{} is cut by the edge of the screen", name));
    for (auto other = std::next(one); other != shown.end(); ++other) {
      const Rect meeting{glm::max(area.min, other->second.min), glm::min(area.max, other->second.max)};
      if (meeting.Width() > kRounding && meeting.Height() > kRounding)
        problems.push_back(fmt::format("{} lies on {}", name, other->first));
    }
  }
  return problems;
}

void HoldAChest() {
  for (int slot = 0; slot < Player::kChestSlots; ++slot)
    if (Game::Player().getChestReward(slot)) return;
  Game::Player().setChestReward(Player::kChestSlots - 1, "basic");
}

// Where on the page of the village the camera looks, from its top left corner (0, 0) to its bottom right
// (1, 1): the camera keeps the view on the page, so that the corners and edges show the page's own.
void LookAtThePage(Vec2 fraction) {
  const auto& map = Game::mapController;
  const Vec3 topLeft = map->pageTopLeft->Position();
  const Vec3 bottomRight = map->pageBottomRight->Position();
  map->focusPosition.x = glm::mix(topLeft.x, bottomRight.x, fraction.x);
  map->focusPosition.z = glm::mix(topLeft.z, bottomRight.z, fraction.y);
}

// The bubbles over the village's tasks come where their sites are, and the HUD, the screen's edges and
// the other bubbles can be in the way. The map is taken to each of its edges and corners and to the points
// between, at battles with different tasks open, and with a chest held, whose row shows over the village.
TEST_P(Crowding, ThePageBubblesAllOverTheVillage) {
  player.TakeNoPictures();
  const auto mapIsFree = [] {
    return Game::mapController && Game::mapController->movementEnabled && !ModalDialog::Top() &&
           !Game::IsStageTransitioning();
  };
  // Eighths of the page each way: a bubble takes some eighth of the screen's height.
  constexpr int kSteps = 8;
  for (const int battle : {6, 15, 24}) {
    player.PlayUntilBattle(battle);
    HoldAChest();
    for (int down = 0; down <= kSteps; ++down) {
      for (int across = 0; across <= kSteps; ++across) {
        const Vec2 fraction = Vec2(across, down) / static_cast<float>(kSteps);
        // The village may have something to say first, or a gift to give.
        for (int turn = 0; turn < 600 && !mapIsFree(); ++turn) {
          if (!hands.TryTap("DialogueTouch")) player.PlayUntilBattle(battle);
          run.Wait(0.2f);
        }
        ASSERT_TRUE(mapIsFree()) << Sight::Describe();
        LookAtThePage(fraction);
        run.Wait(0.5f);
        const std::string where =
            fmt::format("the map before battle {}, looking at ({}, {})", battle, fraction.x, fraction.y);
        Look(where);
        for (const std::string& problem : BubblesOutOfPlace()) problems.push_back(where + ": " + problem);
      }
    }
  }
  EXPECT_THAT(problems, IsEmpty());
}

// The Sale! sign hangs from the gold meter through a battle, over the corner of the screen that the purse
// and the lessons share. It sways from side to side.
TEST_P(Crowding, TheSaleSignOverABattle) {
  Start();
  // The sale runs from the eighth battle on.
  ASSERT_NO_FATAL_FAILURE(Fight(8, {"whiterabbit", "beetle", "bat"}));
  dynamic_cast<::Services::Sales::SalesService&>(*Framework::Service::Get<::Services::Sales::ISalesService>())
      .ForceStartSaleById("teaparty");
  run.WaitUntil("the Sale! sign", [] { return !Sight::Find("SaleSign").empty(); });
  run.Wait(1);
  for (int look = 0; look < 4; ++look) {
    Look(fmt::format("a battle in a sale, {}", look));
    run.Wait(0.25f);
  }
  EXPECT_THAT(problems, IsEmpty());
}

// The pause menu unrolls down the side of the screen while the player picks cards from the row, whose
// heading counts the picks down.
TEST_P(Crowding, ThePauseMenuOverTheRowOfCards) {
  Start();
  ASSERT_NO_FATAL_FAILURE(Fight(5, {"whiterabbit", "beetle", "bat"}));
  const Ref<GameBoard> board = Game::Board();
  const auto picking = [&] {
    return Sight::IsVisible(board->chooseCardsText->Object()) && !board->cardsStillAnimating() &&
           std::ranges::any_of(board->cardsInPlayerChoice,
                               [](const auto& card) { return Sight::IsVisible(card->Object()); });
  };
  for (int step = 0; step < 3000 && !picking(); ++step) player.PlayFor(0.02f);
  ASSERT_TRUE(picking()) << Sight::Describe();
  run.Wait(1);
  hands.Tap("PauseBubble/Pause");
  run.Wait(1);
  for (int pick = 0; pick < 3 && picking(); ++pick) {
    Look(fmt::format("the pause menu over \"{}\"", board->chooseCardsText->text));
    const auto card = std::ranges::find_if(board->cardsInPlayerChoice, [](const auto& choice) {
      return Sight::TouchPoint(choice->Object()).has_value();
    });
    ASSERT_NE(card, board->cardsInPlayerChoice.end()) << Sight::Describe();
    hands.Tap(*Sight::TouchPoint((*card)->Object()));
    run.Wait(1.5f);
  }
  EXPECT_THAT(problems, IsEmpty());
}

// The tips that a lesson has put up, each in its script's group of them, whether they show or not.
void CollectLessonTips(Node parent, std::vector<Node>& tips) {
  for (const Node child : parent->Children()) {
    if (!child->IsActive()) continue;
    if (parent->Name().ends_with("_Tips")) tips.push_back(child);
    CollectLessonTips(child, tips);
  }
}

std::vector<Node> LessonTipsPutUp() {
  std::vector<Node> tips;
  for (const Node holder : Scenes::Holders()) CollectLessonTips(holder, tips);
  return tips;
}

std::vector<std::string> ShownLessonTips() {
  std::vector<std::string> shown;
  for (const Node tip : LessonTipsPutUp()) {
    if (Sight::IsVisible(tip)) shown.emplace_back(tip->Name());
  }
  return shown;
}

// Every tip that the lesson of this battle has to show.
std::vector<std::string> TipsOfThisLesson() {
  std::vector<std::string> tips;
  const std::string group = TutorialManager::ScriptName(Game::Player().BattleIndex()) + "_Tips";
  for (const Node holder : Scenes::Holders()) {
    if (const Node tipGroup = holder->FindDescendant(group)) {
      for (const Node tip : tipGroup->Children()) tips.emplace_back(tip->Name());
    }
  }
  return tips;
}

// What a lesson shows at one of its steps, its tips and what it points with. Empty between the steps.
std::string LessonStep() {
  std::vector<std::string> shown = ShownLessonTips();
  for (const char* pointer : {"OrviaTutorialCircle", "RedealHintArrow", "AuthorLetter"}) {
    if (!Sight::Find(pointer).empty()) shown.emplace_back(pointer);
  }
  if (shown.empty()) return {};
  return fmt::format("battle {}, {}", Game::Player().BattleIndex(), fmt::join(shown, " and "));
}

// What the lesson shows once it holds still: the cards have come to rest, and the lesson has shown the same
// for a while.
std::string SettledLessonStep(::Run& run) {
  constexpr float kTipShows = 0.5f;
  std::string step = LessonStep();
  for (std::string before; !step.empty() && step != before; step = LessonStep()) {
    before = step;
    run.WaitUntil("the cards to settle",
                  [] { return !Game::Board() || !Game::Board()->cardsStillAnimating(); });
    run.Wait(kTipShows);
  }
  return step;
}

// The pause menu unrolls down the right of the screen, where a lesson's strip lies, and the lesson may be at
// any of its steps when the player pauses. The menu or the question comes in front of the lesson, and once
// it is put away the lesson is there again as it was.
TEST_P(Crowding, ThePauseMenuOverEveryLesson) {
  constexpr int kPastTheLessons = 5;  // The lessons are of the first five battles.
  constexpr float kMostSeconds = 3600;
  constexpr float kMenuUnrolls = 0.75f;
  constexpr std::string_view kPauseButton = "PauseBubble/Pause";
  Start();
  std::set<std::string> stepsSeen, tipsToSee, tipsSeen;
  const float deadline = Time::Now() + kMostSeconds;
  while (Game::Player().BattleIndex() < kPastTheLessons) {
    ASSERT_LT(Time::Now(), deadline) << Sight::Describe();
    player.PlayFor(0.01f);
    std::ranges::copy(TipsOfThisLesson(), std::inserter(tipsToSee, tipsToSee.end()));
    if (const std::string shown = LessonStep(); shown.empty() || stepsSeen.contains(shown)) continue;
    const std::string step = SettledLessonStep(run);
    if (step.empty() || stepsSeen.contains(step)) continue;
    stepsSeen.insert(step);
    std::ranges::copy(ShownLessonTips(), std::inserter(tipsSeen, tipsSeen.end()));

    // Until the third battle there is no pause menu, and the back key asks whether to leave instead.
    const bool pauses = !Sight::Find(kPauseButton).empty();
    if (pauses && !hands.TryTap(kPauseButton)) {
      problems.push_back(step + ": no finger reaches the pause button");
      continue;
    }
    if (!pauses) hands.Press(Key::Back);
    run.Wait(kMenuUnrolls);
    Look(fmt::format("{}, {}", step, pauses ? "paused" : "asked whether to leave"));
    if (pauses) {
      hands.Tap(kPauseButton);
    } else {
      hands.Press(Key::Back);
    }
    run.Wait(kMenuUnrolls);
    for (const Node tip : LessonTipsPutUp())
      EXPECT_TRUE(Sight::IsVisible(tip)) << tip->Name() << " once the menu over " << step << " is put away";
  }
  EXPECT_THAT(problems, IsEmpty());
  EXPECT_EQ(tipsSeen, tipsToSee);
}

// The picker names each style of a building in a bubble over its tile.
TEST_P(Crowding, EveryStylesNameInThePicker) {
  player.TakeNoPictures();
  player.PlayUntilBattle(5);
  for (const auto& task : FindAll<TaskObject>()) {
    if (!task->Visuals || task->Visuals->Choices.empty()) continue;
    // It opens on the first; a tap on another chooses that one.
    UIDecorationScreen::instance->show(task);
    run.Wait(2);
    for (std::size_t choice = 0; choice < task->Visuals->Choices.size(); ++choice) {
      if (choice > 0) ASSERT_TRUE(hands.TryTap(fmt::format("Choice{}", choice))) << Sight::Describe();
      run.Wait(1);
      Look(fmt::format("the styles of {}, with style {} chosen", task->Object()->Name(), choice + 1));
    }
    hands.Tap("DecorationScreen/Cancel");
    run.Wait(2);
  }
  EXPECT_THAT(problems, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, Crowding,
                         testing::Values(Shape{"Phone", {640, 1136}}, Shape{"TallPhone", {540, 1200}},
                                         Shape{"LongPhone", {1080, 2340}}, Shape{"Tablet", {768, 1024}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
