/*
 * Plays the score ring, team spinner, victory, new-card and defeat screens of a battle, mostly
 * through taps and key presses, and checks what the player is left with. The fixture boots a game
 * and builds stage, HUD and spinner from a template. A test then prepares the shared player, opens
 * a screen and steps time by hand until an animation or delay has passed. Results are read from
 * the player, from the last save and from signals counted on the hub. Whatever a panel acts on,
 * such as goldThisQuest, has to be set before that panel is shown.
 */
#include "content/screens/battle_screens.h"

#include <gmock/gmock.h>

#include "content/kit/screens.h"
#include "game/battle_screens.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/widgets.h"
#include "screens/battle/game_canvas.h"
#include "screens/battle/player_hud.h"
#include "screens/battle/ui_panel_game_over.h"
#include "screens/battle/ui_victory_screen.h"
#include "screens/spinner/ui_team_spinner_animator.h"
#include "screens/spinner/ui_team_spinner_controller.h"
#include "screens/start/ui_loading_screen.h"
#include "support/booted_game.h"
#include "support/last_saved.h"
#include "team/card.h"
#include "team/team_slots.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

namespace Game = Vantu::Game;
using testing::Contains;
using Vantu::PlayerHUD;

// The battle's screens with no board behind them, some way into the story.
class BattleScreens : public testing::Test, public Tracked {
 protected:
  // Battle 5 is the baseline for later checks: a banked win moves the index to 6, while giving up
  // leaves it at 5.
  void SetUp() override {
    BootGame();
    Game::Player().ForceBattleIndex(5);
    Template("Battle", [](Node root) {
      const BattleStage stage = BuildBattleStage(root, "Underwood");
      BuildBattleHud(stage);
      BuildTeamSpinner(stage);
    }).Instantiate();
    StepFrames(1);
  }

  // Goes through the input feed at the object's place on screen instead of calling its handler. A
  // failed ASSERT returns from this helper alone, so the test body carries on after it.
  static void Tap(std::string_view path) {
    const Node object = FindObject(path);
    ASSERT_TRUE(object) << path;
    InputFeed::Tap(Pointer::ScreenCentreOf(object));
    StepFrames(3);
  }

  static void PressBack() {
    InputFeed::PressKey(Key::Back);
    StepFrames(2);
  }

  // The counter is held by reference, so it must outlive any signal of this type that can still
  // arrive.
  template <class Signal>
  void Count(int& times) {
    Hub::Subscribe<Signal>(this, [&times] { ++times; });
  }

  // The wait lets the panel get far enough to take a tap. Energy, gold and the count of earlier
  // continues are set before this call.
  static void Lose() {
    Game::getUIPanel_GameOver()->show(300, 130, 1);
    StepSeconds(1.3f);
  }
};

// The ring is animated, so it is sampled on the way: 0.75 s after 20 cards come in it reads 2x on
// sprite 12, and 2 s later it stands at sprite 30. A total of 0 empties the text instead of
// showing a multiplier.
TEST_F(BattleScreens, TheRingCountsUpToFourTimesAndBackToNothing) {
  const auto hud = PlayerHUD::instance;
  hud->setMeldCardsTotal(20);
  StepSeconds(0.75f);
  EXPECT_EQ(hud->meldScore->text, "2x");
  EXPECT_EQ(hud->meldWheel->sprite.name, "multiplier_ring_12");
  StepSeconds(2);
  EXPECT_EQ(hud->meldWheel->sprite.name, "multiplier_ring_30");
  hud->setMeldCardsTotal(0);
  StepSeconds(0.6f);
  EXPECT_EQ(hud->meldScore->text, "");
}

