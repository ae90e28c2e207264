// What the screens' routines wait for: co_await Vantu::WaitForLevelTransition();
#pragma once

#include "platform/base/ref.h"
#include "platform/routines/routine.h"

class ParticleSystem;

namespace Vantu {

// Until neither the loading screen nor the start screen is coming or going.
class WaitForLevelTransition final : public Wait {
 public:
  bool IsOverAtOnce() override { return IsOver(); }
  bool IsOver() override;
};

class WaitForVfxComplete final : public Wait {
 public:
  explicit WaitForVfxComplete(Ref<ParticleSystem> particleSystem) : particleSystem(particleSystem) {}

  bool IsOverAtOnce() override { return IsOver(); }
  bool IsOver() override;

 private:
  Ref<ParticleSystem> particleSystem;
};

}  // namespace Vantu
