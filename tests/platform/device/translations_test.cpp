/*
 * Parses a term file from a string, then writes three small files into a scratch folder and looks
 * terms up through them. The second test works on static state, so its order matters: the folder
 * is set first, and a language must be enabled before it can be chosen.
 */
#include "platform/device/translations.h"

#include <gtest/gtest.h>

#include "platform/device/content_folder.h"
#include "platform/device/scratch_folder.h"
#include "platform/device/term_file.h"

namespace {

TEST(TermFile, ReadsContinuationsAndEscapesAndPointsAtBadLines) {
  const TermFile file = TermFile::Parse(
      "# comment\r\nA = x = y \r\n\nLETTER =\n  Dear you,\n\n  #1 friend\n\nB=a\\nb\\s\noops\nEMPTY =");
  ASSERT_EQ(file.entries.size(), 4);
  EXPECT_EQ(file.entries[0].text, "x = y");
  EXPECT_EQ(file.entries[1].text, "Dear you,\n\n#1 friend");
  EXPECT_EQ(file.entries[2].text, "a\nb ");
  EXPECT_EQ(file.entries[3].text, "");
  // Lines count from 1, blanks and the comment included, which makes oops the tenth.
  EXPECT_EQ(file.badLines, std::vector{10});
}

TEST(Translations, JoinALanguagesFilesAndFallBackOnTheSourceLanguage) {
  const ScratchFolder content;
  ContentFolder::SetPath(content.Path());
  ASSERT_TRUE(Files::Replace(content / "text/en-GB/menu.txt", "PLAY = Play"));
  ASSERT_TRUE(Files::Replace(content / "text/en-GB/shop.txt", "BUY = Buy"));
  ASSERT_TRUE(Files::Replace(content / "text/fr/menu.txt", "PLAY = Jouer"));

  Translations::SetEnabled("fr", false);
  EXPECT_FALSE(Translations::SetLanguageCode("fr"));
  EXPECT_EQ(Translations::Translate("PLAY"), "Play");

  Translations::SetEnabled("fr", true);
  const int revision = Translations::Revision();
  // The code finds the fr folder in spite of its capitals and its region.
  EXPECT_TRUE(Translations::SetLanguageCode("FR-ca"));
  EXPECT_NE(Translations::Revision(), revision);
  EXPECT_EQ(Translations::Translate("PLAY"), "Jouer");
  EXPECT_EQ(Translations::Translate("BUY"), "Buy");
  EXPECT_FALSE(Translations::Find("SELL"));
}

}  // namespace
