// Makes the objects of the two bloom layers glow. It goes on a camera, and works the renderer's bloom there.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"

class BloomEffect;

class BloomSelective final : public Component {
 public:
  // A quarter, or a half, of the picture's size.
  enum class Resolution { Low, High };

  float threshold = 0.25f;
  float intensity = 0.75f;
  float blurSize = 1;
  Resolution resolution = Resolution::Low;
  int blurIterations = 1;
  Color targetColor;
  // As of the last FindBloomers. With none, the effect is left off.
  std::vector<Node> bloomObjects;

  void FindBloomers();
  // All but the size of the blur.
  void CopyFrom(const BloomSelective& other);

 private:
  void OnWake() override;
  void OnEnable() override { Apply(); }
  void OnStart() override { FindBloomers(); }
  void OnLateUpdate() override { Apply(); }
  void OnDisable() override;
  void OnDestroy() override;
  void Apply();

  Ref<BloomEffect> _effect;
};
