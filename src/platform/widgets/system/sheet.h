// What a phone would put over the game, drawn in the window: an alert, the store's question, an
// advert, a web page. A sheet blocks nothing but touches, outlives scenes and needs no baked art.
//
//   Sheets::Show({.title = "No connection", .buttons = {"Retry", "Cancel"}, .onChosen = ...});
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Sheet {
  std::string caption;  // Small, above the title: who is speaking, when it is not the game.
  std::string picture;  // The name of a sprite to show above the title, if there is such a sprite.
  std::string title;
  std::string message;
  // The first stands out. Two short ones lie side by side, any others one above another.
  std::vector<std::string> buttons;
  // The button that the back key presses. None: the key goes on to the game.
  std::optional<int> backButton;
  // Hides the game altogether, as another app would.
  bool fullScreen = false;
  // Given the index of the button, once the sheet has closed.
  std::function<void(int)> onChosen;
};

namespace Sheets {

enum class Id { None };

// Of several, the newest is on top.
Id Show(Sheet sheet);
// Without calling `onChosen`. A sheet that is no longer open is ignored, here and below.
void Close(Id id);
// As if the player had pressed that button.
void Choose(Id id, int button);
void SetMessage(Id id, std::string message);

// Null once it has closed.
const Sheet* Find(Id id);
inline bool IsOpen(Id id) { return Find(id) != nullptr; }
Id Top();

}  // namespace Sheets
