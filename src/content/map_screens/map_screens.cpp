// The tabs at the foot of the map: playing cards, of which the chosen one stands proud.
#include "content/map_screens/map_screens.h"

#include "content/kit/screens.h"
#include "map/village/map_hud.h"
#include "platform/math/scalars.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"
#include "screens/cards/ui_team_inspector.h"
#include "screens/map/ui_card_tab.h"
#include "screens/map/ui_map_hud.h"
#include "tasks/village/task_popup_layout.h"
#include "ui/dialogs/modal_dialog.h"
#include "ui/panels/sliding_hud.h"

using Vantu::UICardTab;

namespace {

// Puts the map's interface together and runs its tabs. BuildMapScreens makes the HUD and the tabs
// first, because the badge, the team browser and the shop need them, and then gives the shop's
// pages back to the tab bar. From then on the bar reads the tabs' selected flags every frame and
// derives from them which tab is lit, which page shows and whether the bar is on screen. A tab
// press therefore needs no further message to the bar.
constexpr Vec2 kTabSize{132, 128};  // Its foot hangs below the screen.
constexpr float kRestingY = 12;
constexpr float kProudY = 22;

// Keeps no state of its own between frames, only references. All of them, the pages included, must
// be set before the first late update, which uses them unchecked.
class TabBar : public Component {
 public:
  Ref<UICardTab> world, team, shop, settings;
  MapScreens::ShopPages pages;
  Ref<MapHotbarUI> hotbar;
  Ref<SlidingHUD> slider;
  Ref<CanvasGroup> group;

 private:
  void OnLateUpdate() override {
    // The village tab is left out: it has no panel, and counts as chosen when no other tab is.
    const bool panelOpen = team->selected || shop->selected || settings->selected;
    // The bar follows the hotbar off the screen, except while a panel is open, when the player
    // needs the tabs to get back. It takes no presses while it slides away.
    group->interactable = panelOpen || hotbar->isVisible;
    slider->SetVisible(group->interactable);

    Dress(*world, !panelOpen);
    for (const auto& tab : {team, shop, settings}) Dress(*tab, tab->selected);
    pages.stall->SetActive(shop->selected);
    pages.settings->SetActive(settings->selected);
  }

  // Moves only the picture; the object that takes the press stays still. The 10 between resting
  // and proud take a twelfth of a second, and MoveTowards stops at the goal without overshooting.
  static void Dress(const UICardTab& tab, bool lit) {
    constexpr float kUnitsPerSecond = 120;
    const Node card = tab.Object()->Find("CardTab");
    card->Get<Image>()->SetSprite(lit ? "tab_on" : "tab_off");
    card->Find("Caption")->Get<Label>()->color = lit ? Palette::Ink : Palette::Parchment;
    const float y = card->AnchoredPosition().y;
    card->SetAnchoredPosition(
        {0, Math::MoveTowards(y, lit ? kProudY : kRestingY, kUnitsPerSecond * Time::Delta())});
  }
};

Ref<UICardTab> AddTab(const MapStage& stage, Node bar, std::string name, std::string_view icon,
                      std::string_view term) {
  // Counts the tabs already in the bar, so it must be read before this one is added: the four get
  // -198, -66, 66 and 198. Any other child of the bar would push the later tabs out of place.
  const float x = (static_cast<float>(bar->ChildCount()) - 1.5f) * kTabSize.x;
  const Node object = Kit::Group(bar, std::move(name), {Anchor::Bottom, {x, 38}, {kTabSize.x, 76}});
  const Node card =
      Kit::Picture(object, "CardTab", "tab_off", {Anchor::Bottom, {0, kRestingY}, kTabSize})->Object();
  Kit::Picture(card, "Icon", icon, {Anchor::Top, {0, -31}, {42, 42}});
  Kit::Caption(card, "Caption", Style::Heading.Sized(20), {Anchor::Top, {0, -62}, {110, 26}}, term);

  const auto tab = object->Add<UICardTab>();
  tab->allWorldObjects = stage.buildings;
  tab->tabPressAudio = AudioClip::Load("tab_press");
  // Makes the whole 132 by 76 area feel the finger, since the object has no picture of its own.
  object->Add<HitBox>();
  const auto button = object->Add<Button>();
  button->sound.clear();
  button->OnClick(tab, &UICardTab::onPress);
  return tab;
}

Ref<TabBar> AddTabBar(const MapStage& stage) {
  const Node area = Kit::SafeArea(AddMapCanvas(stage, "TabCanvas", MapScreens::kTabOrder));
  const Node object = Kit::Group(area, "Tabs", {Anchor::Bottom, {0, 38}, {4 * kTabSize.x, 76}});
  const auto bar = object->Add<TabBar>();
  bar->world = AddTab(stage, object, "BattleButton", "tab_village", "TAB_VILLAGE");
  bar->team = AddTab(stage, object, "TeamButton", "tab_creatures", "TAB_CREATURES");
  bar->shop = AddTab(stage, object, "ShopButton", "tab_shop", "TAB_SHOP");
  bar->settings = AddTab(stage, object, "SettingsButton", "glyph_settings", "TAB_SETTINGS");
  bar->hotbar = stage.hotbar->GetInParents<MapHotbarUI>();
  bar->slider = Kit::SlidingHud(object, {0, -180});
  bar->group = object->Add<CanvasGroup>();
  // The popups may have no layout; then there is nothing to keep clear of the bar.
  if (const auto layout = stage.popups->Get<Vantu::TaskPopupLayout>()) layout->keepClearOf.push_back(object);
  return bar;
}

// Hung on the card, not on the tab, so the badge rises and sinks with it.
void AddTeamBadge(Node card, Vantu::UIMapHUD& hud) {
  hud.teamBadge =
      Kit::Picture(card, "TeamBadge", "round_rose", {Anchor::TopRight, {-22, -14}, {40, 42}})->Object();
  hud.teamBadgeCounter = Kit::Text(hud.teamBadge, "Count", Style::Amount.Sized(24), {.at = {0, 2}});
}

}  // namespace

Ref<Image> MapScreens::AddEndpaper(Node parent) {
  const auto paper = Kit::Picture(parent, "Endpaper", "endpaper");
  paper->touchable = true;
  return paper;
}

void MapScreens::AddPanelHeading(Node area, std::string_view term, Action close) {
  Kit::RoundButton(area, "Close", Tone::Danger, {Anchor::TopLeft, {42, -34}, {60, 60}}, "glyph_close")
      ->OnClick(std::move(close));
  // The title begins at 216 - 130 = 86, which leaves 14 beside the button that ends at 72.
  Kit::Caption(area, "Title", Style::Title.Aligned(Align::Left), {Anchor::TopLeft, {216, -32}, {260, 56}},
               term);
}

void BuildMapScreens(const MapStage& stage) {
  using namespace MapScreens;
  const auto hud = AddHud(stage);
  const auto tabs = AddTabBar(stage);
  AddTeamBadge(tabs->team->Object()->Find("CardTab"), *hud);
  AddTeamBrowser(stage)->teamCardTabHack = tabs->team;
  // To close the shop or the settings is to press the village tab, so both ways back run the same
  // code.
  tabs->pages = AddShopPanel(stage, hud, {tabs->world, &UICardTab::onPress});

  AddDecorationScreen(stage);
  AddNameDialog(stage);
  AddReviewWindow(stage);
}
