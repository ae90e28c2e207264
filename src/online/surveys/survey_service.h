// Surveys that pay a reward. Remote configuration says which are on offer and what each pays.
#pragma once

#include <string>

#include "core/async/promise.h"
#include "messaging/records/reward_contents.h"
#include "platform/base/event.h"

// One survey, as an outside survey service runs it.
class IUserSurvey {
 public:
  virtual ~IUserSurvey() = default;

  Event<IUserSurvey&> Completed;

  virtual const std::string& Id() const = 0;
  virtual bool CanServe() const = 0;
  // Resolves once the survey's page has been opened.
  virtual Framework::Async::IPromise<> Serve() = 0;
};

namespace Services {

namespace DeepLinking {
struct SurveyRejection : Framework::Async::IRejection {
  std::string error;
};
}  // namespace DeepLinking

class ISurveyService {
 public:
  virtual ~ISurveyService() = default;

  // With the id of a survey whose page has been opened.
  Event<const std::string&> Served;

  virtual bool IsSurveyAvailable(const std::string& id) const = 0;
  // True when its page is being opened.
  virtual bool RequestSurvey(const std::string& id) = 0;
  virtual RewardContents GetRewardForSurvey(const std::string& id) const = 0;
  RewardContents GetRewardForSurvey(const IUserSurvey& survey) const {
    return GetRewardForSurvey(survey.Id());
  }
};

}  // namespace Services
