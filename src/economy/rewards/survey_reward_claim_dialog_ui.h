// Shows a survey's reward with a button to claim it. What a claim does is up to its controller.
#pragma once

#include "core/observables/properties.h"
#include "messaging/records/reward_contents.h"
#include "ui/listening_component.h"

class CanvasGroup;
class Label;
class ModalDialog;
class ParticleSystem;

namespace Orvia::UI::Elements {
class ConfirmDialogUI;
}

namespace Orvia::Gifts {

class SurveyRewardClaimDialogUI : public ListeningComponent {
 public:
  Ref<::ModalDialog> _modalDialog;
  Ref<UI::Elements::ConfirmDialogUI> _confirmDialog;
  Ref<Label> _goldText;
  Ref<ParticleSystem> _vfx;
  Ref<CanvasGroup> _canvasGroup;

  Framework::IntProperty gold{1000};
  Event<> Claimed;

  Ref<::ModalDialog> ModalDialog() const { return _modalDialog; }
  const Framework::BoolProperty& IsOpen() const { return _isOpen; }
  bool IsInteractable() const;
  void SetIsInteractable(bool interactable);

  // Only the gold is shown.
  void Setup(const RewardContents& contents) { gold = contents.gold; }
  void Show() { SetOpen(true); }
  void Close() { SetOpen(false); }

 private:
  void OnEnable() override;
  void SetOpen(bool open);

  Framework::BoolProperty _isOpen;
};

}  // namespace Orvia::Gifts
