/*
 * Plays sounds through OpenAL, on a real device or into memory. Voices::Play adds a Voice to the
 * open Output, and at the end of each frame UpdateVoices makes it follow its source, refills its
 * stream and removes it once it has ended. The Output owns the device, the context, the voices and
 * the buffers that short clips share. With no Output, playing and stopping do nothing.
 */
#include "platform/audio/audio_output.h"

#include <algorithm>
#include <array>
#include <list>
#include <map>
#include <optional>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/voices.h"
#include "platform/audio/vorbis_reader.h"
#include "platform/scene/frame.h"

namespace {

constexpr int kMemoryRate = 44100;
// Limits one-shots only: they are dropped while this many voices of either kind exist.
constexpr std::size_t kMostVoices = 48;
// Shorter clips are decoded whole into a shared buffer. A clip of exactly 4 seconds is streamed.
constexpr float kStreamFromSeconds = 4;
// Six pieces of 0.25 seconds keep 1.5 seconds queued at normal pitch, which is how long a frame
// may take before a stream runs dry.
constexpr float kStreamPieceSeconds = 0.25f;

// False at the end of the sound.
bool Fill(ALuint buffer, VorbisReader& reader, float seconds, bool loop) {
  const auto samples = reader.Read(seconds, loop);
  if (samples.empty()) return false;
  alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), reader.Rate());
  return true;
}

// One playing sound: a short one from a buffer that its clip shares, a long one decoded as it goes.
class Voice {
 public:
  Voice(Ref<AudioSource> source, float volume, bool loop, bool isOneShot)
      : source(source), isOneShot(isOneShot), _volume(volume), _loop(loop) {
    alGenSources(1, &_id);
    // Relative to the listener and with no rolloff, so OpenAL adds no fading of its own to the
    // gain that AsHeard works out.
    alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_id, AL_ROLLOFF_FACTOR, 0);
    // Done before playback starts, so the first moment is not heard at default volume and pitch.
    FollowSource();
  }
  // A copy would delete the same OpenAL names a second time.
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() {
    // The source goes first, because OpenAL will not delete a buffer that a source still uses. A
    // whole clip's buffer belongs to Output and is left alone.
    alDeleteSources(1, &_id);
    if (_stream) alDeleteBuffers(static_cast<ALsizei>(_pieces.size()), _pieces.data());
  }

  void PlayWhole(ALuint buffer) {
    alSourcei(_id, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_id, AL_LOOPING, _loop);
    alSourcePlay(_id);
  }

  void PlayStreamed(AudioClip clip) {
    _stream.emplace(clip.File());
    alGenBuffers(static_cast<ALsizei>(_pieces.size()), _pieces.data());
    for (const ALuint piece : _pieces) Queue(piece);
    alSourcePlay(_id);
  }

  // False once it has ended.
  bool Update() {
    if (!source) return false;
    FollowSource();
    // Must come before the state is read, or a stream that ran dry during a long frame would be
    // taken for finished.
    if (_stream) Refill();
    return Query(AL_SOURCE_STATE) == AL_PLAYING;
  }

  const Ref<AudioSource> source;
  const bool isOneShot;

 private:
  ALint Query(ALenum what) const {
    ALint value = 0;
    alGetSourcei(_id, what, &value);
    return value;
  }

  void FollowSource() const {
    const auto [gain, pan] = source->AsHeard();
    alSourcef(_id, AL_GAIN, gain * _volume);
    // OpenAL does not accept a negative pitch.
    alSourcef(_id, AL_PITCH, std::max(source->pitch, 0.f));
    // One unit ahead and pan units to the side, so a pan of -1 is heard 45 degrees to the left.
    alSource3f(_id, AL_POSITION, pan, 0, -1);
  }

  void Queue(ALuint piece) {
    // At the end of the sound nothing is queued, so the voice ends once the remaining pieces have
    // played. Looping is the reader's work here, not AL_LOOPING's.
    if (Fill(piece, *_stream, kStreamPieceSeconds, _loop)) alSourceQueueBuffers(_id, 1, &piece);
  }

  void Refill() {
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint piece = 0;
      alSourceUnqueueBuffers(_id, 1, &piece);
      Queue(piece);
    }
    // A long frame may have let it run dry.
    if (Query(AL_SOURCE_STATE) != AL_PLAYING && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_id);
  }

  ALuint _id = 0;
  float _volume;
  bool _loop;
  std::optional<VorbisReader> _stream;
  std::array<ALuint, 6> _pieces{};
};

