// The gold meter, with its sale sign, its tip and the coins that fly to it.

#include "analytics/diagnostics/iap_bug_watcher.h"
#include "content/effects/flipbooks.h"
#include "content/effects/pieces.h"
#include "content/kit/screens.h"
#include "content/shop/shop.h"
#include "economy/gold/ui_button_feedback_bug_watcher.h"
#include "economy/gold/ui_gold_meter.h"
#include "economy/gold/ui_gold_meter_controller.h"
#include "economy/sales/sale_widgets.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"

namespace {

// The dock, the meter inside it and the counter on that all take this size, so their edges
// coincide. GoldMeterDock also divides by the width, so a change here moves the sale sign too.
constexpr Vec2 kPillSize{138, 42};

// Brings the meter, which outlasts every scene, to this scene's corner.
class GoldMeterDock final : public Component {
 public:
  // Only stores the numbers. The meter is looked up and moved later, in OnStart.
  GoldMeterDock(Vec2 corner, Vec2 offset, float signAlong)
      : _corner(corner), _offset(offset), _signAlong(signAlong) {}

 private:
  // The meter is reached by its tag and its descendants by name, since no scene holds a reference
  // to it. The tag and the names "Dock" and "SaleSign" are given out in BuildGoldMeter and
  // AddSaleSign, so a rename has to be made in both places.
  void OnStart() override {
    const Node dock = FindTagged(UIButtonFeedbackBugWatcher::kGoldMeterTag)->FindDescendant("Dock");
    // The dock is moved, not the meter within it. The meter has its own sliding, and the slot at
    // which the coins aim is the dock's child and so comes along.
    dock->Place(_corner, _offset, kPillSize);
    // Turns a distance from the middle into a fraction of the pill's width: 0 gives 0.5, the
    // middle, and 69 gives 0.5 + 69 / 138 = 1, the right end.
    dock->FindDescendant("SaleSign")->SetAnchors({0.5f + _signAlong / kPillSize.x, 0.5f});
  }

