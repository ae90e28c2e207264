#include "platform/baked/pixels.h"

#include <span>

#include <zstd.h>

#include "platform/baked/packing.h"

namespace Baked {

std::string EncodePixels(const Pixels& pixels) {
  constexpr int kEffort = 3;
  const auto raw = std::as_bytes(std::span(pixels.values));
  std::string packed(ZSTD_compressBound(raw.size()), '\0');
  const std::size_t size = ZSTD_compress(packed.data(), packed.size(), raw.data(), raw.size(), kEffort);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  packed.resize(size);
  return Pack(pixels.width) + Pack(pixels.height) + packed;
}

Pixels DecodePixels(std::string_view bytes) {
  int width = 0;
  int height = 0;
  Read(bytes, width);
  Read(bytes, height);
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    throw std::runtime_error("a baked picture has an impossible size");
  }

  Pixels pixels(width, height);
  const auto raw = std::as_writable_bytes(std::span(pixels.values));
  if (ZSTD_decompress(raw.data(), raw.size(), bytes.data(), bytes.size()) != raw.size()) {
    throw std::runtime_error("a baked picture is damaged");
  }
  return pixels;
}

}  // namespace Baked
