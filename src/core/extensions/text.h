// Helpers for text. Case and white space follow ASCII rules, and lengths count bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Extensions {

inline constexpr std::string_view spriteNameCoin = "<sprite name=coin>";

// Digits in groups of three, "1 234", after the coin icon. Zero has no digit: the icon stands alone.
std::string FormatCoins(int coins, bool withCoinPrefix = true);
std::string StyleEmphasis(std::string_view text);
std::string ToYesNo(bool condition);
// "3/8"
std::string FractionOf(int numerator, int denominator);

// Picks a text by anything with a truth value: a bool, a BoolProperty, a FeatureFlag.
std::string Format(const auto& flag, std::string_view enabled, std::string_view disabled) {
  return std::string(flag ? enabled : disabled);
}

std::string Surround(std::string_view text, char character);
std::string Quote(std::string_view text);
std::string Join(const std::vector<std::string>& texts, std::string_view delimiter);
// Whole pieces only: a shorter rest is dropped.
std::vector<std::string> Split(std::string_view text, int chunkSize);
// The pieces between delimiters, empty ones included: there is always at least one.
std::vector<std::string> SplitAt(std::string_view text, std::string_view delimiter);
// The same without the empty ones.
std::vector<std::string> Words(std::string_view text, char delimiter = ' ');
// None unless the whole text, less white space at its ends, is one decimal integer.
std::optional<int> ParseInt(std::string_view text);

// Without white space at either end.
std::string Trim(std::string_view text);
// Without so many characters at each end. Throws when the text is too short for that.
std::string TrimSides(std::string_view text, int characters = 1);
// Without one leading `prefix`, if it has one.
std::string TrimStart(std::string_view text, std::string_view prefix);

// Each run of white space becomes one `replacement`.
std::string ReplaceWhitespacesWith(std::string_view text, std::string_view replacement);
// Escapes slashes and white space, and nothing else: not an encoder for what a player typed.
std::string SanitiseUrl(std::string_view url);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// At least one letter, and nothing but letters of that case.
bool IsUpperCase(std::string_view text);
bool IsLowerCase(std::string_view text);
// Empty, or white space only.
bool IsBlank(std::string_view text);

}  // namespace Extensions