  Vec2 _corner;
  Vec2 _offset;
  float _signAlong;
};

// Builds the board under the meter and returns its component, which both the controller and the
// view keep.
Ref<UIHangingSaleSign> AddSaleSign(Node meter) {
  const Node board = Kit::Picture(meter, "SaleSign", "sale_sign")->Object();
  // With the pivot on the top edge, a turn swings the lower part of the board and leaves the edge
  // from which it hangs in place.
  board->SetPivot(Anchor::Top);

  const auto sign = board->Add<UIHangingSaleSign>();
  sign->_label =
      Kit::Caption(board, "Label", Style::Amount.Sized(26), {.at = {0, -11}, .size = {90, 40}}, "SALE_SIGN");
  sign->_button = Kit::Pressable(board);
  // Both offsets have the same x, so the way between them is straight up and down, 260 - 2 = 258
  // long.
  sign->_onscreenOffset = {14, 2};
  sign->_offscreenOffset = {14, 260};
  sign->_maxSwayAngle = 7;
  sign->_swayCurve = Curve::Eased({{0, 0}, {1, 1}});
  // Runs past its end value, to 1.04 at 0.7 of the time, and then settles at 1.
  sign->_anchorCurve = Curve::Eased({{0, 0}, {0.7f, 1.04f}, {1, 1}});
  return sign;
}

// The group that is returned starts at 0 and takes in the bubble, its tail and its text, so the
// view can fade them as one.
Ref<CanvasGroup> AddTip(Node meter) {
  const Node bubble = Kit::Picture(meter, "Tip", "bubble", {.at = {18, -88}, .size = {200, 96}})->Object();
  // Turned half round, the tail sits on the bubble's top edge and points up to the meter, since
  // the bubble hangs 88 below the meter's middle.
  Kit::Picture(bubble, "Tail", "bubble_tail", {Anchor::Top, {-30, 2}})->Object()->SetLocalEuler({0, 0, 180});
  Kit::Caption(bubble, "Text", Style::Body.Sized(22), {.at = {0, 3}, .size = {156, 64}}, "GOLD_METER_TIP");
  return bubble->Add<CanvasGroup>(0);
}

// Joins the view and the controller: the controller gets the button and the view, and the view
// gets the labels, the icon, the tip and the sign. The controller's sale sign must be set by now,
// because it is copied from there.
void AddCounter(Node meter, UIGoldMeterController& controller) {
  const auto counter = Kit::Counter(meter, "Button", "coin", {.size = kPillSize});
  // Insets of 44 on the left, for the coin and the plus, and 10 on the right leave 138 - 54 = 84
  // for the figure. The gleam below is given the same width.
  counter.value->Object()->Stretch({44, 0}, {10, 0});
  const auto plus = Kit::Picture(counter.object, "Plus", "round_moss", {Anchor::Left, {31, -17}, {28, 28}});
  Kit::Picture(plus->Object(), "Icon", "glyph_plus", {.at = {0, 1}, .size = {16, 16}});
  controller._meterButton = Kit::Pressable(counter.object);
  counter.object->Add<UIButtonFeedbackBugWatcher>()->_target = counter.object;

  const auto view = meter->Add<UIGoldMeter>();
  view->_counterLabel = counter.value;
  view->_counterColor = Palette::Snow;
  view->_goldIconRect = counter.icon->Object();
  view->_coinSheenAnimator = Kit::Sheen(counter.icon);
  const Node gleam = Kit::Group(counter.value->Object(), "Sheen", {.size = {84, 32}});
  view->_valueSheenAnimator = Effects::Flip(gleam, "redeal_gleam", 0.4f, Effects::Ending::Hide);
  // Off until the view plays it. The flipbook's Ending::Hide covers the time after that.
  gleam->SetActive(false);
  view->_goldTipCanvas = AddTip(meter);
  view->_saleSign = controller._saleSign;
  view->_canvas = Canvas::Of(meter);
  controller._ui = view;
}

// Puts the attractor on the particles' own object, so the two share one lifetime, and returns it
// for the collector to keep.
Ref<ParticleAttractor> Attract(Ref<ParticleSystem> particles, Node target, float speed) {
  const auto attractor = particles->Object()->Add<ParticleAttractor>();
  attractor->ps = particles;
  attractor->target = target;
  attractor->speed = speed;
  return attractor;
}

void AddFlyingCoins(Node root, CoinCollector& collector, Node target) {
  // Serves as the coins' duration and lifetime and as the upper limit of the glitter's lifetime,
  // which keeps the two in step when it is changed.
  constexpr float kFlightSeconds = 0.7f;
  // A coin swells from 0.4 of its size to the whole in the first fifth of its life, then shrinks
  // to 0.7: one of 40 goes from 16 to 40 to 28. It does not play on being enabled, so no coins fly
  // when the meter is built.
  const auto coins = Effects::SprayInCanvas(root, "coin",
                                            {.colorOverLife = Effects::Opaque(),
                                             .size = {34, 44},
                                             .sizeOverLife = Curve::Eased({{0, 0.4f}, {0.2f, 1}, {1, 0.7f}}),
                                             .spin = {-300, 300},
                                             .duration = kFlightSeconds,
                                             .playOnEnable = false,
                                             .lifetime = kFlightSeconds,
                                             .speed = {500, 900},
                                             .drag = 7,
                                             .leaveBehind = true});
  const auto glitter = Effects::SprayInCanvas(coins->Object(), "shape_sparkle",
                                              {.color = Palette::Candlelight,
                                               .size = {14, 28},
                                               .duration = 0.1f,
                                               .playOnEnable = false,
                                               .bursts = {{2}},
                                               .lifetime = {0.4f, kFlightSeconds},
                                               .speed = {300, 700},
                                               .drag = 5,
                                               .leaveBehind = true});
  // Both sprays head for the same target, the glitter with the lower speed. The glitter system is
  // also kept as the collector's effect on the next lines, so a change to it shows in both uses.
  collector._coinAttractor = Attract(coins, target, 5.5f);
  collector._glitterAttractor = Attract(glitter, target, 3);
  collector._collectVfx = glitter;

  collector._audioSource = root->Add<AudioSource>();
  // Loads coin_pickup_1 to coin_pickup_3 and the matching deposits, so both lists have the same
  // length and order.
  for (const int variant : {1, 2, 3}) {
    collector._pickupSfx.push_back(AudioClip::Load(fmt::format("coin_pickup_{}", variant)));
    collector._depositSfx.push_back(AudioClip::Load(fmt::format("coin_deposit_{}", variant)));
  }
}

// Builds from the outside in: the tagged root, the safe area, the dock that scenes move, and the
// meter that slides within the dock. The controller is made before the parts, since they are
// stored in it as they come.
void BuildGoldMeter(Node layer) {
  constexpr Vec2 kAboveAnyNotch{0, 240};
  const Node root = Kit::Group(layer, "GoldMeter");
  root->SetTag(UIButtonFeedbackBugWatcher::kGoldMeterTag);
  const Node dock = Kit::Group(Kit::SafeArea(root), "Dock", {.anchor = Anchor::Top, .size = kPillSize});
  const Node meter = Kit::Group(dock, "Meter", {.size = kPillSize});

  const auto controller = root->Add<UIGoldMeterController>();
  controller->_canvasGroup = meter->Add<CanvasGroup>();
  controller->_goldMeterSlidingUI = Kit::SlidingHud(meter, kAboveAnyNotch);
  // Has to come before AddCounter, which reads the sign back from the controller.
  controller->_saleSign = AddSaleSign(meter);
  controller->_glowTint = Palette::Gold;
  AddCounter(meter, *controller);

  // Coins aim at where the icon rests, whether or not the meter is in view.
  const Node slot = Kit::Group(dock, "CoinSlot", {Anchor::Left, {12, 0}, {1, 1}});
  // The coins are children of the root and not of the meter, so the meter's canvas group and its
  // sliding do not act on them.
  AddFlyingCoins(root, *controller, slot);
}

// Matters only for what its constructor is given: the step that puts the meter on its master
// layer.
const ContentRegistration kGoldMeter([] { Kit::AddToMasterLayer(MasterLayer::GoldMeter, BuildGoldMeter); });

}  // namespace

// The new object is the scene's child and so goes when the scene goes, while the meter stays. The
// position takes effect once the component starts, not during this call.
void DockGoldMeter(Node scene, Vec2 topCorner, Vec2 offset, float signAlong) {
  const Node object = scene->AddChild("GoldMeterDock");
  object->Add<GoldMeterDock>(topCorner, offset, signAlong);
  object->Add<IAPBugWatcher>();
}
