// How a campaign brought the player to the game. The values are flags.
#pragma once

#include <boost/describe/enum.hpp>

namespace Services::Attribution {

enum class ConversionTypes { Undefined = 0, UserAcquisition = 2, ReAttribution = 4, ReEngagement = 8 };
BOOST_DESCRIBE_ENUM(ConversionTypes, Undefined, UserAcquisition, ReAttribution, ReEngagement)

}  // namespace Services::Attribution
