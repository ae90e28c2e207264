// Small animations that a scene places and then leaves to themselves.
#pragma once

#include <string>

#include "platform/scene/component.h"

class Label;

// Writes a number on its label, and swells to twice the size and back whenever that changes.
class PoppingNumber : public Component {
 protected:
  void OnStart() override;
  void OnUpdate() override;
  void Write();

 private:
  virtual int Number() const = 0;

  int currentValue = 0;
  float animFactor = 1;
};

namespace Vantu {

// The cards that the player has left. It writes nothing until that changes.
class AnimatedNumber : public PoppingNumber {
  int Number() const override;
};

// Plays a clip of its object's ClipPlayer, a while after it starts.
class AnimationDelayed : public Component {
 public:
  void playAnimation();

  float delayInSeconds = 0;
  std::string animationName;

 private:
  void OnStart() override { After(delayInSeconds, {this, &AnimationDelayed::playAnimation}); }
};

// Fills its object's image over a second.
class CircleMarker : public Component {
 public:
  float startDelay = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;

  float anim = 0;
};

// A chest that stands still, whatever its controls ask of it.
class AnimatedChestIcon : public Component {
 public:
  void openChest() {}
  void playJumpAnimation() {}
};

}  // namespace Vantu

class SelfDestruct : public Component {
 public:
  explicit SelfDestruct(float seconds = 4) : selfdestruct_in(seconds) {}

  float selfdestruct_in;

 private:
  void OnStart() override { DestroyAfter(Object(), selfdestruct_in); }
};
