// Throwing one card into the hat in place of an attack, and clearing played cards away.

#include <algorithm>

#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "fx/sprites/animated_fx.h"
#include "game/localisation/script_localization.h"
#include "map/props/info_arrow.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {

// Throws the selected card into the hat in place of an attack, and clears played cards off the
// board. The first press on a card that belongs to a meld only warns: its partners wave and the
// hint asks for confirmation. A second press on the same card goes through, unless the hand count
// has changed in between, which forgets the warning. An accepted press records the turn, which
// later decides the luck of the next card dealt, and starts the flight to the hat.
void GameBoard::onDiscardButtonPressed() {
  const PlayingCards selected = SelectedCardsInHand();
  if (selected.empty()) return;

  if (const auto card = selected.front(); card != std::exchange(_warnedAboutDiscardingMeldCard, card)) {
    discardHintText->text = ScriptLocalization::Get("ARE_YOU_SURE");
    if (_alertWhenDiscardingMeldCard && WarnOfBrokenMeld(card)) return;
  }

  if (awaitingDiscardButtonPress && setDiscardButtonPressed()) {
    _lastTurnDiscarded = _playerTurnCount;
    StartRoutine(chargeMagicMeterWithCard());
  }
}

bool GameBoard::setDiscardButtonPressed() {
  // The selection must be exactly RummyDiscardMax cards; fewer or more are refused without an
  // alert.
  if (!playerCardChoice || selectedCardsInHandCount() != RummyDiscardMax) return false;
  // While a tutorial is forcing cards, no discard is accepted, whichever card is selected.
  if (!riggedCardsSelectable.empty()) {
    Refuse("ALERT_POPUP_SELECT_RIGGED_CARDS");
    return false;
  }
  awaitingDiscardButtonPress = false;
  return true;
}

void GameBoard::OnCardsInHandCountChanged() {
  _warnedAboutDiscardingMeldCard = {};
  discardHintText->text = ScriptLocalization::Get("THROW_AWAY");
}

// The card's partners wave goodbye, one after another. False when it is in no meld.
bool GameBoard::WarnOfBrokenMeld(PlayingCard card) {
  auto melds = createValidMelds(false);
  // Only melds that contain this card matter, since the others survive its loss. The partners that
  // wave come from the longest of them.
  std::erase_if(melds, [&](MeldMask meld) { return !MeldHolds(meld, card->cardIndex); });
  const MeldMask longest = SelectLongestMeld(melds);

  float delay = 0;
  for (const auto partner : cardsInHand) {
    if (partner == card || !MeldHolds(longest, partner->cardIndex)) continue;
    StartRoutine(CardWave(partner, 0.5f, delay));
    delay += 0.1f;
  }
  return !melds.empty();
}

Routine GameBoard::CardWave(PlayingCard card, float duration, float initialDelay) {
  if (initialDelay > 0) co_await Seconds(initialDelay);
  co_await Over(duration, [this, card](float t) {
    // The card may go away during the wave, so it is tested at each step. The last step sets the
    // lift to exactly 0, whatever the curve ends on, so the card does not stay raised.
    if (card)
      card->extraHeldFactor = t < 1 ? Math::Clamp01(_cardWaveCurve.Evaluate(t)) * _cardWaveMaxHeight : 0;
  });
}

// Only the suits that have a creature make the flight.
Routine GameBoard::chargeMagicMeterWithCard() {
  ShowDiscardHint(false);
  PlayingCards offerings;
  for (const auto creature : Player().CharacterCards()) {
    std::ranges::copy_if(SelectedCardsInHand(), std::back_inserter(offerings),
                         [&](PlayingCard card) { return card->cardSuit == creature->cardSuit; });
  }
  // Cards were gathered creature by creature, so after the reversal those of the last creature fly
  // first.
  std::ranges::reverse(offerings);

  for (const auto card : offerings) {
    // Tested here and not while gathering, because a card can disappear during the pauses between
    // flights.
    if (card) card->giveToHat();
    co_await Seconds(0.15f);
  }
}

void GameBoard::discardUnusedCards() {
  for (const auto card : SelectedCardsInHand()) {
    // A joker goes back to its own list before the card is destroyed, so it can be used again.
    if (IsJoker(card->cardIndex)) jokersInPack.push_back(card->cardIndex);
    removeFromHand(card);
    Destroy(card->Object());
  }
}

void GameBoard::destroyAll() {
  // The hand is emptied before the first card is destroyed, so it never holds a card that is
  // already gone.
  for (const auto card : std::exchange(cardsInHand, {})) Destroy(card->Object());
}

// ---- The hat

Vec3 GameBoard::discardHatIconPosition() {
  if (!helperRT) {
    helperRT = hatMiddleLayerRT->AddChild("helper");
    helperRT->SetAnchors(Anchor::Bottom);
    helperRT->SetActive(false);
  }
  // Converts the hat's position into the space of the hand. The helper is placed on the hat's
  // origin, then moved under the hand's wrapper with its world position kept, so its anchored
  // position is the answer. Without the return to the hat each time, it would still report the
  // place from the last call.
  helperRT->SetParent(hatMiddleLayerRT, Keep::Local);
  helperRT->SetAnchoredPosition3D({});
  helperRT->SetLocalScale(1);
  helperRT->SetParent(CardsInHandWrapper, Keep::World);
  return helperRT->AnchoredPosition3D();
}

void GameBoard::playHatMagicFX() { hatMagicFX->replayAnimation(); }

void GameBoard::ShowDiscardHint(bool shown) {
  discardHintText->Object()->SetActive(shown);
  discardArrow->Object()->SetActive(shown);
}

void GameBoard::updateLightGlowStatus() {
  for (const auto light :
       {topLights, topLightsGlow, topLightsMini, bottomLights, bottomLightsGlow, bottomLightsMini}) {
    light->SetEnabled(false);
  }
}

void GameBoard::PulseHatLights() {
  const int selected = _selectedCardsInHandCount;
  // The lights pulse only while something is selected but too little for a meld. With a minimum of
  // 3, that means one or two cards.
  if (selected < 1 || selected >= minimumMeldSize) return;
  // The glow runs against the arrow's bob: a factor of 0.25 gives an alpha of 0.75.
  topLightsGlow->color = bottomLightsGlow->color = Color::White().WithAlpha(1 - discardArrow->bobFactor());
}

// Charge above the maximum is lost: 8 plus 5 with a maximum of 10 leaves 10. A meter that cannot
// accept charge stays unchanged.
void GameBoard::increaseSpecialMeterCharge(int amount) {
  if (specialMeterCanAcceptCharge())
    specialMeterCharge = std::min(specialMeterCharge + amount, specialMeterMax);
}

}  // namespace Vantu
