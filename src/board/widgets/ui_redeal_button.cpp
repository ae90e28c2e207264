/*
 * Binds the button's observable properties to its widgets when it is enabled, and turns a click
 * into the Pressed event through Press().
 */
#include "board/widgets/ui_redeal_button.h"

#include "fx/sprites/animated_fx.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "ui/canvas/ui_canvas_panel.h"

void UIRedealButton::OnEnable() {
  constexpr float kFadeSeconds = 0.2f;
  Follow(count, [this](int redeals) { _counterLabel->text = std::to_string(redeals); });
  Follow(enable, [this](bool enabled) {
    // A fade still under way is stopped first, or two tweens would write the overlay's opacity at
    // once.
    _blockFade.Kill();
    _blockFade = Tweens::Fade(_blockOverlay, enabled ? 0 : _blockerOpacity, kFadeSeconds);
    _button->interactable = enabled;
  });
  Follow(visible, [this](bool shown) { _canvasPanel->Fade(shown ? 1 : 0, kFadeSeconds, Ease::InOutFlash); });
  Follow(text, [this](const std::string& name) { _namelabel->text = name; });
  Listen(_button, &Button::clicked, [this] { Press(); });
}

// Switches the panel's object itself, apart from the visible property, which fades the panel.
void UIRedealButton::Show() { _canvasPanel->Object()->SetActive(true); }

void UIRedealButton::Hide() { _canvasPanel->Object()->SetActive(false); }

void UIRedealButton::PlaySheen() { _sheenVfx->replayAnimation(); }
