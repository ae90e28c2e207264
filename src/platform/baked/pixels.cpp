/*
 * Packs a picture as its width, its height and one Zstandard frame, and unpacks it whole or in
 * bands. Both ways back call ReadSize first, which leaves the view at the start of the frame.
 * PixelBands keeps its place between calls in _read and in the unpacker's stream, so bands can
 * only come in order.
 */
#include "platform/baked/pixels.h"

#include <algorithm>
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

namespace {

void ReadSize(std::string_view& bytes, int& width, int& height) {
  Read(bytes, width);
  Read(bytes, height);
  // Checked before any memory is sized by these numbers; the largest picture allowed takes 4096 *
  // 4096 * 4 bytes, or 64 MiB.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    throw std::runtime_error("a baked picture has an impossible size");
  }
}

[[noreturn]] void Damaged() { throw std::runtime_error("a baked picture is damaged"); }

}  // namespace

Pixels DecodePixels(std::string_view bytes) {
  int width = 0;
  int height = 0;
  ReadSize(bytes, width, height);
  Pixels pixels(width, height);
  const auto raw = std::as_writable_bytes(std::span(pixels.values));
  // Zstandard's error codes are huge numbers, so this one comparison catches errors as well as a
  // frame with too few pixels.
  if (ZSTD_decompress(raw.data(), raw.size(), bytes.data(), bytes.size()) != raw.size()) Damaged();
  return pixels;
}

struct PixelBands::Unpacker {
  Unpacker() : stream(ZSTD_createDStream()) {
    if (!stream) throw std::bad_alloc();
  }
  Unpacker(const Unpacker&) = delete;
  Unpacker& operator=(const Unpacker&) = delete;
  ~Unpacker() { ZSTD_freeDStream(stream); }

  ZSTD_DStream* stream;
};

PixelBands::PixelBands(std::string_view bytes) : _unpacker(std::make_unique<Unpacker>()) {
  ReadSize(bytes, _width, _height);
  _packed = bytes;
}

PixelBands::~PixelBands() = default;

std::span<std::uint32_t> PixelBands::Next(int rows) {
  // With 10 rows, asking for 4 each time gives 4, 4, 2 and then an empty band.
  rows = std::clamp(rows, 0, RowsLeft());
  _band.resize(static_cast<std::size_t>(rows) * _width);
  if (rows == 0) return {};

  _rowsDone += rows;
  const bool last = RowsLeft() == 0;
  ZSTD_outBuffer out{_band.data(), std::span(_band).size_bytes(), 0};
  ZSTD_inBuffer in{_packed.data(), _packed.size(), _read};
  // After the last row, what is left of the frame is read to its end, which must hold no more pixels.
  for (std::size_t unfinished = 1; out.pos < out.size || (last && unfinished != 0);) {
    const std::size_t inBefore = in.pos, outBefore = out.pos;
    unfinished = ZSTD_decompressStream(_unpacker->stream, &out, &in);
    // No progress means that the input has run out, or that pixels remain with no room for them.
    // Without this test the loop would never end.
    if (ZSTD_isError(unfinished) || (in.pos == inBefore && out.pos == outBefore)) Damaged();
  }
  _read = in.pos;
  if (last && _read != _packed.size()) Damaged();
  return _band;
}

}  // namespace Baked
