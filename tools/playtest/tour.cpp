/*
 * Drives the game from its first screen through lessons, map, chests, prize wheel, a lost battle
 * and a later chapter, photographing what shows on the way. Two ways of working alternate:
 * PlayUntil lets the sensible player act while LookOut photographs listed sightings, new tips and
 * unforeseen windows, and Visit taps one control and photographs what opens. Sightings must be
 * listed before the play that should meet them, since a picture is taken only while its condition
 * holds. A control out of reach is reported and skipped, but a PlayUntil that runs out of time
 * throws Stall, which ends the tour except where it is caught.
 */
#include "playtest/tour.h"

#include <array>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/encounter/objective_controller.h"
#include "battle/enemy/objective_enemy.h"
#include "board/game_board.h"
#include "developer/game_debugger.h"
#include "economy/chests/ui_chest_inspector.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "map/walk/free_roam_controller.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/services/local/local_ad_network.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/label.h"
#include "platform/widgets/system/console_commands.h"
#include "player/player.h"
#include "playtest/hands.h"
#include "playtest/player/sensible_player.h"
#include "playtest/run.h"
#include "playtest/sight.h"
#include "screens/battle/ui_panel_game_over.h"
#include "screens/cards/ui_new_card_unlock_screen.h"
#include "screens/map/ui_decoration_screen.h"
#include "screens/name/ui_enter_name_dialog.h"
#include "tasks/dialogue/ui_panel_dialogue.h"
#include "tasks/task_controller.h"
#include "team/card.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/dialogs/modal_dialog.h"

using namespace Vantu;

namespace {

constexpr float kSecondsToSettle = 1.2f;
constexpr float kSecondsToReach = 10;
// Speech is written out a letter at a time.
constexpr float kSecondsToSpeak = 3;

bool Shows(std::string_view path) { return !Sight::Find(path).empty(); }

// Has the form of a Sighting condition, so an instance such as ShowsA<UIPanel_GameOver> can be
// listed without a lambda around it.
template <class T>
bool ShowsA() {
  return std::ranges::any_of(FindAll<T>(),
                             [](const auto& found) { return Sight::IsVisible(found->Object()); });
}

// Empty until the game is initialised. The sightings are tested from the start screen on, so they
// check this before they reach through it.
Ref<GameBoard> Board() { return Game::IsInitialised() ? Game::Board() : Ref<GameBoard>(); }

// Two different creatures stand ready to be attacked, for a picture that shows more than one drawing.
bool TwoKindsOfEnemy() {
  const auto objectives = Game::getObjectiveController();
  if (objectives->getAttackableEnemiesCount() < 2) return false;
  std::set<std::string_view> kinds;
  for (const auto& enemy : objectives->getCurrentEnemies()) {
    if (enemy->IsAlive() && enemy->stats) kinds.insert(enemy->stats->name);
  }
  // The set drops repeats: two living enemies of one name leave a single entry and fail, though
  // the count above let them pass.
  return kinds.size() >= 2;
}

// True only when the map is free to use, not merely drawn. The task book must have a point that a
// touch can reach, so anything lying over it also counts as being away from the map.
bool IsOnTheMap() {
  const auto map = Game::IsInitialised() ? Game::mapController : Ref<RPGMapController>();
  return map && map->movementEnabled && !ModalDialog::Top() && !Game::IsStageTransitioning() &&
         !TaskController::instance->IsBattleInProgress() && !Shows("LoadingScreen") &&
         std::ranges::any_of(Sight::Find("TaskBookButton/Open"),
                             [](Node book) { return Sight::TouchPoint(book).has_value(); });
}

bool IsSpeaking() {
  return std::ranges::any_of(FindAll<UIPanel_Dialogue>(), [](const auto& speech) {
    return speech->dialogueText && Sight::IsVisible(speech->dialogueText->Object()) &&
           !speech->dialogueText->text.empty();
  });
}

// The tips of the lessons that show, each in its script's group of them.
void CollectTips(Node parent, std::vector<Node>& tips) {
  for (const Node child : parent->Children()) {
    // An inactive node is skipped with all that lies below it, so the tips of a hidden group are
    // not gathered.
    if (!child->IsActive()) continue;
    if (parent->Name().ends_with("_Tips") && Sight::IsVisible(child)) tips.push_back(child);
    CollectTips(child, tips);
  }
}

std::vector<Node> ShownTips() {
  std::vector<Node> tips;
  for (const Node holder : Scenes::Holders()) CollectTips(holder, tips);
  return tips;
}

std::string SnakeCase(std::string_view name) {
  std::string snake;
  for (const char letter : name) {
    // "TaskBook" becomes "task_book". Each capital counts by itself, so "UIPanel" gives
    // "u_i_panel", and one that follows an underscore gets no second: "Quit_Dialog" gives
    // "quit_dialog".
    if (std::isupper(letter) && !snake.empty() && snake.back() != '_') snake += '_';
    snake += static_cast<char>(std::tolower(letter));
  }
  return snake;
}

void Console(const std::string& command) {
  // The steps after a command rely on its effect, so a refusal stops the tour here instead of
  // surfacing later as a long wait.
  if (!ConsoleCommands::Run(command)) throw std::runtime_error("The console refused " + command);
}

// A screen or window worth a picture, the first time it shows.
struct Sighting {
  std::string picture;
  // Asked again on each look, from before the game is initialised, so it has to guard whatever it
  // reaches for. It is also asked a second time after the wait.
  std::function<bool()> isShowing;
  // How long it must have been showing, with no touch, before the picture.
  float settle = kSecondsToSettle;
};

class Tour {
 public:
  // The hands and the player work on the same run as the tour. The player's own pictures are
  // turned off, which leaves the choice of pictures to the tour.
  Tour(Run& run, LookAtScreen look) : _run(run), _look(std::move(look)), _hands(run), _player(run) {
    _player.TakeNoPictures();
  }

