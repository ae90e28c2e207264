/*
 * Builds canvases, dialogs, sliding pieces and small controls by adding nodes and components,
 * filling in the components' fields and handing back a reference for the caller to drive. The
 * dialogs share one base: FadingCanvas puts an opacity on an InnerCanvas, and ModalWindow and
 * ConfirmDialog lay a scrim, a window and a closed ModalDialog on top. From then on the modal's
 * open state decides what shows. The master canvas works the other way round: pieces are first
 * collected by layer through AddToMasterLayer, and each layer's template builds them when it is
 * run.
 */
#include "content/kit/screens.h"

#include <map>

#include "content/kit/layers.h"
#include "platform/device/translations.h"
#include "platform/render/camera.h"
#include "platform/render/shaders.h"
#include "platform/scene/resources.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "ui/animation/curved_text.h"
#include "ui/animation/ui_sheen.h"
#include "ui/animation/ui_wobble.h"
#include "ui/buttons/ui_close_button.h"
#include "ui/buttons/ui_label_button.h"
#include "ui/canvas/canvas_scaling.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/canvas/ui_master_canvas.h"
#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_confirm_dialog.h"
#include "ui/notices/ui_notification_badge.h"
#include "ui/panels/fullscreen_panel.h"
#include "ui/panels/panel_backdrop_ui.h"
#include "ui/panels/sliding_hud.h"
#include "ui/panels/ui_sliding_panel.h"

