// The prize wheel's screen, its host, and the icons that lead to it.

#include "content/dialogue/dialogue.h"
#include "content/kit/screens.h"
#include "content/prizes/prizes.h"
#include "content/scenes/battle_stage.h"
#include "content/scenes/map_stage.h"
#include "content/screens/battle_screens.h"
#include "economy/gifts/ui_timed_icon.h"
#include "economy/prize_wheel/prize_wheel_controller.h"
#include "economy/prize_wheel/prize_wheel_entry_points.h"
#include "economy/prize_wheel/prize_wheel_host.h"
#include "economy/prize_wheel/prize_wheel_icon.h"
#include "economy/prize_wheel/views/prize_wheel_dismiss_dialog.h"
#include "economy/prize_wheel/views/prize_wheel_items.h"
#include "economy/prize_wheel/views/prize_wheel_presenter.h"
#include "economy/prize_wheel/views/prize_wheel_ui_view.h"
#include "fx/props/oscillators.h"
#include "game/scene.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "screens/spinner/ui_team_spinner.h"
#include "screens/spinner/ui_team_spinner_animator.h"
#include "tasks/dialogue/ui_panel_dialogue.h"
#include "ui/buttons/ui_close_button.h"
#include "ui/dialogs/confirm_dialog_ui.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/fullscreen_panel.h"

