// Four characters packed into 32 bits, the first in the lowest byte.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Holds four characters as one 32-bit code and converts both ways; equality and the hash use the
// packed number alone. Parse takes exactly four chars and throws on other lengths, while ToString
// unpacks the code and returns four chars, zero bytes included.
struct FourCC {
  using Characters = std::array<char, 4>;

  uint32_t packed = 0;

  constexpr explicit FourCC(uint32_t packed) : packed(packed) {}
  constexpr FourCC(char one, char two, char three, char four) : packed(Pack(one, two, three, four)) {}

  static FourCC Parse(std::string_view text) {
    if (text.size() != 4) throw std::invalid_argument("A FourCC has exactly four characters.");
    return {text[0], text[1], text[2], text[3]};
  }

  static constexpr uint32_t Pack(char one, char two, char three, char four) {
    // Going through unsigned char stops a negative char from sign-extending over the higher bytes.
    // 'D', 'X', 'T', '1' packs to 0x31545844.
    const auto code = [](char character) -> uint32_t { return static_cast<unsigned char>(character); };
    return code(one) | code(two) << 8 | code(three) << 16 | code(four) << 24;
  }

  static constexpr Characters Unpack(uint32_t code) {
    return {static_cast<char>(code), static_cast<char>(code >> 8), static_cast<char>(code >> 16),
            static_cast<char>(code >> 24)};
  }

  static std::string GenerateReadable(Characters unpacked) { return {unpacked.begin(), unpacked.end()}; }

  std::string ToString() const { return GenerateReadable(Unpack(packed)); }
  int GetHashCode() const { return static_cast<int>(packed); }
  bool operator==(const FourCC&) const = default;
};
