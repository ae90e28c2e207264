/*
 * Receives each logged step from the breadcrumb logger and tracks it as a numbered event until the
 * player is onboarded.
 */
#include "analytics/diagnostics/onboarding_service.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "game/run.h"
#include "player/player.h"

OnboardingServiceProvider::OnboardingServiceProvider()
    : _logger("Onboarding", std::bind_front(&OnboardingServiceProvider::ReportStep, this)) {}

void OnboardingServiceProvider::OnWake() { Framework::InjectServices(this); }

void OnboardingServiceProvider::ReportStep(const std::string& phase, std::string stage) {
  if (Vantu::Game::Player().IsOnBoarded()) return;
  std::ranges::replace(stage, ' ', '_');
  // "first battle" goes as "FIRST_BATTLE". The number rises only for steps that get this far, so
  // onboarded players do not advance it.
  _analyticsService->TrackEvent(Analytics::Events::Onboarding(phase, ++_step, Extensions::ToUpper(stage)));
}