TEST_F(BattleScreens, TheCardsDraggedToTheFrontFightForOnePayment) {
  Vantu::Card orvia("orvia"), rabbit("whiterabbit"), bat("bat"), beetle("beetle"), twin("orvia");
  twin.name = "beetle";  // A second diamond, told apart by its name.
  TeamSlots team;
  // The saved team asks for orvia, so without the drag below the diamonds reel would have no
  // reason to settle on the twin.
  team.SetCharacter(Vantu::Suits::Diamonds, "orvia");
  const auto spinner = Game::GameCanvas->TeamSpinner();
  spinner->Populate({&beetle, &bat, &rabbit, &orvia, &twin}, team);
  spinner->Animator()->Show();
  spinner->Animator()->ShowPlayDialog();
  StepSeconds(1);

  Vec2 finger = Pointer::ScreenCentreOf(FindObject("Reel_diamonds"));
  InputFeed::Press(finger);
  for (int frame = 0; frame < 40; ++frame) {
    StepFrames(1);
    // Forty moves of 4 take the finger 160 along y. The position is updated in place, so Lift
    // happens where the last Move ended.
    InputFeed::Move(finger -= Vec2(0, 4));
  }
  InputFeed::Lift(finger);
  StepSeconds(1);

  std::array<Ref<Vantu::Card>, 4> lineup;
  Hub::Subscribe<Signals::TeamSelected>(this,
                                        [&](const Signals::TeamSelected& chosen) { lineup = chosen.lineup; });
  const int energy = Game::Player().Energy();
  bool lateCall = false;
  // Due after 0.5 s, so the StepSeconds(1) further down is long enough by itself to expose the
  // callback if it were still pending.
  spinner->After(0.5f, [&] { lateCall = true; });
  Tap("PlayDialog/Play");
  // The second press comes three frames after the first. It must not charge again: energy falls by
  // one battleEnergy, not two.
  Tap("PlayDialog/Play");
  // Compared by address, since the twin shares its id with one card and its name with another.
  EXPECT_EQ(lineup[0], &twin);
  EXPECT_EQ(lineup[1], &rabbit);
  EXPECT_EQ(Game::Player().Energy(), energy - Game::Config().Data().costs.battleEnergy);
  EXPECT_TRUE(StepUntil([&] { return !spinner->UI()->IsVisible(); }, 2));
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
  StepSeconds(1);
  EXPECT_FALSE(lateCall);  // It was pending when Play was pressed.
}

// No frame is stepped between Show and the checks, so index, gold and page must be credited inside
// Show itself and not at the end of an animation.
TEST_F(BattleScreens, AVictoryIsBankedAtOnceAndCannotBeQuit) {
  int quitPrompts = 0;
  Count<Signals::ShowBattleQuitPrompt>(quitPrompts);
  Vantu::Player& player = Game::Player();
  const int gold = player.getGold(), pages = player.getPages();
  player.goldThisQuest = 40;

  const auto screen = Template::Load("VictoryScreen_Page").Instantiate()->Get<Vantu::UIVictoryScreen>();
  screen->Show(false);
  EXPECT_EQ(player.BattleIndex(), 6);
  EXPECT_EQ(player.getGold(), gold + 40);
  EXPECT_EQ(player.getPages(), pages + 1);
  EXPECT_FALSE(screen->TryDismiss());
  EXPECT_EQ(ModalDialog::VisibleCount(), 1);

  // Neither Back nor three seconds of waiting leaves the screen. The tap on Continue is what
  // starts the stage transition.
  PressBack();
  StepSeconds(3);
  EXPECT_FALSE(Game::IsStageTransitioning());
  Tap("ContinuePrompt/Continue");
  EXPECT_TRUE(Game::IsStageTransitioning());
  EXPECT_EQ(quitPrompts, 0);
}

