// SHA-256: a fingerprint of bytes, the same wherever and whenever it is taken.
#pragma once

#include <array>

#include "platform/data/bytes.h"

namespace Digest {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(ByteView bytes);
inline Sha256Digest Sha256(std::string_view text) {
  return Sha256(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace Digest
