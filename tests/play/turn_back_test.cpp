// "Turn Back?" over a battle: a tap on the question is the question's, whatever enemy stands behind it, and
// once it is closed a tap on that enemy attacks it.

#include <algorithm>
#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "board/rules/melds.h"
#include "game/scene.h"
#include "platform/physics/raycast.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/pointer.h"
#include "playtest/hands.h"
#include "playtest/player/card_sense.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"

using namespace Vantu;

namespace {

// Its first wave stands where "Turn Back?" opens.
constexpr int kBattle = 8;
constexpr std::uint32_t kSeed = 5;

Ref<GameBoard> Board() { return Game::Board(); }

// Asks the current objective, so it may be called only once a battle is under way; settled() below
// checks for one first.
std::vector<Ref<ObjectiveEnemy>> Enemies() {
  return Board()->CurrentObjective()->getObjectiveEntitiesStillAlive();
}

// Keyed by the enemy's address, so that two readings differ when an enemy has gone as well as when
// one has lost health.
std::map<const ObjectiveEnemy*, int> HealthOfEach() {
  std::map<const ObjectiveEnemy*, int> health;
  for (const auto& enemy : Enemies()) health[enemy.Get()] = enemy->stats->health;
  return health;
}

std::vector<int> PickedCards() {
  std::vector<int> picked;
  for (const auto card : Board()->cardsInHand) {
    if (card->playerIsHolding) picked.push_back(card->cardIndex);
  }
  return picked;
}

// Looks into the world alone and knows nothing of the interface, so it finds an enemy behind an
// open window too. What lies in front is for the caller to ask of Pointer.
Ref<ObjectiveEnemy> EnemyAt(Vec2 screenPoint) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(screenPoint));
  return hit ? hit->object->Get<ObjectiveEnemy>() : nullptr;
}

Vec2 ScreenPointOf(const ObjectiveEnemy& enemy) {
  return Vec2(Camera::Main()->WorldToScreen(enemy.getWorldPositionForBestBoneToAttack()));
}

// Of the points of the area, on a grid, where the enemy stands behind and the test holds of what lies in
// front, the nearest to the middle of its body, so that the enemy's idling leaves it there.
template <class Front>
std::optional<Vec2> PointOver(const ObjectiveEnemy& enemy, const Rect& area, Front front) {
  // The steps run from 1 to 31, which leaves out the edges: an area 320 wide is tried at 10, 20
  // and so on to 310.
  constexpr int kSteps = 32;
  std::optional<Vec2> nearest;
  const Vec2 middle = ScreenPointOf(enemy);
  for (int row = 1; row < kSteps; ++row) {
    for (int column = 1; column < kSteps; ++column) {
      const Vec2 point = area.At(Vec2(column, row) / static_cast<float>(kSteps));
      // The address is compared, so another enemy standing nearer at that point rules the point
      // out.
      if (EnemyAt(point).Get() != &enemy || !front(point)) continue;
      if (!nearest || glm::distance(point, middle) < glm::distance(*nearest, middle)) nearest = point;
    }
  }
  return nearest;
}

class TurnBack : public testing::TestWithParam<glm::ivec2> {
 protected:
  // _run is declared first because the player and the hands are both built on it.
  TurnBack() : _run({.seed = kSeed, .size = GetParam()}), _player(_run), _hands(_run) {}

