// Fills the spinner with the player's creatures, and starts the battle with those that are in front.
#pragma once

#include <memory>
#include <vector>

#include "screens/spinner/ui_team_spinner.h"

class TeamSlots;
class UILabelButton;
class UISpinnerCogElement;
class UITeamSpinnerAnimator;
namespace Vantu {
class Card;
class UICardFactory;
}  // namespace Vantu

class UITeamSpinnerController : public Component {
 public:
  Ref<UITeamSpinnerAnimator> Animator() const { return _animator; }
  Ref<UITeamSpinner> UI() const { return _ui; }
  Ref<UILabelButton> PlayButton() const { return _button; }

  // Give it a creature of every suit.
  void Populate(const std::vector<Ref<Vantu::Card>>& cards, const TeamSlots& selection);
  void SelectTeam(const TeamSlots& team);
  TeamSlots SelectedTeam() const;

  // Nothing happens if the player cannot pay the energy.
  void Play();
  // Abandons the battle.
  void Exit();
  void showLivesUI();

  // co_await WaitForUIClosed(spinner->waitForUIClosed);
  WaitForUIClosed waitForUIClosed;

  Ref<UILabelButton> _button;
  std::shared_ptr<const Vantu::UICardFactory> _factory;
  Ref<UITeamSpinner> _ui;
  Ref<UITeamSpinnerAnimator> _animator;

 private:
  void OnWake() override { waitForUIClosed = WaitForUIClosed(_ui); }
  void OnStart() override { StartRoutine(HighlightNewCreatures()); }
  void AddCreature(Ref<Vantu::Card> card);
  void OnElementPressed(Ref<UISpinnerCogElement> element);
  Routine SendTeamIn();
  Routine HighlightNewCreatures();
};

// For developers: fills a spinner with no board to do it.
class UITeamSpinnerDebugger : public Component {
 public:
  bool _cheatAllCards = false;
  Ref<UITeamSpinnerController> _spinner;

 private:
  void OnWake() override;
};
