// Shows on a sheet the address that a phone would open, and lets the player pass it to the desktop. It
// also plays the survey site. Downloads come from web/ in the local server's folder, by file name.
#pragma once

#include "platform/services/browser.h"
#include "platform/services/local/local_service.h"
#include "platform/widgets/system/sheet.h"

// The survey site's side of the arrangement with the game.
struct SurveySite {
  std::string address;
  std::string playerIdKey;  // Decrypts the "playerid" in the address.
  std::string tokenKey;     // Encrypts the player id again, as the token in the link back.
  std::string rewardLink;   // With "{token}" where the token goes.
};

class LocalBrowser final : public Browser, public LocalService, public LocalInstance<LocalBrowser> {
 public:
  // On a page. On a survey, any button but the last answers it.
  enum Button { kBack, kOpenOnDesktop };

  LocalBrowser() : LocalService("browser") {}

  void Open(const std::string& url) override;
  bool IsCoveringTheGame() const override { return Sheets::IsOpen(_page); }
  void Download(const std::string& url, Delegate<void(const WebResponse&)> finished) override;

  void HostSurvey(SurveySite site) { _survey = std::move(site); }

 private:
  void ShowPage(const std::string& url);
  void ShowSurvey(const std::string& url);
  std::optional<std::string> RewardLinkFor(std::string_view url) const;

  std::optional<SurveySite> _survey;
  Sheets::Id _page = Sheets::Id::None;
};
