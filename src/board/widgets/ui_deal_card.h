// The deck beside the choice row, with all that offers a redeal, and the controller that the board drives.
#pragma once

#include <vector>

#include "core/observables/properties.h"
#include "platform/audio/audio_clip.h"
#include "ui/listening_component.h"

class Button;
class UINoticeIndicator;
class UIRedealButton;
class UIRedealCardAnimator;

class UIDealCard final : public ListeningComponent {
 public:
  Ref<UINoticeIndicator> NoticeIndicator() const { return _noticeIndicator; }
  Ref<UIRedealButton> RedealButton() const { return _redealButton; }
  Ref<UIRedealCardAnimator> RedealCard() const { return _redealCard; }

  Event<Ref<UIDealCard>> Pressed;
  Framework::BoolProperty enable{true};

  Ref<Button> _button;
  Ref<UIRedealCardAnimator> _redealCard;
  Ref<UIRedealButton> _redealButton;
  Ref<UINoticeIndicator> _noticeIndicator;

 private:
  void OnEnable() override;
};

class UIDealCardController final : public Component {
 public:
  void Init(int redealCount);
  void Redeal(int remainingCount);
  void Hint();

  Ref<UIDealCard> _cardUI;
  std::vector<AudioClip> _redealSfx;

 private:
  void OnWake() override;
};
