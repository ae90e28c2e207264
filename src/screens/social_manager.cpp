/*
 * Stores the local player's name on the device and sends alerts out through the hub. Reads try the
 * nested store first and fall back to the top-level key. Each write clears the top-level copy, so
 * an old name moves over the first time it is set. While the component is enabled, name-change
 * signals end up in that same write.
 */
#include "screens/social_manager.h"

#include "core/storage/device_prefs_key_value_data_store.h"
#include "game/run.h"
#include "messaging/signals/app.h"
#include "messaging/signals/interface.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene_object.h"

namespace Vantu {
namespace {

constexpr std::string_view kNameKey = "DisplayName";

// The name has a corner of the device's store to itself. Builds before it kept the name at the top.
DevicePrefsKeyValueDataStore& NameStore() {
  static DevicePrefsKeyValueDataStore store(Game::deviceSpecificDataStore(), "ChilliConnect");
  return store;
}

}  // namespace

std::string SocialManager::LocalPlayerName() {
  if (NameStore().HasKey(kNameKey)) return NameStore().Get(kNameKey, "");
  return Game::deviceSpecificDataStore().Get(kNameKey, "");
}

void SocialManager::SetLocalPlayerName(const std::string& name) {
  // Runs before the test for empty: otherwise forgetting a name would uncover the old top-level
  // one in LocalPlayerName.
  Game::deviceSpecificDataStore().Remove(kNameKey);
  if (name.empty()) {
    NameStore().Remove(kNameKey);
  } else {
    NameStore().Set(kNameKey, name);
  }
}

void SocialManager::showBlockingAlert(std::string title, std::string message, std::string button,
                                      bool quitApp) {
  // Holds its own copy of quitApp, since the press may come after this call has returned.
  const Action onPressed = [quitApp] {
    if (quitApp) Frame::RequestQuit();
  };
  Hub::Publish(
      Signals::ShowNativeDialogPrompt(std::move(title), std::move(message), std::move(button), onPressed));
}

void SocialManager::OnWake() {
  // A second copy destroys its own object and returns before it can take the first one's place.
  if (s_singletonInstance) {
    Destroy(Object());
    return;
  }
  s_singletonInstance = this;
  Object()->KeepAcrossScenes();
}

void SocialManager::OnEnable() { Hub::Subscribe(this, &SocialManager::OnPlayerNameChanged); }

void SocialManager::OnDisable() { Hub::UnsubscribeAll(this); }

void SocialManager::OnPlayerNameChanged(const Signals::UserChangedPlayerName& signal) {
  SetLocalPlayerName(signal.playerName);
}

}  // namespace Vantu
