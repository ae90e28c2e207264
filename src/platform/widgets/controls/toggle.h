// A button that is on or off, and shows its mark while it is on.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"

class Toggle final : public Button {
 public:
  explicit Toggle(Node mark = {}, bool on = false) : _mark(mark) { SetOn(on); }

  bool IsOn() const { return _on; }
  // Raises nothing.
  void SetOn(bool on) {
    _on = on;
    if (_mark) _mark->SetActive(on);
  }

  // Raised when the player turns it.
  Event<bool> changed;

 private:
  void Act() override {
    SetOn(!_on);
    changed(_on);
  }

  Node _mark;
  bool _on = false;
};
