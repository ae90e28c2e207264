// The purse that holds a battle's winnings, and jingles as they arrive.
#pragma once

#include <array>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class UIWobble;

class CoinPurseVisuals final : public Component {
 public:
  void Collect();

  std::array<Node, 2> _coins;
  Ref<UIWobble> _wobble;

 private:
  struct Rest {
    Vec2 position;
    Quat rotation;
  };

  void OnWake() override;

  std::array<Rest, 2> _rests;
};

class GoldPurseController final : public Component {
 public:
  static bool IsAvailable();

  Ref<CoinPurseVisuals> _visualsRoot;

 private:
  void OnEnable() override;
  void OnDisable() override;
};
