// Orvia takes her bow on a little stage, with what the battle has won.
#include "content/kit/screens.h"
#include "platform/random/random.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "screens/battle/ui_victory_screen.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/dialogs/ui_continue_prompt_dialog.h"

using Vantu::UIVictoryScreen;

namespace {

// All that differs between the two victory templates. The views do not own their text, so they
// must point at something that outlives the build, as the string literals below do.
struct Spoils {
  int pages;
  std::string_view sprite;
  std::string_view caption;
};

// The angle comes from the clock and is not added up frame by frame, so the frame rate does not
// affect it. At 12 degrees a second a full turn takes 30 seconds.
class Turning : public Component {
  void OnUpdate() override {
    constexpr float kDegreesPerSecond = -12;
    Object()->SetLocalEuler({0, 0, Time::Now() * kDegreesPerSecond});
  }
};

// Runs again whenever the object is enabled. The scale drops to 0 at once, which keeps the object
// out of sight during the delay, and then grows a little past 1 before settling there. Any other
// scale set on the object beforehand is lost.
class PopsIn : public Component {
 public:
  explicit PopsIn(float delay) : _delay(delay) {}

 private:
  void OnEnable() override {
    Object()->SetLocalScale(0);
    Tweens::Scale(Object(), 1, 0.45f).With(Ease::OutBack).Delayed(_delay);
  }

  float _delay;
};

// Scraps of paper that flutter down the whole screen.
class Confetti : public Component {
  struct Scrap {
    Node object;
    float across, phase, pace;
  };

  void OnWake() override {
    constexpr int kScraps = 28;
    constexpr std::array kColours{Palette::Gold, Palette::Rose, Palette::Leaf, Palette::Snow,
                                  Palette::Candlelight};
    RandomSource& chance = Random::Cosmetic();
    for (int i = 0; i < kScraps; ++i) {
      const auto picture = Kit::Picture(Object(), "Scrap", "victory_scrap", {}, chance.Pick(kColours));
      picture->twoSided = true;  // Paper, coloured through, tumbling as it falls.
      const Node scrap = picture->Object();
      // Each scrap gets a column of its own, from 0.5 / 28 = 0.018 to 27.5 / 28 = 0.982 of the
      // width, so chance cannot leave bare patches across the screen. The phase staggers the
      // heights, and a pace of 0.12 to 0.22 means a fall of about 8.3 to 4.5 seconds.
      _scraps.push_back(
          {scrap, (static_cast<float>(i) + 0.5f) / kScraps, chance.Value(), chance.Range(0.12f, 0.22f)});
    }
  }

  void OnUpdate() override {
    for (const Scrap& scrap : _scraps) {
      // Counts falls and is never wrapped itself; only the height below repeats. Sway and tumble
      // therefore run on smoothly when a scrap starts again at the top.
      const float fall = scrap.phase + Time::Now() * scrap.pace;
      const float sway = std::sin(fall * 17 + scrap.across * 40);
      // The height runs from 1.03 down to -0.03, so the jump back to the top happens just outside
      // the parent's edges. A phase of 0.5 and a pace of 0.2 give 1.5 after 5 seconds, which
      // repeats as 0.5 and puts the scrap at 0.5, the middle.
      scrap.object->SetAnchors({scrap.across, 1.03f - 1.06f * Math::Repeat(fall, 1)});
      scrap.object->SetAnchoredPosition({sway * 22, 0});
      scrap.object->SetLocalEuler({fall * 1500, 0, sway * 50});
    }
  }

