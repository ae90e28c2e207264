// A still ribbon from one point of the hand to another, which sweeps in, holds and fades.
// Its object's MeshRenderer draws it, with a material that is given "_FadeFactor": -1 to 0 in, 0 to 1 out.
#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class MeshRenderer;

namespace Vantu {

class ParticleVortex final : public Component {
 public:
  static constexpr int numSamples = 20;

  // An additive one is drawn wider.
  void createMesh(Vec3 start, Vec3 end, bool additive);
  // Ends the hold.
  void fadeOut() { increaseVortexFade = true; }

  float vortexFadeFactor = -1;

 private:
  void OnUpdate() override;

  Ref<MeshRenderer> _renderer;
  bool increaseVortexFade = false;
};

}  // namespace Vantu