  // Into the battle, through its choice row, with a meld picked in the hand.
  void PickAMeld() {
    _player.PlayUntilBattle(kBattle);
    _hands.Tap("BigBattleButton");
    _run.WaitUntil("the team", [] { return !Sight::Find("TeamSpinner/Play").empty(); });
    _run.Wait(2);  // Till the team has spun in.
    _hands.Tap("TeamSpinner/Play");
    // The board is fetched anew at each call, for there may be none while the battle loads. The
    // null test has to come first.
    const auto settled = [] {
      const Ref<GameBoard> board = Board();
      return board && board->phase == BattlePhases::Battling && board->CurrentObjective() &&
             board->awaitingAttackButtonPress && !board->cardsStillAnimating() && !board->ENEMY_TURN;
    };
    // Each turn of the loop takes one card from the choice row, until the game reports the choice
    // made. The wait accepts either state, since the last pick leaves no further row to wait for.
    while (true) {
      _run.WaitUntil("the choice row", [&] {
        return settled() && (Board()->playerCardChoice.Value() || !Board()->cardsInPlayerChoice.empty());
      });
      if (Board()->playerCardChoice.Value()) break;
      // Gathered again in each round, so that a card is weighed against the hand as it stands
      // then.
      std::vector<int> hand;
      for (const auto card : Board()->cardsInHand) hand.push_back(card->cardIndex);
      const auto best = std::ranges::max(Board()->cardsInPlayerChoice, {}, [&](const auto& card) {
        return CardSense::WorthOf(card->cardIndex, hand);
      });
      // A tap that cannot be made ends the test here; otherwise the loop would go on trying.
      ASSERT_TRUE(_hands.TryTap(best->Object()));
      _run.Wait(1);
    }
    _run.WaitUntil("the hand", settled);

    std::vector<int> hand;
    for (const auto card : Board()->cardsInHand) hand.push_back(card->cardIndex);
    // A mask of 0 means that no meld was found, and there would be nothing to attack with.
    const MeldMask meld = LongestMeld(FindMelds(hand));
    ASSERT_NE(meld, 0) << "the hand holds a meld";
    for (const auto card : Board()->cardsInHand) {
      if (MeldHolds(meld, card->cardIndex)) ASSERT_TRUE(_hands.TryTap(card->Object()));
    }
    _run.WaitUntil("the picks", [] { return !Board()->cardsStillAnimating(); });
    // A tap that picked nothing, or let go of a card already picked, would leave fewer cards held
    // than the meld is long.
    ASSERT_EQ(MeldLength(meld), std::ssize(PickedCards()));
    ASSERT_TRUE(Board()->canPotentiallyAttackEnemy());
  }

  ::Run _run;
  SensiblePlayer _player;
  Hands _hands;
};

TEST_P(TurnBack, ATapOnTheQuestionLeavesTheEnemyBehindItAlone) {
  // An ASSERT inside PickAMeld returns from that function alone, so the test has to stop itself
  // when one fails.
  ASSERT_NO_FATAL_FAILURE(PickAMeld());
  _hands.Press(Key::Back);
  _run.WaitUntil("the question", [] { return !Sight::Find("BattleQuitDialog/Message").empty(); });
  _run.Wait(1);
  const Node message = Sight::Find("BattleQuitDialog/Message").front();
  const Ref<Canvas> question = Canvas::Of(message);

  // Compares canvases, not objects: whichever part of the dialog is on top, the touch is the
  // question's.
  const auto inFront = [&](Vec2 point) {
    const auto hit = Pointer::TopHit(point);
    return hit && Canvas::Of(hit->object) == question;
  };
  Ref<ObjectiveEnemy> enemy;
  std::optional<Vec2> onMessage;
  for (const auto& each : Enemies()) {
    // Enemies are tried in turn and the first with a point behind the message will do; the later
    // tap must go to that same enemy.
    onMessage = PointOver(*each, *Sight::AreaOf(message), inFront);
    if (onMessage) {
      enemy = each;
      break;
    }
  }
  ASSERT_TRUE(onMessage) << "an enemy stands behind the message";
  const auto health = HealthOfEach();
  const auto picked = PickedCards();

  _hands.Tap(*onMessage);
  // Time enough for a blow set off by the tap to show in the health read next.
  _run.Wait(3);
  EXPECT_EQ(HealthOfEach(), health);
  EXPECT_EQ(PickedCards(), picked);
  EXPECT_FALSE(Board()->ENEMY_TURN);
  EXPECT_FALSE(Sight::Find("BattleQuitDialog/Message").empty()) << "the question is still open";

  // Closed, it leaves the enemy to the finger.
  _hands.Tap("BattleQuitDialog/Cancel");
  _run.WaitUntil("the question to close", [] { return Sight::Find("BattleQuitDialog/Message").empty(); });
  // Half the side of a square around the aiming point: on a screen 1136 high it reaches 142 each
  // way.
  const Vec2 reach(Screen::Size().y / 8);
  const auto onBody = PointOver(*enemy, {ScreenPointOf(*enemy) - reach, ScreenPointOf(*enemy) + reach},
                                [](Vec2 point) { return !Pointer::IsOverWidget(point); });
  ASSERT_TRUE(onBody) << "some of the enemy lies clear of the interface";
  const int before = enemy->stats->health;
  _hands.Tap(*onBody);
  // The blow may kill, so the reference is tested before its health is read.
  _run.WaitUntil("the blow", [&] { return !enemy || enemy->stats->health < before; });
}

// A common phone, a narrower one, and a tall one at a high density.
INSTANTIATE_TEST_SUITE_P(Screens, TurnBack,
                         testing::Values(glm::ivec2{640, 1136}, glm::ivec2{540, 1200},
                                         glm::ivec2{1080, 2340}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
