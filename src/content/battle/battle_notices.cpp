/*
 * Builds the banner and the quit question of a battle, each on a canvas of its own, and makes the
 * difficulty tab for a parent that wants one. The visible pieces are made first and then handed to
 * the views and controllers through their fields. The banner's canvas sorts one step above
 * Sorting::Spinner, the dialog's at Sorting::Prompts.
 */
#include "content/battle/battle_notices.h"

#include "battle/interface/battle_banner.h"
#include "battle/interface/battle_difficulty_label_ui.h"
#include "battle/interface/battle_label.h"
#include "battle/interface/battle_quit_dialog_controller.h"
#include "content/kit/screens.h"
#include "content/scenes/battle_stage.h"
#include "platform/widgets/canvas_group.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/panels/ui_sliding_panel.h"

namespace {

void BuildBanner(Node canvas) {
  const auto panel = Kit::FadingCanvas(canvas, "BattleBanner");
  const Node banner =
      Kit::Group(Kit::SafeArea(panel->Object()), "Banner", {Anchor::Top, {0, -150}, {400, 96}});

  // Behind the ribbon, from under which it drops.
  const auto tab = AddDifficultyTab(banner, {.at = {0, -50}});
  // Added after the tab so as to lie over it; swapping the two would bring the tab to the front.
  const auto title = Kit::Ribbon(banner, "Ribbon", {.size = banner->Size()}, {}, "ribbon_teal");
  title->Object()->Add<BattleLabel>();

  const auto view = banner->Add<BattleBannerUI>();
  view->_difficultyTab = tab;
  // The offset of 56 is the tab's own default height, so it travels by exactly one height of
  // itself. The banner's slider below carries the tab along, since the tab is its child.
  view->_difficultySlider = Kit::SlidingPanel(tab->Object(), {0, 56});
  view->_difficultySlider->_revealDuration = 1.2f;
  view->_rootSlider = Kit::SlidingPanel(banner, {0, 320});
  view->_rootSlider->_revealDuration = view->_rootSlider->_dismissDuration = 0.6f;

  const auto controller = panel->Object()->Add<BattleBannerController>();
  controller->_canvas = panel;
  controller->_bannerUI = view;
}

void BuildQuitDialog(Node canvas) {
  const auto dialog =
      Kit::ConfirmDialog(canvas, "BattleQuitDialog", {.tone = Tone::Danger, .cancel = "BATTLE_QUIT_CANCEL"});
  canvas->Add<BattleQuitDialogController>()->_dialog = dialog;
}

}  // namespace

void BuildBattleNotices(const BattleStage& stage) {
  BuildBanner(AddBattleCanvas(stage, "BattleBannerCanvas", Sorting::Spinner + 1));
  BuildQuitDialog(AddBattleCanvas(stage, "BattleQuitCanvas", Sorting::Prompts));
}

Ref<BattleDifficultyLabelUI> AddDifficultyTab(Node parent, Spot spot) {
  constexpr float kSecondsBetweenGleams = 2.5f;
  // Only a spot with both sides at 0 gets the default size; one such as {200, 0} is taken as it
  // stands.
  if (spot.size == Vec2(0)) spot.size = {190, 56};

  const auto plate = Kit::Picture(parent, "Difficulty", "button_rose", spot);
  const Node object = plate->Object();
  const auto tab = object->Add<BattleDifficultyLabelUI>();
  // The 0 is the group's opacity, which is what hides the tab at first.
  tab->_canvasGroup = object->Add<CanvasGroup>(0);
  tab->_label = Kit::Text(object, "Title", Style::Action.Sized(26));
  tab->_label->Object()->Stretch({12, 8}, {12, 2});
  tab->_animator = Kit::Sheen(plate, kSecondsBetweenGleams);
  return tab;
}