// Before the new creature's screen waits for its tap, which a game closed then never gets.
TEST_F(BattleScreens, ABossesWinAndItsCreatureAreBankedAsTheNewFriendShows) {
  int wins = 0;
  Count<Signals::PlayerBattleEnd>(wins);
  Vantu::Player& player = Game::Player();
  const int gold = player.getGold(), pages = player.getPages();
  player.goldThisQuest = 40;
  // One locked card's name serves both as the creature to be unlocked and as the name looked for
  // in the save.
  const std::string boss = player.bossBattleCardUnlock = player.LockedCards().front()->name;

  Vantu::BattleScreens::ShowNewCardUnlock();
  // Read from the save and not from the player, because progress held in memory would be lost if
  // the game closed here.
  EXPECT_EQ(LastSaved().battleIndex, 6);
  EXPECT_EQ(LastSaved().gold, gold + 40);
  EXPECT_EQ(LastSaved().pages, pages + 1);
  EXPECT_TRUE(std::ranges::count(LastSaved().cards, boss, &Orvia::PlayerSaveData::Card::name));
  EXPECT_THAT(LastSaved().team, Contains(boss));
  EXPECT_EQ(wins, 1);

  // The new-card screen ignores a tap that comes too early, so the wait has to outlast that guard.
  StepSeconds(3);
  Tap("NewCardUnlockCanvas/Scrim");
  StepSeconds(1);
  EXPECT_TRUE(FindObject("VictoryScreen_Page/CanvasGroup")->IsActive());
  // The victory screen follows the new card but must not bank the same win again: the index stays
  // 6, not 7, and the 40 gold is added once.
  EXPECT_EQ(player.BattleIndex(), 6);
  EXPECT_EQ(player.getGold(), gold + 40);
  EXPECT_EQ(player.getPages(), pages + 1);
  EXPECT_EQ(wins, 1);
}

TEST_F(BattleScreens, ContinuingCostsMoreEachTimeAndOffersTheShopWhenGoldIsShort) {
  int continued = 0, shopOffers = 0;
  Count<Signals::PlayerBattleContinued>(continued);
  Count<Signals::ShowIAPPanel>(shopOffers);
  Vantu::Player& player = Game::Player();
  const auto& costs = Game::Config().Data().costs;
  player.spendGold(player.getGold());
  // With two continues already used, the price is continueGold plus twice continueGoldIncrement.
  player.stats.currentBattleAttempt.continues = 2;

  Lose();
  Tap("Continue/Pay");
  EXPECT_EQ(shopOffers, 1);
  EXPECT_EQ(continued, 0);

  StepSeconds(1);
  PressBack();
  StepSeconds(1);
  // Exactly the price plus 7, so the 7 left over proves both the amount and that it was taken
  // once.
  player.increaseGold(costs.continueGold + 2 * costs.continueGoldIncrement + 7);
  Tap("Continue/Pay");
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(player.getGold(), 7);
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
}

TEST_F(BattleScreens, GivingUpWithNoLifeLeftEndsTheBattleOnceEvenAfterBackingOutOfTheWarning) {
  int quits = 0;
  Count<Signals::PlayerBattleQuit>(quits);
  Vantu::Player& player = Game::Player();
  player.TrySpendEnergy(player.Energy(), Vantu::EnergyUsages::EnterBattle);
  // Ten gold is enough to bring up the warning before giving up; the next test shows that nine is
  // not.
  player.goldThisQuest = 10;

  Lose();
  Tap("Continue/Decline");
  StepSeconds(0.5f);
  PressBack();
  StepSeconds(0.5f);
  Tap("Continue/Decline");
  StepSeconds(0.5f);
  Tap("Abandon/Window/Confirm");
  StepSeconds(0.6f);
  // With energy at zero no retry is offered. The quit signal comes late: none at 0.6 s after
  // Confirm, one by 0.8 s.
  EXPECT_FALSE(FindObject("Retry/TryAgain"));
  EXPECT_EQ(quits, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(player.BattleIndex(), 5);
}

// With 9 gold at stake, declining skips the Abandon warning, and the retry button can be tapped
// after 1.4 s.
TEST_F(BattleScreens, LittleGoldGoesStraightToTheOfferOfARetry) {
  int retries = 0;
  Count<Signals::PlayerBattleRetried>(retries);
  Game::setTargetLevelAndStartNode("Underwood", "", "FORWARDS");
  Game::Player().goldThisQuest = 9;
  Lose();
  Tap("Continue/Decline");
  StepSeconds(1.4f);
  Tap("Retry/TryAgain");
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(ModalDialog::VisibleCount(), 0);
}

}  // namespace