  void Take();

 private:
  void WatchTheStory();
  void WatchBattles();
  void VisitTheMap();
  void VisitChests();
  void VisitTheWheelAndGifts();
  void VisitOtherChapters();
  void LoseABattle();

  // Plays sensibly until the condition holds, photographing each sighting the first time it shows.
  void PlayUntil(std::string_view what, const std::function<bool()>& done, float mostSeconds = 3600);
  // Also the way to clear up after a visit: the player deals with whatever is still open, and
  // sightings met meanwhile are photographed.
  void BackToTheMap() { PlayUntil("the map", IsOnTheMap, 300); }
  void LookOut();
  void Shoot(const std::string& picture, float settle = kSecondsToSettle);
  // Taps it and photographs what it opens; says so, and goes on, when it cannot be reached.
  bool Visit(std::string_view path, const std::string& picture, float settle = kSecondsToSettle);
  bool TapSoon(std::string_view path);
  void Back();
  void Photograph(const std::string& picture);

  Run& _run;
  LookAtScreen _look;
  Hands _hands;
  SensiblePlayer _player;
  // Those still waiting for their picture. An entry leaves once it is taken, so what remains at
  // the end was never seen.
  std::vector<Sighting> _sightings;
  // Object names of windows that need no further picture. LookOut adds to it, and a visit may
  // enter a name beforehand to keep a window from being photographed.
  std::vector<std::string> _dialogsSeen;
  std::vector<std::string> _tipsSeen;
};

void Tour::Photograph(const std::string& picture) {
  _run.Photograph(picture);
  if (_look) _look(picture);
}

void Tour::Shoot(const std::string& picture, float settle) {
  _run.Wait(settle);
  Photograph(picture);
}

// Tries at least once, then steps the game between tries, so a control that is still sliding in or
// covered gets up to ten seconds to come within reach.
bool Tour::TapSoon(std::string_view path) {
  const double deadline = Time::Now() + kSecondsToReach;
  while (!_hands.TryTap(path)) {
    if (Time::Now() > deadline) {
      fmt::print("tour: could not reach {}\n", path);
      return false;
    }
    _run.Step();
  }
  return true;
}

bool Tour::Visit(std::string_view path, const std::string& picture, float settle) {
  if (!TapSoon(path)) return false;
  Shoot(picture, settle);
  return true;
}

void Tour::Back() {
  // Some windows show no Close that can be tapped; the back key serves for those.
  if (!_hands.TryTap("Close")) _hands.Press(Key::Back);
  _run.Wait(1);
}

void Tour::LookOut() {
  // The tour takes what it needs from the developer tools, but players never see their gear.
  if (GameDebugger::instance) {
    if (const Node gear = GameDebugger::instance->Object()->Find("Developer")) gear->SetActive(false);
  }
  for (auto sighting = _sightings.begin(); sighting != _sightings.end();) {
    if (!sighting->isShowing()) {
      ++sighting;
      continue;
    }
    _run.Wait(sighting->settle);
    // Asked again because the wait may have outlasted it. One that has gone stays listed and gets
    // another chance the next time it shows.
    if (sighting->isShowing()) {
      Photograph(sighting->picture);
      // The window that it shows needs no second picture.
      if (const auto dialog = ModalDialog::Top()) _dialogsSeen.push_back(dialog->Object()->Name());
      sighting = _sightings.erase(sighting);
    } else {
      ++sighting;
    }
  }
  // Each tip of the lessons gets one, once the cards have come to rest.
  const bool settled = !Board() || !Board()->cardsStillAnimating();
  // With no board there are no cards to wait for, so tips on the map count as settled at once.
  for (const Node tip : settled ? ShownTips() : std::vector<Node>{}) {
    const std::string name = "tip_" + SnakeCase(tip->Name());
    if (std::ranges::count(_tipsSeen, name)) continue;
    _tipsSeen.push_back(name);
    Shoot(name, kSecondsToSpeak);
  }
  // Any window not foreseen gets a picture too, named after it.
  if (const auto dialog = ModalDialog::Top(); dialog && Sight::IsVisible(dialog->Object())) {
    const std::string name = dialog->Object()->Name();
    // Comes after the sightings, which enter the window they photographed, so that a foreseen
    // window is not taken twice.
    if (!std::ranges::count(_dialogsSeen, name)) {
      _dialogsSeen.push_back(name);
      Shoot("window_" + SnakeCase(name));
    }
  }
}

void Tour::PlayUntil(std::string_view what, const std::function<bool()>& done, float mostSeconds) {
  const double deadline = Time::Now() + mostSeconds;
  while (true) {
    // Looks before asking whether it is done, so that something showing at the very moment the
    // condition is met still gets its picture.
    LookOut();
    if (done()) return;
    if (Time::Now() > deadline) throw Stall(fmt::format("played in vain for {}", what));
    // Plays in tiny slices so that LookOut runs often enough to catch things that show only
    // briefly.
    _player.PlayFor(0.01f);
  }
}

void Tour::WatchTheStory() {
  // An entry without a third value settles for the default 1.2 seconds. Speech is split by whether
  // there is a board, so the first speech in battle and the first on the map each get a picture.
  _sightings.insert(
      _sightings.end(),
      {
          {"start", [] { return Shows("StartScreen/PlayButton"); }},
          {"loading", [] { return Shows("LoadingScreen"); }, 0.3f},
          {"opening_letter", [] { return Shows("LetterHousing"); }},
          {"battle_speech", [] { return Board() && IsSpeaking(); }, kSecondsToSpeak},
          {"map_speech",
           [] { return !Board() && Game::IsInitialised() && Game::mapController && IsSpeaking(); },
           kSecondsToSpeak},
          {"enter_name",
           [] { return UIEnterNameDialog::instance && UIEnterNameDialog::instance->isOpen.Value(); }},
          {"task_book", [] { return Shows("TaskPaper"); }},
          {"building_choice",
           [] { return UIDecorationScreen::instance && UIDecorationScreen::instance->IsOpen(); }},
          {"chest_reveal",
           [] {
             const auto chest =
                 Game::IsInitialised() ? Game::getUIChestInspector(false) : Ref<UIChestInspector>();
             return chest && chest->IsOpen() && Sight::IsVisible(chest->Object());
           }},
          {"new_creature", ShowsA<UINewCardUnlockScreen>},
          {"victory", [] { return Shows("VictoryScreen_Page/Title"); }},
          {"defeat", ShowsA<UIPanel_GameOver>},
          {"map_first_visit", [] { return IsOnTheMap(); }},
      });
}

void Tour::WatchBattles() {
  _sightings.insert(
      _sightings.end(),
      {
          {"battle_intro", [] { return Board() && Board()->phase.Value() == BattlePhases::Intro; }},
          {"battle_choice_row",
           [] {
             const auto board = Board();
             return board && board->playerCardChoice.Value() && !board->cardsInPlayerChoice.empty() &&
                    !board->cardsStillAnimating();
           }},
          {"battle_meld_selected",
           [] {
             // Enough cards are selected for a meld that has not been played yet, a state that
             // passes quickly, hence the short settle.
             const auto board = Board();
             return board && !board->ENEMY_TURN &&
                    board->selectedCardsInHandCount() >= board->minimumMeldSize;
           },
           0.5f},
          // For the store page: a whole team, two kinds of enemy, and a full hand to play.
          {"battle_store",
           [] {
             const auto board = Board();
             return board && !board->ENEMY_TURN && board->phase.Value() == BattlePhases::Battling &&
                    board->selectedCardsInHandCount() == 0 && board->cardsInHandCount() >= 8 &&
                    Game::Player().CharacterCards().size() >= 4 && TwoKindsOfEnemy();
           },
           0.8f},
          {"battle_special_power", [] { return Board() && Board()->powerDialogueVisible; }},
          {"battle_enemy_attack", [] { return Board() && Board()->ENEMY_TURN; }, 0.6f},
          {"woods_walk",
           [] {
             // Walking happens within the Battling phase, so the phase alone does not tell it from
             // fighting. A letter or speech would cover the view.
             return Board() && Board()->phase.Value() == BattlePhases::Battling &&
                    FreeRoamController::instance && FreeRoamController::instance->isSteppingForwards() &&
                    !Shows("LetterHousing") && !IsSpeaking();
           },
           0.8f},
      });
}

void Tour::VisitTheMap() {
  Shoot("map_day", 3);
  if (Visit("TaskBookButton/Open", "task_book_open")) Back();
  if (Visit("TeamButton", "team")) {
    if (Visit("Details", "creature_card")) Back();
    // One more lesson learnt, and Orvia can go up a level.
    Console("unlockCreature orvia");
    _run.Wait(1);
    if (Visit("Upgrade", "level_up", 3)) {
      // The middle of the screen: on one of 1080 by 1920, the point 540, 960.
      _hands.Tap(Screen::Size() / 2.0f);
      _run.Wait(2);
    }
    Back();
  }
  if (Visit("ShopButton", "shop")) {
    if (Visit("Browse", "shop_stall")) Back();
    Back();
  }
  if (Visit("SettingsButton", "settings")) {
    if (Visit("Account", "account")) Back();
    Back();
  }
  // A visit that failed or a window that stayed open could leave the map covered, and the night
  // picture needs it clear.
  BackToTheMap();

  _hands.Suspend();
  _run.MoveClock(std::chrono::hours(12));
  _hands.Resume();
  Shoot("map_night", 3);
  _hands.Suspend();
  // Takes back the same twelve hours, so the clock is not left half a day ahead for the visits to
  // come.
  _run.MoveClock(-std::chrono::hours(12));
  _hands.Resume();
  _run.Wait(2);
}

void Tour::VisitChests() {
  GameDebugger::instance->cheatAddAllChests();
  _run.Wait(1);
  Shoot("map_chest_slots");
  constexpr std::array kKinds{"basic", "silver", "gold"};
  for (std::size_t slot = 0; slot < kKinds.size(); ++slot) {
    // The slot's number picks the name: slot 1 is tapped as "ChestSlot1" and saved as
    // "chest_silver".
    if (Visit(fmt::format("ChestSlot{}", slot), fmt::format("chest_{}", kKinds[slot]))) Back();
  }
  // The first chest takes a quarter of an hour to open.
  if (TapSoon("ChestSlot0") && TapSoon("UnlockButton")) {
    _run.Wait(1);
    _hands.Suspend();
    // Twenty minutes is past the quarter of an hour that the chest needs. Unlike the night's
    // twelve hours, this is not taken back.
    _run.MoveClock(std::chrono::minutes(20));
    _hands.Resume();
    _run.Wait(2);
    Shoot("map_chest_ready");
    if (TapSoon("ChestSlot0")) {
      // Listed rather than shot at once: the player's play in BackToTheMap brings the reveal, and
      // LookOut takes it then. The general "chest_reveal" may have been used up long before.
      _sightings.push_back({"chest_basic_reveal", [] {
                              const auto chest = Game::getUIChestInspector(false);
                              return chest && chest->IsOpen() && Sight::IsVisible(chest->Object());
                            }});
    }
  }
  BackToTheMap();
}

void Tour::VisitTheWheelAndGifts() {
  if (Visit("FreeGift/Gift/Icon", "gift", 2)) BackToTheMap();
  Console("chargeWheel");
  if (Visit("PrizeWheelIcon/Icon", "prize_wheel", kSecondsToSpeak)) {
    // A spin is paid for with an advert, watched to its end; the prize comes as a chest.
    if (Visit("Spin", "prize_wheel_advert", 2)) {
      // Enters this name as seen, so LookOut does not photograph a window called "Screen" as an
      // unforeseen one.
      _dialogsSeen.emplace_back("Screen");
      _run.Wait(LocalAdNetwork::kAdSeconds);
      _hands.Press(Key::Back);
      // Waits without the sensible player, who might otherwise tap the prize away before its
      // picture.
      _run.WaitUntil("the prize", [] {
        const auto chest = Game::getUIChestInspector(false);
        return chest && chest->IsOpen() && Sight::IsVisible(chest->Object());
      });
      Shoot("prize_wheel_prize", 2);
    }
    BackToTheMap();
  }
}

void Tour::VisitOtherChapters() {
  Console("page 30");
  PlayUntil("the second chapter", [] { return Game::Player().CurrentChapter() >= 2 && IsOnTheMap(); });
  Shoot("map_chapter_2", 3);
}

void Tour::LoseABattle() {
  // Spends one at a time until refused: with 3 left, three calls succeed and the fourth ends the
  // loop. The battle button then has no energy to draw on.
  while (Game::Player().TrySpendEnergy(1, EnergyUsages{})) {
  }
  if (Visit("BigBattleButton", "no_lives")) Back();
  Console("energy 5");
  _run.Wait(1);
  BackToTheMap();
  TapSoon("BigBattleButton");
  PlayUntil("a battle", [] { return Board() && Board()->phase.Value() == BattlePhases::Battling; });
  // Hurt, the player reaches for a special power; then one more blow ends it.
  Console("chargeall");
  Game::Player().health = Game::Player().maxHealth / 3;
  try {
    // The battle may end before a special is used, so a missing board ends the wait too. A special
    // is welcome but not required, which is why running out of its 60 seconds is caught and only
    // reported.
    PlayUntil("a special power", [] { return !Board() || Board()->powerDialogueVisible; }, 60);
  } catch (const Stall&) {
    fmt::print("tour: no special power was used\n");
  }
  // A special that heals would put off the defeat: the blow falls once the special is over, with the
  // team's charges held back until the battle is lost.
  PlayUntil("the special to end", [] { return !Board() || !UIPowerSelectionScreen::isVisible(); }, 60);
  // Asked again, since both waits above also end when the board has gone.
  if (Board()) {
    for (const auto creature : Game::Player().CharacterCards()) creature->Stats().consumed = true;
    Game::Player().health = 1;
  }
  PlayUntil("the defeat", [] { return Board() && Board()->phase.Value() == BattlePhases::Lost; }, 600);
  _run.Wait(3);
  // The player tries again, and a boss battle can take a few attempts to win.
  PlayUntil("the map", IsOnTheMap, 1800);
}

void Tour::Take() {
  // Both lists are filled before the first PlayUntil, or the start screen and the early battles
  // would pass without pictures.
  WatchTheStory();
  WatchBattles();
  PlayUntil("the end of the lessons",
            [] { return Game::IsInitialised() && Game::Player().BattleIndex() >= 5 && IsOnTheMap(); });
  VisitTheMap();
  VisitChests();
  VisitTheWheelAndGifts();
  LoseABattle();
  // Comes after the other visits because it moves the player on to a later chapter, while those
  // work on the map the lessons ended on.
  VisitOtherChapters();
  // By now a sale has begun.
  if (Visit("SaleSign", "shop_sale")) Back();
  for (const auto& unseen : _sightings) fmt::print("tour: never saw {}\n", unseen.picture);
}

}  // namespace

// The tour lives only for this call, so its lists of what was seen start empty each time. A Stall
// that it does not catch reaches the caller.
void TakeTheTour(Run& run, const LookAtScreen& look) { Tour(run, look).Take(); }
