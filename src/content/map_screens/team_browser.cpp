// The team tab: a page about the chosen creature, over the whole collection.
#include "content/effects/flipbooks.h"
#include "content/kit/screens.h"
#include "content/map_screens/map_screens.h"
#include "core/extensions/text.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/scene/resources.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/cards/ui_card_factory.h"
#include "screens/cards/ui_character_level_up.h"
#include "screens/cards/ui_team_inspector.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "team/card.h"
#include "team/team_slots.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/dialogs/modal_dialog.h"

using Vantu::UITeamInspector;

namespace {

// Builds the team screen on the map stage and keeps it current while it is open. AddTeamBrowser
// makes the canvas, the panel and one UITeamInspector, then passes that inspector to the helpers,
// which create the widgets and store references to them in its fields. Presses go to the
// inspector's own methods. Prospects sits on the same root object and, in its late update, copies
// the state of the team, the gold and the chosen card into the widgets. The inspector and
// Prospects therefore have to exist before the page and its buttons are built.
constexpr float kWidth = 528;

// Shows how near the chosen creature is to its next level, what its buttons can do, and who is in the team.
class Prospects : public Component {
 public:
  // Has to be assigned before the first late update, which dereferences it at once. The fields
  // below are filled by AddPortrait and AddButtons.
  Ref<UITeamInspector> browser;
  Ref<Label> level, experience;
  Ref<Image> meter;
  Kit::ButtonParts use, upgrade;

 private:
  // The state is polled, so a change of team, gold or experience shows without any event. While
  // the browser is closed or no card is chosen, the widgets keep their last values.
  void OnLateUpdate() override {
    if (!browser->IsOpen() || !browser->characterCard) return;
    const TeamSlots& team = *Vantu::Game::Player().teamSlots;
    use.button->interactable = !team.ContainsCharacter(browser->characterCard->name);
    // Reads the flag set just above, so the label and the button cannot disagree within a frame.
    use.label->text = ScriptLocalization::Get(use.button->interactable ? "USE" : "TEAM_IN_USE");
    ShowLevel(browser->characterCard->stats);
    for (const auto& [name, tile] : browser->cards) {
      Mark(tile->Object(), "InTeam", "tick", Anchor::TopLeft, team.ContainsCharacter(name));
      // A locked tile gets no star, and its stats are not asked for.
      Mark(tile->Object(), "CanLevelUp", "star", Anchor::TopRight,
           !tile->LockUI && tile->card->stats.canLevelUp());
    }
  }

  // Below the top level, 30 points of a needed 40 fill the meter to 0.75 and read "30 / 40". With
  // 50 points the fill stops at 1, while the text still says "50 / 40".
  void ShowLevel(const Vantu::CardStats& stats) const {
    const int needed = stats.getXPToNextLevelValue();
    const bool atTop = stats.currentLevel >= stats.maxLevel;
    level->text = Vantu::LevelLine(stats);
    // At the top level the meter is simply full and the division is skipped. The casts keep the
    // fraction, which whole numbers would drop.
    meter->fillAmount = atTop ? 1 : std::min(1.f, static_cast<float>(stats.xp) / static_cast<float>(needed));
    // The colour tells of experience alone. A green meter beside a disabled upgrade button means
    // that the gold falls short.
    meter->color = stats.canLevelUp() ? Palette::Leaf : Color::Hex(0x62AEEB);
    experience->text =
        atTop ? ScriptLocalization::Get("TEAM_TOP_LEVEL") : fmt::format("{} / {}", stats.xp, needed);

    upgrade.button->interactable =
        stats.canLevelUp() && Vantu::Game::Player().canSpendGold(stats.getUpgradeCost());
    upgrade.label->text = ScriptLocalization::Get(atTop ? "TEAM_TOP_LEVEL" : "TEAM_LEVEL_UP");
    // The label was set afresh just above, so the price does not pile up from frame to frame.
    if (!atTop) upgrade.label->text += " " + Extensions::FormatCoins(stats.getUpgradeCost());
  }

