/*
 * Keeps the look of the settings buttons in step with observable flags, and turns clicks into
 * changes of those flags or into published signals. A haptic click toggles the service's flag,
 * which comes back through isOn and picks the sprite. For music and sound, IsMuted is bound to the
 * audio service while the controller is enabled, and Toggle only publishes a signal, so the icon
 * changes when the service's flag does.
 */
#include "ui/buttons/setting_buttons.h"

#include "audio/audio_service.h"
#include "game/device/haptic_service.h"
#include "game/run.h"
#include "messaging/signals/app.h"
#include "messaging/signals/online.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"

void UIToggleButton::OnEnable() {
  // Has to come before Follow, whose callback writes to the face.
  if (!_button->face) _button->face = _button->Object()->Get<Image>();
  Follow(isOn, [this](bool on) { _button->face->sprite = on ? _onSprite : _offSprite; });
}

void ToggleHapticButton::OnEnable() {
  Framework::InjectServices(this);
  Follow(_hapticService->Enabled(), [this](bool on) { _button->isOn = on; });
  Listen(_button->Button(), &Button::clicked, [this] { _hapticService->Enabled().Toggle(); });
}

void UIMuteButton::OnEnable() {
  Follow(IsMuted, [this](bool muted) { _image->sprite = muted ? _muteSprite : _unMuteSprite; });
}

void UIMuteMusicController::OnEnable() {
  _button->IsMuted.DataSource().Bind(Vantu::Game::Audio()->UserMutedMusic());
}

void UIMuteMusicController::OnDisable() { _button->IsMuted.DataSource().Unbind(); }

void UIMuteMusicController::Toggle() { Hub::Publish(Signals::ToggleMusic{}); }

void UIMuteSfxController::OnEnable() {
  _button->IsMuted.DataSource().Bind(Vantu::Game::Audio()->UserMutedSfx());
}

void UIMuteSfxController::OnDisable() { _button->IsMuted.DataSource().Unbind(); }

void UIMuteSfxController::Toggle() { Hub::Publish(Signals::ToggleSfx{}); }

void UIHelpButton::OnEnable() {
  Listen(_button, &Button::clicked, [] { Hub::Publish(Signals::UserRequestedHelp{}); });
}
