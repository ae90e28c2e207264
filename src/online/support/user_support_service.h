// Help requests, and the reports that go with them.
#pragma once

#include <string>

#include "core/services/injection.h"
#include "platform/data/ordered_map.h"

class OrviaPlayerReportScript;

namespace Orvia::Services {
class IOnlineService;
}

using SupportFields = OrderedMap<std::string, std::string>;

class IUserSupportService {
 public:
  virtual ~IUserSupportService() = default;

  // Dropped while an earlier report is still being made.
  virtual void SendUserReport(bool includeScreenshots, SupportFields fields = {}) = 0;
  // Asks the player first.
  virtual void OpenHelpRequest() = 0;
};

class UserSupportServiceProvider : public Component, public IUserSupportService {
 public:
  using Provides = Framework::ServiceProvider<UserSupportServiceProvider, IUserSupportService>;

  void SendUserReport(bool includeScreenshots, SupportFields fields = {}) override;
  void OpenHelpRequest() override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void CreateRequest();
  void CancelRequest();
  SupportFields DescribePlayerAndDevice() const;

  Ref<Orvia::Services::IOnlineService> _onlineService;
  INJECTED_SERVICES(_onlineService)

  Ref<OrviaPlayerReportScript> _reportScript;
};
