/*
 * Mirrors the button's observable text and visibility onto its widgets and forwards clicks as
 * pressed.
 */
#include "online/start_screen/login_play_button.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kHiddenScale = 2;

}  // namespace

void LoginPlayButton::OnEnable() {
  Follow(isVisible, [this](bool visible) { Show(visible); });
  Follow(text, [this](const std::string& words) { _textbox->text = words; });
  Listen(_button, &Button::clicked, [this] { pressed(); });
}

void LoginPlayButton::Show(bool visible) {
  // Touches switch at once, not with the fade, so a button that is fading out no longer takes a
  // press.
  _canvasGroup->takesTouches = visible;
  // Unfinished tweens go first; a quick hide and show would otherwise have two of them driving the
  // same alpha or scale.
  Tweens::Kill(_canvasGroup);
  Tweens::Kill(Object());
  Tweens::Fade(_canvasGroup, visible ? 1 : 0, kFadeSeconds);
  Tweens::Scale(Object(), visible ? 1 : kHiddenScale, kScaleSeconds).With(Ease::InOutQuint);
}
