// The face of a playing card, and what keeps it in step with its suit and rank and with the deck in use.
#pragma once

#include "board/cards/deck_assets.h"
#include "platform/scene/component.h"

class Image;
class Label;

namespace Orvia::Services {
class ICardService;
}

class UIPlayingCard final : public Component {
 public:
  int Value() const { return static_cast<int>(rank.Value()); }
  int Index() const { return Value() - 1; }
  Ref<Image>& Background() { return _bg; }
  Ref<Image>& GlyphIcon() { return _glyphIcon; }
  Ref<Label>& RankText() { return _rankText; }

  Ref<Image> _bg;
  Ref<Image> _glyphIcon;
  Ref<Label> _rankText;
  ObservableRank rank;
  ObservableSuit suit;
};

// What the deck has no look for, a joker above all, keeps the look that it has.
class UIPlayingCardDecorator final : public Component {
 public:
  Ref<UIPlayingCard> _card;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRankChanged();
  void OnSuitChanged();
  void RefreshRankText();
  void RefreshBackground();

  Ref<Orvia::Services::ICardService> _cardService;
};
