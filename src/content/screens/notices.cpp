// What may be said over any scene: the toast, and the question about leaving the game.
#include "content/kit/screens.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "screens/start/quit_dialog_controller.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_modal_quit_dialog.h"
#include "ui/notices/ui_notification_popup.h"

namespace {

void BuildToast(Node layer) {
  const Node object = Kit::Group(layer, "Toast");
  const auto toast = object->Add<UINotificationPopupScreen>();
  layer->Add<UINotificationPopupController>()->_screen = toast;

  toast->popupRT = Kit::Group(object, "Popup", {.size = {490, 116}});
  toast->_canvasGroup = toast->popupRT->Add<CanvasGroup>();
  toast->_shadowGraphics = Kit::Picture(toast->popupRT, "Shadow", "shape_glow",
                                        {.at = {0, -30}, .size = {640, 200}}, Palette::Ink);
  toast->_shadowRect = toast->_shadowGraphics->Object();
  Kit::Backing(toast->popupRT, "Backing", "panel_dark");
  toast->_text =
      Kit::Text(toast->popupRT, "Message", Style::Pale.Sized(28), {.at = {0, 2}, .size = {440, 92}});

  toast->_defaultStayDuration = 1.5f;
  toast->_shakeIntensity = 0.2f;
  // Just below the middle: clear of the names over the enemies, of the heroine's face as she wins, and of
  // the buttons along the top and the foot of the map.
  toast->_showYOffset = -30;
  toast->_hideYOffset = -90;
  toast->_hideScale = Vec3(0.7f);
  toast->_showOffsetCurve = Curve::Eased({{0, 0}, {1, 1}});
  toast->_shadowShowYOffset = 1;
  toast->_shadowShowOpacity = 0.6f;
}

void BuildQuitDialog(Node layer) {
  const auto panel = Kit::FadingCanvas(layer, "QuitDialog");
  const Node root = panel->Object();
  Kit::Scrim(root);
  const auto parts = Kit::Dialog(root, {.size = {490, 330}, .closable = true});

  const auto view = root->Add<UIQuitDialog>();
  view->_rectTransform = parts.window;
  view->_titleText = parts.title;
  view->_bodyText = Kit::Text(parts.window, "Body", Style::Body, {Anchor::Top, {0, -126}, {410, 130}});
  view->_submitButton = Kit::LabelButton(parts.window, "Submit", Tone::Danger, {Anchor::Bottom, {0, 78}});
  view->_closeButton = Kit::AsCloseButton(parts.close);

  const auto modal = root->Add<ModalDialog>(false);
  const auto dialog = root->Add<UIModalQuitDialog>();
  dialog->_canvasPanel = panel;
  dialog->_modalDialog = modal;
  root->Add<QuitDialogController>()->_dialog = dialog;
}

const ContentRegistration kNotices([] {
  Kit::AddToMasterLayer(MasterLayer::Prompts, BuildQuitDialog);
  Kit::AddToMasterLayer(MasterLayer::Toast, BuildToast);
});

}  // namespace
