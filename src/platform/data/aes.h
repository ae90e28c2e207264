// AES in electronic-codebook mode with zero padding, which is what the survey page speaks. It hides no
// patterns and proves nothing about the sender, so it is no use for anything else.
#pragma once

#include "platform/data/bytes.h"

namespace Aes {

inline constexpr std::size_t kBlockSize = 16;

// Nothing unless the key has 16, 24 or 32 bytes.
std::optional<Bytes> EncryptEcb(ByteView plain, ByteView key);

// Nothing for a bad key, or when the cipher text is not whole blocks. The padding stays on the result.
std::optional<Bytes> DecryptEcb(ByteView cipher, ByteView key);

}  // namespace Aes
