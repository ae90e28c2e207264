// The screens about one creature: its particulars, its new level, and its joining the team.
#include "content/kit/screens.h"
#include "content/map_screens/map_screens.h"
#include "game/run.h"
#include "platform/scene/resources.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/cards/ui_card_inspector.h"
#include "screens/cards/ui_character_level_up.h"
#include "screens/cards/ui_new_card_unlock_screen.h"
#include "screens/cards/ui_team_inspector.h"
#include "screens/hub/chapter_screens.h"
#include "team/card.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;

namespace {

// Builds the screens about one creature as trees of nodes, with a screen component on each root to
// run it. Three builders are registered as templates under the names of their canvases, while the
// inspector is built straight into a canvas that the caller gives. The small components at the top
// are hung on single nodes and work from the clock, the player or the inspector's card, so the
// builders keep nothing after they return. In the three templates a tap on the backdrop and the
// back key run one shared action. The inspector instead closes by its button or the back key.
class Turning : public Component {
  void OnUpdate() override {
    constexpr float kDegreesPerSecond = -12;
    // The angle comes straight from the clock, not from a running sum, so there is no state to
    // keep and a slow frame loses nothing. A full turn takes 360 / 12 = 30 seconds.
    Object()->SetLocalEuler({0, 0, Time::Now() * kDegreesPerSecond});
  }
};

// Its children drift outwards from its middle, one after another, and shrink away.
class Scatter : public Component {
  void OnUpdate() override {
    // In radians, about 137.5 degrees. Steps of this size keep neighbouring children well apart
    // and do not soon fall into line, however many there are.
    constexpr float kGoldenAngle = 2.4f;
    constexpr float kReach = 330;
    for (int i = 0; i < Object()->ChildCount(); ++i) {
      const float angle = kGoldenAngle * static_cast<float>(i);
      // The part of its flight that a child has done, from 0 up to 1 and round again about every
      // 2.2 seconds. The index staggers the starts: at time 0 child 1 is at 0.37, child 2 at 0.74
      // and child 3 at 0.11, since 1.11 wraps.
      const float flown = std::fmod(Time::Now() * 0.45f + 0.37f * static_cast<float>(i), 1.f);
      // The square root makes a child leave quickly and slow down further out. A quarter of the
      // way through its flight it is already at half the reach, 165.
      Object()->Child(i)->SetAnchoredPosition(Vec2(std::cos(angle), std::sin(angle)) * kReach *
                                              std::sqrt(flown));
      // Full size for the first two thirds of the flight, then down to nothing: 0.3 at 0.9 flown.
      // It has vanished by the time the flight wraps, which hides the jump back to the middle.
      Object()->Child(i)->SetLocalScale(std::min(1.f, 3 * (1 - flown)));
    }
  }
};

// For a prompt that means nothing until the screen will take a tap.
class AppearsAfter : public Component {
 public:
  explicit AppearsAfter(float seconds) : _seconds(seconds) {}

 private:
  // The group is added at zero, so the prompt is unseen from its first frame. The wait counts from
  // the start of this object, not from when the screen was built.
  void OnStart() override { Tweens::Fade(Object()->Add<CanvasGroup>(0), 1, 0.3f).Delayed(_seconds); }

  float _seconds;
};

class NamesTheNewcomer : public Component {
  // Reads the player's pending unlock once, at the start. If no card has that name, the label is
  // left as it was built. The label has to be on this same object.
  void OnStart() override {
    const Player& player = Game::Player();
    const auto creature = player.getCardWithName(player.bossBattleCardUnlock);
    if (creature) Object()->Get<Label>()->text = creature->getTranslatedName();
  }
};

class LitWhileAffordable : public Component {
 public:
  // To be set as soon as the component is added, since the update below reads through it without a
  // check.
  Ref<UICardInspector> inspector;

