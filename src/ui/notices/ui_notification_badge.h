// The badge that counts what is waiting behind a button.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/vectors.h"
#include "ui/listening_component.h"

class Label;
class ModalDialog;

namespace Vantu {

// Hops and rests by turns. It holds still under any dialog but its own.
class NotificationBadge : public Component {
 public:
  Ref<ModalDialog> _dialog;  // May be left out.
  float _delay = 0;          // In hops.

 private:
  void OnWake() override;
  void OnUpdate() override;

  float animationFactor = 0;
  Vec3 originalPos;
};

}  // namespace Vantu

class UINotificationBadge : public ListeningComponent {
 public:
  void EnableBounce(bool enable) { _animator->SetEnabled(enable); }

  Framework::BoolProperty visible;
  Framework::IntProperty count;

  Ref<Vantu::NotificationBadge> _animator;
  Ref<Label> _counterText;

 private:
  void OnEnable() override;
};
