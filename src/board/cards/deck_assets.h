// How a deck looks: its theme (faces and suit colours) and its format (the rank letters of a language).
#pragma once

#include <string>
#include <vector>

#include "board/rules/ranks.h"
#include "board/rules/suits.h"
#include "core/observables/observable.h"
#include "platform/base/enum_names.h"
#include "platform/render/sprite.h"
#include "platform/text/text_style.h"

BOOST_DEFINE_ENUM_CLASS(DeckFormats, English, French, German, Russian)

struct DeckFormatAsset {
  DeckFormats format = DeckFormats::English;
  // From the ace to the king.
  std::vector<std::string> ranks;
};

struct DeckThemeAsset {
  struct SuitSprites {
    Color colour;
    Color lockedColor;
    FontMaterial textMaterial;
    Sprite suitGlyph;
    // From the ace to the king.
    std::vector<Sprite> cards;
  };

  // Null for Suits::None. Throws std::out_of_range for what is no suit at all.
  const SuitSprites* operator[](Vantu::Suits suit) const;
  // Null for anything but the four suits.
  const SuitSprites* Find(Vantu::Suits suit) const;

  Sprite joker;
  SuitSprites diamonds, clubs, hearts, spades;
};

struct CreatureDefinition;

using ObservableSuit = Framework::Observable<Vantu::Suits>;
using ObservableRank = Framework::Observable<Vantu::Ranks>;
using ObservableCreatureAsset = Framework::Observable<const CreatureDefinition*>;
