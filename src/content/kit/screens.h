// The kit's working parts: canvases, and pieces that come and go by themselves.
//
//   const Node canvas = Kit::ScreenCanvas(scene, "Popups", camera, Sorting::Popups);
//   const auto dialog = Kit::ModalWindow(canvas, "Lantern", {.title = "LANTERN_TITLE", .closable = true});
//   lantern->_dialog = dialog.modal;  // SetOpen(true) pops it in.
#pragma once

#include <optional>

#include "content/kit/kit.h"
#include "content/kit/sorting.h"
#include "platform/scene/template.h"

class Camera;
class Canvas;
class CurvedText;
class ModalDialog;
class SlidingHUD;
class UICanvasPanel;
class UICloseButton;
class UIConfirmDialog;
class UILabelButton;
class UINotificationBadge;
class UISheenPannerAnimator;
class UISlidingPanelAnimator;
class UIWobble;
namespace Orvia::UI::Elements {
class ConfirmDialogUI;
}
namespace Vantu::UI {
class FullscreenPanel;
}

namespace Kit {

// ---- Canvases

// Draws only the canvases that are given to it, in a gentle perspective, over what is there already.
Ref<Camera> InterfaceCamera(Node parent, std::string name, int order = CameraOrder::Interface);
// Fills any screen, and is never narrower than about 540 units. With no camera it lies over everything.
Node ScreenCanvas(Node parent, std::string name, Ref<Camera> camera, int sortingOrder);
// The same on an object that exists, such as a template's root.
Ref<Canvas> MakeScreenCanvas(Node object, Ref<Camera> camera, int sortingOrder);
// Fills its parent, less the notch and the home bar.
Node SafeArea(Node canvas);
// A canvas within a canvas, which can be switched off without stopping what is on it.
Ref<Canvas> InnerCanvas(Node parent, std::string name, std::optional<int> sortingOrder = {});
// The same with one opacity. It starts hidden.
Ref<UICanvasPanel> FadingCanvas(Node parent, std::string name, std::optional<int> sortingOrder = {});

// From a ContentRegistration: the builder is given that layer's canvas when the game starts.
void AddToMasterLayer(MasterLayer layer, Builder build);

// ---- Dialogs. Each is closed at first, and dims all that is behind it.

struct ModalWindowParts : DialogParts {
  Node root;
  Ref<ModalDialog> modal;
};
// Whether the back key closes a window, or only raises its modal's Dismissed.
enum class OnBack { Close, TellOwner };
// Shows while its modal is open. Its close button does what the back key does.
ModalWindowParts ModalWindow(Node parent, std::string name, const DialogPlan& plan,
                             OnBack onBack = OnBack::Close);

// The texts are terms; one that is left out is for the game to write.
struct ConfirmPlan {
  Vec2 size{490, 380};
  std::string_view title;
  std::string_view message;
  std::string_view confirm;
  Tone tone = Tone::Confirm;
  std::string_view cancel;  // With none, the cancel button is the cross in the corner.
};
// Its window is `_rootTransform`.
Ref<UIConfirmDialog> ConfirmDialog(Node parent, std::string name, const ConfirmPlan& plan);
// Only the window, for a SlidingScreen. It has a heading above its message.
Ref<Orvia::UI::Elements::ConfirmDialogUI> ConfirmView(Node parent, std::string name, const ConfirmPlan& plan);

// ---- Things that slide. Each is given an object in the place where it shows, and starts out of sight.

Ref<SlidingHUD> SlidingHud(Node piece, Vec2 hiddenBy, bool autoHide = false);
// With a modal, it shows while that is open.
Ref<UISlidingPanelAnimator> SlidingPanel(Node piece, Vec2 hiddenBy, Ref<ModalDialog> modal = {});
// Fills its parent; put its contents under its RootTransform(). With a backdrop, a child of `parent`
// named name + "Backdrop" carries a PanelBackdropUI.
Ref<Vantu::UI::FullscreenPanel> SlidingScreen(Node parent, std::string name, bool backdrop = true,
                                              Vec2 hiddenBy = {0, -1400});

// ---- Controls and flourishes

Ref<UILabelButton> LabelButton(Node parent, std::string name, Tone tone, const Spot& spot,
                               std::string_view term = {});
// Makes a round button a close button.
Ref<UICloseButton> AsCloseButton(Ref<Button> button);
// A count on a rose disc, hidden until it is made `visible`.
Ref<UINotificationBadge> Badge(Node parent, std::string name, const Spot& spot);
// A gleam that crosses the picture when played, or of itself every so many seconds.
Ref<UISheenPannerAnimator> Sheen(Ref<Image> picture, float everySeconds = 0);
Ref<UIWobble> Wobble(Node piece);
// An arched title whose letters land one by one when it starts.
Ref<CurvedText> CurvedTitle(Node parent, std::string name, const Spot& spot, std::string_view term = {},
                            const Style& style = Style::Banner);

}  // namespace Kit
