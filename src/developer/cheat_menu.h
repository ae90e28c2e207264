// Starts any battle of the story.
#pragma once

#include "platform/scene/component.h"

class Button;
class Canvas;
class DropDown;

class UICheatMenu final : public Component {
 public:
  // The battle that the list shows.
  void StartChosenBattle();

  Ref<DropDown> questListDropDown;

 private:
  void OnWake() override;
};

// A way to the menu that players must never find: it removes itself as it wakes.
class UICheatButton final : public Component {
 public:
  void OnClick();

  Ref<Button> _button;
  Ref<Canvas> _cheatCanvas;

 private:
  void OnWake() override { Destroy(Object()); }
};
