// AudioClip: a baked sound effect or piece of music. Cheap to copy; copies are the same clip.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class AudioClip {
 public:
  AudioClip() = default;

  // Empty when there is none. Load notes that as missing content; Find is for callers with a fallback.
  static AudioClip Find(std::string_view name);
  static AudioClip Load(std::string_view name);

  explicit operator bool() const { return _entry != nullptr; }
  // An empty clip has no name and no length.
  std::string Name() const;
  // In real seconds: playback ignores the time scale.
  float Length() const;
  std::filesystem::path File() const;

  friend bool operator==(AudioClip, AudioClip) = default;

 private:
  struct Entry;
  Entry* _entry = nullptr;
};
