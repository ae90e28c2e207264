// How the player is logged in.
#pragma once

#include <boost/describe/enum.hpp>

namespace Authentication {

BOOST_DEFINE_ENUM_CLASS(AuthMethods, None, Custom, Device, Facebook, Apple)

}  // namespace Authentication
