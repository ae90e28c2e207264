/*
 * Measures, mixes, trims and levels sound held as floats, one vector to a channel, and encodes it
 * as Vorbis in an Ogg stream. TrimTail, Normalise and EncodeVorbis all reach Peak through PeakOf,
 * so a sample that is not finite stops each of them. Length is settled before gain, since folding
 * a loop adds samples together and moves the peaks. EncodeVorbis comes last and feeds the channels
 * in chunks to a VorbisWriter, which gathers finished pages in one string. A Sound needs at least
 * one channel, as its length is read from the front one.
 */
#include "sound/samples.h"

#include <algorithm>
#include <cmath>

#include <vorbis/vorbisenc.h>

#include "support/work.h"

namespace Bake {
namespace {

float PeakOf(const Sound& sound) {
  float peak = 0;
  for (const Samples& channel : sound) peak = std::max(peak, Peak(channel));
  return peak;
}

// The root mean square over the loudest window. A sound shorter than the window counts as quieter,
// which is how a click is heard.
float Loudness(const Sound& sound, std::size_t window) {
  double energy = 0;
  double most = 0;
  // Each step adds the newest squares and takes off those leaving the window. With one channel and
  // a window of 4, a lone sample of 1 gives sqrt(1 / 4) = 0.5.
  for (std::size_t i = 0; i < sound.front().size(); ++i) {
    for (const Samples& channel : sound) {
      energy += channel[i] * channel[i];
      if (i >= window) energy -= channel[i - window] * channel[i - window];
    }
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window * sound.size())));
}

class VorbisWriter {
 public:
  explicit VorbisWriter(int channels) {
    constexpr float kQuality = 0.4f;
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, channels, kSampleRate, kQuality) != 0)
      Fail("Vorbis cannot encode this");
    vorbis_analysis_init(&_encoder, &_info);
    vorbis_block_init(&_encoder, &_block);
    ogg_stream_init(&_stream, 1);
    WriteHeaders();
  }
  // The block points to the encoder and the encoder to the info, so a copy would still lean on the
  // original.
  VorbisWriter(const VorbisWriter&) = delete;
  VorbisWriter& operator=(const VorbisWriter&) = delete;
  ~VorbisWriter() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_encoder);
    vorbis_info_clear(&_info);
  }

  // The count must be above 0, because Encode takes 0 as the end of the sound.
  void Write(const Sound& sound, std::size_t start, int count) {
    float** buffers = vorbis_analysis_buffer(&_encoder, count);
    for (std::size_t channel = 0; channel < sound.size(); ++channel) {
      std::copy_n(&sound[channel][start], count, buffers[channel]);
    }
    Encode(count);
  }

  std::string Finish() {
    Encode(0);
    Flush();
    return std::move(_bytes);
  }

 private:
  void WriteHeaders() {
    vorbis_comment noComments;
    vorbis_comment_init(&noComments);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_encoder, &noComments, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    vorbis_comment_clear(&noComments);
    // Vorbis wants its audio to begin on a fresh page, so the headers may not share one with it.
    Flush();
  }

  void Encode(int count) {
    vorbis_analysis_wrote(&_encoder, count);
    while (vorbis_analysis_blockout(&_encoder, &_block) == 1) {
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&_encoder, &packet) == 1;) {
        ogg_stream_packetin(&_stream, &packet);
      }
    }
    // This takes full pages only; a part-filled one waits in the stream for a later call or for
    // Flush.
    for (ogg_page page; ogg_stream_pageout(&_stream, &page) != 0;) Append(page);
  }

  void Flush() {
    for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) Append(page);
  }

  void Append(const ogg_page& page) {
    _bytes.append(page.header, page.header + page.header_len);
    _bytes.append(page.body, page.body + page.body_len);
  }

  vorbis_info _info{};
  vorbis_dsp_state _encoder{};
  vorbis_block _block{};
  ogg_stream_state _stream{};
  std::string _bytes;
};

}  // namespace

// Rounds, so that a float a hair below 0.15 still gives 6615 samples. Negative times count as 0.
std::size_t SampleCount(double seconds) { return std::lround(std::max(0.0, seconds) * kSampleRate); }

float Amplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) {
    // std::max would pass over a NaN and keep the old peak, so it has to be caught here.
    if (!std::isfinite(sample)) Fail("the sound has run out of all bounds");
    peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void MixInto(Samples& mix, const Samples& layer, std::size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + layer.size()));
  for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i] * gain;
}

void FoldIntoLoop(Sound& sound, std::size_t length) {
  if (length == 0) Fail("the loop has no length");
  for (Samples& channel : sound) {
    // With a length of 4, samples 4 and 8 are added to sample 0, and 5 and 9 to sample 1.
    for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void TrimTail(Sound& sound) {
  const float faint = PeakOf(sound) * Amplitude(-54);
  std::size_t length = 0;
  for (const Samples& channel : sound) {
    const auto last =
        std::find_if(channel.rbegin(), channel.rend(), [=](float s) { return std::abs(s) > faint; });
    // The longest channel decides, which keeps them all equal. If the last loud sample is number 9
    // the length is 10; a wholly silent sound becomes empty.
    length = std::max<std::size_t>(length, channel.rend() - last);
  }
  for (Samples& channel : sound) channel.resize(length);
}

void Normalise(Sound& sound, float level, float stretchSeconds) {
  constexpr float kSilence = -70;
  constexpr float kHighestPeak = -2;  // Encoding raises peaks a little.
  const float peak = PeakOf(sound);
  if (peak < Amplitude(kSilence)) Fail("it is silent");

  // The smaller gain wins. At level -20, a loudness of 0.05 asks for 0.1 / 0.05 = 2, but a peak of
  // 1 allows only 0.79.
  const float gain = std::min(Amplitude(level) / Loudness(sound, SampleCount(stretchSeconds)),
                              Amplitude(kHighestPeak) / peak);
  for (Samples& channel : sound) {
    for (float& sample : channel) sample *= gain;
  }
}

std::string EncodeVorbis(const Sound& sound) {
  constexpr std::size_t kChunk = 4096;
  if (PeakOf(sound) >= 1) Fail("it clips");

  const ProcessorTurn turn;
  VorbisWriter writer(static_cast<int>(sound.size()));
  const std::size_t length = sound.front().size();
  for (std::size_t start = 0; start < length; start += kChunk) {
    writer.Write(sound, start, static_cast<int>(std::min(kChunk, length - start)));
  }
  return writer.Finish();
}

}  // namespace Bake
