// A survey on the survey service's site. The page is told who the player is in cipher, and sends them back
// through a reward link whose token must decrypt to the same player.
#pragma once

#include "core/services/injection.h"
#include "messaging/records/deep_link.h"
#include "online/surveys/survey_service.h"

namespace Orvia::Services {
class IOnlineService;
}

namespace Services::DeepLinking {
class IDeepLinkingService;
class IUrlService;
}  // namespace Services::DeepLinking

namespace Services::Language {
class ILanguageService;
}

class UserSurvey12Traits : public Component, public IUserSurvey {
 public:
  static constexpr const char* surveyProvider = "12traits";
  static constexpr const char* surveyId = "Halvorn-Orvia-Sorvane";  // The game's id at the survey service.

  std::string _id;
  // Each 32 characters. Never log them.
  std::string _encodeSecretKey;
  std::string _decodeSecretKey;
  std::string _surveyUrl;

  static std::string RewardLink(std::string_view token);

  const std::string& Id() const override { return _id; }
  bool CanServe() const override;
  Framework::Async::IPromise<> Serve() override;

  // For developers: the link that the site would send this player; empty without a player id.
  std::string DebugDeeplinkUrl() const;
  // For developers: handles that link, and then a broken one.
  void TestDeepLinkResponse();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnUserLoggedIn();
  void OnDeepLink(const DeepLinking::DeepLink& link);
  void HandleLink(const std::string& rawUrl);
  std::optional<std::string> BuildSurveyUrl(const std::string& playerId) const;
  std::optional<std::string> DecodeToken(const std::string& token) const;
  bool NamesThisPlayer(const std::string& decodedToken) const;
  std::string PlayerId() const;

  Ref<Orvia::Services::IOnlineService> _onlineService;
  Ref<Services::DeepLinking::IUrlService> _urlService;
  Ref<Services::DeepLinking::IDeepLinkingService> _deepLinkingService;
  Ref<Services::Language::ILanguageService> _languageService;
  INJECTED_SERVICES(_onlineService, _urlService, _deepLinkingService, _languageService)

  // A link that launches the game arrives before the save and the list of rewards, so it waits for them.
  std::vector<std::string> _heldLinks;
  bool _hasLoggedIn = false;
};
