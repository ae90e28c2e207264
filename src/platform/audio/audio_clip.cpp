/*
 * Looks up baked clips by file name without extension, in a table built on the first Find. Clips
 * are pointers into that table, so they share its entries, including a length that is measured
 * once.
 */
#include "platform/audio/audio_clip.h"

#include <map>
#include <optional>

#include "platform/audio/vorbis_reader.h"
#include "platform/device/content_folder.h"
#include "platform/scene/resources.h"

struct AudioClip::Entry {
  std::filesystem::path file;
  std::optional<float> length;
};

AudioClip AudioClip::Find(std::string_view name) {
  // Clips keep pointers to these entries, so nothing may be erased; map nodes stay put, and the
  // table is left alive at exit.
  [[clang::no_destroy]] static auto entries = [] {
    std::map<std::string, Entry, std::less<>> baked;
    for (const char* folder : {"sounds", "music"}) {
      for (const auto& file : ContentFolder::List(folder)) {
        // The first file with a name wins, so "sounds" goes before "music".
        baked.emplace(file.stem(), Entry{ContentFolder::Path() / file});
      }
    }
    return baked;
  }();

  AudioClip clip;
  if (const auto found = entries.find(name); found != entries.end()) clip._entry = &found->second;
  return clip;
}

AudioClip AudioClip::Load(std::string_view name) {
  const AudioClip clip = Find(name);
  if (!clip) Resources::NoteMissing("sound", name);
  return clip;
}

std::string AudioClip::Name() const { return File().stem(); }

std::filesystem::path AudioClip::File() const { return _entry ? _entry->file : ""; }

float AudioClip::Length() const {
  if (!_entry) return 0;
  // Opens the file on the first call only; an unreadable one is remembered as 0.
  if (!_entry->length) _entry->length = VorbisReader(_entry->file).Seconds();
  return *_entry->length;
}
