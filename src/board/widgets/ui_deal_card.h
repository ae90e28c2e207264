// The deck beside the choice row, with all that offers a redeal, and the controller that the board drives.
#pragma once

#include <vector>

#include "board/widgets/redeal_sign.h"
#include "core/observables/properties.h"
#include "platform/audio/audio_clip.h"
#include "ui/listening_component.h"

class Button;
class UINoticeIndicator;
class UIRedealButton;

class UIDealCard final : public ListeningComponent {
 public:
  // These accessors are how the controller reaches the parts; it keeps no references to them
  // itself.
  Ref<UINoticeIndicator> NoticeIndicator() const { return _noticeIndicator; }
  Ref<UIRedealButton> RedealButton() const { return _redealButton; }
  Ref<IRedealSign> RedealCard() const { return _redealCard; }

  // Carries the card itself, so a listener can tell which one was clicked.
  Event<Ref<UIDealCard>> Pressed;
  // Handed on to the redeal button whenever it changes.
  Framework::BoolProperty enable{true};

  Ref<Button> _button;
  Ref<IRedealSign> _redealCard;
  Ref<UIRedealButton> _redealButton;
  Ref<UINoticeIndicator> _noticeIndicator;

 private:
  void OnEnable() override;
};

// Keeps no count of its own: Init and Redeal write the number they are given straight to the
// button.
class UIDealCardController final : public Component {
 public:
  void Init(int redealCount);
  void Redeal(int remainingCount);
  void Hint();

  Ref<UIDealCard> _cardUI;
  // One of these is picked at random for each redeal.
  std::vector<AudioClip> _redealSfx;

 private:
  void OnWake() override;
};
