// A data asset: the game's account with a customer-messaging service.
#pragma once

#include <string>

struct MessagingCredentials {
  struct UserData {
    std::string id;
    std::string name;
    std::string email;
  };

  std::string _accessToken = "unset";
  UserData _user;

  const std::string& AccessToken() const { return _accessToken; }
  const UserData& User() const { return _user; }
};
