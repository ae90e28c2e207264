// The panel behind the last two tabs: a market stall, and the settings.
#include "content/kit/screens.h"
#include "content/map_screens/map_screens.h"
#include "content/online/online_views.h"
#include "content/screens/setting_toggles.h"
#include "core/extensions/text.h"
#include "game/run.h"
#include "game/screens.h"
#include "online/social/social_media_buttons.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/hub/ui_shop.h"
#include "screens/map/ui_map_hud.h"
#include "ui/buttons/setting_buttons.h"
#include "ui/dialogs/modal_dialog.h"

using Vantu::UIShop;
namespace Game = Vantu::Game;

namespace {

// Switches a piece on or off each time that its own object is shown.
class ShownIf : public Component {
 public:
  // Takes a plain function pointer, so a condition cannot capture anything and has to ask the game
  // itself.
  ShownIf(Node piece, bool (*condition)()) : _piece(piece), _condition(condition) {}

 private:
  // The piece must be another object than this one, or once switched off it could not be enabled
  // to look again. The condition is read only on showing: a change made while the page is open
  // waits until the page is next opened.
  void OnEnable() override { _piece->SetActive(_condition()); }

  Node _piece;
  bool (*_condition)();
};

// One term gives both texts: "STALL_GOLD" is the name and "STALL_GOLD_NOTE" the note, so a new
// ware needs both. The row is returned so that the caller can hide it.
Node AddWare(Node page, float y, std::string name, std::string_view icon, const std::string& term,
             Action browse) {
  const Node row =
      Kit::Picture(page, std::move(name), "panel_small", {.at = {0, y}, .size = {510, 140}})->Object();
  Kit::Picture(row, "Icon", icon, {Anchor::Left, {62, 3}, {84, 84}});
  Kit::Caption(row, "Name", Style::Heading.Aligned(Align::Left), {.at = {-30, 34}, .size = {220, 42}}, term);
  Kit::Caption(row, "Note", Style::Note.Aligned(Align::TopLeft), {.at = {-38, -20}, .size = {204, 62}},
               term + "_NOTE");
  Kit::TextButton(row, "Browse", Tone::Buy, {Anchor::Right, {-94, 2}, {152, 76}}, "STALL_BROWSE")
      .button->OnClick(std::move(browse));
  return row;
}

void AddStall(Node page, Ref<UIShop> shop, Ref<Vantu::UIMapHUD> hud) {
  Kit::Picture(page, "Stall", "shop_stall", {.at = {0, 190}});
  AddWare(page, -50, "Gold", "coin", "STALL_GOLD",
          {shop, [shop] { Game::showIAPPanel(shop, /*displayDarkBG=*/true, "Shop"); }});
  // Rows are 140 high and 152 apart, which leaves 12 between them. Energy is the lower one, so
  // hiding it leaves no hole in the middle.
  const Node energy =
      AddWare(page, -202, "Energy", "energy", "STALL_ENERGY", {hud, &Vantu::UIMapHUD::showLivesPanel});
  // Sits on the page, which the tab bar switches, so the question is asked at each opening of the
  // stall.
  page->Add<ShownIf>(energy, [] { return Game::Player().areLivesEnabled(); });
}

void AddSwitches(Node sheet) {
  // The distance between the three columns. The captions are 130 wide, so neighbours stay 10
  // apart.
  constexpr float kApart = 140;
  const auto at = [](float x) { return Spot{Anchor::Top, {x, -96}, {88, 88}}; };
  const auto caption = [sheet](float x, std::string_view term) {
    Kit::Caption(sheet, "Caption", Style::Heading.Sized(24), {Anchor::Top, {x, -162}, {130, 32}}, term);
  };
  AddMusicToggle(sheet, at(-kApart));
  caption(-kApart, "SETTINGS_MUSIC");
  AddSoundToggle(sheet, at(0));
  caption(0, "SETTINGS_SOUND");
  AddHapticsToggle(sheet, at(kApart));
  caption(kApart, "SETTINGS_HAPTICS");
}

void AddSocialButtons(Node sheet) {
  using enum SocialMedia::Platforms;
  Kit::Caption(sheet, "Follow", Style::Heading.Sized(26), {Anchor::Bottom, {0, 160}, {420, 36}},
               "SETTINGS_FOLLOW");
  float x = -110;
  for (const auto platform : {Facebook, Instagram, Twitter}) {
    // The enum's own name serves as the node's name and, in small letters, as the end of the
    // picture's: Instagram asks for "social_instagram". A platform added to the list needs a
    // picture named that way.
    const std::string name(EnumName(platform));
    const Node icon =
        Kit::Picture(sheet, name, "social_" + Extensions::ToLower(name), {Anchor::Bottom, {x, 92}, {84, 84}})
            ->Object();
    // The button gets no action here; the controller is given both it and the platform, and needs
    // the two to know what to open.
    const auto button = Kit::Pressable(icon);
    const auto link = icon->Add<SocialMediaButtonController>();
    link->_button = button;
    link->_platform = platform;
    x += 110;
  }
}

// The second node is not part of the page: the account button is given it as the place for its
// dialogs, so they do not depend on the settings page. The two dividers set the account and help
// buttons off from the switches above and the social buttons below.
void AddSettings(Node page, Node dialogs) {
  const Node sheet = Kit::Picture(page, "Sheet", "panel", {.at = {0, 80}, .size = {510, 560}})->Object();
  AddSwitches(sheet);
  Kit::Picture(sheet, "Divider", "divider", {.at = {0, 76}, .size = {380, 18}});
  OnlineViews::AddAccountButton(sheet, {.at = {-110, 0}, .size = {204, 80}}, dialogs);
  const auto help =
      Kit::TextButton(sheet, "Help", Tone::Choice, {.at = {110, 0}, .size = {204, 80}}, "SETTINGS_HELP");
  help.object->Add<UIHelpButton>()->_button = help.button;
  Kit::Picture(sheet, "Divider", "divider", {.at = {0, -74}, .size = {380, 18}});
  AddSocialButtons(sheet);
}

// No player sees these, so their words are not translated.
void AddDeveloperControls(Node page, Ref<UIShop> shop) {
  const Node box = Kit::Group(page, "Developer", {.at = {0, -290}, .size = {510, 160}});
  // Finds the next free cell from the number of children, in two rows of three. The fifth button
  // is cell 4, in the middle of the lower row at (0, -39). There is room for six: a seventh would
  // land on top of the fourth.
  const auto nextSpot = [box] {
    const int cell = box->ChildCount();
    return Spot{.at = Vec2(cell % 3 - 1, cell < 3 ? 1 : -1) * Vec2(170, 39), .size = {164, 72}};
  };
  const auto add = [=](std::string name) {
    // The spot is worked out before the button joins the box, so the count does not include it.
    // The name is passed on as a copy here, and moved only afterwards into the label as its
    // literal words.
    const auto parts = Kit::TextButton(box, name, Tone::Quiet, nextSpot());
    parts.label->text = std::move(name);
    return parts.button;
  };
  add("All cards")->OnClick(shop, &UIShop::onAddAllCards);
  add("Gold")->OnClick(shop, &UIShop::cheatAddCurrency);
  add("Reset")->OnClick(shop, &UIShop::cheatResetGame);
  add("Save")->OnClick(shop, &UIShop::cheatSaveGameState, 0);
  add("Restore")->OnClick(shop, &UIShop::cheatRestoreGameState, 0);

  // Takes the sixth and last cell, so controls added before it would push it out of the grid.
  const auto slot = Kit::Picture(box, "BattleIndex", "panel_inset", nextSpot());
  slot->touchable = true;
  shop->battleIndexInputField =
      slot->Object()->Add<InputField>(Kit::Text(slot->Object(), "Text", Style::Body));
  // The submitted text is dropped, because the shop already holds the field and can read it there.
  // That is why the field is stored before this handler is added.
  shop->battleIndexInputField->submitted +=
      {shop, [shop](const std::string&) { shop->onBattleIndexChanged(); }};
  // The controls are built for everyone but shown only if debug mode is on when the settings page
  // opens.
  page->Add<ShownIf>(box, [] { return Game::debugMode().Enabled.Value(); });
}

}  // namespace

// Builds both pages under one root, so they share the shop component, the endpaper and the back
// key. Neither page is switched here; that is left to the tab bar, which gets them as the result.
MapScreens::ShopPages MapScreens::AddShopPanel(const MapStage& stage, Ref<Vantu::UIMapHUD> hud,
                                               Action close) {
  const Node root = Kit::Group(AddMapCanvas(stage, "ShopCanvas", kPanelOrder), "ShopPanel");
  const auto shop = root->Add<UIShop>();
  // The action is copied here and into both headings, so the back key and the two close buttons
  // all do the same.
  root->Add<ModalDialog>()->Dismissed += close;
  AddEndpaper(root);

  const Node area = Kit::SafeArea(root);
  const ShopPages pages{Kit::Group(area, "StallPage"), Kit::Group(area, "SettingsPage")};
  AddPanelHeading(pages.stall, "TAB_SHOP", close);
  AddStall(pages.stall, shop, hud);
  AddPanelHeading(pages.settings, "TAB_SETTINGS", close);
  AddSettings(pages.settings, stage.uiCanvas);
  AddDeveloperControls(pages.settings, shop);
  return pages;
}
