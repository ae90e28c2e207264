/*
 * Builds the developer's overlay: a small round button that opens a dialog of cheats, a battle
 * chooser and the version. One ButtonGrid is passed by reference through the functions that fill
 * the dialog, and its running count places each widget, so the order of calls is the layout. The
 * cheats themselves are methods of GameDebugger, which sits on the panel's root and keeps the two
 * switches. The debug console is a separate template that outlives scene changes.
 */
#include "content/developer/developer_panel.h"

#include "content/kit/kit.h"
#include "developer/cheat_menu.h"
#include "developer/debug_components.h"
#include "developer/game_debugger.h"
#include "developer/version_panel.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/system/debug_console.h"
#include "platform/widgets/widgets.h"
#include "startup/orvia_bootstrap.h"

namespace {

using Vantu::GameDebugger;

constexpr int kSortingOrder = 900;
// Backing up and restoring use the same slot, so that the one reads what the other wrote.
constexpr int kBackupSlot = 1;

// Lays buttons out two to a row. Their words are for developers, and are not translated.
class ButtonGrid {
 public:
  explicit ButtonGrid(Node window) : _window(window) {}

  // Each call claims a cell, so call it once for each widget. The fourth call has a count of 3,
  // which gives column 1 and row 1, and so the spot (-112 + 224, -104 - 78) = (112, -182). The
  // steps of 224 and 78 leave gaps of 8 and 6 between cells of 216 by 72.
  Spot NextSpot() {
    const Vec2 cell(_count % 2, _count / 2);
    ++_count;
    return {Anchor::Top, Vec2(-112, -104) + cell * Vec2(224, -78), {216, 72}};
  }

  void Add(const std::string& words, Tone tone, Action action) {
    const Kit::ButtonParts parts = Kit::TextButton(_window, words, tone, NextSpot());
    // The words also name the object. The label is set here directly, which puts the plain words
    // in place of whatever the kit made of them.
    parts.label->text = words;
    parts.label->style.size = 24;
    parts.button->OnClick(std::move(action));
  }

  // The whole row is the switch, not just its tick, which is why the row's image is made
  // touchable. The toggle is handed the tick as its mark.
  Ref<Toggle> AddSwitch(const std::string& words, Action changed) {
    const Node row = Kit::Picture(_window, words, "panel_inset", NextSpot())->Object();
    Kit::Text(row, "Label", Style::Note, {.at = {22, 0}, .size = {160, 60}}, words);
    const Node mark = Kit::Picture(row, "Mark", "tick", {Anchor::Left, {30, 0}, {36, 36}})->Object();
    const Ref<Toggle> toggle = row->Add<Toggle>(mark);
    row->Get<Image>()->touchable = true;
    toggle->OnClick(std::move(changed));
    return toggle;
  }

