#include "core/extensions/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

namespace Extensions {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";
constexpr char kCaseDistance = 'a' - 'A';

bool IsCapital(char character) { return character >= 'A' && character <= 'Z'; }
bool IsSmallLetter(char character) { return character >= 'a' && character <= 'z'; }

std::string GroupDigits(int amount) {
  constexpr int kGroup = 3;
  if (amount == 0) return {};
  std::string digits = std::to_string(std::abs(int64_t{amount}));
  for (auto gap = std::ssize(digits) - kGroup; gap > 0; gap -= kGroup) digits.insert(gap, " ");
  return amount < 0 ? "-" + digits : digits;
}

}  // namespace

std::string FormatCoins(int coins, bool withCoinPrefix) {
  return std::string(withCoinPrefix ? spriteNameCoin : "") + GroupDigits(coins);
}

std::string StyleEmphasis(std::string_view text) { return fmt::format("<style=emphasis>{}</style>", text); }

std::string ToYesNo(bool condition) { return condition ? "Yes" : "No"; }

std::string FractionOf(int numerator, int denominator) {
  return fmt::format("{}/{}", numerator, denominator);
}

std::string Surround(std::string_view text, char character) {
  return character + std::string(text) + character;
}

std::string Quote(std::string_view text) { return Surround(text, '"'); }

std::string Join(const std::vector<std::string>& texts, std::string_view delimiter) {
  return fmt::format("{}", fmt::join(texts, delimiter));
}

std::vector<std::string> Split(std::string_view text, int chunkSize) {
  if (chunkSize < 1) throw std::out_of_range("chunkSize");
  std::vector<std::string> pieces;
  for (; std::ssize(text) >= chunkSize; text.remove_prefix(chunkSize)) {
    pieces.emplace_back(text.substr(0, chunkSize));
  }
  return pieces;
}

std::vector<std::string> SplitAt(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  for (size_t end; !delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + delimiter.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Words(std::string_view text, char delimiter) {
  std::vector<std::string> words = SplitAt(text, {&delimiter, 1});
  std::erase(words, "");
  return words;
}

std::optional<int> ParseInt(std::string_view text) {
  const std::string digits = Trim(text);
  const char* const end = digits.data() + digits.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::string Trim(std::string_view text) {
  if (IsBlank(text)) return {};
  text.remove_prefix(text.find_first_not_of(kWhitespace));
  return std::string(text.substr(0, text.find_last_not_of(kWhitespace) + 1));
}

std::string TrimSides(std::string_view text, int characters) {
  if (characters < 0 || characters > std::ssize(text) / 2) throw std::out_of_range("characters");
  text.remove_prefix(characters);
  text.remove_suffix(characters);
  return std::string(text);
}

std::string TrimStart(std::string_view text, std::string_view prefix) {
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
  return std::string(text);
}

std::string ReplaceWhitespacesWith(std::string_view text, std::string_view replacement) {
  std::string result;
  bool inRun = false;
  for (const char character : text) {
    const bool blank = kWhitespace.find(character) != std::string_view::npos;
    if (!blank) {
      result += character;
    } else if (!inRun) {
      result += replacement;
    }
    inRun = blank;
  }
  return result;
}

std::string SanitiseUrl(std::string_view url) {
  std::string escaped;
  for (const char character : url) {
    if (character == '/') {
      escaped += "%2F";
    } else {
      escaped += character;
    }
  }
  return ReplaceWhitespacesWith(escaped, "%20");
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& character : result) {
    if (IsCapital(character)) character += kCaseDistance;
  }
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& character : result) {
    if (IsSmallLetter(character)) character -= kCaseDistance;
  }
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool IsUpperCase(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsCapital); }

bool IsLowerCase(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsSmallLetter); }

bool IsBlank(std::string_view text) { return text.find_first_not_of(kWhitespace) == std::string_view::npos; }

}  // namespace Extensions
