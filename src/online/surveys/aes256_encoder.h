// The cipher that the survey service speaks. Both give nothing unless the key has exactly 32 bytes.
#pragma once

#include "platform/data/aes.h"

namespace AES256Encoder {

inline constexpr std::size_t kKeyBytes = 32;

inline std::optional<Bytes> Encrypt(ByteView data, ByteView key) {
  return key.size() == kKeyBytes ? Aes::EncryptEcb(data, key) : std::nullopt;
}

// The zeros of the padding stay at the end.
inline std::optional<Bytes> Decrypt(ByteView data, ByteView key) {
  return key.size() == kKeyBytes ? Aes::DecryptEcb(data, key) : std::nullopt;
}

}  // namespace AES256Encoder
