// A button whose label shows a number of seconds as a countdown.
#pragma once

#include <string>

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class Button;
class Label;

// In FormatTime the hours form has a layout of its own, and the other two share one.
enum class DisplayTimeFormats { Default, MinutesSecondsLonghand, HoursMinutesSecondsLonghand };

class UICountdownTimer : public ListeningComponent {
 public:
  static std::string FormatTime(int timeInSeconds, DisplayTimeFormats displayFormat);

  Framework::IntProperty remainingTimeSeconds;
  // Read when remainingTimeSeconds changes, so a new format shows from the next change of the
  // number.
  DisplayTimeFormats displayFormat = DisplayTimeFormats::MinutesSecondsLonghand;
  Event<Ref<UICountdownTimer>> Pressed;

  Ref<Label> _countdownText;
  Ref<Button> _countdownButton;

 private:
  void OnEnable() override;
};
