/*
 * Takes a request for help from the signal to the help desk. UserRequestedHelp opens a native
 * prompt, and its two answers lead to CreateRequest or CancelRequest. Accepting sends a report
 * with screenshots and opens the help desk page, with the same fields written into both. The
 * reports are made by a component added in OnWake, which must therefore run before SendUserReport.
 */
#include "online/support/user_support_service.h"

#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/online.h"
#include "online/account/online_service.h"
#include "online/support/orvia_player_report_script.h"
#include "platform/device/device_info.h"
#include "platform/services/analytics_clients.h"
#include "platform/services/browser.h"
#include "player/player.h"

namespace {

// A carriage return and line feed, already percent-encoded because the body travels inside a web
// address.
constexpr std::string_view kLineBreak = "%0D%0A";
constexpr std::size_t kRuleLength = 30;

const Framework::ChannelLogger logger("Support");

// Room for the player's own words, then a rule, then the fields.
std::string MessageBody(const SupportFields& fields) {
  // Argument 0 is the line break and 1 the rule, which gives two breaks, 30 underscores and one
  // more break.
  std::string body = fmt::format("{0}{0}{1}{0}", kLineBreak, std::string(kRuleLength, '_'));
  for (const auto& [name, value] : fields) {
    // A blank value still gets its line, for example "DID: N/A" and a break.
    body += fmt::format("{}: {}{}", name, Extensions::IsBlank(value) ? "N/A" : value, kLineBreak);
  }
  return body;
}

}  // namespace

void UserSupportServiceProvider::OnWake() {
  _reportScript = Object()->Add<OrviaPlayerReportScript>();
  // Nothing in this class calls SubmitUserReport, so without silent mode a finished report would
  // stay in the script unsent.
  _reportScript->IsInSilentMode = true;
}

void UserSupportServiceProvider::OnEnable() {
  Framework::InjectServices(this);
  Hub::Subscribe<Signals::UserRequestedHelp>(this, &UserSupportServiceProvider::OpenHelpRequest);
}

void UserSupportServiceProvider::OnDisable() { Hub::UnsubscribeAll(this); }

void UserSupportServiceProvider::SendUserReport(bool includeScreenshots, SupportFields fields) {
  _reportScript->CreateUserReport(includeScreenshots, std::move(fields));
}

void UserSupportServiceProvider::OpenHelpRequest() {
  using ScriptLocalization::Get;
  logger.Info("Prompt user to create help request");
  Hub::Publish(Signals::ShowNativeDialogPrompt(
      Get("HELP_DESK_DIALOG"), Get("HELP_DESK_MESSAGE"), Get("HELP_DESK_CONFIRM"),
      {this, &UserSupportServiceProvider::CreateRequest}, Get("HELP_DESK_CANCEL"),
      {this, &UserSupportServiceProvider::CancelRequest}));
}

void UserSupportServiceProvider::CancelRequest() {
  logger.Info("Cancel help request");
  Hub::Publish(Signals::UserAbortedHelpRequest());
}

// If an earlier report is still being made, the new one is dropped but the help desk page opens
// all the same.
void UserSupportServiceProvider::CreateRequest() {
  logger.Info("Accessing help desk");
  const SupportFields fields = DescribePlayerAndDevice();
  const std::string& helpDesk = Vantu::Game::Config().Data().zendesk.supportUrl;

  // The report comes first, so that its screenshots show the game and not the page that covers it.
  SendUserReport(true, fields);
  // The body is joined on with "&", so the configured address must already contain a "?" and a
  // first parameter.
  Browser::Get().Open(Extensions::SanitiseUrl(fmt::format("{}&body={}", helpDesk, MessageBody(fields))));
}

SupportFields UserSupportServiceProvider::DescribePlayerAndDevice() const {
  return {{"Version", DeviceInfo::AppVersion()},
          {"Device", DeviceInfo::Model()},
          {"OS", DeviceInfo::OperatingSystem()},
          {"BattleIndex", std::to_string(Vantu::Game::Player().BattleIndex())},
          {"AID", _onlineService->Authentication()->UniqueId()},
          {"DID", ProductAnalyticsClient::Get().DeviceId()}};
}
