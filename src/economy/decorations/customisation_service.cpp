/*
 * Keeps the decoration prices in fields, filled from the balance data when enabled and overwritten
 * by remote values as they arrive, with one Updated event after each remote change.
 */
#include "economy/decorations/customisation_service.h"

#include "core/storage/key_value_data_store.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/run.h"
#include "online/remote_config/remote_config_service.h"

namespace Orvia::Services {

void CustomisationServiceProvider::Subscribe(Callback onUpdate) {
  // Only the newcomer is called here, with the values held now; earlier subscribers hear nothing.
  Updated += onUpdate;
  onUpdate(*this);
}

void CustomisationServiceProvider::OnEnable() {
  Framework::InjectServices(this);
  // The balance prices go in before the remote subscription, so a remote value replaces them and
  // not the other way round.
  const auto& costs = Vantu::Game::Config().Data().costs;
  _placementGoldCost = costs.placementGold.costs;
  _redecorationGoldCost = costs.redecorationGold;
  _canBuyDecorations = costs.placementGold.enabled;
  _remoteConfig->Subscribe({this, &CustomisationServiceProvider::OnRemoteConfigChanged});
}

void CustomisationServiceProvider::OnDisable() {
  if (_remoteConfig) _remoteConfig->Unsubscribe({this, &CustomisationServiceProvider::OnRemoteConfigChanged});
}

void CustomisationServiceProvider::OnRemoteConfigChanged(const IReadOnlyKeyValueDataStore& remote) {
  // Parsed into a temporary, so a missing or unreadable ladder leaves the old prices whole. The
  // ladder's own enabled flag is not read here; buying has its own key below.
  if (GameConfigData::CostLadder ladder; _remoteConfig->TryGetAndParseAs("costs.placementGold", ladder)) {
    _placementGoldCost = ladder.costs;
  }
  _remoteConfig->TryGetAndParseAs("costs.redecorationGold", _redecorationGoldCost);
  // The present value is the fallback, so a missing key changes nothing.
  _canBuyDecorations = remote.Get("features.decorations.buyWithGold", _canBuyDecorations);
  Updated(*this);
}

}  // namespace Orvia::Services
