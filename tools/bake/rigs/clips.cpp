/*
 * Reads clips from the JSON files in the rigs folder and turns their tracks into keys for the
 * bones of one figure. A single ClipReader gathers clips across the plan, the figure's own file
 * and whatever they include, so a later clip can copy or replace an earlier one. That makes order
 * matter: included files come before the clips of the file that names them, and the plan comes
 * before the figure.
 */
#include "rigs/clips.h"

#include <nlohmann/json.hpp>

#include "art/key_notation.h"
#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;

// Alpha rests at the bone's own value, so the rules can differ between bones that one track
// matches. That is why ReadTrack parses the keys anew for each bone.
KeyRules RulesFor(BoneProperty property, const BoneData& bone, float seconds) {
  switch (property) {
    case BoneProperty::Move: return {.length = seconds, .fewestNumbers = 2};
    case BoneProperty::Rotate: return {.length = seconds, .mostNumbers = 1};
    case BoneProperty::Scale: return {.length = seconds, .rest = {1, 1}};
    case BoneProperty::Alpha: return {.length = seconds, .rest = glm::vec2(bone.alpha), .mostNumbers = 1};
  }
  return {};
}

// Clips are written as the drawing is seen: y down and clockwise.
glm::vec2 InSkeletonSpace(BoneProperty property, glm::vec2 value) {
  if (property == BoneProperty::Move) return glm::vec2(value.x, -value.y) / kDrawingUnitsPerSkeletonUnit;
  return property == BoneProperty::Rotate ? -value : value;
}

// "0.4 hit 3 big boom" gives the time 0.4, the name hit, the number 3 and the text "big boom". If
// the third word is not a number, the text starts there.
SkeletonEvent ParseEvent(const std::string& text) {
  const std::vector<std::string> words = Split(text);
  if (words.size() < 2) Fail("the event \"{}\" should be \"time name [number] [text]\"", text);

  SkeletonEvent event{.time = Number(words[0]), .name = words[1]};
  auto rest = words.begin() + 2;
  if (rest != words.end() && TryNumber(*rest)) event.number = Number(*rest++);
  event.text = fmt::format("{}", fmt::join(rest, words.end(), " "));
  return event;
}

// Scales keys and events along with the length, so each stays at the same fraction of the clip.
void Stretch(SkeletonClip& clip, float factor) {
  clip.duration *= factor;
  for (SkeletonEvent& event : clip.events) event.time *= factor;
  for (BoneTrack& track : clip.tracks) {
    for (ClipKey& key : track.keys) key.time *= factor;
  }
}

class ClipReader {
 public:
  ClipReader(const Path& assets, const std::vector<BoneData>& bones)
      : _folder(assets / "rigs"), _bones(bones) {}

  bool HasFile(const std::string& name) const { return exists(FileOf(name)); }

  void ReadFile(const std::string& name) {
    if (std::ranges::count(_filesRead, name) > 0) return;
    if (!HasFile(name)) Fail("there is no {}", FileOf(name).string());
    // Noted before the file is parsed, so that files which include each other end here instead of
    // recursing for ever.
    _filesRead.push_back(name);

    Within(FileOf(name).string(), [&] {
      const Json file = Json::parse(Bake::ReadFile(FileOf(name)));
      for (const Json& included : file.value("include", Json::array())) ReadFile(included.get<std::string>());
      for (const auto& item : file.items()) {
        if (item.key() != "include") Within(item.key(), [&] { ReadClip(item.key(), item.value()); });
      }
    });
  }

  std::vector<SkeletonClip> TakeClips() { return std::move(_clips); }

 private:
  Path FileOf(const std::string& name) const { return _folder / (name + ".json"); }

  SkeletonClip StartingPoint(const Json& source) const {
    if (!source.contains("from")) return {};
    const auto name = source["from"].get<std::string>();
    const auto found = std::ranges::find(_clips, name, &SkeletonClip::name);
    if (found == _clips.end()) Fail("there is no earlier clip \"{}\" to start from", name);
    // A copy, so the stretch leaves the earlier clip as it was.
    SkeletonClip clip = *found;
    Stretch(clip, source.value("stretch", 1.0f));
    return clip;
  }

