/*
 * Opens the store page, either at once or after the player agrees in a native dialog. Both routes
 * to the store go through Accept, so each is logged.
 */
#include "online/review/android_app_review_prompt.h"

#include "core/logging/channel_logger.h"
#include "game/localisation/script_localization.h"
#include "messaging/signals/interface.h"
#include "platform/device/device_info.h"
#include "platform/services/browser.h"

namespace User::Prompts {
namespace {

const Framework::ChannelLogger logger("Prompts");

void Accept() {
  logger.Info("Review request accepted.");
  Browser::Get().Open("market://details?id=" + DeviceInfo::PackageId());
}

void Reject() { logger.Info("Review request rejected."); }

}  // namespace

void AndroidAppReviewPrompt::RequestUserReview() {
  using ScriptLocalization::Get;
  if (!_showConfirmationPrompt) return Accept();
  // Accept and Reject are free functions that hold no reference to this prompt, so the dialog's
  // answer does not depend on the prompt still existing.
  Hub::Publish(Signals::ShowNativeDialogPrompt(Get("PROMPT_REVIEW_TITLE"), Get("PROMPT_REVIEW_BODY"),
                                               Get("PROMPT_REVIEW_CONFIRM"), &Accept,
                                               Get("PROMPT_REVIEW_DISMISS"), &Reject));
}

}  // namespace User::Prompts
