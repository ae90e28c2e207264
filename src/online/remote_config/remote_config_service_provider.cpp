/*
 * On its first frame, picks the environment, takes the values the client already has and starts a
 * fetch. When the fetch ends, it wraps the client's current values in a new store, marks itself
 * ready and tells the subscribers. Stores are replaced and not altered, so whoever holds an older
 * one keeps a valid object.
 */
#include "online/remote_config/remote_config_service_provider.h"

#include "core/logging/channel_logger.h"
#include "core/storage/client_version.h"
#include "game/game_flags.h"
#include "game/run.h"
#include "online/online_settings.h"
#include "player/player.h"

BOOST_DESCRIBE_STRUCT(RemoteConfigServiceProvider::UserAttributes, (), (battleIndex))
BOOST_DESCRIBE_STRUCT(RemoteConfigServiceProvider::AppAttributes, (), (clientStartVersion, clientVersion))

namespace {

const Framework::ChannelLogger logger("Remote Config");

}  // namespace

void RemoteConfigServiceProvider::OnEnable() {
  RemoteConfigClient::Get().FetchCompleted += {this, &RemoteConfigServiceProvider::OnFetchCompleted};
}

void RemoteConfigServiceProvider::OnDisable() {
  RemoteConfigClient::Get().FetchCompleted -= {this, &RemoteConfigServiceProvider::OnFetchCompleted};
}

void RemoteConfigServiceProvider::OnStart() {
  const Vantu::Player& player = Vantu::Game::Player();
  const UserAttributes user{.battleIndex = player.BattleIndex()};
  const AppAttributes app{.clientStartVersion = player.FirstClientVersion().ToString(),
                          .clientVersion = ClientVersion::current().ToString()};
  const OnlineSettings& settings = OnlineSettings::Shipped();

  RemoteConfigClient& client = RemoteConfigClient::Get();
  client.SetEnvironmentId(GameFlags::Developer() ? settings.developerEnvironmentId
                                                 : settings.productionEnvironmentId);
  // Gives DataStore something to return while the fetch is under way. Nobody is told at this
  // point: those who subscribed earlier first hear when the fetch ends or when another subscriber
  // joins.
  TakeCurrentValues();
  client.Fetch(ToJson(user), ToJson(app));
}

void RemoteConfigServiceProvider::OnFetchCompleted(ConfigResponse response) {
  if (response.status == ConfigStatus::Success) {
    logger.Info("({}): Remote config updates", response.origin);
  } else {
    logger.Warn("({}): Remote config fetch failed.", response.origin);
  }
  // Runs after a failed fetch too, so subscribers still get the values the client has. The store
  // is replaced before isReady is set and the event raised, so that whoever reacts to either finds
  // the new one.
  TakeCurrentValues();
  isReady = true;
  RaiseUpdated();
}

void RemoteConfigServiceProvider::Subscribe(Callback callback) {
  Updated += std::move(callback);
  // RaiseUpdated dereferences the store, which is null until OnStart. Callbacks must tolerate
  // hearing the same values more than once.
  if (_dataStore) RaiseUpdated();
}

void RemoteConfigServiceProvider::TakeCurrentValues() {
  _dataStore = std::make_shared<RemoteConfigDataStore>(RemoteConfigClient::Get().Current());
}

// One subscriber that trips over a bad value must not cost the others their configuration.
void RemoteConfigServiceProvider::RaiseUpdated() { Updated.RaiseGuarded(*_dataStore); }
