/*
 * Holds the deck theme and deck format in use as observables, and answers from them which rank
 * text, suit colour and font material a card gets. Waking sets both to the defaults. From enabling
 * to disabling, a subscription keeps a copy of the asset that matches the active format, and rank
 * lookups read that copy, while suit lookups go to the active theme itself.
 */
#include "board/cards/card_service.h"

#include <algorithm>

namespace Orvia::Services {

void CardServiceProvider::OnWake() { SetDeckAndFormat(_defaultDeckTheme, _defaultDeckFormat); }

void CardServiceProvider::OnEnable() {
  _activeFormat.Subscribe(this, &CardServiceProvider::CacheFormat, true);
}

void CardServiceProvider::OnDisable() { _activeFormat.Unsubscribe(this, &CardServiceProvider::CacheFormat); }

void CardServiceProvider::SetDeckAndFormat(DeckTheme deckTheme, DeckFormats format) {
  _activeTheme = std::move(deckTheme);
  _activeFormat = format;
}

void CardServiceProvider::CacheFormat() {
  const auto format = std::ranges::find(_decksFormats, _activeFormat.Value(), &DeckFormatAsset::format);
  // A format with no asset empties the cache, so that ToString answers none rather than the
  // letters of the previous language.
  _cachedFormat = format == _decksFormats.end() ? std::nullopt : std::optional(*format);
}

DeckTheme CardServiceProvider::FindTheme(const std::function<bool(const DeckThemeAsset&)>& predicate) const {
  const auto found =
      std::ranges::find_if(_deckThemes, [&](const DeckTheme& theme) { return predicate(*theme); });
  return found == _deckThemes.end() ? nullptr : *found;
}

std::optional<std::string> CardServiceProvider::ToString(Vantu::Ranks rank) const {
  // Rank 1 reads entry 0. Rank 0 wraps round to the largest size_t, which the bounds test then
  // refuses.
  const auto entry = static_cast<std::size_t>(rank) - 1;
  if (!_cachedFormat || entry >= _cachedFormat->ranks.size()) return std::nullopt;
  return _cachedFormat->ranks[entry];
}

std::optional<Color> CardServiceProvider::GetSuitColor(Vantu::Suits suit) const {
  const auto* look = LookOf(suit);
  return look ? std::optional(look->colour) : std::nullopt;
}

std::optional<FontMaterial> CardServiceProvider::CardFontMaterial(Vantu::Suits suit) const {
  const auto* look = LookOf(suit);
  return look ? std::optional(look->textMaterial) : std::nullopt;
}

const DeckThemeAsset::SuitSprites* CardServiceProvider::LookOf(Vantu::Suits suit) const {
  return _activeTheme.Value() ? _activeTheme.Value()->Find(suit) : nullptr;
}

}  // namespace Orvia::Services
