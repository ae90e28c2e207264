// An icon with a countdown beneath it. It knows nothing of what is being waited for.
#pragma once

#include "core/observables/properties.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Button;
class Image;
class Label;

class UITimedIcon : public ListeningComponent {
 public:
  Ref<Image> IconImage() const { return _iconImage; }
  void SetIconImage(Ref<Image> image) { _iconImage = image; }

  Framework::BoolProperty showCountdown{true};
  Framework::BoolProperty isInteractable{true};
  Framework::IntProperty remainingTimeSeconds;
  Event<Ref<UITimedIcon>> Pressed;

  Ref<Label> _countdownText;
  Ref<Button> _iconButton, _countdownButton;
  Ref<Image> _iconImage;
  Node _countdownRoot;
  float _yOffsetWithCountdown = 0;
  float _yOffsetWithoutCountdown = 0;

 private:
  void OnEnable() override;
  void ShowCountdown(bool shown);

  Tween _iconYTween;
};
