/*
 * Walks through the panels that open over the village map and checks that they charge, refund,
 * save and close as they should. The map fixture boots a game with the intro done, loads the map
 * scene and keeps the player and a running sum of gold spent. Its tests open panels by tab, signal
 * or direct call, act through taps and step time past animations and tap guards. Many then ask
 * IsMapFree whether the world is usable again. Two plain tests, for the stored name and the charge
 * overlay, do without the map.
 */
#include <gtest/gtest.h>

#include "core/storage/device_prefs_key_value_data_store.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "game/screens.h"
#include "map/village/decoration_picking.h"
#include "map/village/map_page_loader.h"
#include "map/village/rpg_map_controller.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "messaging/signals/map.h"
#include "messaging/signals/online.h"
#include "platform/device/device_info.h"
#include "platform/input/input_feed.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_browser.h"
#include "platform/widgets/widgets.h"
#include "screens/cards/ui_creature_book.h"
#include "screens/cards/ui_new_card_unlock_screen.h"
#include "screens/cards/ui_playable_character_card_charge.h"
#include "screens/cards/ui_team_inspector.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "screens/map/ui_decoration_screen.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "screens/popups/ui_panel_review_feedback.h"
#include "screens/social_manager.h"
#include "support/booted_game.h"
#include "tasks/village/task_object.h"
#include "team/card.h"
#include "team/team_slots.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;

namespace {

class MapScreens : public testing::Test, public Tracked {
 protected:
  // Objective and battle index are set before the scene loads, so the map opens on that state. A
  // failed wait here is fatal, and the test body is then skipped.
  void SetUp() override {
    BootGame();
    player = &Game::Player();
    player->setObjectiveComplete("map_intro");
    player->ForceBattleIndex(1);
    Scenes::Load(SceneNames::kMap);
    StepFrames(2);
    // The loader is dereferenced without a check, so the two frames above must have brought it
    // into being.
    ASSERT_TRUE(StepUntil([] { return FindFirst<MapPageLoader>()->IsLoaded(); }));
    StepSeconds(2);
    // Subscribed last, so gold spent while booting and loading is not counted.
    Hub::Subscribe<Signals::PlayerSpentGold>(
        [this](const Signals::PlayerSpentGold& spent) { goldSpent += spent.amount; });
  }

  // A building's chest is paid out as it is bought, so what it cost is told apart from what it brings.
  int goldSpent = 0;

  static void Tap(Node object) {
    ASSERT_TRUE(object);
    InputFeed::Tap(Pointer::ScreenCentreOf(object));
    StepFrames(3);
  }
  // Looks below one panel, as a plain name such as Confirm need not be unique. The panel must
  // already exist: the assertion covers the inner object alone.
  static void Tap(std::string_view within, std::string_view name) {
    Tap(FindObject(within)->FindDescendant(name));
  }

  static void PressBack() {
    InputFeed::PressKey(Key::Back);
    StepFrames(2);
  }

  // An open panel takes away movement and sets the camera's culling mask to 0 so that the world is
  // not drawn. Both must be undone, and no dialog may remain, before the map counts as usable.
  static bool IsMapFree() {
    return Game::getMapController()->movementEnabled && Camera::Main()->cullingMask != 0 &&
           ModalDialog::VisibleCount() == 0;
  }

