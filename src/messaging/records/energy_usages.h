// What lives are spent on.
#pragma once

#include <boost/describe/enum.hpp>

namespace Vantu {

BOOST_DEFINE_ENUM_CLASS(EnergyUsages, None, EnterBattle)

}  // namespace Vantu
