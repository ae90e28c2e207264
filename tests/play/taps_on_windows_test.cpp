// A window over the battle keeps the taps that land on it: with a meld picked, a tap on a window, a scrim or
// a piece of the HUD that stands in front of an enemy attacks nobody behind it.

#include <ranges>

#include <gmock/gmock.h>

#include "battle/encounter/objective_controller.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/sequence/quest_system.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/physics/raycast.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/pointer.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/player/card_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "screens/start/ui_loading_screen.h"

using namespace Vantu;

namespace {

// Past the lessons, with two enemies in its first wave and redeals to buy.
constexpr int kBattle = 8;

// The enemy whose figure a touch at that point hits, if any.
Ref<ObjectiveEnemy> EnemyAt(Vec2 point) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(point));
  if (!hit) return nullptr;
  for (const auto& enemy : Game::getObjectiveController()->getCurrentEnemies()) {
    if (enemy->Object() == hit->object) return enemy;
  }
  return nullptr;
}

// What a player watches for: each enemy's health and the cards held up to play.
struct Attackable {
  std::vector<int> health;
  std::vector<int> held;
  bool awaitingAttack = false;

  static Attackable Now() {
    Attackable now;
    for (const auto& enemy : Game::getObjectiveController()->getCurrentEnemies())
      now.health.push_back(enemy->stats->health);
    for (const auto& card : Game::Board()->SelectedCardsInHand()) now.held.push_back(card->cardIndex);
    now.awaitingAttack = Game::Board()->awaitingAttackButtonPress;
    return now;
  }
  friend bool operator==(const Attackable&, const Attackable&) = default;
  friend void PrintTo(const Attackable& a, std::ostream* out) {
    *out << "health " << testing::PrintToString(a.health) << ", held " << testing::PrintToString(a.held)
         << (a.awaitingAttack ? ", awaiting the attack" : ", attacking");
  }
};

// Whether a tap on an enemy now would be taken as the attack.
bool AttackWouldBeAccepted() {
  const Ref<GameBoard> board = Game::Board();
  if (!board || board->ENEMY_TURN || board->cardsStillAnimating() || !board->awaitingAttackButtonPress ||
      !board->canPotentiallyAttackEnemy())
    return false;
  const auto held = board->SelectedCardsInHand();
  return std::ssize(held) >= std::max(3, board->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK) &&
         std::ranges::all_of(held, [&](auto card) { return MeldHolds(board->meldedCards, card->cardIndex); });
}

struct Window {
  std::string name;
  // Brings it up over the battle, the meld still picked.
  std::function<void(Hands&, Run&)> open;
  // What the finger lands on.
  std::string target;
  int battle = kBattle;
  glm::ivec2 screen{640, 1136};
  // Melds played before the one held: the enemies stand forward, and swell, as the fight goes on.
  int meldsBefore = 0;
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.name; }

// A battle played up to a meld held ready against its enemies.
class TapsOnTheBattle : public testing::Test {
 protected:
  explicit TapsOnTheBattle(int battle = kBattle, glm::ivec2 screen = {640, 1136}, int meldsBefore = 0)
      : battle(battle), meldsBefore(meldsBefore), run({.size = screen}), hands(run) {}

  void SetUp() override {
    hands.Tap("PlayButton");
    hands.Tap("Accept");
    run.WaitUntil("the wood", [] { return Game::TUTORIAL_SHOW_LETTER; });
    Player& me = Game::Player();
    me.ForceBattleIndex(battle);
    for (const char* creature : {"whiterabbit", "beetle", "bat"}) me.unlockCard(creature, true);
    const Ref<Quest> quest = Game::QuestSystem().getCurrentQuest();
    Game::setTargetLevelAndStartNode(quest->getSceneName(), quest->getLocation(), "FORWARDS");
    UILoadingScreen::instance->loadScene(quest->getSceneName(), true, battle);
    run.WaitUntil("the curtain", [] { return !Game::IsStageTransitioning(); });
    hands.TryTap("TeamSpinner/Play");

    // Played as a player would, turn after turn, up to a meld held ready against the enemies.
    CardPlayer cards{hands};
    for (int played = 0;; ++played) {
      run.WaitUntil("a meld to attack with", [&] {
        if (AttackWouldBeAccepted()) return true;
        if (const Ref<GameBoard> board = Game::Board(); board && board->phase == BattlePhases::Battling)
          cards.Act(*board);
        if (Sight::Find("TeamSpinner/Play").size()) hands.TryTap("TeamSpinner/Play");
        return false;
      });
      if (played == meldsBefore) break;
      const auto enemy = Game::getObjectiveController()->getCurrentEnemies().front();
      hands.Tap(Vec2(Camera::Main()->WorldToScreen(enemy->getWorldPositionForBestBoneToAttack())));
      run.WaitUntil("the blow", [] { return !Game::Board()->awaitingAttackButtonPress; });
    }
  }