  // Makes the mark the first time it is needed, and from then on only switches it on and off by
  // its name. Each kind of mark needs its own name within a tile, or one would toggle the other.
  static void Mark(Node tile, const std::string& name, std::string_view sprite, Vec2 corner, bool shown) {
    if (const Node mark = tile->Find(name)) return mark->SetActive(shown);
    // The offset points inwards: 14 to the right from a left corner, 14 to the left from a right
    // one. It is 14 down in both cases, so only top corners fit.
    if (shown) Kit::Picture(tile, name, sprite, {corner, {corner.x == 0 ? 14 : -14, -14}, {38, 38}});
  }
};

void AddPortrait(Node page, UITeamInspector& browser, Prospects& prospects) {
  const Node frame =
      Kit::Picture(page, "Portrait", "panel_inset", {Anchor::Left, {118, 2}, {204, 280}})->Object();
  browser.cardBackSelected = frame;
  Kit::Picture(frame, "Knoll", "creature_knoll", {.at = {0, -46}, .size = {184, 42}});
  // Stands at the centre of the knoll. The scale applies to whatever is placed under the pivot, so
  // a figure 500 high takes up 210 of the frame's 280.
  browser.characterPivotRT = Kit::Group(frame, "CharacterPivot", {.at = {0, -46}, .size = {1, 1}});
  browser.characterPivotRT->SetLocalScale(0.42f);

  prospects.level = Kit::Text(frame, "Level", Style::Heading.Sized(24), {Anchor::Bottom, {0, 56}, {180, 30}});
  prospects.meter = Kit::Bar(frame, "Experience", {Anchor::Bottom, {0, 25}, {180, 32}}, Palette::Leaf);
  // Shares the meter's place and is added after it, so that the numbers lie over the bar.
  prospects.experience =
      Kit::Text(frame, "Count", Style::Amount.Sized(20), {Anchor::Bottom, {0, 26}, {170, 28}});
}

void AddAbilities(Node page, UITeamInspector& browser) {
  // On the page of 528 the portrait covers 16 to 220 from the left and this column 232 to 510,
  // which leaves 12 between them. Widening either means moving the other.
  const Node column = Kit::Group(page, "Abilities", {Anchor::Right, {-157, 2}, {278, 280}});
  const Style note = Style::Body.Sized(21).Aligned(Align::TopLeft);
  browser.creaturePageName = Kit::Text(column, "Name", Style::Heading, {Anchor::Top, {0, -22}, {278, 44}});

  browser.creatureAttackImage =
      Kit::Picture(column, "AttackIcon", "ui_attack_icon_clubs", {Anchor::TopLeft, {25, -78}, {50, 50}});
  browser.creaturePageAttack = Kit::Text(column, "Attack", Style::Heading.Sized(38).Coloured(Color::White()),
                                         {Anchor::TopLeft, {78, -77}, {54, 44}});
  browser.creatureAttackDescription =
      Kit::Text(column, "AttackNote", note, {Anchor::TopRight, {-84, -80}, {168, 58}});
  // The materials follow the order of Palette::Suits, so the same index has to mean the same suit
  // in both.
  for (std::size_t suit = 0; suit < Palette::Suits.size(); ++suit) {
    browser.attackTextMaterials[suit] = {.face = Palette::Suits[suit]};
  }

  Kit::Picture(column, "Divider", "divider", {Anchor::Top, {0, -120}, {260, 14}});
  browser.SpecialPowerIcon =
      Kit::Picture(column, "PowerIcon", "icon_power_attack", {Anchor::TopLeft, {25, -154}, {48, 48}});
  // A child of the power icon, so it moves and hides with it. It is larger than the icon and
  // twinkles beyond its edges.
  browser.AnimChargeMeterUI =
      Effects::Flip(Kit::Group(browser.SpecialPowerIcon->Object(), "Charged", {.size = {72, 84}}),
                    "fx_avatar_twinkle", 1.4f, Effects::Ending::Loop);
  browser.creaturePageSpecial = Kit::Text(column, "Power", Style::Heading.Sized(26).Aligned(Align::Left),
                                          {Anchor::TopRight, {-110, -154}, {220, 40}});
  browser.creaturePageSpecialDescription =
      Kit::Text(column, "PowerNote", note, {Anchor::Top, {2, -230}, {274, 96}});
}

// The page reaches down to 383 and these buttons start at 384, so a taller page needs a lower kY.
// Across, they run from -262 to 262 with gaps of 6, just inside the page's width.
void AddButtons(Node group, Ref<UITeamInspector> browser, Prospects& prospects) {
  constexpr float kY = -420;
  prospects.use = Kit::TextButton(group, "Use", Tone::Confirm, {Anchor::Top, {-192, kY}, {140, 72}});
  prospects.use.button->OnClick(browser, &UITeamInspector::onUsePressed);
  prospects.upgrade = Kit::TextButton(group, "Upgrade", Tone::Buy, {Anchor::Top, {0, kY}, {232, 72}});
  prospects.upgrade.button->OnClick(browser, &UITeamInspector::onUpgradePressed);
  prospects.use.label->style.size = prospects.upgrade.label->style.size = 26;

  const auto sort = Kit::TextButton(group, "Sort", Tone::Quiet, {Anchor::Top, {192, kY}, {140, 72}});
  sort.button->OnClick(browser, &UITeamInspector::changeSortMethod);
  sort.label->style.size = 23;
  // Lowers the label to make room for the fixed caption above it. The label itself goes to the
  // inspector as the text for the sort method.
  sort.label->Object()->Place(Anchor::Centre, {0, -6}, {120, 30});
  Kit::Caption(sort.object, "Caption", Style::Pale.Sized(20), {.at = {0, 17}, .size = {120, 26}},
               "TEAM_SORT");
  browser->sortMethodText = sort.label;
}

void AddList(Node group) {
  const Node list = Kit::Group(group, "BattleDeckScrollView");
  // The top margin of 458 begins just under the buttons, which end at 420 + 36 = 456.
  list->Stretch({0, 60}, {0, 458});
  list->Add<HitBox>();
  list->Add<Vantu::UITeamScrollView>()->Content();
}

const ContentRegistration kSelectionFrame([] {
  Template::Register("CardInspector", [](Node root) { Kit::Picture(root, "Frame", "tile_chosen"); });
});

}  // namespace

