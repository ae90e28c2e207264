#include "playtest/scorecard.h"

#include <utility>

#include "core/services/service.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/hub.h"
#include "messaging/signals/app.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "tasks/tasks_service.h"

using namespace Vantu;

Scorecard::Scorecard() {
  Hub::Subscribe<Signals::AppLaunch>(this, [this] { _battleIndexAtStart = Game::Player().BattleIndex(); });
  Hub::Subscribe<Signals::PlayerBattleBegin>(this, [this] {
    _attemptBegan = Time::Now();
    _turns = 0;
  });
  Hub::Subscribe<Signals::PlayerBeginTurn>(this, [this] { ++_turns; });
  Hub::Subscribe<Signals::ShowNotificationPopup>(
      this, [this](const Signals::ShowNotificationPopup& notice) { _notices.push_back(notice.message); });
  // A loss is counted here, at the death. The handler for the battle's end therefore passes over
  // one that was not won, or the same defeat could be counted twice.
  Hub::Subscribe<Signals::PlayerDied>(this, [this] { EndAttempt(Game::Player().BattleIndex(), false); });
  Hub::Subscribe<Signals::PlayerBattleEnd>(this, [this](const Signals::PlayerBattleEnd& end) {
    if (end.won) EndAttempt(end.battleIndex, true);
  });
}

void Scorecard::EndAttempt(int battleIndex, bool won) {
  ++(won ? _won : _lost);
  const Player& player = Game::Player();
  // Dividing by the time scale turns game time into playing time at normal speed: 90 seconds at a
  // scale of 3 are reported as 30. The turns are emptied as they are read, so that a second end
  // with no new beginning does not report them again.
  const Json attempt = Json::Object{{"battle", battleIndex},
                                    {"chapter", player.CurrentChapter()},
                                    {"won", won},
                                    {"seconds", std::round((Time::Now() - _attemptBegan) / Game::timeScale)},
                                    {"turns", std::exchange(_turns, 0)},
                                    {"health", player.health},
                                    {"gold", player.getGold()}};
  fmt::print("{}\n", attempt.Text());
}

void Scorecard::Report(Json& report) const {
  const bool started = Game::IsInitialised();
  report.Set("battleIndex", started ? Game::Player().BattleIndex() : 0);
  report.Set("battleIndexAtStart", _battleIndexAtStart);
  // As the game believes it last wrote, or loaded, its save.
  const bool saved = started && Game::SaveGame()->SaveData();
  // -1 tells a missing save from one at battle 0. The flag above already includes that the game
  // has started, so the save is not asked for before then.
  report.Set("savedBattleIndex", saved ? Game::SaveGame()->SaveData()->player->battleIndex : -1);
  report.Set("chapter", started ? Game::Player().CurrentChapter() : 0);
  report.Set("tasksDone",
             started
                 ? Framework::Service::Get<Orvia::Services::Tasks::ITasksService>()->CompletedTasks().size()
                 : 0);
  report.Set("battlesWon", _won);
  report.Set("battlesLost", _lost);
  Json::Array notices;
  for (const std::string& notice : _notices) notices.push_back(notice);
  report.Set("notices", std::move(notices));
}
