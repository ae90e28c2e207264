// The board's work in each frame: the player's finger on the cards, and the small timers.

#include <algorithm>

#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/logging/channel_logger.h"
#include "game/scene.h"
#include "platform/input/input.h"
#include "platform/math/scalars.h"
#include "platform/time/time.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/pointer.h"
#include "player/player.h"
#include "team/specials/ui_power_selection_screen.h"

namespace Vantu {
namespace {

// Does the board's work for each frame: it reads the finger first and then runs the fades, hints
// and counters. A touched card passes through beginCardDrag, which admits or refuses it, and then
// either moves from the choice row into the hand or has its selection toggled. While a tutorial's
// list of rigged cards has entries, only those cards are admitted. The row closes itself when the
// hand is full, and the turn loop, which waits on the size of the hand, goes on from there.
const Framework::ChannelLogger logger("Board");

// The nearest card, provided that there is nothing under the finger but cards at rest.
Ref<DragDropCard> CardAt(Vec2 screenPoint) {
  Ref<DragDropCard> nearest;
  for (const WidgetHit& hit : Pointer::Raycast(screenPoint)) {
    const auto card = hit.object->Get<DragDropCard>();
    // One other object or one card in motion under the finger voids the whole touch, even if it
    // lies behind a card that could be touched.
    if (!card || !card->canBeTouched) return {};
    // The smaller depth is the nearer one: of cards at 3 and 1, the one at 1 wins. On a tie the
    // earlier hit stays.
    if (!nearest || hit.object->LocalPosition().z < nearest->Object()->LocalPosition().z) nearest = card;
  }
  return nearest;
}

}  // namespace

void GameBoard::OnUpdate() {
  Player().updateInGame();
  ReadTouch();
  FadeTurnsCounter();
  updateBoard();
  // Set after the finger has been read, so the count already includes a tap made in this frame.
  _selectedCardsInHandCount = selectedCardsInHandCount();
  if (powerDialogueVisible) WobblePowerDialogue();
  PulseHatLights();
  // An enemy leaves the count as it vanishes, whatever struck it: a meld, or a special in the player's turn.
  if (phase == BattlePhases::Battling) ShowEnemyCount();
}

void GameBoard::updateBoard() {
  RunHintTimer();
  if (isDealingCards) HintAtRedeal();
  if (playerCardChoiceFromFlop && !cardsStillAnimating()) {
    // Lowered before the call, so the button's effects play once for each time the flag is raised
    // and not in each frame after the cards have settled.
    playerCardChoiceFromFlop = false;
    OnPlayerCardChoiceToggled();
  }
  if (mustReorganiseCardsInHierarchy) sortCardsInHand(true);
}

void GameBoard::FadeTurnsCounter() {
  constexpr float kSeconds = 0.15f;
  const float target = showTurnsCounter ? 1 : 0;
  // Testing for exact equality works because MoveTowards stops on its target and does not pass it.
  if (turnsCounterAlpha == target) return;
  // A full fade takes 0.15 seconds, so a frame of 0.03 seconds moves the opacity by 0.2.
  turnsCounterAlpha = Math::MoveTowards(turnsCounterAlpha, target, Time::Delta() / kSeconds);
  turnsCounterLargeCanvasGroup->alpha = turnsCounterAlpha;
  // Nothing here switches the object on again. FillHand does that before the next deal.
  if (turnsCounterAlpha == 0) turnsCounterLargeCanvasGroup->Object()->SetActive(false);
}

void GameBoard::ReadTouch() {
  if (!Player().canTouchBoard || TUTORIAL_TOUCH_CARDS_DISABLED || UIPowerSelectionScreen::isVisible()) return;
  if (const Finger* finger = Input::FirstFingerDown())
    beginCardDrag(CardAt(finger->position), finger->position);
}

void GameBoard::beginCardDrag(PlayingCard card, Vec2 /*position*/) {
  if (!card || !awaitingAttackButtonPress) return;
  const bool forced = !riggedCardsSelectable.empty();
  // A rigged card is admitted even while dealing is disabled, as the list then replaces that test.
  const bool allowed =
      forced ? std::ranges::count(riggedCardsSelectable, card->cardIndex) > 0 : dealButtonEnabled;
  if (!allowed) return;

  draggedCard = card;
  playerInactivityTime = 0;
  if (forced) {
    logger.Info("Rigged count = {}", riggedCardsSelectable.size());
    std::erase(riggedCardsSelectable, card->cardIndex);
    // With the last rigged card taken, touching is locked until something enables it again. The
    // present tap has already been admitted and is still carried out below.
    if (riggedCardsSelectable.empty()) enableCardRaycasts(false);
  }

  // Cards in the row carry this mark and lose it when picked, so the same card is toggled by a
  // later tap instead of being picked again.
  if (card->waitingToBePlayed) {
    PickFromChoiceRow(card);
  } else if (awaitingPlayerCardChoice()) {
    ToggleSelection(card, forced);
  }
}

void GameBoard::PickFromChoiceRow(PlayingCard card) {
  card->setWaitingToBePlayed(false);
  card->secretCard = false;
  cardsInHand.push_back(card);
  std::erase(cardsInPlayerChoice, card);

  // The picks climb a scale, and start again one note short of its top.
  Game::playAudio(cardAddToHand.at(static_cast<std::size_t>(cardAddToHandAudioIndex)));
  // With eight sounds, the index runs from 0 to 6 and then returns to 0, so the eighth is not
  // reached.
  if (++cardAddToHandAudioIndex >= std::ssize(cardAddToHand) - 1) cardAddToHandAudioIndex = 0;

  After(0.35f, {this, &GameBoard::moveCardsToPlayingPositionDelayed});
  // This pick may be the one that fills the hand. The flag then sends the method to close the row
  // instead of refilling the gap.
  if (cardsInHandCount() >= MaxPlayerCardsCount) playerCardChoice = true;
  HideRedealCost();
  if (playerCardChoice) return CloseChoiceRow();

  constexpr float kRefillDelay = 0.5f;
  // Only the place that the picked card left is dealt again, and the other cards of the row stay
  // as they are.
  dealPlayerChoice(card->playerChoiceIndex, kRefillDelay);
  After(kRefillDelay, {this, &GameBoard::ShowRedealCost});
  After(kRefillDelay, {this, &GameBoard::OnPlayerCardChoiceToggled});
}

void GameBoard::CloseChoiceRow() {
  dealCardButton->SetAnchoredPosition3D(dealButtonOffScreenPos);
  if (TUTORIAL_DISABLE_PERSISTENT_FLOP) {
    // The list is emptied first, so the loop over kept cards further down finds nothing in this
    // case. Jokers return to their own pack and secret cards to the main one, while a card that is
    // neither goes back to no pack.
    for (const auto card : std::exchange(cardsInPlayerChoice, {})) {
      if (IsJoker(card->cardIndex)) {
        jokersInPack.push_back(card->cardIndex);
      } else if (card->secretCard) {
        cardsInPack.push_back(card->cardIndex);
      }
      Destroy(card->Object());
    }
  }
  for (const auto kept : cardsInPlayerChoice) {
    kept->finishCardAnimation();
    kept->Object()->SetActive(false);
  }
  chooseCardsText->text.clear();
  // The hand is complete now, so the hint is worked out here and stands ready for when
  // RunHintTimer runs out.
  calculateBestMelds(true);
}

void GameBoard::ToggleSelection(PlayingCard card, bool forced) {
  const bool wasSelected = card->playerIsHolding;
  card->setPlayerIsHolding(!wasSelected);
  // The meld is built from the selected cards, so it can be worked out only after the selection
  // has changed.
  calculateBestMelds(false);

  if (selectedCardsInHandCount() == 0) {
    playerInactivityTime = 0;
  } else if (forced) {
    card->setShimmerEnabled(false);
  } else {
    // A selection puts out the hint on the whole hand, but a rigged tap puts it out only on its
    // own card, so the other cards still to be tapped can go on shimmering.
    setHintCardsShimmerEnabled(false);
  }
  Game::playAudio(wasSelected ? cardDeselectAudio : cardSelectAudio);
}

void GameBoard::enableCardRaycasts(bool enable) {
  for (const auto card : CardsOnTable()) card->TheCardFaceImage()->touchable = enable;
  // The flag stops ReadTouch altogether, so the lock also covers cards that come to the table
  // after this call.
  TUTORIAL_TOUCH_CARDS_DISABLED = !enable;
}

void GameBoard::clearPlayerHeldCards() {
  // Unlike ToggleSelection, this does not work out the meld again.
  for (const auto card : cardsInHand) card->setPlayerIsHolding(false);
  hideAllFingerPrints();
}

}  // namespace Vantu
