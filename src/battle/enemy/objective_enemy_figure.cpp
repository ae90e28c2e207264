// How an enemy's figure moves: its hops and lunges, its footsteps, its flashes and its wobble.

#include "battle/encounter/objective_group.h"
#include "battle/enemy/footstep.h"
#include "battle/enemy/objective_enemy.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "fx/rendering/face_camera.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/render/surface.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

// In units of the world, and seconds.
constexpr int kFootsteps = 3;
constexpr float kStride = 1.2f;
constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 0.3f;
// How far in front of its own place, towards the camera, the lunge ends.
constexpr float kLungeReach = 1.5f;
// How far behind its own place a lunge starts when the enemy was already on its way back.
constexpr float kRunUp = 2;

constexpr float kTintFadeSeconds = 0.3f;
constexpr float kWobbleSeconds = 0.5f;
constexpr float kWobbleCycles = 2;
constexpr float kWobbleSquash = 0.08f;

Vec3 TowardsCamera(Vec3 from) { return Math::Normalised(Camera::Main()->Object()->Position() - from); }

}  // namespace

void ObjectiveEnemy::OnUpdate() {
  if (defeated) return;
  // The position is written anew each frame by one of the two, so moving the object from outside
  // does not last; change originalPosition or the hop instead.
  Object()->SetPosition(hoppingForwards ? StepHop() : StepLunge());
  // Follows the move, so the fit is worked out for where the figure now stands.
  if (parentObjective) Object()->SetLocalScale(parentObjective->fitToLane(*this));
  FadeTint();
  Wobble();
}

// ---- Hops and lunges

void ObjectiveEnemy::hopForwards() {
  hoppingForwards = true;
  hopFactor = 0;
  // Starts from wherever the figure is, so a hop that cuts another short does not jump.
  hopSource = Object()->Position();
  // With 3 turns left it goes to footstep 2, the farthest; with 1 left, to footstep 0, its own
  // place.
  hopDestination = getFootstepPosition(attackTurns - 1);
  updateFootsteps();
  showHealth = true;
  Game::playAudio(hopAudio);
}

Vec3 ObjectiveEnemy::StepHop() {
  hopFactor = Progress::Advanced(hopFactor, kHopSeconds);
  if (hopFactor == 1) readyForPlayer = true;
  // The height goes into the camera offset, while the position returned stays on the ground. It is
  // 0 at both ends and 0.3 halfway, where the sine is 1.
  if (theFaceCamera) theFaceCamera->offset = Axis::Up * std::sin(hopFactor * Math::kPi) * kHopHeight;
  return Interpolate::easeInOutQuad(hopSource, hopDestination, hopFactor);
}

void ObjectiveEnemy::Lunge(float seconds) {
  moveForwards = true;
  jumpFactor = 0;
  // Must be above 0, since StepLunge divides by it.
  jumpTime = seconds;
}

// Leaves jumpFactor alone, so a lunge that is cut short returns from where it had got to.
void ObjectiveEnemy::GlideBack() {
  knockBack = true;
  moveForwards = false;
}

Vec3 ObjectiveEnemy::StepLunge() {
  // At 0.5 seconds for the way, a frame of 0.1 seconds moves it by 0.2, out or back.
  jumpFactor = Math::MoveTowards(jumpFactor, moveForwards ? 1 : 0, Time::Delta() / jumpTime);

  const Vec3 ahead = TowardsCamera(originalPosition);
  Vec3 home = originalPosition;
  // There are three starting points: its own place for the first lunge, 2 units behind that for
  // another lunge after a retreat, and the countdown's footstep on the way back. At a factor of 0
  // the figure simply stands there.
  if (knockBack)
    home = moveForwards ? originalPosition - ahead * kRunUp : getFootstepPosition(attackTurns - 1);
  return Interpolate::easeInOutQuad(home, originalPosition + ahead * kLungeReach, jumpFactor);
}

// ---- Footsteps

void ObjectiveEnemy::createFootsteps() {
  // Measured from the group's position when there is one, so that the trails of its members run
  // parallel.
  const Vec3 back = -TowardsCamera(parentObjective ? parentObjective->position : originalPosition);
  for (int step = 0; step < kFootsteps; ++step) {
    // Gives distances of 0, 1.2 and 2.4. The order matters, because getFootstepPosition uses the
    // number of hops left as the index.
    const Vec3 place = originalPosition + back * (kStride * static_cast<float>(step));
    if (const Node print = footstepResource.Instantiate({.position = place})) {
      footstepMarkers.push_back(print->Get<Footstep>());
    }
  }
}