namespace {

using namespace PrizeWheel;
using enum RewardCategories;

// Builds the prize wheel's screen with its host and its leave question, and ties it to the map or
// to the battle's team spinner. Each BuildPrizeWheel makes a canvas, has AddWheelScreen fill it,
// and gives the controller that comes back to a hook component suited to that place. Inside the
// screen, the presenter holds the view, the prize templates and the close button; the controller
// holds the presenter and the leave dialog, and the host holds the controller. Order matters in
// several builders, since later steps read fields that earlier ones set.
constexpr std::string_view kSkipShortWait = "Prize Wheel Skip Short Wait";
constexpr Vec2 kHub{0, 70};
constexpr float kPrizeRadius = 160;

// ---- The prizes. Each is built upright, as it stands under the pointer.

template <class Item>
Ref<Item> AddItem(Node root, std::string_view icon, const Spot& iconSpot) {
  const auto view = root->Add<PrizeWheelPrizeUIView>();
  view->_icon = Kit::Picture(root, "Icon", icon, iconSpot);
  view->_icon->keepAspect = true;
  view->_label = Kit::Text(root, "Amount", Style::Amount.Sized(34), {.at = {0, -40}, .size = {90, 44}});

  // The lock is added after the icon and the amount, so it covers them, and it takes the icon's
  // own spot to fit whatever size the prize has. Its padlock is 0.6 of that: 48 across on an 80
  // icon.
  const Node lock =
      Kit::Picture(root, "Lock", "shape_circle", iconSpot, Palette::Ink.WithAlpha(0.7f))->Object();
  Kit::Picture(lock, "Padlock", "padlock", {.size = iconSpot.size * 0.6f});
  view->_lockCanvasGroup = lock->Add<CanvasGroup>(0);

  const auto item = root->Add<Item>();
  item->_view = view;
  return item;
}

// The builder runs later than this call, so it keeps its own copy of the tiers. There must be at
// least one, because the first tier's icon is the picture that the prize is built with: coins
// start out as item_gold_10.
template <class Item>
Template AmountItem(std::string name, std::vector<std::pair<int, std::string_view>> tiers) {
  return Template(std::move(name), [tiers](Node root) {
    const auto item = AddItem<Item>(root, tiers.front().second, {.at = {0, 16}, .size = {80, 80}});
    item->_metadata._max = 9998;
    for (const auto& [amount, icon] : tiers)
      item->_metadata._denominations.push_back({amount, Sprite::Find(icon)});
  });
}

void BuildPowerItem(Node root) {
  // The rays go in before the shared parts so as to lie behind the star, and the power's picture
  // goes in last so as to lie in front.
  const auto rays = Kit::Picture(root, "Rays", "shape_rays", {.at = {0, 8}, .size = {130, 130}});
  const auto item = AddItem<Prizes::PrizeWheelPowersItem>(root, "star", {.at = {0, 10}, .size = {92, 92}});
  item->_image = item->_view->_icon;
  item->_bgImage = rays;
  item->_bgRotateSpeed = 25;
  Kit::Picture(root, "Power", "icon_power_attack", {.at = {0, -52}, .size = {42, 42}});
}

std::vector<PrizeWheelPresenter::ItemTemplate> ItemTemplates() {
  const auto buildStar = [](Node root) {
    AddItem<PrizeWheelItem>(root, "star", {.at = {0, 26}, .size = {56, 56}});
  };
  // The wheels' prize tables draw on these five categories. A category added to a table needs a
  // template here as well.
  return {{Star, Template("Star", buildStar)},
          {Coins,
           AmountItem<PrizeWheelStandardItem>(
               "Coins",
               {{1, "item_gold_10"}, {50, "item_gold_20"}, {100, "item_gold_50"}, {200, "item_gold_100"}})},
          {Energy, AmountItem<PrizeWheelStandardItem>("Energy", {{1, "energy"}})},
          {Redeals, AmountItem<PrizeWheelRedeals>("Redeals", {{0, "redeal"}})},
          {Powers, Template("Power", BuildPowerItem)}};
}

// ---- The wheel

void AddSlots(PrizeWheelUIView& view) {
  // One span for each of a wheel's nine prizes, in the same order, with the star's narrow slice
  // first. They add up to 25 pips, and a change in the number or order of prizes has to be matched
  // here.
  view._segmentPipSpans = {1, 3, 3, 3, 3, 3, 3, 3, 3};
  int pip = 0;
  for (int segment = 0; const int span : view._segmentPipSpans) {
    // The middle of the slice, halfway between its two edges. The star covers pips 0 to 1 and is
    // centred on 0.5; the next slice covers 1 to 4 and is centred on 2.5.
    const float middle = (view.PipToAngle(pip) + view.PipToAngle(pip + span)) / 2;
    const Node slot = view._wheelTransform->AddChild(fmt::format("Slot{}", segment++));
    // The slot is turned first, because its place is then found by going out from the centre along
    // its own up direction. With a middle of 90 degrees, up points to the right and the slot lands
    // at (160, 0). A prize built upright so has its top towards the rim, and stands straight when
    // the wheel brings it to the pointer.
    slot->SetLocalEuler({0, 0, -middle});
    slot->SetAnchoredPosition(Vec2(slot->LocalRotation() * Axis::Up) * kPrizeRadius);
    slot->Add<PrizeWheelSlot>();
    pip += span;
  }
  // The search gives the first slot it meets, which is Slot0, the star's. The star therefore has
  // to stay first in the spans.
  view._starPrizeSlot = view._wheelTransform->GetInChildren<PrizeWheelSlot>();
}

// Each peg that goes by knocks it aside.
void AddPointer(Node parent, Ref<PrizeWheelUIView> view) {
  // The pointer belongs to the wheel's root and not to its face, so it stays in place while the
  // face turns.
  const Node pointer =
      Kit::Picture(parent, "Pointer", "wheel_pointer", {.at = kHub + Vec2(0, 272)})->Object();
  pointer->SetPivot({0.5f, 0.62f});
  view->angle.Subscribe(pointer, [pointer, view](float from, float to) {
    // A reset to 0 makes no sound, and neither does a move within one pip. A step that passes
    // several pips at once still counts as a single knock.
    if (to == 0 || view->AngleToPip(from) == view->AngleToPip(to)) return;
    Vantu::Game::playAudio("wheel_peg");
    // At speed the next peg comes before the pointer has swung back, so the old tween is stopped
    // first; otherwise it would go on turning the pointer against the new knock.
    Tweens::Kill(pointer);
    pointer->SetLocalEuler({0, 0, 22});
    Tweens::RotateLocal(pointer, {}, 0.18f);
  });
}

Ref<PrizeWheelPlayButtonUIView> AddSpinButton(Node parent) {
  const Node holder = Kit::Group(parent, "SpinButton", {.at = {0, -236}, .size = {270, 92}});
  const auto parts = Kit::TextButton(holder, "Spin", Tone::Confirm, {.size = {270, 92}}, "PRIZE_WHEEL_SPIN");
  parts.label->style.size = 40;

  const auto pulse = holder->Add<CurveOscillator>();
  // The curve ends at the value it began with, so the button grows to 1.06 and shrinks back with
  // no jump when the pulse repeats.
  pulse->_colorCurve = Curve::Eased({{0, 0}, {0.5f, 1}, {1, 0}});
  holder->Add<OscillateTransformScale>()->_endScale = Vec3(1.06f);

  const auto button = holder->Add<PrizeWheelPlayButtonUIView>();
  button->_spinButton = parts.button;
  button->_image = parts.object->Get<Image>();
  button->_minScale = Vec3(0);
  button->_spinButtonOscillator = pulse;
  return button;
}

Ref<PrizeWheelUIView> AddWheel(Node screen) {
  const Node root = Kit::Group(screen, "Wheel");
  const auto view = root->Add<PrizeWheelUIView>();
  Kit::Picture(root, "Stand", "wheel_stand", {.at = kHub - Vec2(0, 200)});
  view->_wheelTransform = Kit::Picture(root, "Face", "wheel_face", {.at = kHub})->Object();
  // The slots hang from the face and turn with it, so the face must be set on the view before this
  // call. The hub comes afterwards and is drawn over the face and its prizes.
  AddSlots(*view);
  Kit::Picture(root, "Hub", "wheel_hub", {.at = kHub});
  AddPointer(root, view);
  view->_spinButton = AddSpinButton(root);
  return view;
}

// ---- Around it

Ref<Vantu::UIPanel_Dialogue> AddHostBubble(Node parent) {
  const auto panel = AddSpeechBubble(Kit::Group(parent, "Speech"), 0, 0);
  const Node bubble = panel->dialogueSpeechBubble;
  bubble->Place(Anchor::Centre, {-96, -380}, {330, 150});
  // The bubble is the dialogue's own, changed to suit the host. Its parts are found by name, so
  // "More" and "Tail" must match what AddSpeechBubble calls them.
  bubble->Find("More")->SetActive(false);
  panel->dialogueText->Object()->Stretch({28, 20}, {28, 16});
  panel->dialogueText->style.size = 24;

  const Node tail = bubble->Find("Tail");
  // The bubble is centred at -96 and 330 wide, so its right edge is at 69, short of the hare at
  // 196. The tail is moved to that edge and turned on its side to reach towards her.
  tail->Place(Anchor::Right, {3, 22}, tail->SizeDelta());
  tail->SetLocalScale(1);
  tail->SetLocalEuler({0, 0, 90});
  return panel;
}

void AddHost(Node canvas, Ref<PrizeWheelController> wheel) {
  const auto panel = Kit::SlidingScreen(canvas, "Host", /*backdrop=*/false, {700, 0});
  const Node figure = panel->RootTransform()->AddChild("Hare");
  figure->SetAnchoredPosition({196, -466});
  const auto skeleton = figure->Add<Skeleton>("marchhare_1");
  skeleton->size = 0.46f;
  skeleton->Play("idle", true);
  figure->Add<SkeletonGraphic>();

  const auto view = panel->Object()->Add<PrizeWheelHostUIView>();
  view->_dialoguePanel = AddHostBubble(panel->RootTransform());
  const auto host = panel->Object()->Add<PrizeWheelHostController>();
  host->_wheelController = wheel;
  host->_hostView = view;
  host->_fullscreenPanel = panel;
}

Ref<PrizeWheelDismissDialog> AddDismissDialog(Node canvas) {
  const auto panel = Kit::SlidingScreen(canvas, "Leave");
  const auto dialog = panel->Object()->Add<PrizeWheelDismissDialog>();
  dialog->_panel = panel;
  dialog->_modalDialog = panel->Object()->Add<ModalDialog>(false);
  // Confirm is the button that spins and cancel is the one that leaves, so a "yes" here keeps the
  // player at the wheel.
  dialog->_confirmDialog = Kit::ConfirmView(panel->RootTransform(), "Question",
                                            {.title = "PRIZE_WHEEL_LEAVE_TITLE",
                                             .message = "PRIZE_WHEEL_LEAVE_MESSAGE",
                                             .confirm = "PRIZE_WHEEL_SPIN",
                                             .cancel = "PRIZE_WHEEL_LEAVE"});
  return dialog;
}

Ref<PrizeWheelController> AddWheelScreen(Node canvas) {
  const auto panel = Kit::SlidingScreen(canvas, "Screen");
  const Node screen = panel->RootTransform();
  // The screen starts undrawn. The presenter is given this same canvas below, along with the
  // panel.
  panel->_canvas->SetEnabled(false);

  const auto presenter = screen->Add<PrizeWheelPresenter>();
  presenter->_canvas = panel->_canvas;
  presenter->_fullscreenPanel = panel;
  presenter->_modal = screen->Add<ModalDialog>(false);
  presenter->_view = AddWheel(screen);
  presenter->_closeButton = Kit::AsCloseButton(
      Kit::RoundButton(screen, "Close", Tone::Quiet, {.at = {226, 320}, .size = {60, 60}}, "glyph_close"));
  presenter->_templates = ItemTemplates();
  presenter->_spins = 5;
  presenter->_duration = 4.5f;
  presenter->_overshootAngle = 4;

  // The controller sits on the canvas, above the three panels, and is made before the host because
  // the host needs it.
  const auto wheel = canvas->Add<PrizeWheelController>();
  wheel->_presenter = presenter;
  AddHost(canvas, wheel);
  wheel->_confirmDialog = AddDismissDialog(canvas);
  return wheel;
}

Ref<PrizeWheelIconController> AddIcon(Node parent, const Spot& spot, std::string context) {
  const Node object = Kit::Group(parent, "PrizeWheelIcon", spot);
  const auto view = object->Add<PrizeWheelIconUIView>();
  view->_canvasGroup = object->Add<CanvasGroup>(0);
  view->_timedIcon = AddTimedIcon(object, "wheel_icon");
  // The pointer is a sibling of the wheel's picture, so it stays upright while the picture turns.
  Kit::Picture(object, "Pointer", "wheel_icon_pointer", {Anchor::Top, {0, -2}, {22, 30}});

  const Node wheel = view->_timedIcon->IconImage()->Object();
  const auto turning = wheel->Add<CurveOscillator>();
  turning->_duration = 3;
  // The turn is done at 0.6 of the cycle and the rest is a pause: 1.8 of turning and 1.2 of
  // stillness in a duration of 3. A full turn ends looking just as it began, so the restart does
  // not show.
  turning->_colorCurve = Curve::Eased({{0, 0}, {0.6f, 1}, {1, 1}});
  const auto rotation = wheel->Add<OscillateTransformLocalRotation>();
  rotation->_startOffset = {};
  rotation->_endOffset = {0, 0, -360};
  view->_oscillator = turning;

  const auto icon = object->Add<PrizeWheelIconController>();
  icon->_view = view;
  icon->_context = std::move(context);
  icon->_badge =
      Kit::Picture(object, "Badge", "round_rose", {Anchor::TopRight, {-4, -14}, {36, 38}})->Object();
  Kit::Picture(icon->_badge, "Sign", "glyph_notice", {.at = {0, 1}, .size = {24, 24}});
  return icon;
}

// The flag is registered as on, under the same constant that the map's hook loads it by, so the
// two names cannot drift apart.
const ContentRegistration kPrizeWheel([] { FeatureAsset::Register(std::string(kSkipShortWait), true); });

}  // namespace

