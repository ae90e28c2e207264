// The redeal button, with the number of redeals left.
#pragma once

#include "core/observables/properties.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Button;
class Image;
class Label;
class UICanvasPanel;

namespace Vantu {
class AnimatedFX;
}

class UIRedealButton final : public ListeningComponent {
 public:
  // A click goes through here too, so code that calls it raises the same event as the player does.
  void Press() { Pressed(); }
  void Show();
  void Hide();
  void PlaySheen();

  Event<> Pressed;
  Framework::IntProperty count{1};
  Framework::BoolProperty visible{true};
  // While false, the button is not interactable and the overlay fades up to _blockerOpacity.
  Framework::BoolProperty enable{true};
  Framework::StringProperty text;

  Ref<UICanvasPanel> _canvasPanel;
  Ref<Button> _button;
  Ref<Label> _namelabel;
  Ref<Label> _counterLabel;
  Ref<Vantu::AnimatedFX> _sheenVfx;
  Ref<Image> _blockOverlay;
  float _blockerOpacity = 0.5f;

 private:
  void OnEnable() override;

  // Kept so that a new fade can stop the one before.
  Tween _blockFade;
};
