/*
 * Takes the player from launch to the moment play may begin. After a start delay LogicFlow runs
 * its steps in turn: wait for services, log in, wait for the player's choice, sync the save, wait
 * for privacy consent. Login tries the linked account first and falls back to an anonymous one.
 * The steps and the button handlers meet in _play, which SetPlay changes and which ends the wait
 * for a choice. RefreshUI works out the screen from the current state, so it has to be called
 * again when that state changes.
 */
#include "online/start_screen/start_screen_controller.h"

#include "core/logging/channel_logger.h"
#include "game/localisation/script_localization.h"
#include "game/privacy/privacy_policy_service.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/app.h"
#include "messaging/signals/interface.h"
#include "online/account/authentication_service.h"
#include "online/account/rejections.h"
#include "online/cloud_save/save_game_remote_sync_service.h"
#include "online/remote_config/remote_config_service.h"
#include "online/start_screen/login_play_button.h"
#include "platform/routines/waits.h"
#include "screens/start/ui_login_screen.h"
#include "ui/buttons/ui_optional_button.h"

namespace {

using namespace Framework::Async;
namespace Game = Vantu::Game;

constexpr float kPauseBeforeSyncSeconds = 1;

const Framework::ChannelLogger logger("Login");

// Ends on either outcome, so a step that waits on it goes on after a rejection too.
auto Settled(IPromise<> promise) {
  return While([promise] { return promise.Pending(); });
}

}  // namespace

void StartScreenController::OnWake() { Framework::InjectServices(this); }

void StartScreenController::OnEnable() {
  Listen(loginScreen->LinkButton(), &UIOptionalButton::Pressed, [this] { OnLinkButtonPressed(); });
  if (Account())
    Listen(Account(), &Authentication::IAuthenticationProvider::Linked, [this] { OnProfileLinked(); });
  Follow(Game::IsInternetAvailable, [this](bool online) { OnToggleInternetAccess(online); });
}

void StartScreenController::OnStart() {
  loginScreen->isVisible = false;
  After(_startDelay, {this, &StartScreenController::OnInitialise});
}

void StartScreenController::OnInitialise() {
  loginScreen->PlayButton()->pressed += {this, &StartScreenController::OnPlayAsGuestButtonPressed};
  StartRoutine(LogicFlow());
}

Routine StartScreenController::LogicFlow() {
  // Held through all five steps, so this blocker goes only after consent, even for a player who
  // pressed play long before.
  Game::playGate.AddBlocker(this);
  co_await WaitForServices();
  co_await LogIn();
  co_await WaitForPlayersChoice();
  co_await SyncSave();
  co_await WaitForConsent();
  Game::playGate.RemoveBlocker(this);

  RefreshUI();
  Hub::Publish(Signals::UserLoggedIn(Account()->AuthMethod(), Account()->UniqueId()));
  logger.Info("Complete");
}

Routine StartScreenController::WaitForServices() {
  co_await Until([this] { return _saveGameService->IsInitialised(); });
  co_await Until([this] { return _authenticationService->IsAvailable(); });
  co_await Until([this] { return _remoteConfigService->IsReady(); });
}

Routine StartScreenController::LogIn() {
  logger.Info("Logging in");
  const IPromise<bool> attempt = LoginUser();
  co_await Settled(attempt);
  logger.Info("Logged in method: {}", Account()->AuthMethod());
  attempt.Then([](const bool& online) { logger.Info("Online: {}", online); });

  // Must come before ShowLogin is asked: with this still false ShowLogin returns false, and the
  // next line would start play for everyone without offering a choice.
  _authenticated = true;
  // With no login screen to show, or no internet, the choice is made here and the wait that
  // follows ends at once.
  if (!ShowLogin() || !Game::IsInternetAvailable) SetPlay(true);
  Game::isLoggedIn = true;
  RefreshUI();
}

Routine StartScreenController::WaitForPlayersChoice() {
  while (!_play) {
    // Linking counts as a choice only once the account is both linked and logged in. The loop
    // looks again every frame, so no event has to arrive for it.
    if (_linking && IsLinked() && Account()->IsLoggedIn()) SetPlay(true);
    // A link that broke before it was through would otherwise leave the screen with no buttons.
    if (!IsLinked()) _linking = false;
    co_await NextFrame();
  }
  logger.Info("Logged in authMethod:{}, UUID: {}", Account()->AuthMethod(), Account()->UniqueId());
  _linkAccountDialog->Hide();
}

