// The buttons of the settings: music, sound, vibration and help.
#pragma once

#include "core/observables/properties.h"
#include "core/services/injection.h"
#include "platform/render/sprite.h"
#include "ui/listening_component.h"

class Button;
class IHapticService;
class Image;

// Shows one of two sprites for isOn. It takes no clicks itself: an owner such as
// ToggleHapticButton listens to Button() and sets isOn.
class UIToggleButton : public ListeningComponent {
 public:
  // Within this class the method's name hides the class Button, hence the leading :: on the type.
  Ref<::Button> Button() const { return _button; }

  Framework::BoolProperty isOn;
  Ref<::Button> _button;
  Sprite _onSprite;
  Sprite _offSprite;

 private:
  void OnEnable() override;
};

class ToggleHapticButton : public ListeningComponent {
 public:
  Ref<UIToggleButton> _button;

 private:
  void OnEnable() override;

  Ref<IHapticService> _hapticService;
  INJECTED_SERVICES(_hapticService)
};

// Only displays IsMuted; a controller binds the property to the flag behind it.
class UIMuteButton : public ListeningComponent {
 public:
  Framework::BoolProperty IsMuted;
  Ref<Image> _image;
  Sprite _unMuteSprite;
  Sprite _muteSprite;

 private:
  void OnEnable() override;
};

// A plain Component, so it has to undo its own binding, which OnDisable does.
class UIMuteMusicController : public Component {
 public:
  // For the button's click.
  void Toggle();

  Ref<UIMuteButton> _button;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class UIMuteSfxController : public Component {
 public:
  // For the button's click.
  void Toggle();

  Ref<UIMuteButton> _button;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class UIHelpButton : public ListeningComponent {
 public:
  Ref<Button> _button;

 private:
  void OnEnable() override;
};
