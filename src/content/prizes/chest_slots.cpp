// The map's row of chests, and the panels that it opens.

#include "content/kit/palette.h"
#include "content/kit/screens.h"
#include "content/prizes/prizes.h"
#include "content/scenes/map_stage.h"
#include "economy/chests/ui_chest_slot.h"
#include "economy/chests/ui_prize_chest_open_panel.h"
#include "economy/chests/ui_prize_chest_panel.h"
#include "economy/timers/real_timer.h"
#include "economy/timers/timer_pop_up.h"
#include "game/run.h"
#include "platform/scene/resources.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/map/ui_game_canvas_popups.h"
#include "tasks/village/task_popup_layout.h"

namespace {

using namespace Vantu;

constexpr Vec2 kSlotSize{120, 120};

constexpr Vec2 kPanelSize{510, 540};
constexpr Vec2 kChestAt{-122, 46};
// What the "holds at least" row takes up, with the space above it.
constexpr float kGuaranteesBand = 130;
constexpr float kRarityWidth = 140;
constexpr float kRarityGap = 8;

// The chest screens are lettered in the display face, their small print too.
Style ChestNote() { return Style::Heading.Sized(22).Coloured(Palette::FadedInk); }

// Four empty places would only hide the village. And the row is part of the map's HUD: it goes with the
// bubbles over the buildings whenever the map is busy, so that a cut-scene's blur and the style picker
// are not crossed by chests still sharp and waiting for a finger.
class ShownWhileHoldingChests final : public Component {
  void OnUpdate() override {
    bool any = false;
    for (int slot = 0; slot < Player::kChestSlots; ++slot)
      any |= Game::Player().getChestReward(slot).has_value();
    const auto popups = UIGameCanvasPopups::instance;
    const bool shown = any && popups && popups->Object()->IsActive();
    const auto group = Object()->Get<CanvasGroup>();
    group->alpha = shown ? 1 : 0;
    group->takesTouches = shown;
  }
};

void DressAsClock(Node clock) {
  clock->Add<Image>("pill");
  const Node face = Kit::Picture(clock, "Clock", "clock_face", {Anchor::Left, {12, 0}, {34, 34}})->Object();
  Kit::Picture(face, "ClockHand", "clock_hand", {.size = {34, 34}});
  Kit::Text(clock, "TimerText", Style::Pale.Sized(20), {.at = {13, 1}});
  clock->Add<TimerPopUp>();
}

void AddDismissingScrim(Node parent, Action dismiss) {
  const auto button = Kit::Scrim(parent)->Object()->Add<Button>();
  button->look = ButtonLook::Unchanging();
  button->OnClick(std::move(dismiss));
}

// ---- A slot

Node AddState(Node slot, std::string name) {
  const Node state = Kit::Backing(slot, std::move(name), "panel_small")->Object();
  const Node icon = Kit::Group(state, "ChestIcon", {Anchor::Bottom, {0, 0}, {1, 1}});
  icon->SetAnchors({0.5f, 0.26f});
  return state;
}

Node AddBanner(Node state, std::string_view sprite) {
  return Kit::Picture(state, "GreenBanner", sprite, {Anchor::Bottom, {0, 10}, {116, 44}})->Object();
}

void AddStates(Node slot) {
  const Style figures = Style::Amount.Sized(22);
  Kit::Backing(slot, "ChestSlot", "panel_dark")->SetAlpha(0.6f);
  Kit::Text(AddBanner(AddState(slot, "Locked"), "button_moss"), "ChestTime", figures, {.at = {0, 3}});

  const Node unlocking = AddState(slot, "Unlocking");
  AddCountdownClock(unlocking, {Anchor::Top, {4, 4}, {122, 32}});
  Kit::Text(AddBanner(unlocking, "button_dusk"), "OpenCost", figures, {.at = {0, 3}});

  Kit::Caption(AddBanner(AddState(slot, "Unlocked"), "button_gold"), "Open", figures, {.at = {0, 3}},
               "CHEST_OPEN");
}

Ref<Label> AddKind(Node window, std::string_view kind, Vec2 at) {
  const Node cell =
      Kit::Picture(window, std::string(kind), "panel_inset", {.at = at, .size = {190, 140}})->Object();
  Kit::Picture(cell, "Chest", fmt::format("chest_{}", kind), {.at = {-32, 0}, .size = {110, 110}})
      ->keepAspect = true;
  const Node card =
      Kit::Picture(cell, "Card", "chest_card_back", {.at = {56, 22}, .size = {40, 53}})->Object();
  return Kit::Text(card, "Count", Style::Heading, {.at = {0, -52}, .size = {60, 44}});
}

void AddChoices(Node canvas, Ref<UIChestSlot> slot) {
  const Action close(slot, &UIChestSlot::hideChestSlotChoices);
  slot->darkBG = Kit::Group(canvas, "ChestChoicesBackdrop");
  AddDismissingScrim(slot->darkBG, close);

  const auto dialog = Kit::Dialog(
      canvas, {.name = "ChestChoices", .size = {480, 490}, .title = "CHEST_KINDS_TITLE", .closable = true});
  dialog.close->OnClick(close);
  slot->chestChoicesRT = dialog.window;
  slot->cardCountBasic = AddKind(dialog.window, "basic", {-102, 105});
  slot->cardCountSilver = AddKind(dialog.window, "silver", {102, 105});
  slot->cardCountGold = AddKind(dialog.window, "gold", {-102, -47});
  slot->cardCountWonderful = AddKind(dialog.window, "wonderful", {102, -47});
  Kit::Caption(dialog.window, "Note", ChestNote(), {Anchor::Bottom, {0, 78}, {390, 70}}, "CHEST_KINDS_NOTE");

  slot->darkBG->SetActive(false);
  dialog.window->SetActive(false);
}

// ---- The panel

// A kind that promises no rarity has no "holds at least" row, and the panel closes up round the gap, keeping
// its middle where it was; the chest stands outside the panel, in front of it, and moves with it.
class FitsGuarantees final : public Component {
 public:
  Node guarantees;
  Node chest;

