// A close button, which shows only while this component is enabled.
#pragma once

#include "ui/listening_component.h"

class Button;

class UICloseButton : public ListeningComponent {
 public:
  // As if by a finger.
  void Press();

  Event<> Pressed;
  Ref<Button> _button;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowFace(bool shown);
};
