// A button with words on it, driven through its two properties.
#pragma once

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class Button;
class Image;
class Label;

class UILabelButton : public ListeningComponent {
 public:
  Ref<::Image> Image() const;

  Framework::BoolProperty interactable{true};
  Framework::StringProperty text;
  Event<Ref<UILabelButton>> Pressed;

  Ref<Label> _label;
  Ref<Button> _button;

 private:
  void OnEnable() override;
};
