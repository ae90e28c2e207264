/*
 * Builds the consent dialog on a canvas: a dimmed body with a window, two links and an accept
 * button, all handed to a UIPrivacyPolicyDialog that a controller then drives.
 */
#include "content/launch/privacy_dialog.h"

#include "content/kit/kit.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "screens/start/ui_privacy_policy_dialog.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

Ref<Button> AddLink(Node window, std::string name, float y, std::string_view term) {
  const auto link =
      Kit::TextButton(window, std::move(name), Tone::Quiet, {Anchor::Bottom, {0, y}, {300, 72}}, term);
  link.label->style = Style::Action.Sized(26).text;
  return link.button;
}

}  // namespace

void AddPrivacyDialog(Node canvas) {
  // What fades is kept on a child. The dialog, its modal and the controller sit on the canvas
  // itself, apart from the body's canvas and opacity.
  const Node body = Kit::Group(canvas, "Body");
  body->Add<Canvas>();
  body->Add<CanvasGroup>(0);
  Kit::Scrim(body, 0.6f);
  const Node window =
      Kit::Dialog(body, {.size = {480, 590}, .at = {0, -20}, .title = "PRIVACY_TITLE"}).window;
  Kit::Caption(window, "Message", Style::Body, {Anchor::Top, {0, -160}, {400, 200}}, "PRIVACY_MESSAGE");

  const auto dialog = canvas->Add<UIPrivacyPolicyDialog>();
  dialog->canvas = body->Add<UICanvasPanel>();
  dialog->modalDialog = canvas->Add<ModalDialog>(false);
  // The links are 72 high and 78 apart, which leaves 6 between them. Moving one means moving the
  // other.
  dialog->termsButton = AddLink(window, "Terms", 282, "PRIVACY_TERMS");
  dialog->privacyButton = AddLink(window, "Privacy", 204, "PRIVACY_POLICY");
  dialog->acceptButton =
      Kit::TextButton(window, "Accept", Tone::Confirm, {Anchor::Bottom, {0, 88}, {300, 92}}, "PRIVACY_ACCEPT")
          .button;
  canvas->Add<PrivacyPolicyDialogController>()->dialog = dialog;
}
