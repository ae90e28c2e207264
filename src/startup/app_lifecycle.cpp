/*
 * Wraps the beginning, pauses and end of the app in log lines and hands each to a virtual hook.
 * Waking clears the shared running flag; AppLifecycleBegin then calls Begin() as it is enabled,
 * and turns the platform's pause messages into Suspend() and Resume().
 */
#include "startup/app_lifecycle.h"

#include "core/logging/channel_logger.h"
#include "core/services/injection.h"
#include "platform/base/log.h"
#include "startup/bootstrap_loader.h"

namespace {

const Framework::ChannelLogger logger("Lifecycle");

}  // namespace

bool AppLifecycle::IsRunning() { return Framework::IsAppRunning(); }

void AppLifecycle::OnWake() {
  _exists = true;
  Framework::SetAppRunning(false);
  Object()->KeepAcrossScenes();
}

void AppLifecycle::Begin() {
  // Raised before OnBegin(), so that code called from the hook already finds the app running.
  Framework::SetAppRunning(true);
  logger.Info("App Lifecycle Beginning");
  OnBegin();
  logger.Info("App Lifecycle Initialised");
}

void AppLifecycle::End() {
  // Lowered before OnEnd(), so that whatever is torn down there can tell that the app is ending.
  Framework::SetAppRunning(false);
  logger.Info("App Lifecycle Ending");
  OnEnd();
  logger.Info("App Lifecycle Ended");
}

void AppLifecycle::Suspend() {
  Log::Info("App Lifecycle Suspending");
  OnSuspend();
  Log::Info("App Lifecycle Suspended");
}

void AppLifecycle::Resume() {
  Log::Info("App Lifecycle Resuming");
  OnResume();
  Log::Info("App Lifecycle Resumed");
}

void AppLifecycleBegin::OnEnable() {
  BootstrapLoader::IsLoaded = true;
  lifecycle->Begin();
}

void AppLifecycleBegin::OnAppPause(bool paused) {
  if (paused) {
    lifecycle->Suspend();
  } else {
    lifecycle->Resume();
  }
}
