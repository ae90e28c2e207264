// UTF-8 text as code points, for whatever counts, cuts or edits what a player reads.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

int Length(std::string_view text);
// The first `count` code points, or the whole text when it is shorter.
std::string Left(std::string_view text, int count);

}  // namespace Utf8