  std::vector<Scrap> _scraps;
};

// Rays, laurel and heroine are added from back to front. Only the rays turn.
Ref<Skeleton> AddHeroine(Node content) {
  const Node rays = Kit::Picture(content, "Rays", "shape_rays", {.at = {0, 80}, .size = {760, 760}},
                                 Palette::Candlelight.WithAlpha(0.75f))
                        ->Object();
  rays->Add<Turning>();
  Kit::Picture(content, "Laurel", "victory_laurel", {.at = {0, 50}});

  const Node heroine = content->AddChild("Orvia");
  heroine->SetAnchoredPosition({0, -92});
  heroine->SetLocalScale(0.74f);
  const auto skeleton = heroine->Add<Skeleton>("orvia");
  heroine->Add<SkeletonGraphic>();
  return skeleton;
}

// The delays continue the banner's, which pops at 0: the plaque follows at 0.7 and the coins at
// 1.1. The coins hang from the content and not from the plaque, so the plaque's growth does not
// scale them too.
void AddSpoils(Node content, const Spoils& spoils) {
  const Node plaque =
      Kit::Picture(content, "Spoils", "panel_small", {.at = {14, -196}, .size = {400, 84}})->Object();
  plaque->Add<PopsIn>(0.7f);
  Kit::Caption(plaque, "Caption", Style::Heading.Sized(30), {.at = {30, 3}, .size = {310, 64}},
               spoils.caption);
  Kit::Picture(plaque, "Prize", spoils.sprite, {Anchor::Left, {20, 8}, {104, 104}});

  Kit::Text(content, "CoinsText", Style::Banner.Sized(46), {.at = {0, -280}, .size = {400, 60}})
      ->Object()
      ->Add<PopsIn>(1.1f);
}

// The button is given to the prompt and not bound to the screen. The screen hears of the choice
// through the modal's dismissal, which calls `OnContinueClicked`.
Ref<UIContinuePromptDialog> AddContinuePrompt(Node root, Ref<UIVictoryScreen> screen) {
  const Node object = Kit::Group(root, "ContinuePrompt", {.at = {0, -382}, .size = {300, 96}});
  const auto modal = object->Add<ModalDialog>(false);
  modal->Dismissed += {screen, &UIVictoryScreen::OnContinueClicked};
  Kit::SlidingPanel(object, {0, -480}, modal);

  const auto prompt = object->Add<UIContinuePromptDialog>();
  prompt->_dialog = modal;
  prompt->_canvasGroup = object->Add<CanvasGroup>();
  prompt->_confirmButton =
      Kit::TextButton(object, "Continue", Tone::Confirm, {.size = {300, 92}}, "VICTORY_CONTINUE").button;
  return prompt;
}

void BuildVictoryScreen(Node root, const Spoils& spoils) {
  Kit::MakeScreenCanvas(root, {}, Sorting::Inspector);
  root->Add<CanvasGroup>();
  root->Add<ModalDialog>();  // A battle that is won cannot be quit.

  const auto screen = root->Add<UIVictoryScreen>();
  screen->_winAdUnit = Resources::Load<AdUnitAsset>("Victory");
  screen->_showVictoryGold = FeatureFlag::Load("Show Victory Gold");
  screen->_animationSequence = {"triumph", "celebrate"};
  screen->_rewardPages = spoils.pages;
  screen->victoryAudio = AudioClip::Load("sting_victory");
  screen->fullScreenTap = Kit::Scrim(root, 0);

  const Node content = Kit::Group(root, "CanvasGroup");
  // Starts at zero, so heroine, banner and spoils are unseen until the screen raises it. The
  // continue prompt hangs from `root` and lies outside this fade.
  screen->cg = content->Add<CanvasGroup>(0);
  screen->orviaSkeleton = AddHeroine(content);
  Kit::Group(content, "Confetti")->Add<Confetti>();
  // Low enough to leave the battle's purse and redeal count readable above it.
  Kit::Picture(content, "Banner", "victory_banner", {.at = {0, 296}})->Object()->Add<PopsIn>(0);
  Kit::CurvedTitle(content, "Title", {.at = {0, 322}, .size = {340, 90}}, "VICTORY_TITLE",
                   Style::Banner.Sized(58));
  AddSpoils(content, spoils);
  screen->chestGroup = Kit::Group(content, "ChestGroup");
  screen->_continueDialog = AddContinuePrompt(root, screen);
}

// The flag's name must match the one loaded in `BuildVictoryScreen`. The templates share that
// builder and differ in prize, caption and page count, 1 against 0.
const ContentRegistration kVictoryScreens([] {
  FeatureAsset::Register("Show Victory Gold", true);
  Template::Register("VictoryScreen_Page",
                     [](Node root) { BuildVictoryScreen(root, {1, "page", "VICTORY_PAGE"}); });
  Template::Register("VictoryScreen_Prize",
                     [](Node root) { BuildVictoryScreen(root, {0, "star", "VICTORY_PRIZE"}); });
});

}  // namespace
