/*
 * Maps balance text to a Platforms value, trying it as a number before trying it as a name.
 */
#include "online/social/platforms.h"

#include <charconv>

#include "game/config/game_config_data.h"

SocialMedia::Platforms SocialMedia::ParsePlatform(std::string_view name) {
  int value = 0;
  const char* end = name.data() + name.size();
  // The whole text must read as a number: "8" gives Instagram, while "8x" stops early and is tried
  // as a name. Empty text also ends here, with value still 0, which is None.
  if (std::from_chars(name.data(), end, value).ptr == end) return static_cast<Platforms>(value);
  return ParseEnum<Platforms>(name).value_or(Platforms::None);
}

// The balance names a network as text; which it means is known here.
SocialMedia::Platforms GameConfigData::SocialMedia::PlatformUrlsData::Platform() const {
  return ::SocialMedia::ParsePlatform(name);
}

SocialMedia::Platforms GameConfigData::SocialMedia::PlatformLinkData::Platform() const {
  return ::SocialMedia::ParsePlatform(platform);
}
