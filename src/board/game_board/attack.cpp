// From a selected meld to damage: each card takes the attack of its suit's creature, is multiplied, and
// flies.

#include <algorithm>

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/loot/item.h"
#include "board/battle_hud.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/logging/channel_logger.h"
#include "game/scene.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {
namespace {

// Turns the selected meld into damage, in steps that run from a check of the button press to cards
// flying at enemies. The press is refused until the choice row is settled and the selection is a
// large enough meld, and the previews compute damage from the same hand without changing the
// cards. The routines then convert, multiply and stick the selected cards one at a time. They read
// the selection and the bonus multiplier from the board, so both must stay in place until the
// cards have flown.
const Framework::ChannelLogger logger("Board");

// The press check and the attack preview share this limit, so a creature shows 0 for as long as
// the button would refuse.
constexpr int kFewestToAttack = 3;
constexpr float kSecondsBetweenCards = 0.175f;

}  // namespace

// One selected card is enough here. Size and meld are judged only when the button is pressed,
// where a refusal can tell the player why.
bool GameBoard::canPotentiallyAttackEnemy() const {
  return attackButtonEnabled && playerCardChoice && selectedCardsInHandCount() > 0;
}

// Returns true only when every gate has passed, and only then clears awaitingAttackButtonPress. A
// refusal leaves that flag as it was, so the player can correct the selection and press again.
bool GameBoard::setAttackButtonPressed() {
  if (!attackButtonEnabled || cardsInHand.empty()) return false;
  if (!playerCardChoice) {
    logger.Info("HINT: FINISH CHOOSING CARDS FROM THE DEAL");
    return false;
  }

  const auto selected = IndicesOf(SelectedCardsInHand());
  if (std::ssize(selected) < kFewestToAttack) {
    Refuse("ALERT_POPUP_MIN_3_CARDS");
    return false;
  }
  // This tutorial limit matters only when it is above three, and it refuses without an alert.
  if (std::ssize(selected) < TUTORIAL_MINIMUM_CARDS_FOR_ATTACK) return false;
  // The selection may be part of a meld, but one card outside meldedCards spoils it.
  if (!std::ranges::all_of(selected, [this](int card) { return MeldHolds(meldedCards, card); })) {
    displayInvalidMeldHint();
    return false;
  }

  meldHintDisplay->SetActive(false);
  awaitingAttackButtonPress = false;
  return true;
}

void GameBoard::displayInvalidMeldHint() { Refuse("ALERT_INVALID_MELD"); }

// ---- What the attack would do

int GameBoard::getCreatureAttackValue(Ref<Card> creatureCard) const {
  if (selectedCardsInHandCount() < kFewestToAttack) return 0;
  // Counts held meld cards of the creature's suit. An attack of 5 with three such cards gives 15;
  // the bonus multiplier is not part of this figure.
  const auto cards = std::ranges::count_if(cardsInHand, [&](PlayingCard card) {
    return card->playerIsHolding && card->cardSuit == creatureCard->cardSuit &&
           MeldHolds(meldedCards, card->cardIndex);
  });
  return creatureCard->Stats().getAttackValue() * static_cast<int>(cards);
}

void GameBoard::hideAllFingerPrints() {
  currentObjective = CurrentObjective();
  if (!currentObjective) return;
  for (const auto enemy : currentObjective->getObjectiveEntitiesStillAlive()) enemy->hideAllFingerPrints();
}

void GameBoard::showStrongAttackFingerPrint(int numberOfMeldedCards, bool entirelyMeldHand) {
  int total = 0;
  for (const auto creature : Player().CharacterCards()) {
    for (const auto card : cardsInHand) {
      // Goes by isMeldCard and not by playerIsHolding, so meld cards that are not selected add to
      // the estimate too.
      const bool isItsCard = card->isMeldCard && card->cardSuit == creature->cardSuit;
      if (isItsCard) total += card->DamageFrom(creature->Stats().getAttackValue());
    }
  }

  currentObjective = CurrentObjective();
  if (!currentObjective) return;
  for (const auto enemy : currentObjective->getObjectiveEntitiesStillAlive()) {
    enemy->showStrongAttackFingerPrint(numberOfMeldedCards, entirelyMeldHand, _bonusMultiplier * total);
  }
}

// ---- The attack itself. A dying enemy may clear the selected cards away during any of its waits.

Routine GameBoard::convertMeldedCardsToAttackCards(Ref<Card> characterCard) {
  for (const auto card : SelectedCardsInHand()) {
    if (!card || card->cardSuit != characterCard->cardSuit) continue;
    characterCard->convertMeldedCardToAttackCard(card);
    co_await Seconds(kSecondsBetweenCards);
  }
}

Routine GameBoard::performMultiplier() {
  // A multiplier of 1 would change nothing, so the sound and the pauses are skipped along with it.
  if (_bonusMultiplier < 2 || !multiplierEnabled()) co_return;
  if (_hud) _hud->playZapFX();
  co_await Seconds(0.3f);
  for (const auto card : SelectedCardsInHand()) {
    if (card) card->increaseMultiplier(_bonusMultiplier);
    co_await Seconds(kSecondsBetweenCards);
  }
  co_await Seconds(0.5f);
}

Routine GameBoard::stickCardsToEnemies() {
  const auto objectives = Game::getObjectiveController();
  // Must come before the loop, which uses estimatedHealth to tell when a target is used up.
  objectives->refreshEstimatedHealth();
  Game::playAudio(cardShuffleAudio);

  for (const auto card : SelectedCardsInHand()) {
    const auto target = objectives->getSelectedOrBestEnemy();
    if (!card || !target) continue;
    card->stickCardToEnemy(target, false);
    // When this card brings the estimate below 1 and the next choice is another enemy, the pause
    // is 0.75 seconds instead of 0.25.
    const bool changesTarget = target->estimatedHealth < 1 && objectives->getSelectedOrBestEnemy() != target;
    co_await Seconds(changesTarget ? 0.75f : 0.25f);
  }
}

void GameBoard::resetAttackStatus() {
  for (const auto creature : Player().CharacterCards()) creature->resetAttackStatus();
}

// The stings climb, and stay on the last.
void GameBoard::playAttackAudio() {
  Game::playAudio(attackStings.at(static_cast<std::size_t>(attackStingIndex)));
  // With four stings, successive attacks play 0, 1, 2, 3, 3. The list must not be empty, since
  // at() throws on the first read.
  attackStingIndex = std::min(attackStingIndex + 1, static_cast<int>(attackStings.size()) - 1);
}

// One coin, however great the overkill.
void GameBoard::SpawnOverkillLoot(int /*overkillHp*/, Vec3 position) {
  if (!_spawnOverkillLootFeature) return;
  Game::playAudio(Random::Cosmetic().Pick(_overkillStings));
  CreateLoot(1, position);
}

void GameBoard::CreateLoot(int gold, Vec3 position) { Item::createItem("item_gold_1", position, 0, gold); }

}  // namespace Vantu
