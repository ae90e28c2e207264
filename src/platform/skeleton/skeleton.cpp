/*
 * Plays clips on a baked figure and turns the resulting pose into a mesh. Each frame AdvanceAll
 * moves the live skeletons on; Advance splits the step at queued clips, and RunClock raises the
 * cues that fall due. Poses are worked out only on demand: an empty _placements means out of date,
 * so whatever changes time, clip or bone scale clears it. _changes counts changes of course, which
 * lets RunClock notice that a listener has made one.
 */
#include "platform/skeleton/skeleton.h"

#include "platform/math/scalars.h"
#include "platform/render/mesh.h"
#include "platform/scene/frame.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/baked_figure.h"
#include "platform/time/time.h"

namespace {

void AdvanceAll() {
  const std::vector<Ref<Skeleton>> skeletons = Roster<Skeleton>::Members();
  for (const Ref<Skeleton>& skeleton : skeletons) {
    // Listeners raised by an earlier skeleton may have destroyed or disabled this one since the
    // list was taken.
    if (!skeleton || !skeleton->IsLive()) continue;
    skeleton->Advance(skeleton->usesRealTime ? Time::RealDelta() : Time::Delta());
  }
}

BonePose Mix(const BonePose& from, const BonePose& to, float t) {
  return {.move = Math::Lerp(from.move, to.move, t),
          .rotation = from.rotation + Math::DeltaAngle(from.rotation, to.rotation) * t,
          .scale = Math::Lerp(from.scale, to.scale, t),
          .alpha = Math::Lerp(from.alpha, to.alpha, t)};
}

}  // namespace

const std::string& Bone::Name() const { return _skeleton->Data().bones[_index].name; }

Vec2 Bone::Position() const { return _skeleton->Placements()[_index].origin * _skeleton->Stretch(); }

Vec3 Bone::WorldPosition() const { return _skeleton->Object()->ToWorld({Position(), 0}); }

Vec2 Bone::Scale() const { return _skeleton->_boneScales[_index]; }

void Bone::SetScale(Vec2 scale) const {
  // Kept apart from the clips' poses, so the scale lasts through changes of clip until ResetPose.
  _skeleton->_boneScales[_index] = scale;
  _skeleton->_placements.clear();
}

bool Skeleton::Exists(std::string_view name) { return BakedFigure::Find(name) != nullptr; }

Skeleton::Skeleton(std::string_view name) : _figure(BakedFigure::Find(name)) {
  if (!_figure) throw std::runtime_error(fmt::format("There is no skeleton \"{}\"", name));
  ResetPose();
}

const SkeletonData& Skeleton::Data() const { return _figure->data; }

void Skeleton::OnEnable() {
  Event<>& animation = Frame::On(Frame::Phase::Animation);
  // One subscription serves all skeletons; a second would advance each of them twice a frame.
  if (!animation.Has(&AdvanceAll)) animation += &AdvanceAll;
  Roster<Skeleton>::Join(this);
}

void Skeleton::OnDisable() { Roster<Skeleton>::Leave(this); }

const SkeletonClip* Skeleton::FindClipOrComplain(std::string_view name) const {
  const SkeletonClip* clip = FindClip(name);
  if (!clip) Log::Warning("The skeleton \"{}\" has no clip \"{}\"", Data().name, name);
  return clip;
}

float Skeleton::Play(std::string_view clipName, bool loop) {
  const SkeletonClip* clip = FindClipOrComplain(clipName);
  if (!clip) return 0;
  _queue.clear();
  Start(*clip, loop);
  return clip->duration;
}

float Skeleton::Queue(std::string_view clipName, bool loop, float delay) {
  const SkeletonClip* clip = FindClipOrComplain(clipName);
  if (!clip) return 0;

  if (!_queue.empty()) {
    // Start times count from the start of the clip before, because Start resets the clock. Behind
    // a waiting clip of 2 seconds, no delay means 2.
    _queue.push_back({clip, loop, delay > 0 ? delay : _queue.back().clip->duration});
  } else if (CurrentClip()) {
    // For a 2-second loop that is 5 seconds in, two passes have ended and NextEnd gives 6. A given
    // delay also counts from the clip's start, not from now.
    _queue.push_back({clip, loop, delay > 0 ? delay : _clock.NextEnd()});
  } else if (delay > 0) {
    // With no clip the clock still counts, so the delay is added to the time it already shows.
    _queue.push_back({clip, loop, _clock.Elapsed() + delay});
  } else {
    Start(*clip, loop);
  }
  return clip->duration;
}

void Skeleton::Clear() {
  _queue.clear();
  _clock = {};
  _mixFrom.clear();
  _placements.clear();
  ++_changes;
}

void Skeleton::SetClipTime(float seconds) {
  _clock.JumpTo(seconds);
  _placements.clear();
  ++_changes;
}

void Skeleton::Start(const SkeletonClip& clip, bool loop) {
  // A clip that is replaced before it has shown leaves the mix as it found it.
  if (CurrentClip() && _clock.Elapsed() > 0) _mixFrom = MixedPose();
  // Replaced only after the old pose is taken, since MixedPose reads the old clip and time.
  _clock = ClipClock(clip, loop);
  _placements.clear();
  ++_changes;
}

