/*
 * Checks the rule that tidies a typed name, then the keyboard that applies it to typing and
 * reports the result through Submitted and Cancelled.
 */
#include <gtest/gtest.h>

#include "platform/input/input_feed.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "ui/keyboard/name_rule.h"
#include "ui/keyboard/virtual_keyboard_service.h"

namespace {

// Words are capitalised and the rest lowered, in other alphabets too. Only the first apostrophe
// survives, and a single trailing space is kept so that a second word can still be typed.
TEST(NameRule, MakesANameOfWhatWasTyped) {
  const std::pair<const char*, const char*> cases[] = {
      {"mary  ann2", "Mary Ann"}, {"o'neil o'hara", "O'neil Ohara"}, {"  bob!", "Bob"},
      {"bob ", "Bob "},           {"McDONALD", "Mcdonald"},          {"'Tis", "'Tis"},
      {"éMILE", "Émile"},         {"аЛИСА\u200b", "Алиса"}};
  for (const auto& [typed, name] : cases) EXPECT_EQ(Orvia::CleanName(typed), name);
}

TEST(VirtualKeyboard, ComesBackAfterEnterOrCancelUntilItIsClosed) {
  const auto keyboard = SceneObject::Create("Keyboard")->Add<Orvia::VirtualKeyboardServiceProvider>();
  std::string story;
  keyboard->Submitted += [&](std::string text) { story += "submitted " + text + ";"; };
  keyboard->Cancelled += [&](std::string text) { story += "cancelled " + text + ";"; };
  keyboard->Open("Al", {}, false, false, false, false, "", 16, false);

  InputFeed::Type("ICE7");
  InputFeed::PressKey(Key::Enter);
  StepFrames(3);
  EXPECT_TRUE(InputFeed::WantsText());
  InputFeed::PressKey(Key::Back);
  StepFrames(3);
  // "ICE7" goes on to "Al" as "ice", without the digit. Cancelling gives back the text the
  // keyboard was opened with, not the one submitted.
  EXPECT_EQ(story, "submitted Alice;cancelled Al;");
  EXPECT_EQ(keyboard->sanitizedText.Value(), "Al");

  keyboard->Close();
  StepFrames(1);
  EXPECT_FALSE(InputFeed::WantsText());
}

}  // namespace
