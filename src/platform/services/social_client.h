// The social network's client: log-in, app events, and the links that its posts and adverts carry.
#pragma once

#include "platform/base/delegate.h"
#include "platform/data/json.h"
#include "platform/services/outside_service.h"

struct SocialLoginResult {
  std::string error;  // Empty unless it failed.
  bool cancelled = false;
  std::string token;
  std::string userId;
};

struct AppLinkResult {
  std::string error;
  bool cancelled = false;
  std::string raw;                 // The whole answer, as JSON.
  std::optional<std::string> url;  // With neither this nor a target, there is no link.
  std::string targetUrl;
  std::string ref;
  Json::Object extras;
};

class SocialClient : public OutsideService<SocialClient> {
 public:
  using AppLinkHandler = Delegate<void(const std::optional<AppLinkResult>&)>;

  static SocialClient& Default();

  virtual void Start(Action started) = 0;
  virtual bool IsStarted() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(std::vector<std::string> permissions,
                     Delegate<void(const SocialLoginResult&)> answered) = 0;
  virtual void LogOut() = 0;
  virtual std::optional<std::string> CurrentToken() = 0;
  bool IsLoggedIn() { return CurrentToken().has_value(); }

  virtual void LogAppEvent(const std::string& name, const Json::Object& parameters) = 0;

  // The link that last opened the game, and the link that led to its installation. Each is given once.
  virtual void GetAppLink(AppLinkHandler answered) = 0;
  virtual void FetchDeferredAppLink(AppLinkHandler answered) = 0;
};