void Skeleton::Advance(float seconds) {
  float left = seconds * speed;
  // A speed of zero or below freezes the skeleton, its queue included.
  if (left <= 0) return;

  // The step is shared out at each handover. With 0.1 seconds left and a clip due in 0.04, the old
  // clip runs 0.04 and raises its cues, then the new one runs 0.06.
  while (!_queue.empty()) {
    const float wait = std::max(0.0f, _queue.front().startsAt - _clock.Elapsed());
    if (wait > left) break;
    // A listener may have emptied or refilled the queue, so its front is not touched after a
    // change, and the rest of the step is dropped.
    if (!RunClock(wait)) return;
    left -= wait;
    // Copied, because pop_front destroys the entry.
    const Waiting next = _queue.front();
    _queue.pop_front();
    Start(*next.clip, next.loop);
  }
  RunClock(left);
}

// False when a listener set another course, which then begins with the next frame.
bool Skeleton::RunClock(float seconds) {
  const int changes = _changes;
  _clock.Advance(seconds);
  _placements.clear();
  while (const std::optional<ClipClock::Cue> cue = _clock.TakeCue()) {
    if (cue->event) {
      onEvent.RaiseGuarded(*cue->event);
    } else {
      onComplete.RaiseGuarded(*CurrentClip());
    }
    // Checked after every cue: the clock may now belong to another clip, or to none after Clear.
    if (_changes != changes) return false;
  }
  return true;
}

Bone Skeleton::FindBone(std::string_view name) {
  const int index = Data().FindBone(name);
  return index < 0 ? Bone() : Bone(this, index);
}

std::vector<Bone> Skeleton::Bones() {
  std::vector<Bone> bones;
  for (int i = 0; i < std::ssize(Data().bones); ++i) bones.emplace_back(this, i);
  return bones;
}

void Skeleton::ResetPose() {
  _boneScales.assign(Data().bones.size(), Vec2(1));
  _placements.clear();
}

Rect Skeleton::RestBounds() const {
  const Vec2 from = Data().boundsMin * Stretch();
  const Vec2 to = Data().boundsMax * Stretch();
  // A negative stretch swaps the corners: x from -3 to 5 stretched by -1 gives 3 and -5, which are
  // put back in order as -5 to 3.
  return {glm::min(from, to), glm::max(from, to)};
}

std::vector<BonePose> Skeleton::MixedPose() const {
  std::vector<BonePose> pose = Data().RestPose();
  if (CurrentClip()) CurrentClip()->Apply(_clock.TimeInClip(), pose);
  // A mixSeconds of zero skips the mix and so the division. _mixFrom is itself a mixed pose, so a
  // clip that interrupts a mix sets out from the pose reached so far.
  if (_clock.Elapsed() < mixSeconds) {
    const float mixed = Math::SmoothStep(0, 1, _clock.Elapsed() / mixSeconds);
    for (std::size_t i = 0; i < _mixFrom.size(); ++i) pose[i] = Mix(_mixFrom[i], pose[i], mixed);
  }
  return pose;
}

const std::vector<BonePlacement>& Skeleton::Placements() const {
  if (_placements.empty()) {
    std::vector<BonePose> pose = MixedPose();
    // Bone scales come in after the mix. Inside MixedPose they would be stored in _mixFrom and
    // applied a second time.
    for (std::size_t i = 0; i < pose.size(); ++i) pose[i].scale *= _boneScales[i];
    _placements = Data().Place(pose);
  }
  return _placements;
}

// Draws the parts in their stored order and returns the texture of the last one drawn, or null
// when every part is invisible. One texture stands for the whole mesh, so the parts need to share
// it.
const Texture* Skeleton::BuildMesh(Mesh& mesh, const Color& shade) const {
  mesh.Clear();
  const Texture* texture = nullptr;
  for (const BakedFigure::Part& part : _figure->parts) {
    const BonePlacement& bone = Placements()[part.bone];
    if (bone.alpha <= 0) continue;

    const Sprite& sprite = part.sprite;
    const Rect quad{sprite.QuadMin(), sprite.QuadMax()};
    const Rect uv{sprite.uvMin, sprite.uvMax};
    const auto corner = [&](Vec2 fraction) {
      // The order matters: the corner is brought to skeleton units, placed by its bone, and only
      // then stretched with the whole figure.
      const Vec2 position = bone.Point(quad.At(fraction) / kDrawingUnitsPerSkeletonUnit) * Stretch();
      return Vertex{.position = {position, 0},
                    .color = shade * color.WithAlpha(color.a * bone.alpha),
                    .uv = uv.At(fraction)};
    };
    mesh.AddQuad(corner(Anchor::BottomLeft), corner(Anchor::TopLeft), corner(Anchor::TopRight),
                 corner(Anchor::BottomRight));
    texture = sprite.texture.get();
  }
  return texture;
}
