// What the map asks of the player: a name, a choice of building and an opinion.
#include "content/kit/screens.h"
#include "content/map_screens/map_screens.h"
#include "content/village/village.h"
#include "map/village/decoration_picking.h"
#include "online/review/app_review_request_handler.h"
#include "platform/scene/resources.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"
#include "screens/map/ui_decoration_screen.h"
#include "screens/name/enter_name_controllers.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "screens/popups/ui_info_panel.h"
#include "screens/popups/ui_panel_review_feedback.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"

using Vantu::UIDecorationScreen;
using Vantu::UIPanel_ReviewFeedback;

namespace {

// Blinks at the end of its parent's centred text.
class Caret : public Component {
  // Placed late in the frame, so that a letter typed during the update has already widened the
  // text.
  void OnLateUpdate() override {
    const float width = Object()->Parent()->Get<Label>()->PreferredSize().x;
    // Centred text ends half its width to the right of the middle, and the caret stands 4 beyond.
    // In a label 380 wide, text of 100 puts it at 54, while text of 500 is held to 190 + 4 = 194,
    // so the caret does not run away from the slot.
    Object()->SetAnchoredPosition({std::min(width, Object()->Parent()->Size().x) / 2 + 4, 0});
    // Lit for 0.6 of each second. Only the alpha changes; the object stays on, so this update goes
    // on running and can light it again.
    Object()->Get<Image>()->SetAlpha(std::fmod(Time::Now(), 1.f) < 0.6f ? 1 : 0);
  }
};

// Builds the window and hands its parts to the dialog, which is returned for the screen and the
// controllers to share. The confirm and close buttons get no action here; the dialog receives the
// buttons themselves.
Ref<UIEnterNameDialog> AddNameWindow(Node root) {
  const auto parts = Kit::Dialog(root, {.size = {500, 390}, .title = "NAME_TITLE", .closable = true});
  const Node window = parts.window;
  Kit::Caption(window, "Question", Style::Body.Sized(26), {Anchor::Top, {0, -104}, {410, 80}},
               "NAME_QUESTION");
  const Node slot = Kit::Picture(window, "Slot", "panel_inset", {.at = {0, -4}, .size = {410, 76}})->Object();
  const auto confirm =
      Kit::TextButton(window, "Confirm", Tone::Confirm, {Anchor::Bottom, {0, 82}}, "NAME_CONFIRM");
  const auto modal = window->Add<ModalDialog>(false);

  const auto dialog = window->Add<UIEnterNameDialog>();
  dialog->_modalDialog = modal;
  dialog->_confirmButton = confirm.button;
  dialog->_confirmButtonWobble = Kit::Wobble(confirm.object);
  dialog->_dismissButton = parts.close;
  // A plain label, not an input field, so it has no caret of its own. The one below must be its
  // direct child, because Caret measures the label on its parent.
  dialog->_inputTextbox = Kit::Text(slot, "Name", Style::Heading, {.size = {380, 56}});
  Kit::Group(dialog->_inputTextbox->Object(), "Caret", {.size = {3, 38}})
      ->Add<Image>(Palette::Ink)
      ->Object()
      ->Add<Caret>();
  // The ribbon is looked up by name in the window that Kit::Dialog made, so that name has to stay
  // as the kit gives it. The new anchor is 331.5 up a window 390 high.
  dialog->_titleRect = window->Find("Ribbon");
  dialog->_titleRect->SetAnchors({0.5f, 0.85f});
  dialog->_titlePos = {0, 50};
  return dialog;
}

// Tall enough for a name of two lines, which keep above where the tail joins the bubble.
Ref<DecorationBuildPopupUI> AddVariantBubble(Node tile, float lean) {
  const Node bubble = Kit::Picture(tile, "Popup", "bubble", {Anchor::Top, {lean, 14}, {236, 96}})->Object();
  // With its pivot at the foot, the bubble stands 14 above the tile's top edge and grows upwards
  // from there.
  bubble->SetPivot(Anchor::Bottom);
  // Shifted back by as much as the bubble leans, so the tail still points at the middle of its
  // tile: a bubble moved by 22 has its tail at -22.
  Kit::Picture(bubble, "Tail", "bubble_tail", {Anchor::Bottom, {-lean, -2}});
  Kit::Text(bubble, "DecorationTitle", Style::Heading.Sized(26), {.at = {0, 10}, .size = {210, 62}});

  // The pill sits across the bubble's top edge. The popup gets its node as well as the label, so
  // that it can deal with the price as a whole.
  const auto price = Kit::Picture(bubble, "Cost", "pill", {Anchor::Top, {0, 14}, {130, 42}});
  const auto popup = bubble->Add<DecorationBuildPopupUI>();
  popup->_costRootTransform = price->Object();
  popup->_costLabel = Kit::Text(price->Object(), "Amount", Style::Amount.Sized(26));
  return popup;
}

// Adds one tile with its halo, icon and bubble. The screen's three lists each grow by one entry
// here, and the button passes the index to buildChoice, so calls must run upwards from 0 without
// gaps for an index to match its entries.
void AddVariant(Node tray, Ref<UIDecorationScreen> screen, int index) {
  // Gives -1, 0 and 1 for the three tiles, so they stand at -164, 0 and 164. The same number sets
  // the lean: the left bubble moves 22 to the right, and its outer edge comes in from 282 to 260
  // from the middle, within the tray's half width of 262.
  const auto side = static_cast<float>(index - 1);
  const Vec2 at{side * 164, -92};
  // A halo behind the chosen tile, standing out past its edge.
  const Node glow =
      Kit::Group(tray, fmt::format("Glow{}", index), {Anchor::Top, at + Vec2(0, 1), {176, 176}});
  // It is 176 wide behind a tile of 150, so 13 shows on each side. It takes no touches, so a
  // finger on the rim does not count as a press on something.
  glow->Add<RoundedBox>(Palette::Candlelight, BoxShape{.radius = 34, .softness = 12})->touchable = false;
  screen->glowIcons.push_back(glow);
  const Node tile =
      Kit::Picture(tray, fmt::format("Choice{}", index), "panel_small", {Anchor::Top, at, {150, 150}})
          ->Object();
  screen->buildIcons.push_back(Kit::Picture(tile, "Icon", "star", {.at = {0, 3}, .size = {124, 124}}));
  // The variants' pictures differ in shape; this fits them into the square without stretching.
  screen->buildIcons.back()->keepAspect = true;
  // The outer bubbles lean inwards, to stay on a narrow screen.
  screen->buildPopups.push_back(AddVariantBubble(tile, side * -22));
  const auto button = Kit::Pressable(tile);
  // The button is silent because the screen has its own sound for a change of variant.
  button->sound.clear();
  button->OnClick(screen, &UIDecorationScreen::buildChoice, index);
}

void BuildInfoPanel(Node root) {
  root->SetSize({490, 300});
  // Touchable, so that taps on the panel stop there and do not reach what lies behind.
  Kit::Backing(root, "Panel", "panel")->touchable = true;
  Kit::Text(root, "MissionText", Style::Body, {Anchor::Top, {0, -104}, {410, 140}});
  // The label is renamed, so that the words can be found apart from the button that holds them.
  Kit::TextButton(root, "RightButton", Tone::Confirm, {Anchor::Bottom, {0, 76}})
      .label->Object()
      ->SetName("PlayText");
  const auto panel = root->Add<Vantu::UIInfoPanel>();
  root->Add<ModalDialog>()->Dismissed += {panel, &Vantu::UIInfoPanel::hide};
}

// Registered as a template to be made on request, while the dialogs below are built once with the
// map.
const ContentRegistration kInfoPanel([] { Template::Register("UIInfoPanel", BuildInfoPanel); });

}  // namespace

