// Knows whether the player has accepted the current privacy policy, and asks when they have not.
#pragma once

#include "core/services/injection.h"

namespace Services {
class ISaveGameService;
}

class PrivacyPolicyService : public Component {
 public:
  bool IsAccepted() const;
  void CheckPrivacyPolicy();
  void DisplayPrivacyPrompt();

 private:
  void OnStart() override;
  void OnUserSelectedTermsAndServices();
  void OnUserSelectedPrivacyPolicy();
  void OnUserAcceptedPrivacyPolicy();

  Ref<Services::ISaveGameService> saveGameService;
  INJECTED_SERVICES(saveGameService)
};
