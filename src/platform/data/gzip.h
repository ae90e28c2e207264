// Compression in the gzip format.
#pragma once

#include "platform/data/bytes.h"

namespace Gzip {

inline constexpr std::size_t kDefaultSizeLimit = 64 << 20;

Bytes Compress(ByteView bytes);

// Nothing when the stream is damaged, cut short, or unpacks to more than the limit.
std::optional<Bytes> Decompress(ByteView stream, std::size_t sizeLimit = kDefaultSizeLimit);

}  // namespace Gzip