  Ref<Player> player;
};

TEST_F(MapScreens, EveryWayOutOfAPanelGivesTheWorldBack) {
  // The same tab again, the battle tab, or the Back key. With three panels that makes nine round
  // trips, all in one scene, so something left behind by one can fail the next.
  const std::vector<std::function<void(std::string_view)>> waysOut{[](auto tab) { Tap("Tabs", tab); },
                                                                   [](auto) { Tap("Tabs", "BattleButton"); },
                                                                   [](auto) { PressBack(); }};
  for (const auto tab : {"TeamButton", "ShopButton", "SettingsButton"}) {
    for (const auto& leave : waysOut) {
      Tap("Tabs", tab);
      EXPECT_EQ(Camera::Main()->cullingMask, 0u) << tab;
      leave(tab);
      // Checked before the 0.6 s wait, so control has to return within a few frames of leaving,
      // not once the closing animation ends.
      EXPECT_TRUE(IsMapFree()) << tab;
      StepSeconds(0.6f);
    }
  }

  // Going straight from one panel to another closes the first but must not free the map in
  // between, so movement stays off.
  Tap("Tabs", "TeamButton");
  Tap("Tabs", "SettingsButton");
  EXPECT_FALSE(UITeamInspector::instance->IsOpen());
  EXPECT_TRUE(FindObject("SettingsPage"));
  EXPECT_FALSE(FindObject("SettingsPage/Developer"));
  EXPECT_FALSE(Game::getMapController()->movementEnabled);
}

TEST_F(MapScreens, OnlyAnOwnedCreatureCanBeChosenAndPutInTheTeam) {
  const Ref<Card> recruit = player->unlockCard(player->LockedCards(Suits::Hearts).front()->name);
  const Ref<Card> stranger = player->LockedCards(Suits::Spades).front();
  // Emptied first, so that finding the recruit in the slot later can be put down to the Use
  // button.
  player->teamSlots->SetCharacter(Suits::Hearts, "none");
  Tap("Tabs", "TeamButton");
  const auto browser = UITeamInspector::instance;
  EXPECT_EQ(browser->characterCard->name, "orvia");

  Tap(browser->cards.at(recruit->name)->Object());
  // Sent straight to the button, so that a tile out of reach of a tap cannot pass for a refusal.
  // The selection must still be the recruit after this and after sorting.
  browser->cards.at(stranger->name)->cardButton->Click();
  Tap("TeamInspector", "Sort");
  EXPECT_EQ(browser->characterCard, recruit);
  Tap("TeamInspector", "Use");
  EXPECT_EQ((*player->teamSlots)[Suits::Hearts].Member().character, recruit->name);
}

TEST_F(MapScreens, ThreeTapsSeeOneLevelUpThroughAndTheTopLevelCostsNothing) {
  // A reference, so the later checks see the level as the upgrade changes it.
  CardStats& orvia = player->getCardWithName("orvia")->stats;
  orvia.addXP(100000);
  player->increaseGold(100000);
  // Worked out before the upgrade, because the cost belongs to the level the card has now.
  const int goldAfter = player->getGold() - orvia.getUpgradeCost();
  Tap("Tabs", "TeamButton");
  Tap("TeamInspector", "Upgrade");
  EXPECT_EQ(LastSaved().gold, goldAfter) << "saved as it is paid for, before the ceremony";
  EXPECT_EQ(std::ranges::find(LastSaved().cards, "orvia", &Orvia::PlayerSaveData::Card::name)->currentLevel,
            2);
  // The taps come three frames apart, much faster than the ceremony would play out, and the third
  // must leave it closed with the inspector still open and just one level gained.
  for (int tap = 0; tap < 3; ++tap) Tap("CharacterLevelUpCanvas", "Endpaper");
  EXPECT_FALSE(Game::getUICharacterLevelUp(false));
  EXPECT_TRUE(UITeamInspector::instance->IsOpen());
  EXPECT_EQ(orvia.currentLevel, 2);

  // At the top level the handler is called directly, and the gold must stay where the first
  // upgrade left it.
  orvia.currentLevel = orvia.maxLevel;
  UITeamInspector::instance->onUpgradePressed();
  EXPECT_EQ(player->getGold(), goldAfter);
}

TEST_F(MapScreens, TheNameDialogStaysUntilItHasANameAndSuppliesOneInTheEnd) {
  const auto dialog = UIEnterNameDialog::instance;
  int notices = 0;
  Hub::Subscribe<Signals::ShowNotificationPopup>(this, [&notices] { ++notices; });
  dialog->Show("");
  StepSeconds(1);
  PressBack();
  // Seventeen letters are too many. This refusal and the Back press before it should each give a
  // notice, hence at least two.
  EXPECT_FALSE(dialog->Submit(std::string(17, 'a')));
  EXPECT_TRUE(dialog->isOpen);
  EXPECT_GE(notices, 2);

  dialog->SetUsername("");
  // Left with an empty name for two minutes, the dialog settles on Player by itself.
  StepSeconds(121);
  EXPECT_EQ(player->DisplayName(), "Player");

  dialog->Show("");
  StepSeconds(1);
  // The typed text is tidied: the double space becomes one, the digit is dropped and each word
  // gets a capital, so "mary  ann2" ends as "Mary Ann".
  InputFeed::Type("mary  ann2");
  StepFrames(3);
  Tap("EnterName", "Confirm");
  EXPECT_EQ(player->DisplayName(), "Mary Ann");
  EXPECT_FALSE(dialog->isOpen);
  const DevicePrefsKeyValueDataStore names(Game::deviceSpecificDataStore(), "ChilliConnect");
  EXPECT_EQ(names.Get("DisplayName", std::string()), "Mary Ann") << "the name kept on the device";
}

TEST(SocialManager, ReadsANameThatAnEarlierBuildKeptOnTheDevice) {
  Game::deviceSpecificDataStore().Set("DisplayName", std::string("Wren"));
  EXPECT_EQ(SocialManager::LocalPlayerName(), "Wren");
  // Setting a name also removes the old bare key, so the two cannot disagree afterwards.
  SocialManager::SetLocalPlayerName("Pip");
  EXPECT_EQ(SocialManager::LocalPlayerName(), "Pip");
  EXPECT_FALSE(Game::deviceSpecificDataStore().HasKey("DisplayName"));
}

TEST_F(MapScreens, CancellingABuildingRefundsItsPagesAndAShortPriceListStillCharges) {
  const auto screen = UIDecorationScreen::instance;
  const auto mailbox = TaskObject::findTaskObjectWithTask("TASK_BUILDMAILBOX");
  // Paid as the task book pays them.
  player->increasePages(mailbox->pagesRequired);
  // Taken after the pages are granted but before they are held, so equality after Back means that
  // the whole hold was given back.
  const int pages = player->getPages();
  ASSERT_TRUE(player->HoldPages(mailbox->pagesRequired));
  screen->show(mailbox);
  StepFrames(2);
  PressBack();
  EXPECT_EQ(player->getPages(), pages);
  EXPECT_TRUE(IsMapFree());

  // With no prices at all, the third style still costs 50.
  screen->SetGoldCosts({});
  EXPECT_EQ(screen->InstallCost(2), 50);
  // Two prices for three styles: index 2 lies past the end, and the charge comes to 7, the last
  // price listed and all the gold the player has.
  screen->SetGoldCosts({5, 7});
  player->gold = 7;
  screen->show(mailbox);
  StepFrames(2);
  Tap("DecorationScreen", "Choice2");
  Tap("DecorationScreen", "Accept");
  // Checked through the spending signal, because the chest pays gold back during the same purchase
  // and would blur the balance.
  EXPECT_EQ(goldSpent, 7);
  EXPECT_EQ(mailbox->GetChosenTemplateIndex(), 2);
}

// A new building's styles each show what Build takes, and the chosen one is marked.
TEST_F(MapScreens, EachStyleOfANewBuildingShowsThePriceThatBuildTakes) {
  const auto screen = UIDecorationScreen::instance;
  const auto mailbox = TaskObject::findTaskObjectWithTask("TASK_BUILDMAILBOX");
  screen->SetGoldCosts({0, 30, 50});
  player->gold = 100;
  screen->show(mailbox);
  StepFrames(2);

  const auto cost = [&](int choice) { return screen->buildPopups.at(choice)->Object()->Find("Cost"); };
  const std::string shown[] = {"Free", "<sprite name=coin>30", "<sprite name=coin>50"};
  for (int choice = 0; choice < 3; ++choice) {
    Tap("DecorationScreen", fmt::format("Choice{}", choice));
    ASSERT_TRUE(cost(choice)->IsActiveInHierarchy()) << choice;
    EXPECT_EQ(cost(choice)->Find("Amount")->Get<Label>()->text, shown[choice]);
    // Exactly one mark may be lit, so the marks of the styles tried earlier must go out again.
    for (int other = 0; other < 3; ++other) {
      EXPECT_EQ(screen->glowIcons.at(other)->IsActiveInHierarchy(), other == choice) << choice << other;
    }
    EXPECT_GT(screen->glowIcons.at(choice)->Get<RoundedBox>()->color.a, 0.5f) << "The mark can be seen.";
  }
  // The loop ends with style 2 chosen, so Accept takes the 50 that style showed.
  Tap("DecorationScreen", "Accept");
  EXPECT_EQ(goldSpent, 50);
}

// Zero is written as a word with no coin, and larger amounts get a space between thousands: 1200
// becomes "1 200".
TEST_F(MapScreens, ARedecorationThatCostsNothingSaysSo) {
  const auto popup = UIDecorationScreen::instance->buildPopups[0];
  const auto amount = popup->Object()->Find("Cost/Amount")->Get<Label>();
  popup->SetGoldCost(0);
  EXPECT_EQ(amount->text, "Free");
  popup->SetGoldCost(1200);
  EXPECT_EQ(amount->text, "<sprite name=coin>1 200");
}

// A tap 0.3 s after the request falls inside the window's opening guard and must neither set a
// rating nor use up the window. The tap half a second later counts.
TEST_F(MapScreens, AStarTappedTooEarlyLeavesTheReviewWindowWorking) {
  Hub::Publish(RequestAppReviewSignal{});
  StepSeconds(0.3f);
  Tap("Review", "Star1");
  EXPECT_EQ(player->StarRating(), 0);

  StepSeconds(0.5f);
  Tap("Review", "Star3");
  StepSeconds(1.2f);
  EXPECT_EQ(player->StarRating(), 3);
  EXPECT_TRUE(IsMapFree());
}

TEST_F(MapScreens, FiveStarsOpenTheStorePageAndTheReviewWindowNeverComesBack) {
  Hub::Publish(RequestAppReviewSignal{});
  StepSeconds(1);
  Tap("Review", "Star5");
  StepSeconds(1.2f);
  const auto opened = LocalBrowser::Instance().CallsTo("Open");
  // Fatal on a mismatch, since opened[0] below needs an entry to read.
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0]["url"].AsString(), "market://details?id=" + DeviceInfo::PackageId());

  // After five stars a second request must show nothing, so the map is still free a second later.
  Hub::Publish(RequestAppReviewSignal{});
  StepSeconds(1);
  EXPECT_TRUE(IsMapFree());
}

