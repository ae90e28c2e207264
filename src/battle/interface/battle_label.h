// Writes "Battle 12" on its object's label, or says that there are no more for now.
#pragma once

#include "ui/listening_component.h"

class Label;

class BattleLabel final : public ListeningComponent {
 public:
  Ref<Label> _label;  // By default, the one on this object.

  void Refresh();

 private:
  void OnEnable() override;
  void OnStart() override { Refresh(); }
};
