// The playing cards: their templates are registered by name, and only their size is of use to others.
#pragma once

#include "platform/math/vectors.h"

// As drawn. In the hand a card is four fifths of this.
inline constexpr Vec2 kPlayingCardSize{132, 188};
