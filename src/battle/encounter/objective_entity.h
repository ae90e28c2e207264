// Anything that the party meets on the path. Its group drives it through the virtual functions alone.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class AudioSource;
class Skeleton;
struct SkeletonEvent;

namespace Vantu {

class ObjectiveGroup;

class ObjectiveEntity : public Component {
 public:
  Ref<ObjectiveGroup> parentObjective;
  // Empty for an entity that is not a figure.
  Ref<Skeleton> skeletonAnimation;
  Ref<AudioSource> theAudioSource;
  // Where it rests. Zero until it has been put on the ground.
  Vec3 originalPosition;
  std::string templateName;  // "creature_bat_1"
  std::string entityName;    // "creature_bat"
  // The pace of its clips, if it is the player's.
  float timeScale = 1;
  bool playerOwned = false;

  void setParentObjective(Ref<ObjectiveGroup> objective) { parentObjective = objective; }

  // Takes its turn, and returns the seconds to wait before the next entity's.
  virtual float performAction() { return 0; }
  virtual bool playerMayPass() const { return false; }
  virtual bool hasFinishedAction() const { return true; }
  // In screen pixels.
  virtual void touchBegan(Vec3 /*position*/) {}
  virtual void playerArrived(bool /*becauseBossBattle*/) {}
  virtual void playerLeaving() {}
  virtual void incomingPlayer() {}
  virtual void activateSpecial() {}
  virtual bool isEnemy() const { return false; }
  virtual void resetCounters() {}

  // Shades the figure by the light where it stands.
  void calculateLighting();
  void resetLighting();

  // These return the clip's length, or 0 without a figure.
  float playAnimation(std::string_view animationName, bool looping);
  float addAnimation(std::string_view animationName, bool looping, float delay);
  float playSpecialAttack(std::string_view specialName);
  void completeSpecialAttack();
  float getAnimationTrackTime() const;

  // Listens to the figure's events from now on. The start does this; an entity that never starts needs the
  // call. starts.
  void updateSkeleton();
  void animationEvent(const SkeletonEvent& event);

 protected:
  void OnWake() override;
  void OnStart() override;
  virtual void onAnimationEvent(const SkeletonEvent& /*event*/) {}

 private:
  void StartParticles(std::string_view effectAndBone);

  Color _color;
};

}  // namespace Vantu
