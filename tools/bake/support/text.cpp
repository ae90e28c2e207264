/*
 * Splits text into trimmed pieces, reads numbers strictly and matches names against patterns.
 * Numbers and Matches are built on Split, so empty pieces vanish before they are read. TryNumber
 * gives nothing for bad input, where Number throws.
 */
#include "support/text.h"

#include <charconv>
#include <cmath>

#include <fnmatch.h>

#include "support/work.h"

namespace Bake {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  constexpr std::string_view kSpace = " \t\r\n";
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // Drops the piece and its separator; the last piece has none, hence the minimum. Splitting "a
    // b ; ;c" at ";" gives "a b" and "c".
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    const std::size_t first = piece.find_first_not_of(kSpace);
    if (first != piece.npos)
      pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kSpace) + 1 - first));
  }
  return pieces;
}

std::optional<float> TryNumber(std::string_view text) {
  // std::from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "3x" is refused. The last test turns away "inf" and "nan",
  // which std::from_chars reads.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

float Number(std::string_view text) {
  const std::optional<float> number = TryNumber(text);
  if (!number) Fail("\"{}\" is not a number", text);
  return *number;
}

std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : Split(text, " ,\t\r\n")) numbers.push_back(Number(word));
  return numbers;
}

bool Matches(std::string_view pattern, const std::string& name) {
  return std::ranges::any_of(Split(pattern, "|"), [&](const std::string& alternative) {
    // The pattern must cover the whole name, and case counts. With no flags, "*" also matches a
    // slash.
    return fnmatch(alternative.c_str(), name.c_str(), 0) == 0;
  });
}

}  // namespace Bake