Routine StartScreenController::SyncSave() {
  co_await Seconds(kPauseBeforeSyncSeconds);
  logger.Info("Trying to sync save game");
  // A failed sync does not stop the flow; offline, the promise is already rejected and this wait
  // ends at once.
  co_await Settled(SyncSaveGameAsync());
}

Routine StartScreenController::WaitForConsent() {
  _privacyPolicyService->CheckPrivacyPolicy();
  co_await Until([this] { return _privacyPolicyService->IsAccepted(); });
}

IPromise<bool> StartScreenController::LoginUser() {
  Promise<bool> online;
  const auto succeed = [online] { online.Resolve(true); };
  // Runs for any rejection of the linked login, including the ordinary case of no link; only a
  // broken link gets a popup. The overall promise resolves either way, true when one of the logins
  // worked and false when both failed, so LogIn does not have to handle a rejection.
  const auto playAsGuest = [=, this](const Rejection& rejection) {
    if (rejection.Is<Integrations::PlayFab::LinkBrokenRejection>()) {
      Hub::Publish(Signals::ShowNotificationPopup{ScriptLocalization::Get("ERROR_LINK_MISC_UNLINKED")});
    }
    LoginAnonymously().Then(succeed).Else([online] { online.Resolve(false); });
  };
  LoginLinked().Then(succeed).Else(this, playAsGuest);
  return online;
}

IPromise<> StartScreenController::LoginLinked() {
  if (!IsLinked()) return Promise<>::Rejected(Integrations::PlayFab::NotLinkedRejection());

  Promise<> result;
  const IPromise<> login = Account()->LoginLinked();
  login.Then(this, [this, result] {
    // A linked player has nothing to choose, so play is set here; the anonymous login leaves that
    // to LogIn.
    SetPlay(true);
    result.Resolve();
  });
  login.Else([result](const Rejection& rejection) { result.Reject(rejection); });
  return result;
}

IPromise<> StartScreenController::LoginAnonymously() {
  Promise<> result;
  const IPromise<> login = Account()->LoginAnonymous();
  login.Then([result] { result.Resolve(); });
  login.Else(this, [this, result](const Rejection& rejection) {
    RefreshUI();
    result.Reject(rejection);
  });
  return result;
}

IPromise<> StartScreenController::SyncSaveGameAsync() {
  if (!Game::IsInternetAvailable || !_authenticationService->IsAuthenticated()) {
    return Promise<>::Rejected(UnknownRejection());
  }
  return _remoteSaveSyncService->SyncSaveGame();
}

void StartScreenController::OnPlayAsGuestButtonPressed() {
  loginScreen->PlayButton()->isVisible = false;
  loginScreen->LinkButton()->isVisible = false;
  SetPlay(true);
}

void StartScreenController::OnLinkButtonPressed() { _linkAccountDialog->Show(); }

void StartScreenController::SetPlay(bool play) {
  _play = play;
  RefreshUI();
}

Ref<Authentication::IAuthenticationProvider> StartScreenController::Account() const {
  return _authenticationService->Provider();
}

bool StartScreenController::IsLinked() const { return Account() && Account()->IsLinked(); }

bool StartScreenController::ShowLogin() const {
  const bool skipped = _skipLoginForNewPlayers && Game::IsNewPlayer();
  const bool alreadyChosen = _facebookLogin && IsLinked();
  // After login, a new player with _skipLoginForNewPlayers set makes skipped true and the result
  // false, so LogIn sets play straight away. Being linked counts only together with
  // _facebookLogin.
  return _authenticated && !skipped && !alreadyChosen;
}

void StartScreenController::RefreshUI() {
  const bool available = _authenticationService->IsAvailable();
  const bool linked = IsLinked();
  // The screen gives way while the link dialog is open and is hidden while _play is set.
  const bool visible = ShowLogin() && available && !_play && !_linking && !_linkAccountDialog->IsOpen();

  loginScreen->isVisible = visible;
  loginScreen->showPlayButton = visible && !linked;
  loginScreen->showFacebookButton = available && !linked;
  loginScreen->LinkButton()->SetIsInteractable(!linked && Game::IsInternetAvailable);
  loginScreen->LinkButton()->isVisible = visible && !linked;
  loginScreen->PlayButton()->text =
      ScriptLocalization::Get(linked ? "PLAY_BUTTON_LINKED" : "PLAY_BUTTON_UNLINKED");
}
