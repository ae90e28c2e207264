/*
 * Plays a vibration only while the player's toggle is on, and keeps that toggle in the device's
 * own store. OnEnable loads it, and later changes are stored by OnToggleEnabled.
 */
#include "game/device/haptic_service.h"

#include "game/run.h"
#include "platform/device/haptics.h"

void DeviceHapticService::Selection() {
  if (_vibrates) Haptics::Play(HapticPattern::Selection);
}

void DeviceHapticService::Success() {
  if (_vibrates) Haptics::Play(HapticPattern::Success);
}

void DeviceHapticService::OnEnable() {
  // On when nothing is stored. Loading comes before the subscription, so it neither writes the
  // value back nor vibrates.
  _vibrates = Vantu::Game::deviceSpecificDataStore().Get(userToggleKey, true);
  _vibrates.Subscribe(this, &DeviceHapticService::OnToggleEnabled);
}

void DeviceHapticService::OnDisable() { _vibrates.Unsubscribe(this, &DeviceHapticService::OnToggleEnabled); }

void DeviceHapticService::OnToggleEnabled() {
  Vantu::Game::deviceSpecificDataStore().Set(userToggleKey, _vibrates.Value());
  Success();  // Switching it on is confirmed by a vibration.
}
