// Makes playing cards from their template.
#pragma once

#include "board/rules/ranks.h"
#include "board/rules/suits.h"
#include "platform/scene/template.h"

class UIPlayingCard;

namespace Orvia {

class PlayingCardFactory {
 public:
  // At the top of the scene; the caller places it, and destroys it.
  Ref<UIPlayingCard> Spawn(Vantu::Suits suit, Vantu::Ranks rank) const;
  // "PlayingCard(Clone)" becomes "PlayingCard(Queen of Hearts)".
  static void Annotate(Node object, Vantu::Suits suit, Vantu::Ranks rank);

  Template _playingCardTemplate;
};

}  // namespace Orvia
