/*
 * Builds the spinner on which a team is chosen for battle: four reels, one to a suit, with a
 * heading to leave by and a Play button. The reels are measured partly in canvas units and partly
 * in world units, so the length of a canvas unit is worked out first and passed down. The
 * controller is the hub: it holds the reels and the animator, and both must be in place before the
 * heading and the play dialog are added, since those read them. Closing leads to `Exit`, and Play
 * to `Play`.
 */
#include "content/kit/screens.h"
#include "content/screens/battle_screens.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "screens/battle/game_canvas.h"
#include "screens/cards/ui_card_factory.h"
#include "screens/spinner/ui_team_spinner_animator.h"
#include "screens/spinner/ui_team_spinner_controller.h"
#include "ui/buttons/ui_close_button.h"
#include "ui/buttons/ui_label_button.h"
#include "ui/canvas/canvas_scaling.h"
#include "ui/cog/ui_spinner_cog.h"
#include "ui/cog/ui_spinner_cog_controller.h"
#include "ui/cog/ui_spinner_touch_navigation.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/sliding_hud.h"

namespace {

// In canvas units.
constexpr Vec2 kReelSize{130, 440};
constexpr float kCardsApart = 166;
constexpr float kReelRadius = 360;
constexpr float kReelsApart = 1;
constexpr Vec2 kReelsAt{0, -166};

// The order matters: a suit's index also picks its colour in `Palette::Suits` and its place in
// `_uiSpinnersCogs`. The names become part of sprite names, such as "suit_hearts".
constexpr std::array kSuitNames{"diamonds", "clubs", "hearts", "spades"};

// `unit` is a canvas unit's length in the world, which is what a cog measures in.
Ref<UISpinnerCogController> AddReel(Node row, std::size_t suit, float unit) {
  const auto casing =
      Kit::Picture(row, fmt::format("Reel_{}", kSuitNames[suit]), "reel_casing", {.size = kReelSize});
  // Lets the casing take touches; the touch navigation sits on this same object.
  casing->touchable = true;
  const Node reel = casing->Object();
  Kit::Picture(reel, "Glow", "shape_glow", {.size = {124, 370}}, Palette::Suits[suit]);

  // The mask cuts the cards off at the window, which is 440 - 30 = 410 high, so they pass out of
  // sight inside the casing's ends.
  const Node window = Kit::Group(reel, "Window", {.size = kReelSize - Vec2(0, 30)});
  window->Add<Mask>();
  const auto cog = window->AddChild("Cog")->Add<UISpinnerCog>();
  cog->distance = kCardsApart * unit;
  cog->radius = kReelRadius * unit;

  // Added after the window, so that the pointers and the suit lie over the cards.
  Kit::Picture(reel, "Pointers", "reel_pointers");
  Kit::Picture(reel, "Suit", fmt::format("suit_{}", kSuitNames[suit]), {Anchor::Top, {0, -6}, {52, 52}});

  const auto controller = reel->Add<UISpinnerCogController>();
  controller->_ui = cog;
  controller->_selectionEaseDuration = 0.25f;
  // Straight lines between the keys: no shade up to 0.15, then rising to 0.6 at 0.7 and to 1 at
  // the end. At 0.425, halfway between the first two keys, it is 0.3.
  controller->_shadeCurve = Curve::Linear({{0.15f, 0}, {0.7f, 0.6f}, {1, 1}});

  const auto navigation = reel->Add<UISpinnerTouchNavigation>();
  navigation->_uiSpinnerCog = controller;
  // Both arguments are in canvas units, so neither is multiplied by `unit` as the two radii below
  // are.
  navigation->_spinnerSpeed = UISpinnerCog::CalcPitchAngle(1, kReelRadius);
  navigation->_minExpandRadius = 40 * unit;
  navigation->_maxElementRadius = -60 * unit;
  return controller;
}

Ref<UITeamSpinner> AddReels(Ref<Canvas> canvas, float unit) {
  const Node row =
      Kit::Group(canvas->Object(), "Reels", {TeamSpinnerLayout::kLower, kReelsAt, {540, kReelSize.y}});
  const auto spinner = row->Add<UITeamSpinner>();
  spinner->_canvas = canvas;
  spinner->_horizontalLayout = row->Add<LayoutGroup>();
  // The same length as each cog's `distance` and as the end of the show animation, so the reels
  // come to rest at their normal spread.
  spinner->spread = kCardsApart * unit;
  spinner->locked = spinner->setDistance = true;  // So the wheels swell and shrink, and never turn.
  for (std::size_t suit = 0; suit < kSuitNames.size(); ++suit)
    spinner->_uiSpinnersCogs[suit] = AddReel(row, suit, unit);
  return spinner;
}

// The spreads are world lengths and carry `unit`; the separations do not. On show the separation
// falls from 900 to 1 while the spread opens from 0.4 * 166 = 66.4 canvas units to 166. Commit
// widens the spread to 2.6 * 166 = 431.6, and hiding takes the separation back to 900.
void Choreograph(UITeamSpinnerAnimator& animator, float unit) {
  constexpr float kOutOfSight = 900;
  // The 3s are slopes: `settle` starts fast and flattens out as it arrives, and `gather` starts
  // gently and leaves at speed.
  const Curve settle({{0, 0, 3, 3}, {1, 1}});
  const Curve gather({{0, 0}, {1, 1, 3, 3}});

  animator._showStartOffset = {kReelsAt, -300};
  animator._showDuration = 0.7f;
  animator._showCurve = animator._cogSeparationCurve = settle;
  animator._showCogSeparationStart = kOutOfSight;
  animator._showCogSeparationEnd = kReelsApart;
  animator._showCogSpreadStart = 0.4f * kCardsApart * unit;
  animator._showCogSpreadEnd = kCardsApart * unit;

  animator._splitCogSeparation = kOutOfSight;
  animator._splitCogLerp = 6;

  animator._commitDuration = 0.35f;
  animator._commitCogSpreadEnd = 2.6f * kCardsApart * unit;

  animator._hideDuration = 0.45f;
  animator._hideCogSeparationCurve = gather;
  animator._hideCogSeparationEnd = kOutOfSight;
}

void AddHeading(Node root, Ref<UITeamSpinnerController> controller) {
  // Just under the battle's banner and its difficulty tab, which hang from the top while a team is chosen.
  const Node heading = Kit::Group(Kit::SafeArea(root), "Heading", {Anchor::Top, {0, -274}, {530, 80}});
  Kit::Ribbon(heading, "Ribbon", {.size = {380, 78}}, "SPINNER_TITLE", "ribbon_teal");
  const auto close =
      Kit::RoundButton(heading, "Close", Tone::Quiet, {Anchor::Right, {-32, 4}, {60, 60}}, "glyph_close");

  const auto animator = controller->_animator;
  animator->_closeButton = Kit::AsCloseButton(close);
  animator->_closeButton->Pressed += {controller, &UITeamSpinnerController::Exit};
  animator->_heading = Kit::SlidingHud(heading, {0, 520});
  // The heading follows `IsSelecting` through this binding, so nothing here has to show or hide it
  // by hand.
  animator->_heading->visible.DataSource().Bind(controller->_ui->IsSelecting);
}

void AddPlayDialog(Node root, Ref<UITeamSpinnerController> controller) {
  const Node dialog = Kit::Group(root, "PlayDialog", TeamSpinnerLayout::kPlay);
  const auto modal = dialog->Add<ModalDialog>(false);
  // A dismissal means leaving only while a team is still being selected. At other times the check
  // keeps it from calling `Exit`.
  modal->Dismissed += {controller, [controller] {
                         if (controller->UI()->IsSelecting) controller->Exit();
                       }};
  Kit::SlidingPanel(dialog, {0, -520}, modal);
  controller->_animator->_playDialog = modal;

  controller->_button = Kit::LabelButton(dialog, "Play", Tone::Confirm, {.size = {300, 96}}, "Play");
  controller->_button->_label->style.size = 40;
  controller->_button->Pressed += {controller, &UITeamSpinnerController::Play};
  Kit::Sheen(controller->_button->Object()->Get<Image>(), 3);
}

}  // namespace

