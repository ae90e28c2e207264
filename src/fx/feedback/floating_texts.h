// The small motions of a battle's numbers and texts. Each runs by itself from its start, and ends by
// destroying its object.
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

// Hops, rests, and pops like a bubble.
class DamageText final : public Component {
 public:
  float startScale = 1;
  float endScale = 2.5f;

 private:
  void OnStart() override { StartRoutine(Play()); }
  Routine Play();
};

// Waits for the hit to be seen, springs up, holds, and pops.
class ComboText final : public Component {
 public:
  float startScale = 0;
  float midScale = 2;
  float endScale = 2.5f;

 private:
  void OnStart() override { StartRoutine(Play()); }
  Routine Play();
};

// Shudders, holds, and fades.
class PlayerDamageNumber final : public Component {
  void OnStart() override { StartRoutine(Play()); }
  Routine Play();
};

// Jumps up over an enemy in the world, and shrinks away.
class AnimCreatureExclamation final : public Component {
  void OnStart() override { StartRoutine(Play()); }
  void OnUpdate() override;
  Routine Play();
};

}  // namespace Vantu
