/*
 * Converts between UTF-8 and code points, one code point at a time. Decoding takes bytes off the
 * front of a view and puts U+FFFD where they are malformed; encoding does the same for values that
 * are not valid code points. Length and Left go through the decoded form, so they count code
 * points and never cut one in half.
 */
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationBits = 0x3F;
// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A stray continuation byte has one leading 1 bit, and no valid sequence is longer than four
  // bytes.
  if (length == 1 || length > 4) return kReplacement;

  // The bytes E2 82 AC have length 3: the lead leaves 2, the next byte makes 0x82 and the last
  // 0x20AC.
  char32_t code = lead & (0x7Fu >> length);
  for (int taken = 1; taken < length; ++taken) {
    // The unexpected byte is left in the text, as it may start the next character.
    if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) return kReplacement;
    code = code << 6 | (static_cast<unsigned char>(text.front()) & kContinuationBits);
    text.remove_prefix(1);
  }
  // Rejects longer forms than needed, such as C0 80 for zero.
  return code >= kFirstOfLength[length - 1] && IsScalar(code) ? code : kReplacement;
}

void Append(std::string& text, char32_t code) {
  const auto length = std::ranges::upper_bound(kFirstOfLength, code) - kFirstOfLength.begin();
  const unsigned leadMark = length == 1 ? 0 : 0xFF00u >> length;
  text += static_cast<char>(leadMark | code >> 6 * (length - 1));
  for (auto left = length - 2; left >= 0; --left) {
    text += static_cast<char>(kContinuationMark | (code >> 6 * left & kContinuationBits));
  }
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += TakeCodePoint(text);
  return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t code : codePoints) Append(text, IsScalar(code) ? code : kReplacement);
  return text;
}

int Length(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string Left(std::string_view text, int count) {
  return Encode(Decode(text).substr(0, static_cast<size_t>(std::max(count, 0))));
}

}  // namespace Utf8
