/*
 * Packs and unpacks gzip data in memory. Both directions set up a zlib stream and let Pump run it
 * through a 16 KiB chunk until the stream ends, fails or outgrows the limit, then free it.
 */
#include "platform/data/gzip.h"

#include <array>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// Adding 16 tells zlib to use the gzip wrapper rather than its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

// Runs the step until it stops making progress or passes the limit. True when the stream ended well.
bool Pump(z_stream& stream, ByteView input, Bytes& output, std::size_t sizeLimit, auto step) {
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  std::array<std::uint8_t, 16 << 10> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = step();
    // avail_out is the unused end of the chunk, so only what this step wrote is added.
    output.insert(output.end(), chunk.begin(), chunk.end() - stream.avail_out);
    // Tested after each chunk, so output passes the limit by one chunk at most before unpacking
    // stops; exactly the limit is allowed.
    if (output.size() > sizeLimit) return false;
  }
  // Input cut short ends in Z_BUF_ERROR, which stops the loop and counts as failure.
  return status == Z_STREAM_END;
}

}  // namespace

Bytes Gzip::Compress(ByteView bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::bad_alloc();
  }
  Bytes packed;
  Pump(stream, bytes, packed, packed.max_size(), [&] { return deflate(&stream, Z_FINISH); });
  deflateEnd(&stream);
  return packed;
}

std::optional<Bytes> Gzip::Decompress(ByteView packed, std::size_t sizeLimit) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
  Bytes bytes;
  const bool whole = Pump(stream, packed, bytes, sizeLimit, [&] { return inflate(&stream, Z_NO_FLUSH); });
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return bytes;
}
