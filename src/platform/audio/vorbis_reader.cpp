/*
 * Opens a Vorbis file, notes its format and length, and decodes it in pieces, each continuing
 * where the last ended.
 */
#include "platform/audio/vorbis_reader.h"

#include <bit>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/base/log.h"

VorbisReader::VorbisReader(const std::filesystem::path& file) {
  auto opened = std::make_unique<OggVorbis_File>();
  if (ov_fopen(file.c_str(), opened.get()) != 0) {
    Log::Error("Cannot read the sound {}", file.string());
    // Leaves _file null and the default format and zero length in place, and Read then returns
    // nothing.
    return;
  }
  _file = {opened.release(),
           [](OggVorbis_File* closing) { ov_clear(std::unique_ptr<OggVorbis_File>(closing).get()); }};

  const vorbis_info& info = *ov_info(_file.get(), -1);
  _channels = info.channels;
  _rate = static_cast<int>(info.rate);
  _seconds = static_cast<float>(ov_time_total(_file.get(), -1));
}

std::vector<std::int16_t> VorbisReader::Read(float seconds, bool loop) {
  if (!_file) return {};
  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;

  // Rounded to whole frames before the channels are counted: 0.25 seconds of 44100 Hz stereo is
  // 22050 samples.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * static_cast<float>(_rate)) *
                                    _channels);
  std::span unfilled(samples);
  bool justRewound = false;
  while (!unfilled.empty()) {
    // May return less than was asked for, hence the loop.
    const long bytes =
        ov_read(_file.get(), reinterpret_cast<char*>(unfilled.data()),
                static_cast<int>(unfilled.size_bytes()), kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
    if (bytes > 0) {
      unfilled = unfilled.subspan(static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
    } else if (!loop || justRewound || ov_pcm_seek(_file.get(), 0) != 0) {
      break;
    }
    // Stops a looping file that yields nothing even after a rewind from looping forever.
    justRewound = bytes <= 0;
  }
  samples.resize(samples.size() - unfilled.size());
  return samples;
}
