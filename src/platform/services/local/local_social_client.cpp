#include "platform/services/local/local_social_client.h"

#include "platform/services/local/local_server.h"
#include "platform/widgets/system/sheet.h"

namespace {

constexpr const char* kToken = "token";
constexpr const char* kAppLink = "appLink";
constexpr const char* kDeferredAppLink = "deferredAppLink";

}  // namespace

SocialClient& SocialClient::Default() { return LocalSocialClient::Instance(); }

void LocalSocialClient::Start(Action started) {
  Record("Start");
  Later([this, started] {
    // A session whose token has been revoked does not outlive the run.
    const std::string token = (*_state)[kToken].AsString();
    if (!token.empty() && !LocalServer::UserOfToken(IdentityKind::Facebook, token)) LogOut();
    _started = true;
    started();
  });
}

void LocalSocialClient::ActivateApp() { Record("ActivateApp"); }

void LocalSocialClient::LogIn(std::vector<std::string> permissions,
                              Delegate<void(const SocialLoginResult&)> answered) {
  Record("LogIn", {{"permissions", Json::Array(permissions.begin(), permissions.end())}});
  Sheets::Show({
      .caption = "Social log-in",
      .title = fmt::format("Continue as {}?", _userId),
      .message = "This is a make-believe account, kept on this computer. Nothing is sent anywhere.",
      .buttons = {"Continue", "Cancel"},
      .backButton = kCancel,
      .onChosen = [this, answered](int button) { Later([=, this] { answered(CompleteLogIn(button)); }); },
  });
}

SocialLoginResult LocalSocialClient::CompleteLogIn(int button) {
  if (button == kCancel) return {.cancelled = true};
  if (const auto outage = Outage()) return {.error = *outage};
  if (TalksNonsense()) return {.token = kNonsense};

  const std::string token = LocalServer::IssueToken(IdentityKind::Facebook, _userId);
  _state->Set(kToken, token);
  _state.Save();
  return {.token = token, .userId = _userId};
}

void LocalSocialClient::LogOut() {
  Record("LogOut");
  if (_state->Remove(kToken)) _state.Save();
}

std::optional<std::string> LocalSocialClient::CurrentToken() {
  if (!_started || !_state->Contains(kToken)) return std::nullopt;
  return (*_state)[kToken].AsString();
}

void LocalSocialClient::LogAppEvent(const std::string& name, const Json::Object& parameters) {
  Record("LogAppEvent", {{"name", name}, {"parameters", parameters}});
}

void LocalSocialClient::GetAppLink(AppLinkHandler answered) {
  Record("GetAppLink");
  Later([=, this] { answered(TakeLink(kAppLink)); });
}

void LocalSocialClient::FetchDeferredAppLink(AppLinkHandler answered) {
  Record("FetchDeferredAppLink");
  Later([=, this] { answered(TakeLink(kDeferredAppLink)); });
}

void LocalSocialClient::SetAppLink(Json link) { _state->Set(kAppLink, std::move(link)); }

void LocalSocialClient::SetDeferredAppLink(Json link) { _state->Set(kDeferredAppLink, std::move(link)); }

AppLinkResult LocalSocialClient::TakeLink(const char* kind) {
  if (IsFailing()) return {.error = *Outage()};
  if (TalksNonsense()) return {.raw = kNonsense, .url = kNonsense};
  if (Outage() || !_state->Contains(kind)) return {};

  const Json link = (*_state)[kind];
  _state->Remove(kind);
  _state.Save();

  AppLinkResult result{.raw = link.Text(),
                       .targetUrl = link["target_url"].AsString(),
                       .ref = link["ref"].AsString(),
                       .extras = link["extras"].Members()};
  if (link.Contains("url")) result.url = link["url"].AsString();
  return result;
}
