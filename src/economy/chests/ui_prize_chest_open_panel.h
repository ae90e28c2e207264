// A bare cover over the map, for a chest slot.
#pragma once

#include "ui/panels/ui_inspector_base.h"

namespace Vantu {

class UIPrizeChestOpenPanel : public UIInspectorBase {
 public:
  void show(int slotIndex);
  void dismissPanel();
};

}  // namespace Vantu
