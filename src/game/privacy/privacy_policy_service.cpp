/*
 * Compares the policy version stored for the player with the configured one and, when it is
 * behind, publishes a dialog signal whose three actions call back into this service.
 */
#include "game/privacy/privacy_policy_service.h"

#include "game/config/game_config.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/interface.h"
#include "platform/services/browser.h"
#include "player/player.h"

namespace {

const GameConfigData::PrivacyPolicy& Policy() { return Vantu::Game::Config().Data().privacyPolicy; }

}  // namespace

bool PrivacyPolicyService::IsAccepted() const {
  // A new user has not accepted, whatever version is stored. With latestVersion 3, a stored 2 asks
  // again, while 3 or 4 passes.
  return !saveGameService->IsNewUser() &&
         Vantu::Game::Player().PrivacyPolicyOptInVersion >= Policy().latestVersion;
}

void PrivacyPolicyService::CheckPrivacyPolicy() {
  if (!IsAccepted()) DisplayPrivacyPrompt();
}

// Does not check first, so a direct call asks even a player who has accepted.
void PrivacyPolicyService::DisplayPrivacyPrompt() {
  Hub::Publish(Signals::ShowPrivacyPolicyDialog{
      .termsAction = {this, &PrivacyPolicyService::OnUserSelectedTermsAndServices},
      .privacyAction = {this, &PrivacyPolicyService::OnUserSelectedPrivacyPolicy},
      .acceptAction = {this, &PrivacyPolicyService::OnUserAcceptedPrivacyPolicy},
  });
}

// Fills saveGameService, which IsAccepted dereferences, so this must run before the first check.
void PrivacyPolicyService::OnStart() { Framework::InjectServices(this, Framework::Injection::Lenient); }

void PrivacyPolicyService::OnUserSelectedTermsAndServices() {
  Browser::Get().Open(Policy().termsOfServiceUrl);
}

void PrivacyPolicyService::OnUserSelectedPrivacyPolicy() { Browser::Get().Open(Policy().privacyPolicyUrl); }

void PrivacyPolicyService::OnUserAcceptedPrivacyPolicy() { Vantu::Game::Player().AgreePrivacyPolicy(); }