void BuildPrizeWheel(const MapStage& stage) {
  AddIcon(stage.leftRail, {Anchor::Top, {8, -152}, {84, 84}}, "Map");
  const Node canvas = AddMapCanvas(stage, "PrizeWheel", Sorting::Popups + 1);
  const auto wheel = AddWheelScreen(canvas);

  const auto hook = canvas->Add<PrizeWheelMapController>();
  hook->_prizeWheelController = wheel;
  hook->_skipMinWaitTime = FeatureFlag::Load(kSkipShortWait);
  hook->_minWaitTimeSec = 30;
}

void BuildPrizeWheel(const BattleStage& stage) {
  // The icon goes inside the team spinner, so the spinner must already be on the game canvas when
  // this runs.
  const Node spinner = stage.gameCanvas->Find("TeamSpinner");
  const Node canvas = AddBattleCanvas(stage, "PrizeWheel", Sorting::Popups + 1);
  const auto wheel = AddWheelScreen(canvas);

  const auto hook = canvas->Add<PrizeWheelOnCharacterSelect>();
  hook->_prizeWheelController = wheel;
  // Placed from the spinner's play button, 214 to its left, so it follows if the layout moves that
  // button.
  hook->_prizeWheelIcon = AddIcon(
      spinner, {TeamSpinnerLayout::kPlay.anchor, TeamSpinnerLayout::kPlay.at + Vec2(-214, 0), {84, 84}},
      "Character Select");
  // The icon is held back from the start, and the hook keeps hold of it so that it can be let
  // through later.
  hook->_prizeWheelIcon->CanShow = false;
  hook->_spinnerAnimator = spinner->Get<UITeamSpinnerAnimator>();
  hook->_ui = hook->_spinnerAnimator->_spinner;
}