TEST_F(MapScreens, ANewCardIgnoresEarlyTaps) {
  // Set before show(), which needs to know the card it presents.
  player->bossBattleCardUnlock = player->LockedCards().front()->name;
  Game::getUINewCardUnlockScreen()->show();
  StepSeconds(2);
  // Two seconds in, the tap is still ignored. The next one, a little over 0.6 s later, closes the
  // screen.
  Tap("NewCardUnlockCanvas", "Scrim");
  StepSeconds(0.6f);
  EXPECT_TRUE(Game::getUINewCardUnlockScreen(false));
  Tap("NewCardUnlockCanvas", "Scrim");
  StepSeconds(0.6f);
  EXPECT_FALSE(Game::getUINewCardUnlockScreen(false));
}

TEST_F(MapScreens, ABoostIsSoldOnTheTermsShown) {
  // Just the price of one purchase: 20 gold turns into three boosts and a balance of 0, and both
  // are already in the save.
  player->gold = 20;
  // The book is not part of the map scene here, so it is built under the canvas before its shared
  // instance is used.
  Template::Load("CreatureBook").Instantiate(FindObject("UICanvas"));
  UICreatureBook::instance->show();
  StepFrames(1);
  Tap("CreatureBook", "BoostJokers");
  Tap("CreatureBook", "Buy");
  EXPECT_EQ(player->getBoostCount("BoostJokers"), 3);
  EXPECT_EQ(player->getGold(), 0);
  EXPECT_EQ(LastSaved().gold, 0);
  ASSERT_EQ(LastSaved().boosts.size(), 1u);
  EXPECT_EQ(LastSaved().boosts[0].value, 3);
}

// A tile that may not be chosen dims its charge, and lights it again when it may.
TEST(ChargeOverlay, IsDimmedWhileNotEnabled) {
  BootGame();
  const Node tile = SceneObject::Create("Tile");
  // Kept inactive while it is put together, so that the charge component first becomes active with
  // its overlay already assigned.
  tile->SetActive(false);
  const auto overlay = tile->Add<Image>();
  const auto charge = tile->Add<UIPlayableCharacterCardCharge>();
  charge->_chargeOverlay = overlay;
  tile->SetActive(true);

  charge->IsEnabled = false;
  EXPECT_EQ(overlay->color, Color::Grey(0.25f));
  charge->IsEnabled = true;
  EXPECT_EQ(overlay->color, Color::White());
}

}  // namespace
