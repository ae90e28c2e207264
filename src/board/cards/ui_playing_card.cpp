/*
 * Four observables drive the card's face: the deck's theme and format, and the card's own rank and
 * suit. A new rank redraws text and picture, a new suit recolours the text and changes the
 * picture, while theme and format touch only picture and text respectively.
 */
#include "board/cards/ui_playing_card.h"

#include "board/cards/card_service.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"

void UIPlayingCardDecorator::OnEnable() {
  // Fetched before subscribing, since every handler reads from the service.
  _cardService = Framework::Service::Get<Orvia::Services::ICardService>();
  _cardService->ActiveDeckTheme().Subscribe(this, &UIPlayingCardDecorator::RefreshBackground, true);
  _cardService->ActiveDeckFormat().Subscribe(this, &UIPlayingCardDecorator::RefreshRankText, true);
  _card->rank.Subscribe(this, &UIPlayingCardDecorator::OnRankChanged, true);
  _card->suit.Subscribe(this, &UIPlayingCardDecorator::OnSuitChanged, true);
}

void UIPlayingCardDecorator::OnDisable() {
  _card->rank.Unsubscribe(this, &UIPlayingCardDecorator::OnRankChanged);
  _card->suit.Unsubscribe(this, &UIPlayingCardDecorator::OnSuitChanged);
  if (!_cardService) return;
  _cardService->ActiveDeckTheme().Unsubscribe(this, &UIPlayingCardDecorator::RefreshBackground);
  _cardService->ActiveDeckFormat().Unsubscribe(this, &UIPlayingCardDecorator::RefreshRankText);
}

void UIPlayingCardDecorator::OnRankChanged() {
  RefreshRankText();
  RefreshBackground();
}

void UIPlayingCardDecorator::OnSuitChanged() {
  // A suit without a colour leaves the text as it was, but the picture is still looked up.
  if (const auto colour = _cardService->GetSuitColor(_card->suit)) _card->RankText()->color = *colour;
  RefreshBackground();
}

void UIPlayingCardDecorator::RefreshRankText() {
  if (const auto text = _cardService->ToString(_card->rank)) _card->RankText()->text = *text;
}

void UIPlayingCardDecorator::RefreshBackground() {
  const auto& theme = _cardService->ActiveDeckTheme().Value();
  const auto* look = theme ? theme->Find(_card->suit) : nullptr;
  // Rank value 1 is entry 0. A value of 0 gives -1, which becomes a huge unsigned number and fails
  // the size check, so the old picture stays.
  const auto entry = static_cast<std::size_t>(_card->Index());
  if (look && entry < look->cards.size()) _card->Background()->sprite = look->cards[entry];
}
