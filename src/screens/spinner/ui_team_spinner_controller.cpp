/*
 * Builds a card view for each creature, turns the reels to the given team, and sends the chosen
 * one into battle. Populate opens the choosing and enables the button; Play charges the energy and
 * disables it, then SendTeamIn announces the lineup and runs the closing animation. The reels hold
 * the choice, so SelectedTeam and SendTeamIn read it from there. HighlightNewCreatures loops
 * beside all this and draws the eye to creatures not yet used.
 */
#include "screens/spinner/ui_team_spinner_controller.h"

#include "board/game_board.h"
#include "developer/game_debugger.h"
#include "fx/props/animated_props.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/battle.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "player/player.h"
#include "screens/battle/player_hud.h"
#include "screens/cards/ui_card_factory.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "screens/spinner/ui_team_spinner_animator.h"
#include "team/card.h"
#include "team/team_slots.h"
#include "ui/animation/ui_sheen.h"
#include "ui/buttons/ui_label_button.h"
#include "ui/cog/ui_spinner_cog.h"
#include "ui/cog/ui_spinner_cog_controller.h"

namespace Game = Vantu::Game;
using CardView = UITeamSpinner::CardView;

void UITeamSpinnerController::Populate(const std::vector<Ref<Vantu::Card>>& cards,
                                       const TeamSlots& selection) {
  // Old views go first and SelectTeam comes last, because it can only turn a reel to a view that
  // already exists.
  _ui->ClearAll();
  for (const auto card : cards) AddCreature(card);
  SelectTeam(selection);
  _button->interactable = true;
  _ui->IsSelecting = true;
}

void UITeamSpinnerController::AddCreature(Ref<Vantu::Card> card) {
  const CardView view = _factory->Create(card, /*isLocked=*/false);
  view->SetShowNewBanner(!Game::Player().stats.HasUsedCreature(card->name));
  view->NewBanner()->Object()->GetOrAdd<AxisAlignRotation>();
  _ui->AddCard(card->Suit(), view);
  view->Object()->Get<UISpinnerCogElement>()->Pressed += {this, &UITeamSpinnerController::OnElementPressed};
}

void UITeamSpinnerController::OnElementPressed(Ref<UISpinnerCogElement> element) {
  element->Punch(0.4f, 0.6f, Ease::InOutElastic);
}

void UITeamSpinnerController::SelectTeam(const TeamSlots& team) {
  for (const TeamSlot& slot : team) {
    // A slot whose character has no view finds nothing, and its reel stays as it was.
    const auto isMember = [&](CardView view) { return view->CardName == slot.Member().character; };
    for (const CardView view : _ui->FindCards(isMember))
      _ui->GetSpinner(slot.suit)->SetElement(view->Object());
  }
}

TeamSlots UITeamSpinnerController::SelectedTeam() const {
  TeamSlots team;
  for (const CardView view : _ui->SelectedCards()) team.SetCharacter(view->card->Suit(), view->CardName);
  return team;
}

void UITeamSpinnerController::Play() {
  // Checked before paying, so a second press after a successful one does not spend energy twice.
  if (!_button->interactable) return;
  if (!Game::Player().TrySpendEnergy(Game::Config().Data().costs.battleEnergy,
                                     Vantu::EnergyUsages::EnterBattle))
    return;
  _button->interactable = false;
  StartRoutine(SendTeamIn());
}

Routine UITeamSpinnerController::SendTeamIn() {
  _ui->IsSelecting = false;
  // Taken once at the start, so the signal and the sheens use the same cards even if a reel turns
  // meanwhile.
  const std::vector<CardView> team = _ui->SelectedCards();
  std::vector<Ref<Vantu::Card>> lineup;
  for (const CardView view : team) lineup.push_back(view->card);
  // Nothing asked for while choosing may go off once the team is on its way.
  CancelAllCalls();
  Hub::Publish(Signals::TeamSelected(lineup));

  _animator->Commit();
  co_await Seconds(0.1f);
  for (const CardView view : team) {
    // With four cards these pauses add up to between 0.12 and 0.2 seconds, so Hide comes roughly
    // 0.42 to 0.5 seconds after Commit.
    co_await Seconds(Random::Range(0.03f, 0.05f));
    if (view->Sheen()) view->Sheen()->PlaySwipe();
  }
  if (Game::Board()) Game::Board()->ShowLivesMeter(false);
  co_await Seconds(0.2f);
  _animator->Hide();
}

void UITeamSpinnerController::Exit() {
  if (!Vantu::PlayerHUD::instance) return;
  _ui->IsSelecting = false;
  Vantu::PlayerHUD::instance->ReturnToMap();
}

void UITeamSpinnerController::showLivesUI() { Game::Board()->ShowLivesMeter(true); }

Routine UITeamSpinnerController::HighlightNewCreatures() {
  while (true) {
    co_await Seconds(Random::Cosmetic().Range(2.f, 4.f));
    // Searched afresh on each round, since Populate may have replaced the views during the wait.
    const auto fresh = _ui->FindCards([](CardView view) { return view->IsLive() && view->ShowNewBanner(); });
    if (!fresh.empty()) Random::Cosmetic().Pick(fresh)->NewBanner()->SheenAnimator()->Play();
  }
}

void UITeamSpinnerDebugger::OnWake() {
  // Comes before Populate, so that whatever the cheat unlocks can be in the list read below.
  if (_cheatAllCards) Object()->GetOrAdd<Vantu::GameDebugger>()->cheatAddAllCards();
  if (IsEnabled()) _spinner->Populate(Game::Player().UnlockedCards(), *Game::Player().teamSlots);
}