  void ReadClip(const std::string& name, const Json& source) {
    SkeletonClip clip = StartingPoint(source);
    clip.name = name;
    // Sets the length without moving copied keys or events; "stretch" does that. A 1 second clip
    // with a stretch of 2 and 3 "seconds" is 3 long, but what it copied still lies within the
    // first 2. This comes before the tracks, since their keys are parsed against the length.
    clip.duration = source.value("seconds", clip.duration);
    if (clip.duration <= 0) Fail("\"seconds\" should be more than 0");

    for (const auto& item : source.items()) {
      if (Matches("from|stretch|seconds|events", item.key())) continue;
      Within(item.key(), [&] { ReadTrack(item.key(), item.value().get<std::string>(), clip); });
    }
    if (source.contains("events")) {
      // A list of events replaces the copied ones as a whole, and an empty list removes them.
      // Without a list, the copied events stay.
      clip.events.clear();
      for (const Json& event : source["events"]) clip.events.push_back(ParseEvent(event.get<std::string>()));
      std::ranges::sort(clip.events, {}, &SkeletonEvent::time);
    }
    // Copied events are checked too, for a shorter "seconds" can leave them outside.
    for (const SkeletonEvent& event : clip.events) {
      if (event.time < 0 || event.time > clip.duration)
        Fail("the event \"{}\" lies outside the clip", event.name);
    }

    // Done only after StartingPoint has made its copy, so a figure's clip can start from the
    // plan's clip of the same name and then take its place.
    std::erase_if(_clips, [&](const SkeletonClip& other) { return other.name == name; });
    _clips.push_back(std::move(clip));
  }

  void ReadTrack(const std::string& target, const std::string& keys, SkeletonClip& clip) const {
    // Splits at the last dot, so a bone's name may hold dots itself. Without any dot, npos + 1
    // wraps to 0 and the whole text is tried as a property, so a bare "move" is only refused by
    // the test for npos.
    const std::size_t dot = target.rfind('.');
    const std::optional<BoneProperty> property = TryWord<BoneProperty>(target.substr(dot + 1));
    if (dot == target.npos || !property) Fail("a track ends in .move, .rotate, .scale or .alpha");

    for (int bone = 0; bone < std::ssize(_bones); ++bone) {
      if (!Matches(target.substr(0, dot), _bones[bone].name)) continue;
      BoneTrack track{bone, *property, ParseKeys(keys, RulesFor(*property, _bones[bone], clip.duration))};
      for (ClipKey& key : track.keys) key.value = InSkeletonSpace(*property, key.value);
      // The later track wins for the same bone and property: "*.rotate" followed by "head.rotate"
      // turns every bone, then gives the head keys of its own. This also lets a clip override
      // single tracks that it copied.
      std::erase_if(clip.tracks,
                    [&](const BoneTrack& old) { return old.bone == bone && old.property == property; });
      clip.tracks.push_back(std::move(track));
    }
  }

  Path _folder;
  // Only a reference, so the caller's bones must outlive the reader. A track stores a bone as its
  // index in this list.
  const std::vector<BoneData>& _bones;
  std::vector<std::string> _filesRead;
  std::vector<SkeletonClip> _clips;
};

}  // namespace

std::vector<SkeletonClip> LoadClips(const Path& assets, const std::string& plan, const std::string& figure,
                                    const std::vector<BoneData>& bones) {
  ClipReader reader(assets, bones);
  if (!plan.empty()) reader.ReadFile(plan);
  // A figure need not have a file of its own, but a plan that is named must exist.
  if (reader.HasFile(figure)) reader.ReadFile(figure);
  return reader.TakeClips();
}

// The parser throws on malformed text, and that is the whole check; the parsed value is dropped.
void CheckJson(const std::string& text) { std::ignore = Json::parse(text); }

}  // namespace Bake