// The window comes first, because the screen, both controllers and the timeout all need the one
// dialog it returns.
void MapScreens::AddNameDialog(const MapStage& stage) {
  const auto backdrop = Kit::FadingCanvas(stage.uiCanvas, "EnterName");
  const Node root = backdrop->Object();
  Kit::Scrim(root);
  const auto dialog = AddNameWindow(root);

  const auto screen = root->Add<UIEnterNameScreen>();
  screen->_canvasPanel = backdrop;
  screen->_dialog = dialog;
  screen->_dialogOnScreenPosition = {0, 130};  // Clear of a phone's keyboard.
  // Far below the window's resting place at 130, so that it can come in from under the screen and
  // leave the same way.
  screen->_dialogOffScreenPosition = {0, -840};
  screen->_jumpStrength = 160;

  root->Add<UIEnterNameDialogController>()->_dialog = dialog;
  const auto controller = root->Add<UIEnterNameScreenController>();
  controller->_screen = screen;
  controller->_dialog = dialog;
  root->Add<Orvia::EnterNameDialogTimeout>()->_dialog = dialog;
}

void MapScreens::AddDecorationScreen(const MapStage& stage) {
  // AddVariant centres its row on index 1, so this is tied to its sums: a fourth tile would stand
  // at 328, outside the tray.
  constexpr int kVariants = 3;
  const auto canvas = Kit::InnerCanvas(stage.uiCanvas, "DecorationScreen");
  const Node root = canvas->Object();
  const auto modal = root->Add<ModalDialog>(false);
  const auto screen = root->Add<UIDecorationScreen>();
  screen->_canvas = canvas;
  screen->_dialog = modal;
  screen->buildingChangedAudio = AudioClip::Load("variant_change");
  screen->buildingConfirmedAudio = AudioClip::Load("sting_building");
  // The back key does the same as the Cancel button, so leaving without an answer gives up the
  // choice.
  modal->Dismissed += {screen, &UIDecorationScreen::cancelBuilding};

  const auto tray =
      Kit::Picture(Kit::SafeArea(root), "Tray", "panel_dark", {Anchor::Bottom, {0, 140}, {524, 278}});
  // Stops taps that fall between the buttons. No scrim is laid on this screen, unlike the other
  // two dialogs, so the map around the tray is not covered.
  tray->touchable = true;
  for (int index = 0; index < kVariants; ++index) AddVariant(tray->Object(), screen, index);
  Kit::TextButton(tray->Object(), "Cancel", Tone::Danger, {Anchor::Bottom, {-122, 60}, {228, 78}},
                  "DECORATE_CANCEL")
      .button->OnClick(screen, &UIDecorationScreen::cancelBuilding);
  Kit::TextButton(tray->Object(), "Accept", Tone::Confirm, {Anchor::Bottom, {122, 60}, {228, 78}},
                  "DECORATE_ACCEPT")
      .button->OnClick(screen, &UIDecorationScreen::acceptBuilding);
  // Comes last, so the screen it is given already has its tiles, popups and sounds.
  AddDecorationPicking(stage, screen);
}