void ObjectiveEnemy::updateFootsteps() {
  int hopsToCome = attackTurns - 1;
  // With 3 turns left there are 2 hops to come: footsteps 0 and 1 show, and 2, where the enemy
  // stands, is hidden.
  for (const Ref<Footstep>& footstep : footstepMarkers) footstep->setVisible(hopsToCome-- > 0);
}

Vec3 ObjectiveEnemy::getFootstepPosition(int index) const {
  if (footstepMarkers.empty()) return originalPosition;
  // Longer countdowns share the farthest footstep: 5 turns ask for index 4 and get 2. At 0 turns
  // the index of -1 becomes 0.
  return footstepMarkers[Math::Clamp(index, 0, static_cast<int>(footstepMarkers.size()) - 1)]
      ->Object()
      ->Position();
}

// ---- Tints and the wobble

void ObjectiveEnemy::setHighlightTintColor(Color colour, float factor) {
  tinted = true;
  tintColor = colour;
  tintFactor = factor;
  // The fields are set by now, so OnStart can still apply a tint that came before the renderer was
  // found.
  if (!theRenderer) return;
  theRenderer->material.SetColor("_TintColor", colour);
  theRenderer->material.SetFloat("_TintFactor", factor);
}

void ObjectiveEnemy::Flash(Color colour) {
  setHighlightTintColor(colour, 1);
  // Must follow the line above, which sets `tinted`; with the flag cleared, FadeTint takes the
  // full colour away over 0.3 seconds.
  disableTint();
}

void ObjectiveEnemy::FadeTint() {
  if (tinted || tintFactor <= 0) return;
  tintFactor = Progress::Receded(tintFactor, kTintFadeSeconds);
  if (theRenderer) theRenderer->material.SetFloat("_TintFactor", tintFactor);
}

void ObjectiveEnemy::Wobble() {
  if (damageFactor <= 0 || !rootScaleBone) return;
  damageFactor = Progress::Receded(damageFactor, kWobbleSeconds);
  // Two full turns while damageFactor falls from 1 to 0. At 0.75 the angle is half a turn and the
  // squash 0.06, so the height is 0.94 and the width as at rest.
  const float angle = (1 - damageFactor) * kWobbleCycles * 2 * Math::kPi;
  const float squash = damageFactor * kWobbleSquash;
  // At the end the squash is 0, which leaves the bone at its own width and a height of 1.
  rootScaleBone.SetScale({originalRootScaleX + std::sin(angle) * squash, 1 + std::cos(angle) * squash});
}

// ---- Clips

void ObjectiveEnemy::enemySpawn() {
  Object()->SetActive(true);
  playAnimation("spawn", true);
  if (shadow) shadow->SetActive(true);
}

void ObjectiveEnemy::playAnimation(std::string_view animationName, bool returnToIdle) {
  if (!skeletonAnimation || !skeletonAnimation->HasClip(animationName)) return;
  // Drops clips still queued from before, which would otherwise follow this one.
  skeletonAnimation->Clear();
  const float duration = skeletonAnimation->Play(animationName);
  if (returnToIdle) skeletonAnimation->Queue("idle", true, duration);
}

void ObjectiveEnemy::setFacingLeft(bool facingLeft) {
  // So that neighbours do not breathe in step.
  constexpr float kHeadStart = 0.5f;

  if (!skeletonAnimation) return;
  // Flips when the wanted side differs from the drawn one: a figure drawn facing left is flipped
  // to face right, and left as it is to face left.
  skeletonAnimation->flipX = facingLeft != facesLeftByDefault;
  if (!facingLeft) skeletonAnimation->SetClipTime(kHeadStart);
}

Vec3 ObjectiveEnemy::PointLevelWith(Bone bone) const {
  // Takes the bone's height alone, so the point is straight above the feet even if the bone is off
  // to one side. Without the bone it is the feet.
  return Object()->Position() + Axis::Up * OffsetOf(bone).y;
}

void ObjectiveEnemy::createExclamation() {
  Template::Load("CreatureExclamation").Instantiate({.position = PointLevelWith(focus_bone)});
}

}  // namespace Vantu
