// Another player, and where in the world they last played.
#pragma once

#include <string>

#include "platform/data/json.h"

namespace Vantu {

class Friend {
 public:
  explicit Friend(std::string accountId) : id(std::move(accountId)) {}

  const std::string& getID() const { return id; }
  const std::string& getCurrentLocation() const { return currentLocation; }

  // A record that cannot be read changes nothing.
  void refreshDataFromServer(std::string_view json_data) {
    const Json record = Json::Parse(json_data).value_or(Json());
    currentLocation = record["playerData"]["lastLocationPlayed"].AsString(currentLocation);
  }

 private:
  std::string id;
  std::string currentLocation;
};

}  // namespace Vantu
