/*
 * Plays a real battle for the board's tests through taps on the screen. Begin has to come first,
 * since it boots the game, fixes the team's strength and sets the board that the other methods
 * read. Rig then queues cards, FillHand picks from the row until the hand is full, and each wait
 * steps frames until its condition holds or fails the test.
 */
#include "board/card_table.h"

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/sequence/quest.h"
#include "battle/sequence/quest_system.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/interface.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/widgets/pointer.h"
#include "screens/start/ui_loading_screen.h"
#include "support/battle_clearing.h"
#include "support/booted_game.h"
#include "team/card.h"

using namespace Vantu;

namespace {

void BuildClearing(Node root) {
  constexpr float kFieldOfView = 70;
  constexpr float kTilt = 16;
  BuildBattleClearing(root, kFieldOfView, kTilt);
}

std::vector<int> IndicesOf(const GameBoard::PlayingCards& cards) {
  std::vector<int> indices;
  for (const auto card : cards) indices.push_back(card->cardIndex);
  return indices;
}

}  // namespace

void CardTable::TearDown() { EXPECT_EQ(Log::Count(Log::Level::Exception), 0); }

void CardTable::Begin(std::vector<int> healths, int battleIndex) {
  BootGame(GameStages::Battle);
  Player& player = Game::Player();
  player.ForceBattleIndex(battleIndex);
  for (const char* name : {"orvia", "whiterabbit", "bat", "beetle"}) {
    if (player.isCardLocked(name)) player.unlockCard(name);
    player.getCardWithName(name)->stats.attackBase = kAttack;
  }
  Game::QuestSystem().getCurrentQuest()->speechIntro.clear();

  UILoadingScreen::instance->setTimerHasFinished();
  Template("Clearing", BuildClearing).Instantiate();
  board = Game::Board();
  // Subscribed before the first wait, so that popups from the start of the battle are kept too.
  Hub::Subscribe<Signals::ShowNotificationPopup>(
      this, [this](const Signals::ShowNotificationPopup& popup) { popups.push_back(popup.message); });
  ASSERT_TRUE(StepUntil([&] { return board->phase.Value() == BattlePhases::Battling; }));

  const auto group = Template::Load("ObjectiveStandard").Instantiate()->Get<ObjectiveGroup>();
  for (std::size_t i = 0; i < healths.size(); ++i) enemies.push_back(group->addEntity("dodo", 1, 1));
  group->setPosition({0, 0.5f, 4.5f}, Axis::Forward);
  Game::getObjectiveController()->beginFreeRoamCombat(group);
  ASSERT_TRUE(StepUntil([&] { return group->hasFinishedNameIntro(); }));

  for (std::size_t i = 0; i < healths.size(); ++i) {
    // Both figures get the same value, or the estimate would still describe the dodo's own health.
    enemies[i]->stats->health = enemies[i]->estimatedHealth = healths[i];
    enemies[i]->attackTurns = 99;
  }
}

void CardTable::Rig(const Cards& cards) {
  for (const int card : cards) board->addRiggedCard(card);
}

void CardTable::AwaitChoiceRow() {
  const auto isReady = [](PlayingCard card) { return card->canBeTouched && card->Object()->IsActive(); };
  ASSERT_TRUE(StepUntil([&] {
    // A card can be in the row while it is still moving or cannot be touched, so the count alone
    // would let a tap come too early.
    return board->cardsInPlayerChoiceCount() == 3 &&
           std::ranges::all_of(board->cardsInPlayerChoice, isReady) && !board->cardsStillAnimating();
  }));
}

void CardTable::AwaitTurn(int turn) {
  ASSERT_TRUE(StepUntil([&] { return board->_playerTurnCount == turn && !board->ENEMY_TURN; }));
}

void CardTable::FillHand() {
  while (board->cardsInHandCount() < GameBoard::MaxPlayerCardsCount) {
    // An ASSERT inside AwaitChoiceRow leaves only that function; without this check the loop would
    // go on to tap a row that may be empty.
    ASSERT_NO_FATAL_FAILURE(AwaitChoiceRow());
    const int before = board->cardsInHandCount();
    TapCards({Row().front()});
    // Stops the loop if a tap takes no card, as the hand would then never fill.
    ASSERT_EQ(board->cardsInHandCount(), before + 1);
  }
  ASSERT_TRUE(StepUntil([&] { return board->playerCanUseSpecials; }));
}

void CardTable::DealHand(const Cards& cards) {
  Rig(cards);
  FillHand();
}

CardTable::PlayingCard CardTable::CardOf(int index) const {
  for (const auto& cards : {board->cardsInHand, board->cardsInPlayerChoice}) {
    const auto found = std::ranges::find(cards, index, &DragDropCard::cardIndex);
    if (found != cards.end()) return *found;
  }
  // An index that is neither in the hand nor in the row gives an empty Ref, so TapCards needs
  // cards that are on the table.
  return {};
}

CardTable::Cards CardTable::Hand() const { return IndicesOf(board->cardsInHand); }

CardTable::Cards CardTable::Row() const { return IndicesOf(board->cardsInPlayerChoice); }

void CardTable::Tap(Node object) {
  InputFeed::Tap(Pointer::ScreenCentreOf(object));
  StepFrames(3);
}

void CardTable::TapCards(const Cards& cards) {
  for (const int index : cards) Tap(CardOf(index)->facePrint);
}

void CardTable::TapEnemy(Enemy enemy) {
  // An enemy stands in the 3D scene, so the point to tap is projected through the main camera.
  InputFeed::Tap(Vec2(Camera::Main()->WorldToScreen(enemy->getWorldPositionForBestBoneToAttack())));
  StepFrames(3);
}
