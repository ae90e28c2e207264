// Four reels side by side, one to a suit, on which the player picks the team for a battle.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "board/rules/suits.h"
#include "core/observables/properties.h"
#include "platform/routines/routine.h"
#include "ui/listening_component.h"

class Canvas;
class LayoutGroup;
class UISpinnerCogController;
namespace Vantu {
class UITeamInspectorCard;
}

class UITeamSpinner : public ListeningComponent {
 public:
  using CardView = Ref<Vantu::UITeamInspectorCard>;
  using Cogs = std::array<Ref<UISpinnerCogController>, 4>;

  Node Transform() const { return Object(); }
  Ref<::Canvas> Canvas() const { return _canvas; }
  const Cogs& SpinnersCogs() const { return _uiSpinnersCogs; }
  Ref<UISpinnerCogController> GetSpinner(Vantu::Suits suit) const;

  bool IsVisible() const;
  void SetIsVisible(bool visible);
  // Open to the player's choice.
  bool IsOpen() const { return _isOpen; }
  void SetIsOpen(bool open);

  // A view is the spinner's from then on, and is destroyed when it is removed.
  void AddCard(Vantu::Suits suit, CardView card);
  void RemoveCard(Vantu::Suits suit, CardView card);
  void ClearAll();
  // In the order of the suits.
  std::vector<CardView> SelectedCards() const;
  std::vector<CardView> FindCards(const std::function<bool(CardView)>& predicate) const;

  Framework::BoolProperty IsSelecting;
  Event<Ref<UITeamSpinner>> Shown;
  Event<Ref<UITeamSpinner>> Hidden;

  Ref<::Canvas> _canvas;
  Ref<LayoutGroup> _horizontalLayout;
  Cogs _uiSpinnersCogs;
  float spread = 1;      // Between neighbouring cards of a reel, in world units.
  float radius = 1;      // In world units.
  float separation = 0;  // Between reels, in canvas units.
  bool locked = false;
  bool setDistance = false;  // The spread decides the radius, in place of the other way round.

 private:
  void OnEnable() override;
  void OnUpdate() override;

  std::map<Vantu::Suits, std::vector<CardView>> _cardsBySuit;
  bool _isOpen = false;
};

class WaitForUIClosed final : public Wait {
 public:
  explicit WaitForUIClosed(Ref<UITeamSpinner> ui = {}) : _ui(ui) {}

  bool IsOverAtOnce() override { return IsOver(); }
  bool IsOver() override { return !_ui || !_ui->IsOpen(); }

 private:
  Ref<UITeamSpinner> _ui;
};
