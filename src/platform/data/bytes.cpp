/*
 * Converts bytes to Base64 and hexadecimal text and back. The Base64 functions shift their input
 * through a small bit buffer, in which only the lowest bitCount bits still matter; older ones
 * drift up and are masked or cut off. Both decoders give nothing at the first character they can't
 * use.
 */
#include "platform/data/bytes.h"

#include <charconv>

#include <fmt/format.h>

namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerDigit = 6;
constexpr std::size_t kDigitsPerGroup = 4;

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const std::uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= kBitsPerDigit; bitCount -= kBitsPerDigit) {
      text += kBase64Digits[bits >> (bitCount - kBitsPerDigit) & 0x3F];
    }
  }
  // Fills the last digit with zero bits. The byte 0x4D gives 19, 'T', and leaves the bits 01,
  // which become 16, 'Q': "TQ==".
  if (bitCount > 0) text += kBase64Digits[bits << (kBitsPerDigit - bitCount) & 0x3F];
  while (text.size() % kDigitsPerGroup != 0) text += '=';
  return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % kDigitsPerGroup != 0) return std::nullopt;
  // Removes two signs at most; any other '=' is not in the alphabet and fails below.
  for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

  Bytes bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char digit : digits) {
    const std::size_t value = kBase64Digits.find(digit);
    if (value == kBase64Digits.npos) return std::nullopt;
    bits = bits << kBitsPerDigit | static_cast<std::uint32_t>(value);
    bitCount += kBitsPerDigit;
    if (bitCount >= 8) {
      bitCount -= 8;
      // "TQ" makes 12 bits, 1232; shifted down by 4 that is 77, or 0x4D, and the four left over
      // are dropped.
      bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
  }
  return bytes;
}

std::string Hex::Encode(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::optional<Bytes> Hex::Decode(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  Bytes bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char* digits = text.data() + 2 * i;
    // Both characters must be used up: "4g" stops after the 4 and is refused.
    if (std::from_chars(digits, digits + 2, bytes[i], 16).ptr != digits + 2) return std::nullopt;
  }
  return bytes;
}
