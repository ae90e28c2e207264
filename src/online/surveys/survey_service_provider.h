// Offers each survey until the player has completed it, and queues its reward once.
#pragma once

#include <map>

#include "core/observables/key_value_store_property.h"
#include "core/services/injection.h"
#include "online/surveys/survey_service.h"

class IRemoteConfigService;

namespace Services::Gifts {
class IRewardQueueService;
}

namespace Orvia::Services {

class SurveyServiceProvider : public Component, public ::Services::ISurveyService {
 public:
  using Provides = Framework::ServiceProvider<SurveyServiceProvider, ISurveyService>;
  using ISurveyService::GetRewardForSurvey;

  static constexpr const char* kTemplate = "Services/Surveys";

  std::vector<Ref<IUserSurvey>> _surveys;

  bool IsSurveyAvailable(const std::string& id) const override;
  bool RequestSurvey(const std::string& id) override;
  RewardContents GetRewardForSurvey(const std::string& id) const override;

  // For developers: forgets which surveys the player has completed.
  void DebugClearServedIds();

 private:
  struct Terms {
    int minBattleIndex = 0;
    RewardContents rewards;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnRemoteConfigUpdated();
  void ClearPending();
  void Serve(IUserSurvey& survey);
  void OnCompleted(IUserSurvey& survey);
  Ref<IUserSurvey> FindOffer(const std::string& id) const;

  Ref<IRemoteConfigService> _remoteConfigService;
  Ref<::Services::Gifts::IRewardQueueService> _rewardQueueService;
  INJECTED_SERVICES(_remoteConfigService, _rewardQueueService)

  std::map<std::string, Ref<IUserSurvey>> _surveysById;
  std::map<std::string, Terms> _availableSurveys;
  // The survey whose page was opened, until it is completed or the player next logs in.
  std::unique_ptr<Framework::KeyValueStoreProperty<std::optional<std::string>>> _pendingSurveyId;
};

}  // namespace Orvia::Services
