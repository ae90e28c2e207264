// The markup of labels:
//   <color=#RRGGBB[AA]> or <#RRGGBB[AA]> ... </color>
//   <style=emphasis> ... </style>
//   <sprite name=coin>
// A tag that is never closed holds to the end. Whatever is not one of these is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

struct RichCharacter {
  static constexpr char32_t kSprite = 0xFFFC;

  char32_t code = 0;
  std::optional<Color> color;  // None: the label's own.
  std::string sprite;          // With the code kSprite.
};

std::vector<RichCharacter> ParseRichText(std::string_view text, Color emphasis);
std::vector<RichCharacter> ParsePlainText(std::string_view text);