namespace Kit {
namespace {

// The gleam is a slanted band whose middle moves from -0.2 to 1.2 as _Distance goes from 0 to 1.
// It fades out 0.16 to each side, so with uv2 running from 0 to 1 it ends at -0.04 at the start
// and begins at 1.04 at the finish: at both ends it is wholly off the picture. Colours are
// premultiplied, hence the tint times picture.a, without which the band would show on the
// picture's clear parts.
const ShaderRegistration kSheenShader("Sheen",
                                      {.declarations = "uniform float _Distance; uniform vec4 _SheenTint;",
                                       .fragment = R"(
  vec4 picture = Texel(uv) * vec4(color.rgb * color.a, color.a);
  float across = uv2.x * 0.8 + uv2.y * 0.2 - mix(-0.2, 1.2, _Distance);
  float band = (1.0 - smoothstep(0.04, 0.16, abs(across))) * _SheenTint.a;
  return vec4(mix(picture.rgb, _SheenTint.rgb * picture.a, band), picture.a);)"});

// Ties a window's look to its modal: opening fades the panel in and pops the window up, closing
// fades it out. It never decides to open anything. The one decision it may take is to close the
// modal when that is dismissed, if onBack says so.
class PopUp : public ListeningComponent {
 public:
  Ref<ModalDialog> modal;
  Ref<UICanvasPanel> panel;
  Node window;
  OnBack onBack = OnBack::Close;

 private:
  // The fields are read here, and ModalWindow sets them only after adding the component, so they
  // must be in place before it is enabled. A dismissal does not call Leave directly: it closes the
  // modal, and the change of IsOpen brings Leave about. With TellOwner nothing here answers
  // Dismissed, and the window stays until its owner calls SetOpen(false).
  void OnEnable() override {
    Follow(modal->IsOpen, [this](bool open) { open ? Appear() : Leave(); });
    if (onBack == OnBack::Close) Listen(modal, &ModalDialog::Dismissed, [this] { modal->SetOpen(false); });
  }

  void Appear() {
    panel->Fade(1, 0.15f, Ease::OutQuad);
    // A window opened again while it is still popping up would otherwise have two tweens pulling
    // at its scale.
    Tweens::Kill(window);
    window->SetLocalScale(0.8f);
    // OutBack runs a little past full size before it settles on it.
    Tweens::Scale(window, 1, 0.3f).With(Ease::OutBack);
  }

  // The scale is left as it is, since Appear sets it back to 0.8 before the window shows again.
  void Leave() { panel->Fade(0, 0.15f, Ease::InQuad); }
};

// The map is made at the first call, so registrations in other source files may add to it during
// static initialisation, whatever order they run in. A multimap keeps equal keys in the order of
// insertion, so the pieces of one layer are built in the order they were added.
std::multimap<MasterLayer, Builder>& MasterPieces() {
  static std::multimap<MasterLayer, Builder> pieces;
  return pieces;
}

// The builder looks through MasterPieces when it runs, not when the template is made, so pieces
// added in between are still picked up. The name only gets a suffix: "Shop" becomes "ShopLayer".
Template MasterLayerTemplate(MasterLayer layer, std::string_view name) {
  return {fmt::format("{}Layer", name), [layer](Node root) {
            MakeScreenCanvas(root, {}, 0);
            for (const auto& [itsLayer, build] : MasterPieces()) {
              if (itsLayer == layer) build(root);
            }
          }};
}

// There is one template for each enumerator, in the order of the enum, so a new MasterLayer gets
// its layer without a change here.
void BuildMasterCanvas(Node root) {
  const auto master = root->Add<UIMasterCanvas>();
  master->_camera = InterfaceCamera(root, "MasterCamera", CameraOrder::Master);
  for (const auto& [layer, name] : kEnumerators<MasterLayer>) {
    master->_layerTemplate.Templates.push_back(MasterLayerTemplate(layer, name));
  }
}

const ContentRegistration kMasterCanvas([] { Template::Register("UIMasterCanvas", BuildMasterCanvas); });

// The parts that both kinds of confirm dialog wire up. `cancel` is the button that means no,
// whether that is a text button or the cross in the corner.
struct Question {
  DialogParts dialog;
  Ref<Label> message;
  ButtonParts confirm;
  Ref<Button> cancel;
};

// `headroom` is kept clear between the ribbon and the message.
Question AskInWindow(Node parent, std::string name, const ConfirmPlan& plan, float headroom) {
  constexpr float kButtonHeight = 84, kButtonsAt = 76, kMargin = 34;
  const bool twoButtons = !plan.cancel.empty();

  Question question;
  question.dialog = Dialog(
      parent, {.name = std::move(name), .size = plan.size, .title = plan.title, .closable = !twoButtons});
  const Node window = question.dialog.window;
  question.message = Caption(window, "Message", Style::Body, {}, plan.message);
  // The message fills what the insets leave: 40 at each side, 128 at the bottom to clear the
  // buttons, and at the top 56 plus the headroom.
  question.message->Object()->Stretch({kMargin + 6, kButtonsAt + 52}, {kMargin + 6, 56 + headroom});

  // Two buttons share the width. In a window 490 wide each is 245 - 34 - 4 = 207, with its middle
  // 107.5 from the centre, so it spans 4 to 211: a gap of 8 between them and the margin of 34
  // outside. A single button is 280 wide and centred.
  const Vec2 size{twoButtons ? plan.size.x / 2 - kMargin - 4 : 280, kButtonHeight};
  const float aside = twoButtons ? size.x / 2 + 4 : 0;
  question.confirm =
      TextButton(window, "Confirm", plan.tone, {Anchor::Bottom, {aside, kButtonsAt}, size}, plan.confirm);
  // The dialog was made closable only if there is no cancel text, and then its cross is the answer
  // no. Otherwise the text button below takes this place.
  question.cancel = question.dialog.close;
  if (twoButtons) {
    const Spot spot{Anchor::Bottom, {-aside, kButtonsAt}, size};
    question.cancel = TextButton(window, "Cancel", Tone::Quiet, spot, plan.cancel).button;
  }
  return question;
}

}  // namespace

Ref<Camera> InterfaceCamera(Node parent, std::string name, int order) {
  const auto camera = parent->AddChild(std::move(name))->Add<Camera>();
  camera->fieldOfView = 40;
  // Clearing would wipe out what the cameras of lower order have already drawn.
  camera->clear = CameraClear::Nothing;
  camera->cullingMask = {};
  camera->order = order;
  return camera;
}

Ref<Canvas> MakeScreenCanvas(Node object, Ref<Camera> camera, int sortingOrder) {
  object->SetLayer(Layer::Interface);
  const auto canvas = object->Add<Canvas>(camera, sortingOrder);
  object->Add<UIScreenCanvas>();
  object->Add<Vantu::CanvasModifier>();
  return canvas;
}

Node ScreenCanvas(Node parent, std::string name, Ref<Camera> camera, int sortingOrder) {
  return MakeScreenCanvas(parent->AddChild(std::move(name)), camera, sortingOrder)->Object();
}

Node SafeArea(Node canvas) { return Group(canvas, "SafeArea")->Add<Vantu::CanvasSafeZone>()->Object(); }

Ref<Canvas> InnerCanvas(Node parent, std::string name, std::optional<int> sortingOrder) {
  const auto canvas = Group(parent, std::move(name))->Add<Canvas>();
  // No order and an order of 0 are different things: without one the canvas does not override its
  // sorting, while an explicit 0 does.
  canvas->overrideSorting = sortingOrder.has_value();
  canvas->sortingOrder = sortingOrder.value_or(0);
  return canvas;
}

// The group starts at opacity 0 and nothing here raises it. Whoever takes the panel must fade it
// in, as PopUp does.
Ref<UICanvasPanel> FadingCanvas(Node parent, std::string name, std::optional<int> sortingOrder) {
  const Node object = InnerCanvas(parent, std::move(name), sortingOrder)->Object();
  object->Add<CanvasGroup>(0);
  return object->Add<UICanvasPanel>();
}

// A piece has to be added before its layer's template is run, because MasterPieces is read only
// then.
void AddToMasterLayer(MasterLayer layer, Builder build) { MasterPieces().emplace(layer, std::move(build)); }

// The scrim is added before the window so that it lies behind it. The modal starts closed, and
// PopUp carries each later change of it over to the panel and the window.
ModalWindowParts ModalWindow(Node parent, std::string name, const DialogPlan& plan, OnBack onBack) {
  const auto panel = FadingCanvas(parent, std::move(name));
  const Node root = panel->Object();
  Scrim(root);
  const ModalWindowParts parts{Dialog(root, plan), root, root->Add<ModalDialog>(false)};
  // A plan that is not closable has no cross to wire. The click goes through Dismiss rather than
  // SetOpen(false), so that onBack governs the cross as well as the back key.
  if (parts.close) parts.close->OnClick(parts.modal, &ModalDialog::Dismiss);

  const auto popUp = root->Add<PopUp>();
  popUp->modal = parts.modal;
  popUp->panel = panel;
  popUp->window = parts.window;
  popUp->onBack = onBack;
  return parts;
}

// There is no PopUp here: the UIConfirmDialog is handed the modal, the panel and the window
// itself, along with the texts and buttons. No clicks are wired in this function either.
Ref<UIConfirmDialog> ConfirmDialog(Node parent, std::string name, const ConfirmPlan& plan) {
  const auto panel = FadingCanvas(parent, std::move(name));
  const Node root = panel->Object();
  Scrim(root);
  const Question question = AskInWindow(root, "Window", plan, 0);

  const auto modal = root->Add<ModalDialog>(false);
  const auto dialog = root->Add<UIConfirmDialog>();
  dialog->_modalDialog = modal;
  dialog->_canvas = panel;
  dialog->_rootTransform = question.dialog.window;
  dialog->_titleText = question.dialog.title;
  dialog->_messageText = question.message;
  dialog->_buttonText = question.confirm.label;
  dialog->_confirmButton = question.confirm.button;
  dialog->_cancelButton = question.cancel;
  dialog->_offscreenPosition = {0, -90, 0};
  return dialog;
}

Ref<Orvia::UI::Elements::ConfirmDialogUI> ConfirmView(Node parent, std::string name,
                                                      const ConfirmPlan& plan) {
  // This height is also the headroom asked of AskInWindow. The heading's middle is 82 below the
  // top, so it spans 56 to 108, and the message starts at 56 + 52 = 108, right beneath it. Change
  // the height or the -82 and the two no longer meet.
  constexpr float kHeadingHeight = 52;
  const Question question = AskInWindow(parent, std::move(name), plan, kHeadingHeight);
  const Node window = question.dialog.window;

  const auto view = window->Add<Orvia::UI::Elements::ConfirmDialogUI>();
  view->_rootTransform = window;
  view->_titleText = question.dialog.title;
  view->_headerText =
      Text(window, "Header", Style::Heading, {Anchor::Top, {0, -82}, {plan.size.x - 80, kHeadingHeight}});
  view->_messageText = question.message;
  view->_confirmButtonText = question.confirm.label;
  view->_confirmButton = question.confirm.button;
  view->_cancelButton = question.cancel;
  return view;
}

// Place the piece first: where it stands now is taken as its visible position. The hidden one is
// that plus `hiddenBy`, so a piece at {0, -40} hidden by {0, 200} goes to {0, 160}.
Ref<SlidingHUD> SlidingHud(Node piece, Vec2 hiddenBy, bool autoHide) {
  const auto slider = piece->Add<SlidingHUD>();
  slider->visiblePosition = piece->AnchoredPosition3D();
  slider->hiddenPosition = slider->visiblePosition + Vec3(hiddenBy, 0);
  slider->autoHide = autoHide;
  return slider;
}

// As in SlidingHud, the piece must already be in its place. Without a modal only the animator is
// added, and the caller has to set it going.
Ref<UISlidingPanelAnimator> SlidingPanel(Node piece, Vec2 hiddenBy, Ref<ModalDialog> modal) {
  const auto slider = piece->Add<UISlidingPanelAnimator>();
  slider->_onscreenOffset = piece->AnchoredPosition();
  slider->_offscreenOffset = slider->_onscreenOffset + hiddenBy;
  slider->_revealDuration = 0.35f;
  slider->_revealCurve = Ease::OutBack;
  slider->_dismissCurve = Ease::InQuad;
  if (modal) piece->Add<UISlidingPanel>()->_dialog = modal;
  return slider;
}

Ref<Vantu::UI::FullscreenPanel> SlidingScreen(Node parent, std::string name, bool backdrop, Vec2 hiddenBy) {
  // The backdrop is made before the panel so that it lies behind it. It also has to come before
  // the next line, which moves `name` away.
  const Node behind = backdrop ? Group(parent, name + "Backdrop") : Node();
  const auto canvas = InnerCanvas(parent, std::move(name));
  const auto panel = canvas->Object()->Add<Vantu::UI::FullscreenPanel>();
  panel->_canvas = canvas;
  panel->_rootTransform = canvas->Object();
  panel->_offscreenOffset = hiddenBy;
  panel->_enterTransition = std::make_shared<Vantu::UI::EaseScreenTransition>(0.4f);
  panel->_exitTransition = std::make_shared<Vantu::UI::EaseScreenTransition>(0.25f, Ease::InCubic);
  if (!behind) return panel;

  const auto dimmer = behind->Add<UI::Elements::PanelBackdropUI>();
  dimmer->_panel = panel;
  dimmer->_backgroundCanvasGroup = behind->Add<CanvasGroup>(0);
  // The whole scrim becomes a button, so that a tap beside the panel can dismiss it. It keeps one
  // look and makes no sound, as it should not seem to be a button.
  dimmer->_dismissButton = Scrim(behind)->Object()->Add<Button>();
  dimmer->_dismissButton->look = ButtonLook::Unchanging();
  dimmer->_dismissButton->sound.clear();
  return panel;
}

Ref<UILabelButton> LabelButton(Node parent, std::string name, Tone tone, const Spot& spot,
                               std::string_view term) {
  const ButtonParts parts = TextButton(parent, std::move(name), tone, spot, term);
  const auto button = parts.object->Add<UILabelButton>();
  button->_button = parts.button;
  button->_label = parts.label;
  // With no term the text is left unset, for the game to fill in.
  if (!term.empty()) button->text = Translations::Translate(term);
  return button;
}

Ref<UICloseButton> AsCloseButton(Ref<Button> button) {
  const auto close = button->Object()->Add<UICloseButton>();
  close->_button = button;
  return close;
}

Ref<UINotificationBadge> Badge(Node parent, std::string name, const Spot& spot) {
  // A size left out of the spot arrives as zero, and means the usual 42 by 44.
  const Vec2 size = spot.size == Vec2{} ? Vec2{42, 44} : spot.size;
  const Node disc = Picture(parent, std::move(name), "round_rose", {spot.anchor, spot.at, size})->Object();
  // The zero scale is what hides the disc, and the count goes with it as its child.
  disc->SetLocalScale(0);
  const auto badge = disc->Add<UINotificationBadge>();
  badge->_animator = disc->Add<Vantu::NotificationBadge>();
  badge->_counterText = Text(disc, "Count", Style::Amount.Sized(24), {.at = {0, 2}});
  return badge;
}

Ref<UISheenPannerAnimator> Sheen(Ref<Image> picture, float everySeconds) {
  constexpr float kCrossingSeconds = 0.7f;
  // The name must match the shader registered at the top.
  picture->material = Material("Sheen");
  picture->Object()->Add<UISheenPanner>()->_graphic = picture;

  const auto sheen = picture->Object()->Add<UISheenPannerAnimator>();
  sheen->_autoPlay = sheen->_looping = everySeconds > 0;
  // One round takes `everySeconds`, but never less than the crossing itself. With 4 seconds the
  // band is across at 0.7 / 4 = 0.175 of the round and the rest is the pause. With 0 the round is
  // 0.7 long, its last key falls at 1, and it neither starts by itself nor repeats.
  sheen->_animation.duration = std::max(everySeconds, kCrossingSeconds);
  sheen->_animation.curve = Curve::Eased({{0, 0}, {kCrossingSeconds / sheen->_animation.duration, 1}});
  sheen->_animation.alphaCurve = Curve::Constant(0.6f);
  return sheen;
}

Ref<UIWobble> Wobble(Node piece) {
  const auto wobble = piece->Add<UIWobble>();
  wobble->_duration = 0.5f;
  wobble->_amplitude = 0.08f;
  wobble->_frequency = 4;
  return wobble;
}

Ref<CurvedText> CurvedTitle(Node parent, std::string name, const Spot& spot, std::string_view term,
                            const Style& style) {
  const std::string text = term.empty() ? "" : Translations::Translate(term);
  const auto title = Text(parent, std::move(name), style, spot, text)->Object()->Add<CurvedText>();
  // A parabola, level with the label's middle on average.
  title->VertexCurve = Curve({{0, -0.6f, 4, 4}, {1, -0.6f, -4, -4}});
  // Tied to the letter size, so that the arch keeps its proportions: Banner's 64 gives about 23.
  // It goes by the size asked for, not the one the text may shrink to.
  title->CurveScale = style.text.size * 0.36f;
  title->SpeedMultiplier = 2;
  title->animationDelay = 0;
  return title;
}

}  // namespace Kit
