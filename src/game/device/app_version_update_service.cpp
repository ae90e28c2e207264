/*
 * Publishes a dialog signal that carries the texts and an action for its button. The action runs
 * whenever the button is answered, not within this call.
 */
#include "game/device/app_version_update_service.h"

#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "messaging/signals/interface.h"
#include "platform/scene/frame.h"
#include "platform/services/browser.h"

void AppVersionUpdateService::DisplayUpdatePrompt(std::string updateUrl) const {
  using ScriptLocalization::Get;
  const std::string message = fmt::format("\"{}\" {}", Vantu::Game::Title, Get("FORCE_UPDATE_MESSAGE"));
  // Owns its copy of the address, since it may outlive this method's argument.
  const Action leaveToUpdate = [updateUrl = std::move(updateUrl)] {
    Browser::Get().Open(updateUrl);
    QuitApplication(0);
  };
  Hub::Publish(Signals::ShowNativeDialogPrompt(Get("FORCE_UPDATE_TITLE"), message, Get("FORCE_UPDATE_OK"),
                                               leaveToUpdate));
}

void AppVersionUpdateService::QuitApplication(int exitCode) { Frame::RequestQuit(exitCode); }
