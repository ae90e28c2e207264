/*
 * RestPose gives a pose to start from, a clip's Apply overwrites what it keys at a given time, and
 * Place turns the result into an origin, axes and alpha for each bone. Poses, placements and bones
 * share one index, so a pose must follow the order of the bones.
 */
#include "platform/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

// The pivot depends on the parent's axes alone; the bone's own turn and scale shape its axes, and
// through them its children. At 90 degrees turned is (0, 1), so at scale 1 right is the parent's
// up and up is the parent's right reversed.
BonePlacement BonePlacement::Child(const BoneData& bone, const BonePose& pose) const {
  const float angle = glm::radians(pose.rotation);
  const glm::vec2 turned(std::cos(angle), std::sin(angle));
  return {.origin = Point(bone.offset + pose.move),
          .right = Direction(turned * pose.scale.x),
          .up = Direction(glm::vec2(-turned.y, turned.x) * pose.scale.y),
          .alpha = alpha * std::clamp(pose.alpha, 0.0f, 1.0f)};
}

const SkeletonEvent* SkeletonClip::FindEvent(std::string_view eventName) const {
  const auto found = std::ranges::find(events, eventName, &SkeletonEvent::name);
  return found == events.end() ? nullptr : &*found;
}

void SkeletonClip::Apply(float time, std::span<BonePose> pose) const {
  for (const BoneTrack& track : tracks) {
    // A negative index is skipped too, since the cast makes it huge.
    if (static_cast<std::size_t>(track.bone) >= pose.size()) continue;
    BonePose& bone = pose[track.bone];
    const glm::vec2 value = SampleKeys(track.keys, time);
    switch (track.property) {
      case BoneProperty::Move: bone.move = value; break;
      case BoneProperty::Rotate: bone.rotation = value.x; break;
      case BoneProperty::Scale: bone.scale = value; break;
      case BoneProperty::Alpha: bone.alpha = value.x; break;
    }
  }
}

std::string SkeletonData::FileOf(std::string_view name) {
  return "skeletons/" + std::string(name) + ".skeleton";
}

const SkeletonClip* SkeletonData::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &SkeletonClip::name);
  return found == clips.end() ? nullptr : &*found;
}

int SkeletonData::FindBone(std::string_view boneName) const {
  const auto found = std::ranges::find(bones, boneName, &BoneData::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

// Only alpha is copied: the resting offset stays in BoneData, and Child adds the pose's move to
// it.
std::vector<BonePose> SkeletonData::RestPose() const {
  std::vector<BonePose> pose;
  pose.reserve(bones.size());
  for (const BoneData& bone : bones) pose.push_back({.alpha = bone.alpha});
  return pose;
}

std::vector<BonePlacement> SkeletonData::Place(std::span<const BonePose> pose,
                                               const BonePlacement& base) const {
  std::vector<BonePlacement> placed;
  placed.reserve(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    // A parent must already be placed; at throws if it comes later.
    const BonePlacement& parent = bones[i].parent < 0 ? base : placed.at(bones[i].parent);
    placed.push_back(parent.Child(bones[i], pose[i]));
  }
  return placed;
}