 private:
  void OnLateUpdate() override {
    const float band = guarantees->IsActive() ? 0 : kGuaranteesBand;
    Object()->SetSize(kPanelSize - Vec2(0, band));
    chest->SetAnchoredPosition(kChestAt - Vec2(0, band / 2));
  }
};

// Rows are placed from the top, and the buttons from the bottom, so that either stays put when the panel
// closes up.
void AddAmount(Node window, const std::string& name, std::string_view icon, Vec2 iconSize, float fromTop) {
  const Node row =
      Kit::Picture(window, name + "Contents", "panel_inset", {Anchor::Top, {112, -fromTop}, {220, 62}})
          ->Object();
  Kit::Picture(row, "Icon", icon, {Anchor::Left, {34, 0}, iconSize});
  Kit::Text(row, name + "CountText", Style::Heading.Sized(28), {.at = {26, 0}, .size = {150, 50}});
}

void AddGuarantees(Node window, FitsGuarantees& fitting) {
  const Node section = Kit::Group(window, "ContainsAtLeast", {Anchor::Top, {0, -292}, {440, 110}});
  fitting.guarantees = section;
  Kit::Caption(section, "Heading", ChestNote(), {Anchor::Top, {0, -14}, {400, 32}}, "CHEST_CONTAINS_AT_LEAST")
      ->Object()
      ->Add<IgnoreLayout>();

  constexpr std::pair<std::string_view, std::string_view> kRarities[]{
      {"Rares", "UI_CARD_RARE"}, {"Epics", "UI_CARD_EPIC"}, {"Legendarys", "UI_CARD_LEGENDARY"}};
  // Only the rarities that the kind promises show, side by side in the middle, under the heading.
  section->Add<LayoutGroup>(LayoutRules{.spacing = kRarityGap, .align = Align::Bottom});
  for (const auto& [name, term] : kRarities) {
    const Node cell =
        Kit::Picture(section, fmt::format("{}HUD", name), "panel_inset", {.size = {kRarityWidth, 76}})
            ->Object();
    Kit::Text(cell, fmt::format("{}Count", name), Style::Heading.Sized(28),
              {.at = {0, 14}, .size = {120, 36}});
    Kit::Caption(cell, "Rarity", ChestNote(), {.at = {0, -16}, .size = {128, 28}}, term);
  }
}

// There is no paying it, so it does not look like a button.
Node AddPriceSection(Node window, std::string name) {
  const Node section = Kit::Group(window, std::move(name), {Anchor::Bottom, {0, 104}, {440, 120}});
  const Node price =
      Kit::Picture(section, "UnlockButton", "pill", {.at = {0, -26}, .size = {190, 52}})->Object();
  Kit::Text(price, "UnlockCost", Style::Amount);
  return section;
}

void BuildPanel(Node root) {
  root->Stretch();
  const auto panel = root->Add<UIPrizeChestPanel>();
  panel->startUnlockAudio = AudioClip::Load("chest_unlock");
  AddDismissingScrim(root, {panel, &UIPrizeChestPanel::dismissPanel});

  const auto dialog = Kit::Dialog(root, {.name = "PanelBG", .size = kPanelSize, .closable = true});
  const Node window = dialog.window;
  dialog.close->OnClick(panel, &UIPrizeChestPanel::dismissPanel);
  Kit::Picture(window, "Banner", "ribbon_teal", {Anchor::Top, {0, -6}, {400, 86}});
  Kit::Text(window, "ChestType", Style::Title, {Anchor::Top, {0, 3}, {280, 52}});
  AddAmount(window, "Gold", "coin", {46, 46}, 110);
  AddAmount(window, "Card", "chest_card_back", {36, 48}, 182);
  const auto fitting = window->Add<FitsGuarantees>();
  AddGuarantees(window, *fitting);

  const Node locked = Kit::Group(window, "Locked", {Anchor::Bottom, {0, 104}, {440, 120}});
  const auto unlock =
      Kit::TextButton(locked, "UnlockButton", Tone::Confirm, {.size = {280, 108}}, "CHEST_START_UNLOCK");
  unlock.button->OnClick(panel, &UIPrizeChestPanel::unlockChest);
  unlock.label->Object()->Place(Anchor::Centre, {0, 22}, {240, 44});
  Kit::Text(unlock.object, "ChestTime", Style::Amount.Sized(24), {.at = {0, -16}, .size = {240, 34}});

  AddCountdownClock(AddPriceSection(window, "Unlocking"), {.at = {0, 30}, .size = {170, 40}});
  Kit::Caption(AddPriceSection(window, "SuperLocked"), "Note", ChestNote(),
               {.at = {0, 28}, .size = {420, 36}}, "CHEST_ANOTHER_UNLOCKING");
  fitting->chest = root->AddChild("ChestIcon");
}

void BuildOpenPanel(Node root) {
  root->Stretch();
  AddDismissingScrim(root, {root->Add<UIPrizeChestOpenPanel>(), &UIPrizeChestOpenPanel::dismissPanel});
}

const ContentRegistration kChestPanels([] {
  Template::Register("PrizeChestPanel", BuildPanel);
  Template::Register("PrizeChestOpenPanel", BuildOpenPanel);
  Template::Register("TimerPopUp", [](Node root) {
    root->SetSize({140, 34});
    DressAsClock(root);
  });
});

}  // namespace

