/*
 * Writes a number of seconds to a label as text whenever the number changes, and passes clicks on
 * as Pressed.
 */
#include "ui/buttons/ui_countdown_timer.h"

#include "economy/timers/real_timer.h"
#include "platform/math/scalars.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"

std::string UICountdownTimer::FormatTime(int timeInSeconds, DisplayTimeFormats displayFormat) {
  if (displayFormat != DisplayTimeFormats::HoursMinutesSecondsLonghand) {
    return Vantu::RealTimer::convertSecondsToPrettyString(timeInSeconds, /*longhand=*/true);
  }
  // For 3725 seconds, minutes is 62 and hours is 1. Taking the hours out leaves 62 - 60 = 2
  // minutes, and taking the minutes out leaves 3725 - 3720 = 5 seconds: "01h 02m 05s".
  const std::int64_t minutes = Math::FloorToInt(timeInSeconds / 60.0);
  const std::int64_t hours = Math::FloorToInt(static_cast<double>(minutes) / 60);
  return fmt::format("{:02}h {:02}m {:02}s", hours, minutes - 60 * hours, timeInSeconds - 60 * minutes);
}

void UICountdownTimer::OnEnable() {
  Listen(_countdownButton, &Button::clicked, [this] { Pressed(this); });
  Follow(remainingTimeSeconds,
         [this](int seconds) { _countdownText->text = FormatTime(seconds, displayFormat); });
}
