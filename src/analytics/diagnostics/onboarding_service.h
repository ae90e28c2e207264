// Numbers the steps of a new player's first battles, to show where players give up.
#pragma once

#include "core/logging/breadcrumb_logger.h"
#include "core/services/injection.h"

namespace Services {
class IAnalytics;
}

class IOnboardingService {
 public:
  virtual ~IOnboardingService() = default;

  // Its phase and sections go with each step.
  virtual Vantu::BreadcrumbLogger& Logger() = 0;
  void Record(std::string_view stage) { Logger().Log(stage); }
};

class OnboardingServiceProvider final : public Component, public IOnboardingService {
 public:
  using Provides = Framework::ServiceProvider<OnboardingServiceProvider, IOnboardingService>;

  OnboardingServiceProvider();

  Vantu::BreadcrumbLogger& Logger() override { return _logger; }

 private:
  void OnWake() override;
  void ReportStep(const std::string& phase, std::string stage);

  Vantu::BreadcrumbLogger _logger;
  int _step = 0;
  Ref<Services::IAnalytics> _analyticsService;
  INJECTED_SERVICES(_analyticsService)
};
