// Signals about installs, help requests, surveys, ratings, notifications and advertisements.
#pragma once

#include <string>

#include "messaging/hub.h"
#include "messaging/records/conversion_types.h"
#include "messaging/records/reward_contents.h"
#include "platform/time/wall_clock.h"

namespace Signals {

struct AppInstalled {
  std::string source;  // who reported it
  std::string url;
  std::string promoCode;
};

struct UserConversion {
  Services::Attribution::ConversionTypes types = Services::Attribution::ConversionTypes::Undefined;
  UtcTime installTimestamp;
  std::string campaign;
  std::string channel;
};

struct UserRequestedHelp {};
struct UserHelpRequestHandled {};
struct UserAbortedHelpRequest {};

struct RequestSurvey {
  std::string surveyId;
};

struct UserSurveyServed {
  std::string surveyId;
};

struct UserSurveyCompleted {
  std::string surveyId;
  RewardContents rewardContents;
};

struct PlayerRatedGame {
  int rating = 0;  // stars
};

// An advertisement of either kind has begun to show.
struct WatchingAd {};

struct PlayerServedAd {
  std::string placementId;
};

}  // namespace Signals

struct RequestAppReviewSignal {};
struct RequestPushNotifications {};
struct PushNotificationsServed {};
struct PushNotificationsGranted {};
