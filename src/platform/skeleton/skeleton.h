// Skeleton: a baked figure playing its clips (docs/assets.md). To be seen it needs a SkeletonRenderer
// (in the world) or a SkeletonGraphic (in a canvas) on the same object:
//
//   object->Add<Skeleton>("bat_1")->Play("idle", true);
//   object->Add<SkeletonRenderer>();
//
// A frame only moves its clock and raises events. The pose is worked out when somebody asks for it, so
// it is always current, even straight after Play, and costs nothing while nobody looks.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/skeleton/clip_clock.h"

class Skeleton;
struct BakedFigure;
struct Mesh;
class Texture;

// A weak handle to one bone: false when there is no such bone, or its skeleton is gone.
class Bone {
 public:
  Bone() = default;
  Bone(Ref<Skeleton> skeleton, int index) : _skeleton(skeleton), _index(index) {}

  explicit operator bool() const { return static_cast<bool>(_skeleton); }
  bool operator==(const Bone&) const = default;

  const std::string& Name() const;
  // In skeleton space: from the figure's feet, y up, with its size and flip but not its object's placement.
  Vec2 Position() const;
  // For a figure in the world, not one in a canvas.
  Vec3 WorldPosition() const;

  // Multiplies whatever scale the clips give it, until set again. (1, 1) at first.
  Vec2 Scale() const;
  void SetScale(Vec2 scale) const;

 private:
  Ref<Skeleton> _skeleton;
  int _index = 0;
};

class Skeleton : public Component {
 public:
  // "bat_1", "bat_2", or "bat" for the base form.
  static bool Exists(std::string_view name);

  // Throws when there is no skeleton of that name.
  explicit Skeleton(std::string_view name);

  const SkeletonData& Data() const;

  // ---- Clips

  // Its duration and events can be read before it plays. Null when there is none of that name.
  const SkeletonClip* FindClip(std::string_view name) const { return Data().FindClip(name); }
  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

  // Starts the clip in place of all that was playing or queued, and returns its duration. One that does
  // not loop holds its last pose. An unknown name is logged, changes nothing and gives 0.
  float Play(std::string_view clip, bool loop = false);
  // Starts the clip `delay` seconds after the start of the one before it or, with no delay, when that one
  // next ends. With nothing playing, the delay counts from now. Returns as Play does.
  float Queue(std::string_view clip, bool loop = false, float delay = 0);
  // Drops all that was playing or queued and stands at rest at once, so the next clip is not mixed in.
  void Clear();

  // Null when nothing is playing.
  const SkeletonClip* CurrentClip() const { return _clock.Clip(); }
  // Seconds since the current clip started; it goes on growing through loops and after the end.
  float ClipTime() const { return _clock.Elapsed(); }
  // Jumps there without raising the events on the way.
  void SetClipTime(float seconds);

  // Moves on by that much game time, times the speed. Each frame does this for a live skeleton.
  void Advance(float seconds);

  // ---- Bones

  Bone FindBone(std::string_view name);
  // Parents come before their children.
  std::vector<Bone> Bones();
  // Undoes every Bone::SetScale.
  void ResetPose();
  // Round what shows at rest, in skeleton space.
  Rect RestBounds() const;

  // Fills the mesh with the pose, in skeleton space, and returns the texture to draw it with.
  const Texture* BuildMesh(Mesh& mesh, const Color& shade) const;

  float speed = 1;           // 0 freezes it.
  float mixSeconds = 0.12f;  // How long a new clip takes to draw the figure out of its last pose.
  float size = 1;            // Scales skeleton space, in which a drawing 512 tall is 5.12 units at size 1.
  bool flipX = false;        // Figures are drawn facing left.
  Color color{1, 1, 1, 1};
  bool usesRealTime = false;  // For figures on screens that show while the game is paused.

  // A listener may play, queue or clear.
  Event<const SkeletonEvent&> onEvent;
  // At the end of a clip, and of each pass of a loop.
  Event<const SkeletonClip&> onComplete;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Bone;

  struct Waiting {
    const SkeletonClip* clip;
    bool loop;
    float startsAt;  // On the clock of the clip before it.
  };

  const SkeletonClip* FindClipOrComplain(std::string_view name) const;
  void Start(const SkeletonClip& clip, bool loop);
  bool RunClock(float seconds);
  std::vector<BonePose> MixedPose() const;
  const std::vector<BonePlacement>& Placements() const;
  Vec2 Stretch() const { return {flipX ? -size : size, size}; }

  const BakedFigure* _figure;
  ClipClock _clock;
  std::deque<Waiting> _queue;
  int _changes = 0;                // Counts changes of course, to notice those made by listeners.
  std::vector<BonePose> _mixFrom;  // Empty when there is nothing to mix from.
  std::vector<Vec2> _boneScales;
  mutable std::vector<BonePlacement> _placements;  // Empty when stale. Before size and flip.
};
