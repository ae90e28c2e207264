// A social network with one make-believe member, who logs in on a sheet.
#pragma once

#include "platform/device/stored_json.h"
#include "platform/services/local/local_service.h"
#include "platform/services/social_client.h"

class LocalSocialClient final : public SocialClient,
                                public LocalService,
                                public LocalInstance<LocalSocialClient> {
 public:
  enum Button { kContinue, kCancel };

  LocalSocialClient() : LocalService("social") {}

  void Start(Action started) override;
  bool IsStarted() const override { return _started; }
  void ActivateApp() override;
  void LogIn(std::vector<std::string> permissions,
             Delegate<void(const SocialLoginResult&)> answered) override;
  void LogOut() override;
  std::optional<std::string> CurrentToken() override;
  void LogAppEvent(const std::string& name, const Json::Object& parameters) override;
  void GetAppLink(AppLinkHandler answered) override;
  void FetchDeferredAppLink(AppLinkHandler answered) override;

  // Who logs in from now on.
  void SetUser(std::string userId) { _userId = std::move(userId); }

  // Links to be handed over, each a JSON object with "url", "target_url", "ref" and "extras".
  void SetAppLink(Json link);
  void SetDeferredAppLink(Json link);

 private:
  SocialLoginResult CompleteLogIn(int button);
  AppLinkResult TakeLink(const char* kind);

  StoredJson _state{"services/social.json", Files::Access::OwnerOnly};
  std::string _userId = "woodland-walker";
  bool _started = false;
};
