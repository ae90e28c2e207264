// The social networks that the game has pages on.
#pragma once

#include <string>
#include <string_view>

#include "core/observables/observable.h"
#include "platform/base/enum_names.h"

namespace SocialMedia {

enum class Platforms {
  None = 0,
  Twitter = 2,
  Facebook = 4,
  Instagram = 8,
  Snapchat = 16,
  Tumblr = 32,
  iBook = 64,
  Apple = 128,
};
BOOST_DESCRIBE_ENUM(Platforms, None, Twitter, Facebook, Instagram, Snapchat, Tumblr, iBook, Apple)

using ObservablePlatform = Framework::Observable<Platforms>;

// By exact name or by decimal value; None for anything else.
Platforms ParsePlatform(std::string_view name);

}  // namespace SocialMedia
