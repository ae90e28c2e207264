/*
 * Hooks the widgets around a link button to the events and properties they follow. The dialog
 * hides when dismissed or cancelled, the panel takes its visibility from the button through a
 * binding, and the icon is looked up again from the account's login method after each account
 * event.
 */
#include "online/link_buttons/link_button_companions.h"

#include "online/account/authentication_service.h"
#include "online/link_buttons/facebook_login_button.h"
#include "online/social/social_platforms_service.h"
#include "platform/widgets/graphics/image.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"
#include "ui/panels/sliding_hud.h"

void FacebookDisconnectDialog::OnEnable() {
  const auto hide = [this] { _quitConfirmDialog->Hide(); };
  Listen(_quitConfirmDialog->ModalDialog(), &ModalDialog::Dismissed, hide);
  Listen(_quitConfirmDialog, &UIConfirmDialog::Cancelled, hide);
}

void FacebookButtonAnimator::OnEnable() {
  _slidingHud->visible.DataSource().Bind(_facebookButton->isVisible);
}

void FacebookButtonAnimator::OnDisable() { _slidingHud->visible.DataSource().Unbind(); }

SocialMedia::Platforms SyncSpriteToLoginMethod::ConvertLinkAuthToPlatform(
    Authentication::AuthMethods authMethod) {
  switch (authMethod) {
    case Authentication::AuthMethods::Facebook: return SocialMedia::Platforms::Facebook;
    case Authentication::AuthMethods::Apple: return SocialMedia::Platforms::Apple;
    default: return SocialMedia::Platforms::None;
  }
}

void SyncSpriteToLoginMethod::OnEnable() {
  using Account = Authentication::IAuthenticationProvider;
  // Must come first, since the loop below already uses an injected service.
  Framework::InjectServices(this);
  for (const auto change : {&Account::LoggedIn, &Account::Linked, &Account::Unlinked}) {
    Listen(_authenticationService->Provider(), change, [this] { Refresh(); });
  }
  // Covers a login that took place before this component was enabled and so raises no event here.
  Refresh();
}

void SyncSpriteToLoginMethod::Refresh() {
  const auto platform = ConvertLinkAuthToPlatform(_authenticationService->Provider()->AuthMethod());
  const auto* icons = _socialPlatformsService->GetMetadata(platform);
  if (icons) _platformIcon->sprite = icons->smallIconMono;
  // With no metadata the old sprite stays in place, but the image is switched off.
  _platformIcon->SetEnabled(icons != nullptr);
}
