#include "platform/services/local/local_browser.h"

#include "platform/data/aes.h"
#include "platform/device/urls.h"
#include "platform/services/local/local_server.h"

namespace {

constexpr std::size_t kLongestAddressShown = 120;
constexpr std::string_view kTokenPlace = "{token}";

bool IsWebAddress(std::string_view url) { return url.starts_with("https://") || url.starts_with("http://"); }

// What kind of app would take the address; empty for none.
std::string_view AppFor(std::string_view url) {
  if (IsWebAddress(url)) return "Web page";
  if (url.starts_with("mailto:")) return "E-mail";
  if (url.starts_with("market://")) return "Store page";
  return {};
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

Browser& Browser::Default() { return LocalBrowser::Instance(); }

void LocalBrowser::Open(const std::string& url) {
  Record("Open", {{"url", url}});
  if (IsFailing() || AppFor(url).empty()) return;
  Sheets::Close(_page);
  _survey&& url.starts_with(_survey->address) ? ShowSurvey(url) : ShowPage(url);
}

void LocalBrowser::ShowPage(const std::string& url) {
  const std::string address = url.substr(0, std::min(url.find("&body="), kLongestAddressShown));
  Sheet sheet{
      .caption = "Outside the game",
      .title = std::string(AppFor(url)),
      .message = fmt::format("A phone would now open\n{}", address),
      .buttons = {"Back to the game"},
      .backButton = kBack,
      .fullScreen = true,
      .onChosen =
          [url](int button) {
            if (button == kOpenOnDesktop && !Urls::OpenOnDesktop(url))
              Log::Warning("Nothing could open {}", url);
          },
  };
  if (!url.starts_with("market://")) sheet.buttons.emplace_back("Open on this computer");
  _page = Sheets::Show(std::move(sheet));
}

void LocalBrowser::ShowSurvey(const std::string& url) {
  constexpr int kLeave = 3;
  const std::optional<std::string> link = RewardLinkFor(url);
  _page = Sheets::Show({
      .caption = "Survey",
      .title = "What do you enjoy most?",
      .message = "This survey is make-believe. Your answer is not kept.",
      .buttons = {"The card battles", "My creatures", "Rebuilding the village", "Leave the survey"},
      .backButton = kLeave,
      .fullScreen = true,
      .onChosen =
          [this, link](int button) {
            // A frame later than the page closes, so the game is back in front when the link arrives.
            if (button != kLeave && link) Later([link] { Urls::Activate(*link); });
          },
  });
}

std::optional<std::string> LocalBrowser::RewardLinkFor(std::string_view url) const {
  if (TalksNonsense()) return kNonsense;
  const std::optional<Bytes> cipher = Hex::Decode(url.substr(url.rfind('=') + 1));
  const auto playerId = cipher ? Aes::DecryptEcb(*cipher, BytesOf(_survey->playerIdKey)) : std::nullopt;
  const auto token = playerId ? Aes::EncryptEcb(*playerId, BytesOf(_survey->tokenKey)) : std::nullopt;

  std::string link = _survey->rewardLink;
  const std::size_t place = link.find(kTokenPlace);
  if (!token || place == link.npos) return std::nullopt;
  return link.replace(place, kTokenPlace.size(), UpperCase(Hex::Encode(*token)));
}

void LocalBrowser::Download(const std::string& url, Delegate<void(const WebResponse&)> finished) {
  Record("Download", {{"url", url}});
  Later([=, this] {
    if (const auto outage = Outage()) return finished({.error = *outage});
    if (TalksNonsense()) return finished({.body = BytesOf(kNonsense)});
    const auto file = Files::Read(LocalServer::Folder() / "web" / url.substr(url.rfind('/') + 1));
    finished(file && IsWebAddress(url) ? WebResponse{.body = BytesOf(*file)}
                                       : WebResponse{.error = "404 Not Found"});
  });
}
