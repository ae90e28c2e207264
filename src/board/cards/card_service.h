// Decides how playing cards look, and makes them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/cards/deck_assets.h"
#include "board/cards/playing_card_factory.h"
#include "core/services/service.h"
#include "platform/scene/component.h"

namespace Orvia::Services {

using DeckTheme = std::shared_ptr<const DeckThemeAsset>;

class ICardService {
 public:
  // Virtual, so that an implementation can be destroyed through this interface.
  virtual ~ICardService() = default;

  virtual DeckFormats DefaultDeckFormat() const = 0;
  // Every card on show follows a change of either at once.
  virtual Framework::Observable<DeckTheme>& ActiveDeckTheme() = 0;
  // Handed out for writing too: assigning to it changes the format for everyone who reads the
  // service.
  virtual Framework::Observable<DeckFormats>& ActiveDeckFormat() = 0;
  virtual const PlayingCardFactory& CardFactory() const = 0;
  // Null when no theme satisfies the predicate; otherwise the first that does, in list order.
  virtual DeckTheme FindTheme(const std::function<bool(const DeckThemeAsset&)>& predicate) const = 0;

  // None for a joker, and no text either in a format that the game does not ship.
  virtual std::optional<std::string> ToString(Vantu::Ranks rank) const = 0;
  // Also none while no theme is active.
  virtual std::optional<Color> GetSuitColor(Vantu::Suits suit) const = 0;
  virtual std::optional<FontMaterial> CardFontMaterial(Vantu::Suits suit) const = 0;
};

// Start-up copies it from the template "CardServiceProvider".
class CardServiceProvider final : public Component, public ICardService {
 public:
  using Provides = Framework::ServiceProvider<CardServiceProvider, ICardService>;

  DeckFormats DefaultDeckFormat() const override { return _defaultDeckFormat; }
  Framework::Observable<DeckTheme>& ActiveDeckTheme() override { return _activeTheme; }
  Framework::Observable<DeckFormats>& ActiveDeckFormat() override { return _activeFormat; }
  const PlayingCardFactory& CardFactory() const override { return _playingCardFactory; }
  DeckTheme FindTheme(const std::function<bool(const DeckThemeAsset&)>& predicate) const override;
  std::optional<std::string> ToString(Vantu::Ranks rank) const override;
  std::optional<Color> GetSuitColor(Vantu::Suits suit) const override;
  std::optional<FontMaterial> CardFontMaterial(Vantu::Suits suit) const override;

  // The theme is assigned before the format, so whoever reacts to the new theme still reads the
  // old format at that moment.
  void SetDeckAndFormat(DeckTheme deckTheme, DeckFormats format);

  // No entry may be null, because FindTheme dereferences each one that it tests.
  std::vector<DeckTheme> _deckThemes;
  std::vector<DeckFormatAsset> _decksFormats;
  PlayingCardFactory _playingCardFactory;
  DeckTheme _defaultDeckTheme;
  DeckFormats _defaultDeckFormat = DeckFormats::English;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void CacheFormat();
  // Points into the active theme and is null without one, so callers copy what they need at once
  // and don't keep it.
  const DeckThemeAsset::SuitSprites* LookOf(Vantu::Suits suit) const;

  // Shares ownership, which keeps the theme alive while it is in use.
  Framework::Observable<DeckTheme> _activeTheme;
  Framework::Observable<DeckFormats> _activeFormat;
  // Empty until CacheFormat has found a match. It is a copy, so later edits to _decksFormats show
  // only after the next CacheFormat.
  std::optional<DeckFormatAsset> _cachedFormat;
};

}  // namespace Orvia::Services