void BuildTeamSpinner(const BattleStage& stage) {
  const float viewHeight = stage.camera2D->ViewHeightAt(stage.gameCanvas->Get<Canvas>()->planeDistance);
  // World height of the view, at the canvas's distance from the camera, shared among the reference
  // height. A view 10 high over a reference of 1000 would make a unit 0.01, and the cards 1.66
  // apart.
  const float unit = viewHeight / Vantu::CanvasModifier::baseReferenceResolution.y;

  const auto canvas = Kit::InnerCanvas(stage.gameCanvas, "TeamSpinner", Sorting::Spinner);
  const Node root = canvas->Object();
  const auto controller = root->Add<UITeamSpinnerController>();
  controller->_factory = Resources::Load<Vantu::UICardFactory>("CardFactory");
  controller->_ui = AddReels(canvas, unit);
  controller->_animator = root->Add<UITeamSpinnerAnimator>();
  controller->_animator->_spinner = controller->_ui;
  Choreograph(*controller->_animator, unit);
  AddHeading(root, controller);
  AddPlayDialog(root, controller);

  // Looked up by name, so the HUD must already contain it. It gives way while the spinner is shown
  // and returns when the spinner is hidden.
  const Node multiplier = stage.hud->FindDescendant("Multiplier");
  controller->_ui->Shown += {multiplier, [multiplier] { multiplier->SetActive(false); }};
  controller->_ui->Hidden += {multiplier, [multiplier] { multiplier->SetActive(true); }};

  stage.gameCanvas->Add<GameCanvas>()->_teamSpinner = controller;
}
