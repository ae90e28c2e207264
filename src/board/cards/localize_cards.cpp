/*
 * While enabled, follows the active language, looks its locale id up in the configured decks and
 * writes the matching format into the card service.
 */
#include "board/cards/localize_cards.h"

#include "board/cards/card_service.h"
#include "core/extensions/lists.h"
#include "game/localisation/language_service.h"

void LocalizeCards::OnEnable() {
  Framework::InjectServices(this);
  _languageService->ActiveLanguage().Subscribe(this, &LocalizeCards::FollowActiveLanguage, true);
}

void LocalizeCards::OnDisable() {
  if (_languageService)
    _languageService->ActiveLanguage().Unsubscribe(this, &LocalizeCards::FollowActiveLanguage);
}

void LocalizeCards::FollowActiveLanguage() {
  const std::string locale = _languageService->ActiveLanguage().Value().LocaleId();
  // The first deck that lists the locale wins, so order matters if two share one; a locale in none
  // gets the default format.
  const auto deck = std::ranges::find_if(_decksByLanguage, [&](const LanguageDeck& candidate) {
    return Extensions::Contains(candidate.languageCodes, locale);
  });
  _cardService->ActiveDeckFormat() =
      deck == _decksByLanguage.end() ? _cardService->DefaultDeckFormat() : deck->format;
}
