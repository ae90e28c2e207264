// A button that is blocked until one of the player's timers has run out, and what keeps it up to date.
#pragma once

#include <string>

#include "core/observables/properties.h"
#include "game/localisation/localised_text_property.h"
#include "ui/listening_component.h"

class Button;
class Graphic;
class Label;

namespace Orvia::UI {

class UITimedGiftButton : public ListeningComponent {
 public:
  Framework::BoolProperty isBlocked;
  Framework::IntProperty remainingTimeSeconds;
  LocalisedTextProperty expiredText{"GIFT_COLLECT"};
  Event<Ref<UITimedGiftButton>> Pressed;

  Ref<Label> _countdownText;
  Ref<Button> _iconButton, _countdownButton;
  Ref<Graphic> _giftImage, _giftBlockedOverlay;

 private:
  void OnEnable() override;
  void ShowBlocked(bool blocked);
  void WriteCountdown();
};

class UITimedGiftController : public Component {
 public:
  Delegate<void(Ref<UITimedGiftController>)> pressed;
  // It unblocks this long before the timer runs out.
  int unlockTimeOffsetSeconds = 0;

  Ref<UITimedGiftButton> _button;
  std::string _realTimerId;
  float _refreshEverySeconds = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Tick();
};

}  // namespace Orvia::UI
