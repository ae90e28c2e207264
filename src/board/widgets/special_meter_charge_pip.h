// One light of the special meter, lit once the board's charge has reached it.
#pragma once

#include "platform/scene/component.h"

class Image;

namespace Vantu {

class SpecialMeterChargePip final : public Component {
 public:
  int pipIndex = 0;

 private:
  void OnWake() override;
  void OnUpdate() override;

  Ref<Image> image;
  bool glowing = false;
};

}  // namespace Vantu
