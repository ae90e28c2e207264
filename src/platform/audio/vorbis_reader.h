// Decodes a Vorbis file to 16-bit samples, a piece at a time. A file that cannot be read is logged, and
// reads as empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

class VorbisReader {
 public:
  explicit VorbisReader(const std::filesystem::path& file);

  int Channels() const { return _channels; }
  int Rate() const { return _rate; }
  float Seconds() const { return _seconds; }

  // Interleaved. Fewer at the end of the file, unless it loops: then the start follows without a gap.
  std::vector<std::int16_t> Read(float seconds, bool loop);

 private:
  std::shared_ptr<OggVorbis_File> _file;
  int _channels = 1;
  int _rate = 44100;
  float _seconds = 0;
};