void MapScreens::AddReviewWindow(const MapStage& stage) {
  constexpr int kStars = 5;
  const auto canvas = Kit::InnerCanvas(stage.uiCanvas, "Review");
  const Node root = canvas->Object();
  const auto modal = root->Add<ModalDialog>(false);
  const auto panel = root->Add<UIPanel_ReviewFeedback>();
  panel->_canvas = canvas;
  panel->_canvasGroup = root->Add<CanvasGroup>();
  panel->_modalDialog = modal;
  panel->darkBG = Kit::Scrim(root);
  panel->emptyStar_Android = Sprite::Find("star_empty");
  panel->fullStar_Android = Sprite::Find("star");

  const auto dialog = Kit::Dialog(root, {.size = {500, 380}, .title = "REVIEW_TITLE", .closable = true});
  // Closes by way of the modal dialog, so the button takes the same path as any other dismissal.
  dialog.close->OnClick(modal, &ModalDialog::Dismiss);
  // The window has a group besides the one on the root, so it can fade apart from the scrim.
  dialog.window->Add<CanvasGroup>();
  panel->panelRT = dialog.window;
  Kit::Caption(dialog.window, "Question", Style::Body, {Anchor::Top, {0, -112}, {410, 84}},
               "REVIEW_QUESTION");
  // Ratings run from 1 but the list from 0, so the star for rating 4 is starSprites[3]. The stars
  // must be added in this order. Rating 3 is in the middle and the rest are 82 apart, from -164 to
  // 164; the 3 below has to change if kStars does.
  for (int rating = 1; rating <= kStars; ++rating) {
    const auto star = Kit::Picture(dialog.window, fmt::format("Star{}", rating), "star_empty",
                                   {Anchor::Bottom, {(rating - 3) * 82, 150}, {76, 76}});
    Kit::Pressable(star->Object())->OnClick(panel, &UIPanel_ReviewFeedback::SetRating, rating);
    panel->starSprites.push_back(star);
  }
  // Under the stars, inside the window.
  panel->tickRT = Kit::Picture(dialog.window, "Tick", "tick", {Anchor::Bottom, {0, 62}, {90, 90}})->Object();
  // Handed over once the panel has all its parts, so the handler never holds a half-built prompt.
  root->Add<AppReviewRequestHandler>()->_gameReviewPrompt = panel;
}
