// Makes playing cards from their template.
#pragma once

#include "platform/scene/template.h"
#include "team/ranks.h"
#include "team/suits.h"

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
