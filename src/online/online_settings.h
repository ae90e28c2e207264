// The ids, keys and addresses that the outside services issued for this game: assets/data/online.json.
// The keys must never reach the log.
#pragma once

#include <string>
#include <vector>

struct OnlineSettings {
  struct Survey {
    std::string id;  // As the remote list of surveys names it.
    std::string url;
    std::string encodeKey;
    std::string decodeKey;
  };

  std::string titleId;
  std::string developerEnvironmentId;
  std::string productionEnvironmentId;
  std::vector<std::string> appLinkSchemes;
  std::string smallNotificationIcon;
  std::string largeNotificationIcon;
  Survey survey;

  static const OnlineSettings& Shipped();
};
