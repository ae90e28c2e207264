// Pages outside the game, and downloads from the web.
#pragma once

#include <string>

#include "platform/base/delegate.h"
#include "platform/data/bytes.h"
#include "platform/services/outside_service.h"

struct WebResponse {
  std::string error;  // Empty unless it failed.
  Bytes body;
};

class Browser : public OutsideService<Browser> {
 public:
  static Browser& Default();

  // Does nothing with an address that no app takes.
  virtual void Open(const std::string& url) = 0;

  // A phone suspends a game that another app covers. Here frames go on, so whoever waits for the player
  // to come back asks this.
  virtual bool IsCoveringTheGame() const = 0;

  virtual void Download(const std::string& url, Delegate<void(const WebResponse&)> finished) = 0;
};