  // A point of the object at which a touch lands on it, or on nothing of the interface, and an enemy stands
  // behind.
  static std::optional<Vec2> PointOverAnEnemy(Node target) {
    const auto whole = Sight::AreaOf(target);
    if (!whole) return std::nullopt;
    const Rect area{glm::max(whole->min, Vec2(0)), glm::min(whole->max, Screen::Size())};
    constexpr float kStep = 8;
    std::vector<Vec2> points;
    for (float y = area.min.y + kStep / 2; y < area.max.y; y += kStep) {
      for (float x = area.min.x + kStep / 2; x < area.max.x; x += kStep) points.emplace_back(x, y);
    }
    // Nearest where a player would aim at an enemy, well inside its figure as it stirs.
    std::vector<Vec2> aims;
    for (const auto& enemy : Game::getObjectiveController()->getCurrentEnemies())
      aims.emplace_back(Camera::Main()->WorldToScreen(enemy->getWorldPositionForBestBoneToAttack()));
    std::ranges::sort(points, {}, [&](Vec2 p) {
      return std::ranges::min(aims | std::views::transform([&](Vec2 aim) { return glm::distance(p, aim); }));
    });
    // Where the window itself takes the touch, if it does anywhere over an enemy: a shaped window is seen
    // through at its clear corners, and a tap there is the enemy's.
    for (const bool ownsIt : {true, false}) {
      for (const Vec2 point : points) {
        if (!EnemyAt(point)) continue;
        const auto top = Pointer::TopHit(point);
        if (ownsIt ? top && top->object->IsAtOrBelow(*target) : !top) return point;
      }
    }
    return std::nullopt;
  }

  int battle;
  int meldsBefore;
  ::Run run;
  Hands hands;
};

class TapsOnWindows : public TapsOnTheBattle, public testing::WithParamInterface<Window> {
 protected:
  TapsOnWindows() : TapsOnTheBattle(GetParam().battle, GetParam().screen, GetParam().meldsBefore) {}
};

TEST_F(TapsOnTheBattle, AnEnemyWithNothingInFrontTakesTheAttack) {
  const auto enemy = Game::getObjectiveController()->getCurrentEnemies().front();
  const Vec2 point(Camera::Main()->WorldToScreen(enemy->getWorldPositionForBestBoneToAttack()));
  ASSERT_EQ(EnemyAt(point), enemy);
  hands.Tap(point);
  EXPECT_FALSE(Game::Board()->awaitingAttackButtonPress);
}

TEST_P(TapsOnWindows, AnEnemyBehindTheWindowIsNotAttacked) {
  const Window& window = GetParam();
  window.open(hands, run);
  const auto targets = Sight::Find(window.target);
  ASSERT_FALSE(targets.empty()) << window.target << " never showed\n" << Sight::Describe();
  std::optional<Vec2> point;
  for (const Node target : targets) {
    if ((point = PointOverAnEnemy(target))) break;
  }
  ASSERT_TRUE(point) << "no enemy stands behind " << window.target << "\n" << Sight::Describe();
  ASSERT_TRUE(AttackWouldBeAccepted());

  const Attackable before = Attackable::Now();
  hands.Tap(*point);
  ASSERT_TRUE(EnemyAt(*point)) << "the enemy stirred away from the finger";
  run.Wait(1);
  EXPECT_EQ(Attackable::Now(), before) << "tapped at " << point->x << ", " << Screen::Size().y - point->y;
}

void PressBack(Hands& hands, Run& run) {
  hands.Press(Key::Back);
  run.Wait(1);
}

void TopUpTheRedeals(Hands& hands, Run& run) {
  hands.Tap("BuyRedealButton/Button");
  run.Wait(1);
}

void OpenThePauseMenu(Hands& hands, Run& run) {
  hands.Tap("PauseBubble/Pause");
  run.Wait(1);
}

// Each window that can stand over an enemy while a meld is held, at the battle, screen and turn where one
// does. The pause menu's tray reaches an enemy only on a 640x1136 phone, once the enemies have come
// forward. The rest keep clear of the enemies on every screen we know, narrow, tall or squarer: the purse,
// the health bar, the pause button and the lessons' strips. The special power's screen lets go of the held
// cards and keeps the hand out of reach; the lessons' cards and tips, the game-over panel, the victory
// screen and the new creature show only while no meld can be played.
const Window kWindows[] = {
    {"TurnBack", PressBack, "BattleQuitDialog/Window"},
    {"RedealTopUpOffer", TopUpTheRedeals, "RedealTopUp/SmallOffer"},
    {"RedealTopUpScrim", TopUpTheRedeals, "RedealTopUp/Scrim"},
    {"PauseTray", OpenThePauseMenu, "PauseBubble/Tray", 6, {640, 1136}, 1},
};

INSTANTIATE_TEST_SUITE_P(OverTheBattle, TapsOnWindows, testing::ValuesIn(kWindows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