Node AddCountdownClock(Node parent, const Spot& spot) {
  const Node clock = Kit::Group(parent, "TimerPopUp", spot);
  DressAsClock(clock);
  return clock;
}

void BuildChestSlots(const MapStage& stage) {
  const Node holder = Kit::Group(stage.gameCanvas, "HUDBG");
  holder->SetSiblingIndex(stage.popups->SiblingIndex() + 1);
  const Node row = Kit::Group(holder, "BattleScreen", {Anchor::Bottom, {0, 334}, {540, kSlotSize.y}});
  row->Add<CanvasGroup>(0);
  row->Add<ShownWhileHoldingChests>();

  for (int index = 0; index < Player::kChestSlots; ++index) {
    const float x = (static_cast<float>(index) - 1.5f) * (kSlotSize.x + 10);
    const Node object = Kit::Group(row, fmt::format("ChestSlot{}", index), {.at = {x, 0}, .size = kSlotSize});
    AddStates(object);
    object->Add<RealTimer>();

    const auto slot = object->Add<UIChestSlot>();
    slot->chestSlotID = index;
    Kit::Pressable(object)->OnClick(slot, &UIChestSlot::onButtonPress);
    AddChoices(stage.uiCanvas, slot);
  }
  // The row is drawn over the bubbles of the village's tasks, which keep clear of it while it shows.
  if (const auto layout = stage.popups->Get<Vantu::TaskPopupLayout>()) layout->keepClearOf.push_back(row);
}
