// Whole turns, as a player plays them.

#include "battle/loot/item.h"
#include "board/card_table.h"
#include "board/widgets/game_over_widgets.h"
#include "board/widgets/ui_deal_card.h"
#include "board/widgets/ui_redeal_button.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "support/last_saved.h"
#include "team/card.h"
#include "team/team_slots.h"
#include "ui/cog/ui_spinner_cog.h"
#include "ui/notices/ui_notice_indicator.h"

namespace Vantu {
namespace {

using ScriptLocalization::Get;
using testing::ElementsAre;
using testing::IsEmpty;

// Both melds are in the hand that DealHand() gives when called without cards, next to Heart(13)
// and Spade(2). Several tests below count on those eight.
const std::vector kRun{Diamond(4), Diamond(5), Diamond(6)};
const std::vector kNines{Club(9), Heart(9), Spade(9)};

TEST_F(CardTable, DealsFiveAndCountsThePicksDown) {
  Begin();
  Rig({Spade(2), Heart(1), Heart(3), Diamond(8), Club(5)});
  AwaitChoiceRow();
  // The hand is sorted whatever the order of dealing: suits by number, and the ace of hearts to
  // the right of the three.
  EXPECT_THAT(Hand(), ElementsAre(Diamond(8), Club(5), Heart(3), Heart(1), Spade(2)));

  TapCards({Heart(1)});
  EXPECT_EQ(board->selectedCardsInHandCount(), 0) << "The hand waits until the picks are over.";

  // Five dealt cards and three picks make the full hand of eight. The row is read afresh for each
  // tap, because the pick before has taken a card out of it.
  for (const char* prompt : {"PLAYER_CHOICE_3", "PLAYER_CHOICE_2", "PLAYER_CHOICE_1"}) {
    AwaitChoiceRow();
    EXPECT_EQ(board->chooseCardsText->text, Get(prompt));
    TapCards({Row().back()});
  }
  EXPECT_EQ(board->cardsInHandCount(), 8);
  EXPECT_EQ(board->chooseCardsText->text, "");
  ASSERT_EQ(Row().size(), 2u);
  // The two cards left over stay in the row but are hidden, so that they can come back next turn.
  EXPECT_FALSE(CardOf(Row().front())->Object()->IsActive());

  board->resetCardsInPack(false);
  // Fifty-two cards less the eight in the hand and the two still in the row.
  EXPECT_EQ(board->cardsInPack.size(), 42u);
}

TEST_F(CardTable, RefusesWhatIsNoMeld) {
  Begin();
  DealHand({Club(13), Club(1), Club(2), Club(12), Heart(5), Heart(7), Spade(9), Diamond(4)});

  // The selection grows from one case to the next: king and ace, then the two as well, then the
  // queen as well. The order of the cases therefore matters.
  const std::pair<Cards, const char*> kRefusals[] = {
      {{Club(13), Club(1)}, "ALERT_POPUP_MIN_3_CARDS"},
      {{Club(2)}, "ALERT_INVALID_MELD"},   // No run goes round the ace.
      {{Club(12)}, "ALERT_INVALID_MELD"},  // There is a run now, but the two is not in it.
  };
  for (const auto& [alsoSelected, refusal] : kRefusals) {
    popups.clear();
    TapCards(alsoSelected);
    TapEnemy(enemies[0]);
    EXPECT_THAT(popups, testing::Contains(Get(refusal)));
  }
  EXPECT_TRUE(board->awaitingAttackButtonPress);

  // A second tap puts the two back, which leaves queen, king and ace, a run with the ace high.
  TapCards({Club(2)});
  TapEnemy(enemies[0]);
  EXPECT_FALSE(board->awaitingAttackButtonPress);
}

TEST_F(CardTable, AMeldStrikesWithItsCreaturesAndTheRowComesBack) {
  Begin();
  DealHand();
  const Cards keptRow = Row();
  CardOf(Diamond(5))->weakenCard();
  CardOf(Diamond(6))->strengthenCard();

  TapCards(kRun);
  // This figure leaves the state of the cards out: three cards at kAttack each, though one is
  // weakened and one strengthened. The second creature has no card in the meld and gets 0.
  EXPECT_EQ(board->getCreatureAttackValue(Game::Player().getCharacterCardAtIndex(0)), 3 * kAttack);
  EXPECT_EQ(board->getCreatureAttackValue(Game::Player().getCharacterCardAtIndex(1)), 0);
  TapEnemy(enemies[0]);

  AwaitTurn(2);
  // The plain four strikes for 10, the weakened five for half of that and the strengthened six for
  // double.
  EXPECT_EQ(enemies[0]->stats->health, 500 - (10 + 5 + 20));
  AwaitChoiceRow();
  EXPECT_THAT(Hand(), ElementsAre(Club(9), Heart(9), Heart(13), Spade(2), Spade(9)));
  // The two cards not picked last turn return among the new ones, hence a superset and not an
  // equal row.
  EXPECT_THAT(Row(), testing::IsSupersetOf(keptRow));
}

TEST_F(CardTable, TheMultiplierCountsEveryMeldedCardUntilThePlayerIsHurt) {
  Begin({500}, 4);
  DealHand();
  board->meldCardsTotal = 7;
  TapCards(kNines);
  TapEnemy(enemies[0]);
  AwaitTurn(2);
  // Three cards at kAttack each, times a multiplier of 3. The three nines then raise the total
  // from 7 to 10.
  EXPECT_EQ(enemies[0]->stats->health, 500 - 3 * 3 * kAttack);
  EXPECT_EQ(board->meldCardsTotal, 10);

  // A single point of damage is enough to bring the multiplier back to 1. The hand has to be
  // filled first so that a new meld can be selected and the multiplier read again.
  Game::Player().damageHealth(1);
  FillHand();
  TapCards(kRun);
  EXPECT_EQ(board->getBonusMultiplier(), 1);
}

TEST_F(CardTable, DamageToSpareRicochetsToTheNextEnemy) {
  Begin({4, 100});
  DealHand();
  board->meldCardsTotal = 15;  // It counts for nothing in this early a battle.
  TapCards(kRun);
  TapEnemy(enemies[0]);
  AwaitTurn(2);
  // The handle is tested before it is used, since a fallen enemy's object may be gone by the time
  // the turn is over.
  EXPECT_FALSE(enemies[0] && enemies[0]->IsAlive());
  // The first enemy absorbs 4 of the blow and the rest goes on to the second.
  EXPECT_EQ(enemies[1]->stats->health, 100 - (3 * kAttack - 4));
}

TEST_F(CardTable, DamageWithNowhereToGoDropsACoin) {
  Begin({25});
  DealHand();
  TapCards(kRun);
  TapEnemy(enemies[0]);
  // Stops in the frame the health reaches 0 and counts the coin there, without playing the turn to
  // its end.
  ASSERT_TRUE(StepUntil([&] { return enemies[0]->stats->health == 0; }));
  EXPECT_EQ(Item::getVisibleItemsCount(), 1);
}

TEST_F(CardTable, DiscardingFromAMeldTakesASecondPress) {
  Begin();
  DealHand();
  TapCards({Diamond(5)});
  const Node hat = board->hatImage->Object();

  Tap(hat);
  StepSeconds(0.2f);
  EXPECT_EQ(board->discardHintText->text, Get("ARE_YOU_SURE"));
  EXPECT_TRUE(board->awaitingDiscardButtonPress);
  // The first press holds up the rest of the run that the five would break. The nines are a meld
  // too, but lose nothing by this discard and stay put.
  EXPECT_GT(CardOf(Diamond(4))->extraHeldFactor, 0);
  EXPECT_EQ(CardOf(Club(9))->extraHeldFactor, 0);

  // Taken before the second press, because the card leaves the hand and could not be looked up by
  // its number afterwards.
  const Node discarded = CardOf(Diamond(5))->Object();
  Tap(hat);
  ASSERT_TRUE(StepUntil([&] { return !discarded->IsActive(); }, 1.2f));
  // The card must vanish inside the hat, so its last position is measured in the hat's own
  // coordinates.
  EXPECT_TRUE(hat->LocalRect().Contains(Vec2(hat->ToLocal(discarded->Position()))));

  AwaitTurn(2);
  AwaitChoiceRow();
  EXPECT_FALSE(discarded);
  // One card was thrown away, so a single pick fills the hand again.
  EXPECT_EQ(board->chooseCardsText->text, Get("PLAYER_CHOICE_1"));
}

// On a tall narrow screen the estimate sits low enough to cover the middle card of the row.
TEST_F(CardTable, TheAttackEstimateShowsOnlyWhileAnAttackMayBeAskedFor) {
  // The destructor puts the usual size back even when a failed ASSERT leaves the test early;
  // otherwise the tests that follow would run on the tall screen.
  struct TallScreen {
    TallScreen() { Screen::SetSize(540, 1200); }
    ~TallScreen() { Screen::SetSize(640, 1136); }
  } tall;
  Begin();
  DealHand();
  TapCards({Spade(2)});
  const Node estimate = enemies[0]->fingerPrintStrongAttack;
  EXPECT_TRUE(estimate->IsActive()) << "One card is offered for throwing away, and the estimate shows.";

  Tap(board->hatImage->Object());
  // Waits until the discard has been accepted, so that the call below comes in the middle of it.
  ASSERT_TRUE(StepUntil([&] { return !board->playerCardChoice; }, 1));
  // As a lesson does, while the card is still on its way into the hat.
  board->calculateBestMelds(false);
  EXPECT_FALSE(estimate->IsActive());

  AwaitTurn(2);
  AwaitChoiceRow();
  EXPECT_FALSE(estimate->IsActive());
  const Cards row = Row();
  TapCards({row.at(1)});
  // Seven cards were left after the discard. The eighth arrives if the tap reaches the card and is
  // not caught by an estimate lying over it.
  EXPECT_EQ(board->cardsInHandCount(), 8) << "The middle card of the row answers a touch.";
}

TEST_F(CardTable, ARedealReplacesTheRowOnceATurn) {
  Begin();
  Game::Player().SetRedeals(2);
  AwaitChoiceRow();
  const Cards first = Row();

  Tap(board->_dealCard->RedealButton()->Object());
  EXPECT_THAT(Row(), IsEmpty());
  AwaitChoiceRow();
  for (const int card : first) EXPECT_THAT(Row(), testing::Not(testing::Contains(card)));

  // The second request in the same turn is refused with a message and costs nothing: of two
  // redeals, one is left.
  Tap(board->dealCardButton);
  EXPECT_THAT(popups, ElementsAre(Get("ALERT_REDEAL_WAIT_TURN")));
  EXPECT_EQ(Game::Player().Redeals(), 1);
  EXPECT_EQ(board->_dealCard->RedealButton()->_counterLabel->text, "1");
}

TEST_F(CardTable, ThePlusUnderAnEmptyDeckAsksForMoreRedeals) {
  Begin();
  Game::Player().SetRedeals(0);
  AwaitChoiceRow();
  const auto notice = board->_dealCard->NoticeIndicator();
  ASSERT_TRUE(StepUntil([&] { return notice->_canvasGroup->Alpha() == 1; }));
  int offers = 0;
  Hub::Subscribe<Signals::ShowRedealTopUpDialog>(this, [&] { ++offers; });

  Tap(notice->_cog->elements.front());
  EXPECT_EQ(offers, 1);
}

TEST_F(CardTable, BoughtRedealsAreUsedAtOnceWhilePicking) {
  Begin();
  Game::Player().SetRedeals(0);
  AwaitChoiceRow();
  int payTier = 0;
  Hub::Subscribe<Signals::PlayerUsedRedeal>(
      this, [&](const Signals::PlayerUsedRedeal& used) { payTier = used.payTier; });

  // Stands in for the store, which credits the redeals before it announces them. The signal adds
  // none itself: the count goes from 3 to 2 because one is used at once.
  Game::Player().SetRedeals(3);
  Hub::Publish(Signals::PlayerSpentOnRedeal{.spendingTier = 1, .quantity = 3});
  EXPECT_EQ(Game::Player().Redeals(), 2);
  EXPECT_EQ(payTier, 1);
}

TEST_F(CardTable, BoughtRedealsAreUsedAtOnceEvenWithTheHandFull) {
  Begin();
  DealHand();
  const Cards kept = Row();
  Game::Player().SetRedeals(3);
  Hub::Publish(Signals::PlayerSpentOnRedeal{.spendingTier = 1, .quantity = 3});
  EXPECT_EQ(Game::Player().Redeals(), 2);
  EXPECT_THAT(Row(), IsEmpty());
  // A fatal failure inside a helper ends the helper alone; the wrapper ends this test too, before
  // it looks at a row that did not come.
  ASSERT_NO_FATAL_FAILURE(AwaitChoiceRow());
  for (const int card : kept) EXPECT_THAT(Row(), testing::Not(testing::Contains(card)));
}

TEST_F(CardTable, HesitationMakesTheLongestMeldShimmer) {
  Begin();
  DealHand({Club(3), Club(4), Club(5), Club(6), Heart(9), Spade(9), Diamond(9), Spade(13)});
  EXPECT_FALSE(CardOf(Club(3))->jiggling);
  ASSERT_TRUE(StepUntil([&] { return CardOf(Club(3))->jiggling; }));
  // Suit 1 is clubs, and the four clubs are the longest meld. The three nines are a meld as well
  // but must stay still.
  for (const auto card : board->cardsInHand) EXPECT_EQ(card->jiggling, card->cardSuit == 1);

  TapCards({Spade(13)});
  EXPECT_FALSE(CardOf(Club(3))->jiggling);
}

TEST_F(CardTable, WithNoMeldTheHintIsTheCardThatFitsLeast) {
  Begin();
  DealHand({Club(3), Club(4), Heart(8), Heart(9), Spade(6), Diamond(6), Spade(12), Spade(13)});
  // With the king gone, Spade(12) is the one card without a partner: the threes and fours of
  // clubs, the eight and nine of hearts and the two sixes each stand next to one another or share
  // a rank.
  board->removeFromHand(CardOf(Spade(13)));
  board->calculateBestMelds(true);
  for (const auto card : board->cardsInHand) EXPECT_EQ(card->hintCard, card->cardIndex == Spade(12));
  EXPECT_EQ(board->getWorstCardInHand(), CardOf(Spade(12)));
}

TEST_F(CardTable, FireTakesACardAndFrostHoldsOneForTwoTurns) {
  Begin();
  DealHand();
  CardOf(Heart(13))->addBurnTurns(1);
  CardOf(Spade(2))->addFrozenTurns(3);

  // Plays two turns with the melds the hand already holds. The king is still there at the start of
  // both and burns by the end of the second; the frozen two refuses a tap in both and answers in
  // the third.
  for (const auto& meld : {kRun, kNines}) {
    EXPECT_TRUE(CardOf(Heart(13)));
    TapCards({Spade(2)});
    // Had the two been picked up, it would have joined the selection and spoilt the meld tapped
    // next.
    EXPECT_FALSE(CardOf(Spade(2))->playerIsHolding);
    TapCards(meld);
    TapEnemy(enemies[0]);
    AwaitTurn(board->_playerTurnCount + 1);
    FillHand();
  }
  EXPECT_FALSE(CardOf(Heart(13)));
  TapCards({Spade(2)});
  EXPECT_TRUE(CardOf(Spade(2))->playerIsHolding);
}

TEST_F(CardTable, AfflictionsAreDrawnFromThePreferredSuitFirst) {
  Begin();
  DealHand();
  CardOf(Heart(13))->weakenCard();
  constexpr int kHearts = 2;

  const auto weakenable = board->getRandomUnweakenedCardsPreferringSuit(99, kHearts);
  // Asking for 99 yields what there is: eight cards less the king, which is weakened already. The
  // nine is the one heart left, so it comes first.
  EXPECT_EQ(weakenable.size(), 7u);
  EXPECT_EQ(weakenable.front(), CardOf(Heart(9)));
  // A weakened card can still be strengthened, so the king counts again here and the two hearts
  // fill the request.
  EXPECT_THAT(board->getRandomUnstrengthenedCardsPreferringSuit(2, kHearts),
              testing::UnorderedElementsAre(CardOf(Heart(9)), CardOf(Heart(13))));

  CardOf(Club(9))->addFrozenTurns(1);
  // Club(9) is the hand's one club. Once it is frozen no unmodified club is left, and the result
  // is empty, not a card of another suit.
  EXPECT_FALSE(board->getRandomCardUnmodifiedByAttacks(1));
}

TEST_F(CardTable, OnlyForcedCardsAnswerATouch) {
  Begin();
  DealHand();
  board->setRiggedCardAsForced(Diamond(4));
  // The forced card is tapped between two others, which shows that neither an earlier nor a later
  // tap gets through.
  TapCards({Diamond(5), Diamond(4), Diamond(6)});
  EXPECT_THAT(board->SelectedCardsInHand(), ElementsAre(CardOf(Diamond(4))));
  EXPECT_TRUE(board->TUTORIAL_TOUCH_CARDS_DISABLED);
}

TEST_F(CardTable, ASpecialIsNotHandedOverUnpaid) {
  Begin();
  DealHand();
  const auto creature = Game::Player().getCharacterCardAtIndex(0);
  creature->stats.powerShardsCollected = 0;
  const int cost = creature->SpecialPower().goldCost;
  Game::Player().gold = cost - 2;

  Action afterPurchase;
  std::vector<int> reportedCosts;
  // Keeps the store's callback instead of running it, so the test can decide how much gold there
  // is when the purchase reports success.
  Hub::Subscribe<Signals::ShowIAPPanel>(
      this, [&](const Signals::ShowIAPPanel& store) { afterPurchase = store.onSuccess; });
  Hub::Subscribe<Signals::PlayerSpentOnSpecial>(
      this, [&](const Signals::PlayerSpentOnSpecial& spent) { reportedCosts.push_back(spent.costGold); });
  board->showPowerDialogue(creature);
  board->OnTryUseSpecialPower(creature);
  ASSERT_TRUE(afterPurchase);

  // Still one short of the cost. The callback has to look at the gold again and not take a
  // purchase as proof that it suffices.
  Game::Player().increaseGold(1);
  afterPurchase();
  EXPECT_THAT(reportedCosts, IsEmpty());
  EXPECT_TRUE(board->powerDialogueVisible);

  Game::Player().increaseGold(1);
  afterPurchase();
  EXPECT_THAT(reportedCosts, ElementsAre(cost));
  EXPECT_EQ(Game::Player().getGold(), 0);
  EXPECT_EQ(LastSaved().gold, 0) << "paid for in the save, not only on the screen";
  EXPECT_FALSE(board->powerDialogueVisible);
}

TEST_F(CardTable, AUsedSpecialIsSpentOnlyByWinning) {
  Begin();
  // A reference, so that the writes below reach the player's own card.
  CardStats& stats = Game::Player().getCharacterCardAtIndex(0)->stats;
  stats.powerShardsCollected = 1;
  // The loss comes first: it must leave the shard for the win to spend. The flag is set again each
  // round so that both start alike.
  for (const bool won : {false, true}) {
    stats.consumed = true;
    Hub::Publish(Signals::PlayerBattleEnd(won, &Game::Player(), 3, {}));
    EXPECT_EQ(stats.powerShardsCollected, won ? 0 : 1);
  }
}

TEST_F(CardTable, AFallenPlayerWhoContinuesKeepsTheHand) {
  Begin();
  DealHand();
  TapCards(kRun);
  TapEnemy(enemies[0]);
  // The blow falls while the meld is still being played out, so the battle is lost with three
  // cards already gone from the hand.
  Game::Player().damageHealth(Game::Player().health);
  Game::Player().stats.currentBattleAttempt.continues = 1;
  ASSERT_TRUE(StepUntil([&] { return board->phase.Value() == BattlePhases::Lost; }));
  EXPECT_EQ(board->_playerTurnCount, 2);
  // Leaves time for a deal to start, which must not happen while the player is down.
  StepSeconds(3);
  EXPECT_FALSE(board->isDealingCards);
  const auto& costs = Game::Config().Data().costs;
  // One continue is on record, so the price is the base plus one increment. The search includes
  // inactive objects, so the panel is found even if it is not showing.
  EXPECT_EQ(FindFirst<UIPanel_GameOverContinue>(Inactive::Include)->GoldCost.Value(),
            costs.continueGold + costs.continueGoldIncrement);

  Game::Player().reviveHealth(20);
  Hub::Publish(Signals::PlayerBattleContinued(0, &Game::Player(), 3, {}));
  AwaitChoiceRow();
  EXPECT_EQ(board->phase.Value(), BattlePhases::Battling);
  EXPECT_THAT(Hand(), ElementsAre(Club(9), Heart(9), Heart(13), Spade(2), Spade(9)));
}

TEST_F(CardTable, ALineupWithAGapLeavesThatSuitsSlotFree) {
  Begin();
  Player& player = Game::Player();
  // The slot follows the suit of the creature and not its place in the list: the third entry lands
  // in the fourth slot, and the empty entry fills none and is not counted.
  Hub::Publish(
      Signals::TeamSelected({player.getCardWithName("orvia"), {}, player.getCardWithName("beetle")}));

  const TeamSlots& slots = *player.teamSlots;
  EXPECT_EQ(slots[Suits::Diamonds].Member().character, "orvia");
  EXPECT_FALSE(slots[Suits::Clubs].IsOccupied());
  EXPECT_FALSE(slots[Suits::Hearts].IsOccupied());
  EXPECT_EQ(slots[Suits::Spades].Member().character, "beetle");
  EXPECT_EQ(player.characterCardCount(), 2);
}

}  // namespace
}  // namespace Vantu