 private:
  // Asked again every frame, so a change of card, level or gold shows at once without anyone
  // having to send word.
  void OnLateUpdate() override {
    const Ref<Card> card = inspector->characterCard;
    // The card is tested first, so with no creature chosen the button is simply dead and its stats
    // are never read. The cost is read from the card's present stats.
    Object()->Get<Button>()->interactable =
        card && card->stats.canLevelUp() && Game::Player().canSpendGold(card->stats.getUpgradeCost());
  }
};

// Takes only the anchor and the position from the spot; its size is ignored in favour of 720 by
// 720.
void AddRays(Node parent, const Spot& spot) {
  Kit::Picture(parent, "Rays", "shape_rays", {spot.anchor, spot.at, {720, 720}},
               Palette::Candlelight.WithAlpha(0.6f))
      ->Object()
      ->Add<Turning>();
}

// The sparkles all start in the middle of a tiny group, and Scatter places them from their index
// among its children. Anything else put into this group would fly about with them. As with the
// rays, the size of the spot is ignored.
void AddSparkles(Node parent, std::string name, const Spot& spot) {
  constexpr int kSparkles = 18;
  const Node group = Kit::Group(parent, std::move(name), {spot.anchor, spot.at, {1, 1}});
  for (int i = 0; i < kSparkles; ++i) {
    Kit::Picture(group, "Sparkle", "shape_sparkle", {.size = {44, 44}},
                 i % 2 ? Palette::Candlelight : Palette::Snow);
  }
  group->Add<Scatter>();
}

void AddPrompt(Node parent, std::string_view term, float afterSeconds) {
  Kit::Caption(parent, "Prompt", Style::Pale, {Anchor::Bottom, {0, 64}, {500, 44}}, term)
      ->Object()
      ->Add<AppearsAfter>(afterSeconds);
}

// A tap anywhere, or the back key.
void AddDismissal(Node root, Ref<Image> backdrop, const Action& action) {
  // The backdrop fills the screen, so its button keeps one look and makes no sound; otherwise the
  // whole background would react to a press.
  const auto button = backdrop->Object()->Add<Button>();
  button->look = ButtonLook::Unchanging();
  button->sound.clear();
  button->OnClick(action);
  root->Add<ModalDialog>()->Dismissed += action;
}

// A dimmed copy of the fill serves as the empty track, with the bright fill over it, then the
// frame, then the figures. The frame is 8 larger both ways, so it stands out by 4 on every side.
// The colour becomes part of the picture names: "green" asks for meter_fill_green and
// meter_frame_green.
void AddLevelMeter(Node group, Vec2 anchor, Vec2 at, std::string_view colour) {
  const Spot bar{anchor, at, {292, 30}};
  const std::string fill = fmt::format("meter_fill_{}", colour);
  Kit::Picture(group, "LevelUpMeterBG", fill, bar, Color::Grey(0.4f));
  Kit::Picture(group, "LevelUpMeter", fill, bar);
  Kit::Picture(group, "LevelUpMeterFrame", fmt::format("meter_frame_{}", colour), {anchor, at, {300, 38}});
  Kit::Text(group, "LevelUpText", Style::Amount.Sized(22), bar);
}

void BuildLevelUpScreen(Node root) {
  // The point where the creature stands, halfway across and three tenths of the way up. Everything
  // that belongs to the scene is placed from it, so the pieces keep together on screens of other
  // heights.
  constexpr Vec2 kFeet{0.5f, 0.3f};
  Kit::MakeScreenCanvas(root, {}, Sorting::Inspector);
  root->Add<CanvasGroup>();
  const auto screen = root->Add<UICharacterLevelUp>();
  AddDismissal(root, MapScreens::AddEndpaper(root), {screen, &UICharacterLevelUp::onPlayerSkip});
  AddRays(root, {kFeet, {0, 170}});
  AddSparkles(root, "Particle_LevelUp_Diamonds", {kFeet, {0, 170}});
  Kit::Picture(root, "Knoll", "creature_knoll", {kFeet, {0, -4}, {420, 92}});
  // An empty node at the feet. Its scale enlarges whatever is put under it by 1.6, so a creature
  // placed here needs no scaling of its own.
  Kit::Group(root, "Stand", {kFeet, {}, {1, 1}})->SetLocalScale(1.6f);

  const Node info = Kit::Group(root, "CardInfoGroup");
  Kit::Ribbon(info, "Ribbon", {kFeet, {0, 540}}, "LEVEL_UP_TITLE");
  Kit::Text(info, "CardTitle", Style::Banner.Sized(52), {kFeet, {0, 452}, {500, 66}});
  Kit::Text(info, "CurrentLevel", Style::Title, {kFeet, {0, -84}, {400, 50}});
  AddLevelMeter(info, kFeet, {0, -148}, "green");
  Kit::Counter(info, "AttackImage", "attack", {kFeet, {-96, -152}, {150, 58}}, "APLevelUpText");
  Kit::Counter(info, "HealthImage", "heart", {kFeet, {110, -152}, {150, 58}}, "HPLevelUpText");
  AddPrompt(info, "SCREEN_TAP_ON", 4.3f);
  // It lies over all the rest, so it must not take touches, or the backdrop would never feel the
  // dismissing tap.
  Kit::Group(root, "FlashEffect")->Add<Image>(Color::White())->touchable = false;
}

void BuildNewCardScreen(Node root) {
  Kit::MakeScreenCanvas(root, {}, Sorting::Inspector);
  const auto screen = root->Add<UINewCardUnlockScreen>();
  // One image with two uses: the screen holds it as its fullScreenTap, and the next line puts the
  // dismissing button on it.
  screen->fullScreenTap = Kit::Scrim(root, 0);
  AddDismissal(root, screen->fullScreenTap, {screen, &UINewCardUnlockScreen::dismissScreen});

  const Node content = Kit::Group(root, "Content");
  // The content starts unseen, and the screen is handed the group to bring it in. The scrim is
  // outside the group, so it does not fade with it. The prompt has a group of its own inside this
  // one and shows only when both are up.
  screen->cg = content->Add<CanvasGroup>(0);
  AddRays(content, {});
  AddSparkles(content, "Sparkles", {});
  Kit::Ribbon(content, "Ribbon", {.at = {0, 300}}, "NEW_CARD_TITLE");
  const Node card = Kit::Picture(content, "Card", "prize_card")->Object();
  screen->newCardImage =
      Kit::Picture(card, "Creature", "card_simple_orvia_1", {.at = {-3, 30}, .size = {256, 256}});
  Kit::Text(card, "Name", Style::Heading, {Anchor::Bottom, {-3, 60}, {260, 50}})
      ->Object()
      ->Add<NamesTheNewcomer>();
  AddPrompt(content, "NEW_CARD_TAKE", 2.5f);
}

void BuildChapterScreen(Node root) {
  Kit::MakeScreenCanvas(root, {}, Sorting::Inspector);
  root->Add<CanvasGroup>();
  const auto screen = root->Add<UILevelUpScreen>();
  AddDismissal(root, Kit::Scrim(root), {screen, &UILevelUpScreen::onPlayerSkip});
  AddRays(root, {});
  AddSparkles(root, "Sparkles", {});
  Kit::Picture(root, "Book", "book", {.size = {200, 200}});
  // The ribbon is made without a term, and its label goes to the screen, which has the chapter's
  // title to put there.
  screen->chapterTitleText = Kit::Ribbon(root, "Ribbon", {.at = {0, 200}, .size = {520, 96}});
  AddPrompt(root, "SCREEN_TAP_ON", 0.5f);
}

// Lays out the panel in two columns under the title: the picture on the left, the type and three
// counters on the right. The counters are 60 apart and 46 high, which leaves gaps of 14.
void AddParticulars(Node panel) {
  const Node info = Kit::Group(panel, "CardInfoGroup");
  Kit::Text(info, "CardTitle", Style::Heading.Sized(40), {Anchor::Top, {0, -62}, {380, 52}});
  Kit::Text(info, "CardType", Style::Heading.Sized(26).Coloured(Palette::Dusk),
            {Anchor::Top, {118, -118}, {200, 34}});
  Kit::Text(info, "CurrentLevel", Style::Heading.Sized(26), {Anchor::Bottom, {0, 200}, {300, 34}});
  AddLevelMeter(info, Anchor::Bottom, {0, 160}, "blue");

  Kit::Picture(panel, "Niche", "panel_inset", {Anchor::Top, {-112, -208}, {216, 216}});
  // On the same spot as the niche but 16 smaller, so 8 of the inset shows all round.
  Kit::Picture(panel, "CharacterCardImage", "card_simple_orvia_1", {Anchor::Top, {-112, -208}, {200, 200}});
  const auto affinity = Kit::Counter(panel, "AffinityBar", "ui_affinity_human",
                                     {Anchor::Top, {124, -168}, {186, 46}}, "AffinityType");
  // The icon gets a name of its own, so that it can be told from the icons of the two counters
  // below.
  affinity.icon->Object()->SetName("AffinityIcon");
  Kit::Counter(panel, "AttackBar", "attack", {Anchor::Top, {124, -228}, {186, 46}}, "AttackText");
  Kit::Counter(panel, "HealthBar", "heart", {Anchor::Top, {124, -288}, {186, 46}}, "HealthText");
  Kit::Text(panel, "CardInformation", Style::Body.Sized(24), {Anchor::Top, {0, -378}, {420, 104}});
}

// The names are the keys by which these builders are asked for, so they have to match those used
// by whoever opens the screens.
const ContentRegistration kCreatureScreens([] {
  Template::Register("CharacterLevelUpCanvas", BuildLevelUpScreen);
  Template::Register("NewCardUnlockCanvas", BuildNewCardScreen);
  Template::Register("ChapterCompleteCanvas", BuildChapterScreen);
});

}  // namespace

