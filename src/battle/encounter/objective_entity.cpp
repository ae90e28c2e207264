/*
 * Gives the things on the path their figure, sound, light and place on the ground, and turns the
 * events of their clips into effects. The start attaches the listener and, for an entity not yet
 * placed, settles its position. After that an event goes through the shared handling here and then
 * to onAnimationEvent, where a derived class adds its own.
 */
#include "battle/encounter/objective_entity.h"

#include "battle/encounter/clip_events.h"
#include "core/extensions/text.h"
#include "fx/feedback/spawners.h"
#include "fx/rendering/face_camera.h"
#include "fx/rendering/light_sampling.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton.h"
#include "team/specials/action_controller.h"

namespace Vantu {
namespace {

constexpr float kLightSampleRadius = 0.5f;
constexpr float kShakeSeconds = 0.35f;
// Keeps particles in front of the figure that they come from.
constexpr float kParticleClearance = 0.1f;

}  // namespace

void ObjectiveEntity::OnWake() { skeletonAnimation = Object()->Get<Skeleton>(); }

void ObjectiveEntity::OnStart() {
  theAudioSource = Object()->Get<AudioSource>();
  if (theAudioSource) theAudioSource->group = AudioGroup::Sfx;
  updateSkeleton();
  // A position set before the start is kept: neither the light nor the ground is then looked up
  // here.
  if (originalPosition != Vec3()) return;

  calculateLighting();
  originalPosition = Object()->Position();
  // Where no ground is found, the height stays as it was.
  originalPosition.y = GroundHeightUnder(originalPosition).value_or(originalPosition.y);
  Object()->SetPosition(originalPosition);
}

void ObjectiveEntity::calculateLighting() {
  // The light is sampled one unit above the position, since that point rests on the ground.
  _color =
      ScriptHelpers::GetAverageColorFromLightsAtPosition(Object()->Position() + Axis::Up, kLightSampleRadius);
  // The alpha is forced to 1, so that the sampled light tints the figure but cannot make it
  // transparent.
  if (skeletonAnimation) skeletonAnimation->color = _color.WithAlpha(1);
}

void ObjectiveEntity::resetLighting() {
  if (skeletonAnimation) skeletonAnimation->color = Color::White();
}

float ObjectiveEntity::playAnimation(std::string_view animationName, bool looping) {
  if (!skeletonAnimation) return 0;
  // Done before the new clip starts, so that what the last one did to the pose is not carried into
  // it.
  skeletonAnimation->ResetPose();
  return skeletonAnimation->Play(animationName, looping);
}

float ObjectiveEntity::addAnimation(std::string_view animationName, bool looping, float delay) {
  return skeletonAnimation ? skeletonAnimation->Queue(animationName, looping, delay) : 0;
}

float ObjectiveEntity::playSpecialAttack(std::string_view specialName) {
  // A special named "fire" plays the clip "special_fire", once. The figure does not go back to
  // idle by itself: completeSpecialAttack does that.
  return playAnimation(fmt::format("special_{}", specialName), false);
}

void ObjectiveEntity::completeSpecialAttack() { playAnimation("idle", true); }

float ObjectiveEntity::getAnimationTrackTime() const {
  return skeletonAnimation ? skeletonAnimation->ClipTime() : 0;
}

void ObjectiveEntity::updateSkeleton() {
  skeletonAnimation = Object()->Get<Skeleton>();
  if (!skeletonAnimation) return;

  // Listening twice would land every blow twice.
  const Delegate<void(const SkeletonEvent&)> listener{this, &ObjectiveEntity::animationEvent};
  if (!skeletonAnimation->onEvent.Has(listener)) skeletonAnimation->onEvent += listener;

  // Only an entity that is the player's keeps a pace of its own; for the others whatever was set
  // is overwritten with 1.
  if (!playerOwned) timeScale = 1;
  skeletonAnimation->speed = timeScale;
}

void ObjectiveEntity::animationEvent(const SkeletonEvent& event) {
  if (const auto kind = ParseEnum<ClipEvent>(event.name)) {
    switch (*kind) {
      // The text "fire" starts the routine "special_attack_fire", with this object as its
      // argument.
      case ClipEvent::special_attack:
        if (const auto actions = Game::getActionController())
          actions->StartRoutineNamed("special_attack_" + event.text, Object());
        break;
      case ClipEvent::screen_shake:
        if (const auto walk = Game::getFreeRoamController()) walk->rumbleCamera(kShakeSeconds);
        break;
      case ClipEvent::play_sound:
        if (theAudioSource) theAudioSource->PlayOneShot(ScriptHelpers::loadAudio(event.text));
        break;
      case ClipEvent::particles_start: StartParticles(event.text); break;
      case ClipEvent::attack:
      case ClipEvent::jump_start:
      case ClipEvent::jump_end: break;  // An enemy's own.
    }
  }
  // Reached for each event, whether handled above or not, and also for names that are no
  // ClipEvent.
  onAnimationEvent(event);
}

void ObjectiveEntity::StartParticles(std::string_view effectAndBone) {
  const auto names = Extensions::Words(effectAndBone, ',');
  // "spark,hand" gives the effect first and the bone second. With fewer than two names, or with a
  // bone that the figure lacks, nothing is shown.
  if (!skeletonAnimation || names.size() < 2) return;
  const Bone bone = skeletonAnimation->FindBone(names[1]);
  if (!bone) return;

  // Forward points away from the viewer, so taking a little of it off brings the particles nearer
  // to the camera.
  const Vec3 offset = Vec3(bone.Position(), 0) - Camera::Main()->Object()->Forward() * kParticleClearance;
  ScriptHelpers::createParticlesAttachedToEntity(Object(), offset, names[0]);
}

}  // namespace Vantu
