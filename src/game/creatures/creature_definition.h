// Who a creature is. How it fights is in the balance file.
#pragma once

#include <string>

#include "board/rules/suits.h"
#include "platform/base/enum_names.h"
#include "platform/render/sprite.h"

BOOST_DEFINE_ENUM_CLASS(CreatureCodes, None, Bat, Beetle, Bumblebee, CardHeart, Dodo, Flamingo,
                        RockingHorseFly, SnapDragonfly, Walrus, Bandersnatch, Caterpillar, Dormouse,
                        Fish_Footman, Frog_Footman, Goldfish, Gryphon, Lizard, Lobster, Magpie, MarchHare,
                        MockTurtle, RedSquirrel, Sheep, Toucan, Orvia, WhiteRabbit)

struct CreatureDefinition {
  bool isEnemy = true;
  CreatureCodes code = CreatureCodes::None;
  std::string name;
  Vantu::Suits suit = Vantu::Suits::None;
  // -1: by its boss battle.
  int unlockAfterWins = 0;
  Sprite cardSprite;
  Sprite characterSprite;
  bool IsReleased = false;

  // "dodo (Released)"
  std::string ToString() const;
};
