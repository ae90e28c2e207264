// The buttons that start the next battle.
#pragma once

#include "platform/audio/audio_clip.h"
#include "ui/listening_component.h"

class Button;
class Image;

namespace Vantu {

// The map's own. What it shows and hides is its parent.
class BigBattleButton : public Component {
 public:
  static inline Ref<BigBattleButton> instance;

  void beginStoryOrRandomBattle();
  // Unless the story wants something else done first.
  void show();
  void hide();
  bool hideInSpecificCircumstances() const;
  void updateHintArrowVisiblity();
  Ref<Image> BattleTypeIcon() const { return _battleTypeIcon; }

  AudioClip battleButtonPressed;
  Node battleHintArrow;
  Ref<Image> _battleTypeIcon;

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override { updateHintArrowVisiblity(); }
};

}  // namespace Vantu

namespace Orvia {

// Gives the button the icon of the coming battle's type.
class BigBattleButtonController : public ListeningComponent {
 public:
  Ref<Vantu::BigBattleButton> _button;

 private:
  void OnEnable() override;
};

}  // namespace Orvia

// For any other screen.
class UIStartBattleButton : public ListeningComponent {
 public:
  void StartBattle();

  Ref<Button> _button;  // By default, the one on this object.
  AudioClip _pressSfx;

 private:
  void OnEnable() override;
  void OnUpdate() override;
};
