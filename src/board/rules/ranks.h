// The ranks of playing cards, with the ace as One. Also known as Card::Ranks.
#pragma once

#include "platform/base/enum_names.h"

namespace Vantu {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ranks, Undefined, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen,
                        King, Joker)
// clang-format on

}  // namespace Vantu
