// The four suits, which creatures, team slots and playing cards share. Also known as Card::Suits.
#pragma once

#include "platform/base/enum_names.h"

namespace Vantu {

enum class Suits { None = -1, Diamonds, Clubs, Hearts, Spades };
BOOST_DESCRIBE_ENUM(Suits, None, Diamonds, Clubs, Hearts, Spades)

}  // namespace Vantu