 private:
  Node _window;
  int _count = 0;
};

Ref<DebugConsole> Console() {
  // Activation must come first, as the console may not exist until then. An OrviaBootstrap has to
  // be present in the scene.
  FindFirst<OrviaBootstrap>()->ActivateDebugConsole();
  return FindFirst<DebugConsole>();
}

// Fills twelve cells: ten buttons and two switches. Neighbours in the list share a row as long as
// an even number comes before them: "Back up save" is cell 6 and "Restore save" cell 7, both in
// row 3. Adding a single entry above them would split the pair.
void AddCheats(ButtonGrid& grid, Ref<GameDebugger> cheats) {
  grid.Add("All creatures", Tone::Confirm, {cheats, &GameDebugger::cheatAddAllCards});
  grid.Add("Gold and pages", Tone::Confirm, {cheats, &GameDebugger::cheatAddCurrency});
  grid.Add("Fill chests", Tone::Confirm, {cheats, &GameDebugger::cheatAddAllChests});
  grid.Add("Random battle", Tone::Confirm, {cheats, &GameDebugger::RandomBattle});
  grid.Add("Win the wave", Tone::Buy, {cheats, &GameDebugger::CheatWinBattle});
  grid.Add("Win the battle", Tone::Buy, {cheats, &GameDebugger::Win});
  grid.Add("Back up save", Tone::Choice, {cheats, [cheats] { cheats->cheatSaveGameState(kBackupSlot); }});
  grid.Add("Restore save", Tone::Choice, {cheats, [cheats] { cheats->cheatRestoreGameState(kBackupSlot); }});
  grid.Add("Delete save", Tone::Danger, {cheats, &GameDebugger::cheatResetGame});
  grid.Add("Console", Tone::Quiet, {cheats, [] { Console()->Open(); }});
  cheats->toggleInstantPowers =
      grid.AddSwitch("Instant powers", {cheats, &GameDebugger::onToggleInstantPowers});
  cheats->toggleFlyThrough = grid.AddSwitch("Fly-through", {cheats, &GameDebugger::toggleRecordFlyThrough});
}

void AddBattleChooser(Node window, ButtonGrid& grid) {
  const auto menu = window->Add<UICheatMenu>();
  // A drop-down is not one of the grid's own widgets, so it claims its cell by hand. After twelve
  // cheats that is cell 12, on the left of row 6, and "Play it" lands beside it in cell 13.
  const Ref<Image> list = Kit::Picture(window, "Battles", "panel_inset", grid.NextSpot());
  list->touchable = true;
  menu->questListDropDown = list->Object()->Add<DropDown>(Kit::Text(list->Object(), "Label", Style::Note));
  grid.Add("Play it", Tone::Confirm, {menu, &UICheatMenu::StartChosenBattle});
}

void AddVersion(Node window) {
  const auto panel = window->Add<UIVersionPanel>();
  panel->_versionLabel = Kit::Text(window, "Version", Style::Note, {Anchor::Bottom, {0, 54}, {400, 56}});
  window->Add<UIVersionPanelController>()->_ui = panel;
}

void BuildDeveloperPanel(Node root) {
  root->Add<Canvas>(CanvasSpace::Overlay, kSortingOrder)->hidesFingers = true;
  const auto cheats = root->Add<GameDebugger>();
  // The console gathers the log from the first frame, opened or not.
  cheats->After(0, {cheats, [] { Console(); }});

  // Half way down the left edge: below the map's column of gifts and the wheel, above the hand in a battle.
  const Ref<Button> opener =
      Kit::RoundButton(root, "Developer", Tone::Quiet, {{0, 0.5f}, {20, 0}, {44, 44}}, "glyph_settings");
  // The scrim and the dialog hang on this one node, so a single SetActive shows or hides both. The
  // opener is a child of the root instead, and stays usable while the sheet is off.
  const Node sheet = Kit::Group(root, "Cheats");
  Kit::Scrim(sheet);
  const Kit::DialogParts dialog =
      Kit::Dialog(sheet, {.size = {510, 700}, .title = "DEVELOPER_TITLE", .closable = true});
  ButtonGrid grid(dialog.window);
  AddCheats(grid, cheats);
  AddBattleChooser(dialog.window, grid);
  AddVersion(dialog.window);

  // Switched off only after everything in it has been built and wired.
  sheet->SetActive(false);
  opener->OnClick(sheet, &SceneObject::SetActive, true);
  dialog.close->OnClick(sheet, &SceneObject::SetActive, false);
}

const ContentRegistration kConsole([] {
  Template::Register("OrviaInGameDebugConsole", [](Node root) {
    root->Add<DebugConsole>();
    // Without this the console, and the log it has gathered, would go with the scene it was made
    // in.
    root->KeepAcrossScenes();
  });
});

}  // namespace

// The panel is passed on as a template, not built here, so DebugOnly decides whether it comes to
// exist.
void AddDeveloperTools(Node host) {
  host->AddChild("DebugOnly")->Add<DebugOnly>(std::vector{Template("GameDebugger", BuildDeveloperPanel)});
}
