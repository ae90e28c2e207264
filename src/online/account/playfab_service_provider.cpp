/*
 * Builds the account before the cloud data that refers to it, then moves the account's queue on at
 * each update. Log-in, linking and a rename each send the player's name, provided that the player
 * is logged in.
 */
#include "online/account/playfab_service_provider.h"

#include "game/run.h"
#include "messaging/signals/app.h"
#include "player/player.h"

namespace Orvia::Services {

void PlayFabServiceProvider::OnWake() {
  _playFabAuthentication = std::make_unique<PlayFab::PlayFabAuthentication>();
  _cloudData = std::make_unique<Integrations::PlayFab::PlayFabSaveData>(Authentication());
  AccountBackEnd::Get().SetTitleId(_titleId);
  _playFabAuthentication->LoggedIn += {this, &PlayFabServiceProvider::PushCurrentName};
  _playFabAuthentication->Linked += {this, &PlayFabServiceProvider::PushCurrentName};
}

void PlayFabServiceProvider::OnEnable() {
  Hub::Subscribe(this, &PlayFabServiceProvider::OnPlayerNameChanged);
}

// Queued commands start only through this call, at most one per update.
void PlayFabServiceProvider::OnUpdate() { _playFabAuthentication->StepQueue(); }

void PlayFabServiceProvider::OnDisable() { Hub::UnsubscribeAll(this); }

void PlayFabServiceProvider::PushCurrentName() {
  // Linked follows the stored tokens, not the log-in, so it can be raised while nobody is logged
  // in.
  if (IsOnline()) _playFabAuthentication->UpdateDisplayName(Vantu::Game::Player().DisplayName());
}

void PlayFabServiceProvider::OnPlayerNameChanged(const Signals::UserChangedPlayerName& change) {
  if (IsOnline()) _playFabAuthentication->UpdateDisplayName(change.playerName);
}

void PlayFabServiceProvider::DeleteRemoteSave() {
  // Queues an unlink of the device id; it does not delete the cloud data itself.
  if (IsOnline()) _playFabAuthentication->UnlinkDevice();
}

}  // namespace Orvia::Services
