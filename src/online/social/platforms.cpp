#include "online/social/platforms.h"

#include <charconv>

SocialMedia::Platforms SocialMedia::ParsePlatform(std::string_view name) {
  int value = 0;
  const char* end = name.data() + name.size();
  if (std::from_chars(name.data(), end, value).ptr == end) return static_cast<Platforms>(value);
  return ParseEnum<Platforms>(name).value_or(Platforms::None);
}