Action MapScreens::AddCardInspector(Node canvas, Ref<UITeamInspector> browser) {
  const Node root = Kit::Group(canvas, "CardDetails");
  const auto inspector = root->Add<UICardInspector>();
  // Both colours are handed over, though the meter below is built in blue, so the inspector can
  // change the colour without looking for pictures itself.
  inspector->blueFillImage = Sprite::Find("meter_fill_blue");
  inspector->blueFrameImage = Sprite::Find("meter_frame_blue");
  inspector->greenFillImage = Sprite::Find("meter_fill_green");
  inspector->greenFrameImage = Sprite::Find("meter_frame_green");
  // The back key and the close button end in the same method. The scrim gets no button here, so a
  // tap beside the panel does not close it.
  root->Add<ModalDialog>()->Dismissed += {inspector, &UICardInspector::hideCardInfo};

  Kit::Scrim(root);
  const Node panel = Kit::Picture(root, "CardPanel", "panel", {.size = {504, 660}})->Object();
  AddParticulars(panel);
  Kit::RoundButton(panel, "Close Button", Tone::Quiet, {Anchor::TopRight, {-24, -22}, {66, 66}},
                   "glyph_close")
      ->OnClick(inspector, &UICardInspector::hideCardInfo);
  // Made without a term, because its words are copied from the browser at each opening.
  const auto upgrade = Kit::TextButton(panel, "Upgrade", Tone::Buy, {Anchor::Bottom, {0, 84}, {300, 80}});
  upgrade.button->OnClick(inspector, &UICardInspector::upgradePressed);
  upgrade.object->Add<LitWhileAffordable>()->inspector = inspector;
  root->SetActive(false);

  // The action outlives this function, so it captures its references by value. With no creature
  // chosen in the browser it does nothing.
  return {inspector, [=] {
            if (!browser->characterCard) return;
            // The card goes in before the inspector is restored, so that it comes up on this
            // creature and not on the last one.
            inspector->characterCard = browser->characterCard;
            inspector->restoreFromLevelUp();
            // Finds the browser's own button by its name. The browser must keep a descendant
            // called "Upgrade" with a label in it, for neither search is checked.
            upgrade.label->text = browser->Object()->FindDescendant("Upgrade")->GetInChildren<Label>()->text;
          }};
}
