// Where the cards of a hand lie. Positions are in canvas units from the hand's origin, smaller z nearer.
#pragma once

#include "platform/math/vectors.h"

namespace Vantu::Fan {

struct Pose {
  Vec3 position;
  // Degrees, anticlockwise.
  float angle = 0;
};

// Each takes a card's place from the left, and the number of cards.
Pose InHand(int place, int count);
// During an attack the cards that stay behind duck, and the meld rises in a fan of its own.
Pose Ducked(int place, int count);
Pose InFormation(int place, int count);

// By suit, with the ace last in its own and the jokers last of all.
bool LiesLeftOf(int card, int other);

}  // namespace Vantu::Fan
