// Raw bytes, and the two ways of writing them as text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

// The standard alphabet, padded. Decoding skips white space and refuses anything else out of place.
namespace Base64 {
std::string Encode(ByteView bytes);
std::optional<Bytes> Decode(std::string_view text);
}  // namespace Base64

// Two digits to a byte; written in lower case, read in either.
namespace Hex {
std::string Encode(ByteView bytes);
std::optional<Bytes> Decode(std::string_view text);
}  // namespace Hex
