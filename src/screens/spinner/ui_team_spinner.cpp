/*
 * Keeps the reels in step with shared settings and tracks which cards lie on which suit's reel.
 * The public fields are plain values until OnUpdate copies them to the reels each frame, which is
 * how outside animation reaches them. AddCard and RemoveCard keep the reel and _cardsBySuit in
 * agreement, while the selection is read from the reels themselves.
 */
#include "screens/spinner/ui_team_spinner.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/layout.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "ui/animation/ui_sheen.h"
#include "ui/cog/ui_spinner_cog.h"
#include "ui/cog/ui_spinner_cog_controller.h"
#include "ui/layout/rect_transform_extensions.h"

namespace {

UITeamSpinner::CardView FrontCard(Ref<UISpinnerCogController> cog) {
  const Node element = cog->SelectedElement();
  return element ? element->Get<Vantu::UITeamInspectorCard>() : nullptr;
}

}  // namespace

void UITeamSpinner::OnEnable() {
  for (const auto cog : _uiSpinnersCogs) {
    // The front card is looked up when the event fires, not when the listener is added.
    Listen(cog, &UISpinnerCogController::AnimatedSelectionChanged, [cog] {
      if (const CardView card = FrontCard(cog); card && card->Sheen()) card->Sheen()->PlaySwipe();
    });
  }
}

void UITeamSpinner::OnUpdate() {
  _horizontalLayout->spacing = separation;
  for (const auto controller : _uiSpinnersCogs) {
    const auto cog = controller->UI();
    cog->locked = locked;
    cog->SetDistance(spread);
    // One measure is imposed and the other read back; the shared field that is read back ends up
    // with the last reel's value.
    if (setDistance) {
      radius = cog->Radius() + controller->extraRadius;
    } else {
      cog->SetRadius(radius + controller->extraRadius);
      spread = cog->Distance();
    }
  }
}

Ref<UISpinnerCogController> UITeamSpinner::GetSpinner(Vantu::Suits suit) const {
  // Reels must stand in the numeric order of Suits; a value above 3 makes at() throw
  // std::out_of_range.
  return _uiSpinnersCogs.at(static_cast<std::size_t>(suit));
}

bool UITeamSpinner::IsVisible() const { return _canvas->IsEnabled(); }

void UITeamSpinner::SetIsVisible(bool visible) {
  // Without this, repeated calls would raise Shown or Hidden with no change.
  if (visible == IsVisible()) return;
  _canvas->SetEnabled(visible);
  visible ? Shown(this) : Hidden(this);
}

void UITeamSpinner::SetIsOpen(bool open) {
  _isOpen = open;
  for (const auto cog : _uiSpinnersCogs) cog->isOpen = open;
}

void UITeamSpinner::AddCard(Vantu::Suits suit, CardView card) {
  card->cardButton->SetEnabled(false);  // Touches go on to the reel.
  RectTransformExtensions::AlignMiddleCentre(card->Object());
  GetSpinner(suit)->UI()->AddElement(card->Object());
  _cardsBySuit[suit].push_back(card);
}

void UITeamSpinner::RemoveCard(Vantu::Suits suit, CardView card) {
  // The view leaves the reel and the list before it is destroyed, so neither keeps a dead card.
  GetSpinner(suit)->UI()->RemoveElement(card->Object());
  std::erase(_cardsBySuit[suit], card);
  Destroy(card->Object());
}

void UITeamSpinner::ClearAll() {
  // RemoveCard erases from _cardsBySuit, so the loop walks a map taken out of it, not the vectors
  // being changed.
  for (const auto& [suit, cards] : std::exchange(_cardsBySuit, {})) {
    for (const CardView card : cards) RemoveCard(suit, card);
  }
}

std::vector<UITeamSpinner::CardView> UITeamSpinner::SelectedCards() const {
  std::vector<CardView> selected;
  for (const auto cog : _uiSpinnersCogs) {
    // A reel with nothing selected adds no entry, so there may be fewer than four.
    if (const CardView card = FrontCard(cog)) selected.push_back(card);
  }
  return selected;
}

std::vector<UITeamSpinner::CardView> UITeamSpinner::FindCards(
    const std::function<bool(CardView)>& predicate) const {
  std::vector<CardView> found;
  for (const auto& [suit, cards] : _cardsBySuit)
    std::ranges::copy_if(cards, std::back_inserter(found), predicate);
  return found;
}