class Output {
 public:
  Output(ALCdevice* device, ALCcontext* context) : device(device), _context(context) {
    alcMakeContextCurrent(context);
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() {
    // Voices need the context and use the buffers, so they go before both. Left to the member's
    // own destructor, they would outlive the context.
    voices.clear();
    for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(device);
  }

  ALuint BufferOf(AudioClip clip) {
    // Decodes a file on its first use only; later voices share the buffer.
    const auto [entry, isNew] = _buffers.try_emplace(clip.File());
    if (isNew) {
      VorbisReader reader(clip.File());
      alGenBuffers(1, &entry->second);
      Fill(entry->second, reader, kStreamFromSeconds, false);
    }
    return entry->second;
  }

  ALCdevice* const device;
  std::list<Voice> voices;

 private:
  ALCcontext* _context;
  std::map<std::filesystem::path, ALuint> _buffers;
};

[[clang::no_destroy]] std::optional<Output> output;

void UpdateVoices() {
  // The output is not checked: this is subscribed only while one is open.
  output->voices.remove_if([](Voice& voice) { return !voice.Update(); });
}

bool OpenOn(ALCdevice* device, const ALCint* settings) {
  ALCcontext* context = device ? alcCreateContext(device, settings) : nullptr;
  if (!context) {
    // This function owns the device from the start, so it also closes it on failure. An output
    // that was already open then stays in use.
    if (device) alcCloseDevice(device);
    Log::Info("No sound device: playing silently.");
    return false;
  }
  // Also removes the earlier subscription, so UpdateVoices runs once a frame after reopening.
  AudioOutput::Close();
  output.emplace(device, context);
  Frame::On(Frame::Phase::End) += &UpdateVoices;
  return true;
}

}  // namespace

bool AudioOutput::Open() { return OpenOn(alcOpenDevice(nullptr), nullptr); }

bool AudioOutput::OpenInMemory() {
  constexpr std::array<ALCint, 7> kSettings{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            kMemoryRate,
                                            0};
  return OpenOn(alcLoopbackOpenDeviceSOFT(nullptr), kSettings.data());
}

std::vector<float> AudioOutput::MixInMemory(float seconds) {
  const auto frames = static_cast<ALCsizei>(seconds * kMemoryRate);
  // Two floats a frame: half a second is 22050 frames and 44100 values. They stay zero when
  // nothing is open.
  std::vector<float> samples(2 * static_cast<std::size_t>(frames));
  if (output) alcRenderSamplesSOFT(output->device, samples.data(), frames);
  return samples;
}

void AudioOutput::SetSuspended(bool suspended) {
  // Pausing the device leaves its sources in the playing state, so Update does not remove them
  // meanwhile.
  if (output) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output->device);
}

void AudioOutput::Close() {
  Frame::On(Frame::Phase::End) -= &UpdateVoices;
  output.reset();
}

void Voices::Play(Ref<AudioSource> source, AudioClip clip, float volume, bool loop, bool isOneShot) {
  if (!output || (isOneShot && output->voices.size() >= kMostVoices)) return;
  Voice& voice = output->voices.emplace_back(source, volume, loop, isOneShot);
  if (clip.Length() < kStreamFromSeconds) {
    voice.PlayWhole(output->BufferOf(clip));
  } else {
    voice.PlayStreamed(clip);
  }
}

void Voices::Stop(const AudioSource& source, bool oneShotsToo) {
  if (!output) return;
  // Removing a voice destroys it, which silences it at once.
  output->voices.remove_if(
      [&](const Voice& voice) { return voice.source == &source && (oneShotsToo || !voice.isOneShot); });
}
