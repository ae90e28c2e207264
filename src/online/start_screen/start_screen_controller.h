// Holds the game at the start screen until the player is logged in, the save is merged with its cloud copy
// and the privacy policy is accepted. A player who is offline is let through.
#pragma once

#include "core/async/promise.h"
#include "core/services/injection.h"
#include "core/storage/features.h"
#include "ui/listening_component.h"

class IRemoteConfigService;
class PrivacyPolicyService;
class UILinkAccountDialog;
class UILoginScreen;

namespace Authentication {
class IAuthenticationProvider;
}

namespace Services {
class ISaveGameService;
namespace Authentication {
class IAuthenticationService;
}
namespace Persistence {
class ISaveGameRemoteSyncService;
}
}  // namespace Services

class StartScreenController : public ListeningComponent {
 public:
  Ref<UILoginScreen> loginScreen;
  Ref<UILinkAccountDialog> _linkAccountDialog;
  float _startDelay = 0;
  FeatureFlag _facebookLogin;  // Linked accounts are offered.
  FeatureFlag _skipLoginForNewPlayers;

  // The player may go on.
  bool Play() const { return _play; }
  void SetPlay(bool play);

  // Whether this player is one who is asked how they want to play.
  bool ShowLogin() const;
  void RefreshUI();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override { RefreshUI(); }

  void OnInitialise();
  void OnPlayAsGuestButtonPressed();
  void OnLinkButtonPressed();
  void OnProfileLinked() { _linking = true; }
  void OnToggleInternetAccess(bool) { RefreshUI(); }

  Routine LogicFlow();
  Routine WaitForServices();
  Routine LogIn();
  Routine WaitForPlayersChoice();
  Routine SyncSave();
  Routine WaitForConsent();

  // Resolves with whether either kind of log-in worked.
  Framework::Async::IPromise<bool> LoginUser();
  Framework::Async::IPromise<> LoginLinked();
  Framework::Async::IPromise<> LoginAnonymously();
  Framework::Async::IPromise<> SyncSaveGameAsync();

  Ref<Authentication::IAuthenticationProvider> Account() const;
  bool IsLinked() const;

  Ref<Services::Authentication::IAuthenticationService> _authenticationService;
  Ref<PrivacyPolicyService> _privacyPolicyService;
  Ref<Services::ISaveGameService> _saveGameService;
  Ref<Services::Persistence::ISaveGameRemoteSyncService> _remoteSaveSyncService;
  Ref<IRemoteConfigService> _remoteConfigService;
  INJECTED_SERVICES(_authenticationService, _privacyPolicyService, _saveGameService, _remoteSaveSyncService,
                    _remoteConfigService)

  bool _authenticated = false;  // The attempt to log in is over, however it went.
  bool _play = false;
  bool _linking = false;  // An account was linked on this screen.
};
