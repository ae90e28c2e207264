/*
 * Sends a player whose game is in English to a survey page, and recognises the link that brings
 * them back. On the way out, Serve encrypts the player id, puts it in the page's address and hands
 * that to the URL service. On the way back, a deep link goes through HandleLink, which filters it,
 * decrypts its token and reports completion only if the token holds this player's id. Links that
 * arrive before login are held until then. The outgoing id and the returning token use separate
 * keys.
 */
#include "online/surveys/user_survey_12traits.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/localisation/language_service.h"
#include "game/run.h"
#include "messaging/signals/app.h"
#include "online/account/online_service.h"
#include "online/links/deep_linking_service.h"
#include "online/links/url_builder.h"
#include "online/links/url_service.h"
#include "online/surveys/aes256_encoder.h"

namespace {

using namespace Framework::Async;
using Extensions::EqualsIgnoringCase;
using Extensions::IsBlank;
using Services::DeepLinking::SurveyRejection;

const Framework::ChannelLogger logger("Survey");

// Gives upper-case hex, so the bytes 0A FF become "0AFF", or nullopt when the encryption fails.
std::optional<std::string> EncryptToHex(std::string_view text, std::string_view key) {
  const std::optional<Bytes> cipher = AES256Encoder::Encrypt(BytesOf(text), BytesOf(key));
  if (!cipher) return std::nullopt;
  return Extensions::ToUpper(Hex::Encode(*cipher));
}

// Scheme and type must match exactly, while id and provider may differ in case. A blank token is
// turned down here, before any decryption is tried.
bool IsRewardLink(const Url& url) {
  return url.scheme == "orviasorvane" && url.host.find("redeem") != std::string::npos &&
         url["type"] == "survey" && EqualsIgnoringCase(url["id"], UserSurvey12Traits::surveyId) &&
         EqualsIgnoringCase(url["provider"], UserSurvey12Traits::surveyProvider) && !IsBlank(url["token"]);
}

// For the log, where the padding's zeros have no place.
std::string_view WithoutPadding(std::string_view decoded) { return decoded.substr(0, decoded.find('\0')); }

}  // namespace

void UserSurvey12Traits::OnWake() {
  Framework::InjectServices(this);
  Hub::Subscribe<Signals::UserLoggedIn>(this, &UserSurvey12Traits::OnUserLoggedIn);
}

void UserSurvey12Traits::OnEnable() {
  _deepLinkingService->Subscribe({this, &UserSurvey12Traits::OnDeepLink});
}

void UserSurvey12Traits::OnDisable() {
  if (_deepLinkingService) _deepLinkingService->Unsubscribe({this, &UserSurvey12Traits::OnDeepLink});
}

std::string UserSurvey12Traits::PlayerId() const { return _onlineService->Authentication()->UniqueId(); }

bool UserSurvey12Traits::CanServe() const {
  return _languageService->IsLanguage(Localisation::LanguageCodes::english);
}

IPromise<> UserSurvey12Traits::Serve() {
  // Checked before anything is encrypted, so no page is opened for a player who could not be
  // recognised on return.
  if (IsBlank(PlayerId())) {
    logger.Warn("Attempting to request server without a valid player Id");
    return Promise<>::Rejected(SurveyRejection{.error = "Invalid player id"});
  }
  const std::optional<std::string> address = BuildSurveyUrl(PlayerId());
  if (!address) return Promise<>::Rejected(SurveyRejection{.error = "Failed to generateSurvey Url"});
  return _urlService->TryOpenUrl(*address);
}

std::optional<std::string> UserSurvey12Traits::BuildSurveyUrl(const std::string& playerId) const {
  const std::optional<std::string> encryptedId = EncryptToHex(playerId, _encodeSecretKey);
  if (!encryptedId) return std::nullopt;

  std::string address = UrlBuilder(_surveyUrl).AddParameter("playerid", *encryptedId).GetUrl();
  logger.Info("Plain ID: {}", playerId);
  logger.Info("Encrypted ID in Hex Format: {}", *encryptedId);
  logger.Info("Survey URL: {}", address);
  return address;
}

void UserSurvey12Traits::OnDeepLink(const DeepLinking::DeepLink& link) {
  // Decided per link: before login it is only stored, and afterwards it is handled at once.
  _hasLoggedIn ? HandleLink(link.rawUrl) : _heldLinks.push_back(link.rawUrl);
}

void UserSurvey12Traits::OnUserLoggedIn() {
  // Set before the held links are handled, so that a link arriving meanwhile is not added to the
  // list again.
  _hasLoggedIn = true;
  // The exchange empties the member first, so each held link is handled once, in order of arrival.
  for (const std::string& link : std::exchange(_heldLinks, {})) HandleLink(link);
}

void UserSurvey12Traits::HandleLink(const std::string& rawUrl) {
  const std::optional<Url> url = Url::TryParse(rawUrl);
  if (!url) return logger.Warn("Malformed Url");
  if (!IsRewardLink(*url)) return;
  const std::optional<std::string> decoded = DecodeToken((*url)["token"]);
  if (!decoded) return;

  if (NamesThisPlayer(*decoded)) {
    logger.Info("Completed Survey");
    Completed(*this);
  } else {
    logger.Warn("Error validating");
    Vantu::Game::Analytics()->TrackEvent(Analytics::Events::PotentialBug("SurveyAuthError"));
  }
}

std::optional<std::string> UserSurvey12Traits::DecodeToken(const std::string& token) const {
  const std::optional<Bytes> cipher = Hex::Decode(token);
  // A token that is not hex and one that does not decrypt both end as nullopt. HandleLink then
  // stops without the analytics event that a wrong player raises.
  const auto plain = cipher ? AES256Encoder::Decrypt(*cipher, BytesOf(_decodeSecretKey)) : std::nullopt;
  if (!plain) return std::nullopt;

  std::string decoded = TextOf(*plain);
  logger.Info("Token: {}", token);
  logger.Info("Decrypted ID: {}", WithoutPadding(decoded));
  return decoded;
}

bool UserSurvey12Traits::NamesThisPlayer(const std::string& decodedToken) const {
  const std::string playerId = PlayerId();
  logger.Info("expected", playerId);
  logger.Info("actual", WithoutPadding(decodedToken));
  // A search, not a comparison, because zeros from the padding may follow the id. The empty id is
  // ruled out first, since an empty string is found in any text.
  return !playerId.empty() && decodedToken.find(playerId) != std::string::npos;
}

std::string UserSurvey12Traits::RewardLink(std::string_view token) {
  return UrlBuilder("orviasorvane://redeem")
      .AddParameter("token", token)
      .AddParameter("type", "survey")
      .AddParameter("id", surveyId)
      .AddParameter("provider", surveyProvider)
      .GetUrl();
}

std::string UserSurvey12Traits::DebugDeeplinkUrl() const {
  if (PlayerId().empty()) return {};
  // Uses the decode key, because DecodeToken will apply that key to the token. If encryption fails
  // the token is empty, and IsRewardLink turns the link down.
  return RewardLink(EncryptToHex(PlayerId(), _decodeSecretKey).value_or(""));
}

void UserSurvey12Traits::TestDeepLinkResponse() {
  std::string link = DebugDeeplinkUrl();
  if (link.empty()) return;
  HandleLink(link);
  // Without its last '=' the link has one name and value run together.
  HandleLink(link.erase(link.rfind('='), 1));
}