Ref<UITeamInspector> MapScreens::AddTeamBrowser(const MapStage& stage) {
  const Node canvas = AddMapCanvas(stage, "TeamCanvas", kPanelOrder);
  const auto panel = Kit::FadingCanvas(canvas, "TeamInspector");
  const Node root = panel->Object();
  AddEndpaper(root);
  const Node group = Kit::SafeArea(root);
  group->SetName("TeamInspectorGroup");
  AddList(group);

  const auto modal = root->Add<ModalDialog>(false);
  const auto browser = root->Add<UITeamInspector>();
  browser->_canvasPanel = panel;
  browser->_cardFactory = Resources::Load<Vantu::UICardFactory>("CardFactory");
  browser->_modalDialog = modal;
  // A dismissal and the heading's button take the same way out, so both close the screen alike.
  modal->Dismissed += {browser, &UITeamInspector::closeWithXButton};
  AddPanelHeading(group, "TEAM_TITLE", {browser, &UITeamInspector::closeWithXButton});

  const auto prospects = root->Add<Prospects>();
  prospects->browser = browser;
  const Node page =
      Kit::Picture(group, "Page", "panel_small", {Anchor::Top, {0, -226}, {kWidth, 314}})->Object();
  AddPortrait(page, *browser, *prospects);
  AddAbilities(page, *browser);
  AddButtons(group, browser, *prospects);
  // AddCardInspector runs once, here, while the screen is built. Its result is what a press calls.
  Kit::RoundButton(page, "Details", Tone::Choice, {Anchor::TopLeft, {36, -34}, {46, 46}}, "glyph_info")
      ->OnClick(AddCardInspector(stage.uiCanvas, browser));
  return browser;
}
