// A baked figure: its bones, their pictures and its clips. Lengths are in skeleton units with y up,
// and angles in degrees counter-clockwise. The bake compiles this too, for its film strips.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

#include "platform/skeleton/keys.h"

inline constexpr float kDrawingUnitsPerSkeletonUnit = 100;

struct BoneData {
  std::string name;
  int parent = -1;         // Always an earlier bone; only the root has none.
  glm::vec2 offset{0, 0};  // From the parent's pivot, at rest.
  float alpha = 1;
};
BOOST_DESCRIBE_STRUCT(BoneData, (), (name, parent, offset, alpha))

struct BonePicture {
  int bone = 0;
  std::string sprite;  // Held at the bone's pivot. All of one figure's are on one texture.
};
BOOST_DESCRIBE_STRUCT(BonePicture, (), (bone, sprite))

enum class BoneProperty { Move, Rotate, Scale, Alpha };
BOOST_DESCRIBE_ENUM(BoneProperty, Move, Rotate, Scale, Alpha)

struct BoneTrack {
  int bone = 0;
  BoneProperty property = BoneProperty::Move;
  std::vector<ClipKey> keys;
};
BOOST_DESCRIBE_STRUCT(BoneTrack, (), (bone, property, keys))

struct SkeletonEvent {
  float time = 0;
  std::string name;
  std::string text;
  float number = 0;
};
BOOST_DESCRIBE_STRUCT(SkeletonEvent, (), (time, name, text, number))

// One bone against its parent.
struct BonePose {
  glm::vec2 move{0, 0};  // From its place at rest.
  float rotation = 0;
  glm::vec2 scale{1, 1};
  float alpha = 1;
};

// One bone in skeleton space.
struct BonePlacement {
  glm::vec2 Direction(glm::vec2 local) const { return right * local.x + up * local.y; }
  glm::vec2 Point(glm::vec2 local) const { return origin + Direction(local); }
  BonePlacement Child(const BoneData& bone, const BonePose& pose) const;

  glm::vec2 origin{0, 0}, right{1, 0}, up{0, 1};
  float alpha = 1;
};

struct SkeletonClip {
  // The first event of that name, or null.
  const SkeletonEvent* FindEvent(std::string_view eventName) const;
  // Sets what the clip keys, and leaves the rest of the pose alone.
  void Apply(float time, std::span<BonePose> pose) const;

  std::string name;
  float duration = 0;  // Seconds.
  std::vector<BoneTrack> tracks;
  std::vector<SkeletonEvent> events;  // In order of time.
};
BOOST_DESCRIBE_STRUCT(SkeletonClip, (), (name, duration, tracks, events))

struct SkeletonData {
  // Where the skeleton of that name lies in the content folder.
  static std::string FileOf(std::string_view name);

  // Null, or -1, when there is none of that name.
  const SkeletonClip* FindClip(std::string_view clipName) const;
  int FindBone(std::string_view boneName) const;

  std::vector<BonePose> RestPose() const;
  std::vector<BonePlacement> Place(std::span<const BonePose> pose, const BonePlacement& base = {}) const;

  std::string name;
  std::vector<BoneData> bones;
  std::vector<BonePicture> pictures;  // In drawing order.
  std::vector<SkeletonClip> clips;
  glm::vec2 boundsMin{0, 0}, boundsMax{0, 0};  // Of what shows at rest.
};
BOOST_DESCRIBE_STRUCT(SkeletonData, (), (name, bones, pictures, clips, boundsMin, boundsMax))
