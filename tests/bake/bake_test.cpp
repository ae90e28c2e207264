/*
 * Runs the real bake program on a private copy of the sources and judges it by its exit status, by
 * what it prints and by the files it leaves in the content folder. A test writes or removes
 * sources, calls Bake() again and then looks at `printed`, which holds the output of the latest
 * run alone. The cache and the content folder live on between runs within one test, and the tests
 * of repeated work and of repair depend on that.
 */
#include "bakery.h"
#include "platform/render/bitmap.h"

namespace {

using testing::HasSubstr;
using BakeTest = Bakery;

// The body goes in as an argument, so braces inside it are left alone; only the {} of the frame is
// a placeholder. The view box is 10 by 10, which is why a circle at cx="90" with radius 1 leaves
// nothing to draw.
std::string Svg(std::string_view body) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">{}</svg>)", body);
}

// The order of the runs matters, because each count is relative to the run before: the first has
// all four steps to do, and the second, with no source touched, must print nothing at all.
TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  ASSERT_TRUE(Bake());
  EXPECT_THAT(printed, HasSubstr("4 of 4"));
  ASSERT_TRUE(Bake());
  EXPECT_EQ(printed, "");

  // The copy, and the check of the names in the data.
  Write("data/purse.json", "[6]");
  ASSERT_TRUE(Bake());
  EXPECT_THAT(printed, HasSubstr("2 of 4"));
  EXPECT_EQ(ContentFolder::Read("data/purse.json"), "[6]");

  // Taken before the write, since the next bake overwrites the page. Only defs.svg is touched, so
  // a page that stayed the same would mean that a change in the definitions does not reach the
  // pictures.
  const auto before = ContentFolder::Read("atlases/art/test.1.pixels");
  Write("art/defs.svg", Svg(R"(<rect id="blue_block" width="5" height="5"/>)"));
  ASSERT_TRUE(Bake());
  EXPECT_THAT(printed, HasSubstr("2 of 4"));
  EXPECT_NE(ContentFolder::Read("atlases/art/test.1.pixels"), before);

  // Nothing is written here, only removed. The bake has to notice the missing source and take its
  // old output away, after which Read yields an empty optional.
  remove(folder / "assets/data/purse.json");
  ASSERT_TRUE(Bake());
  EXPECT_FALSE(ContentFolder::Read("data/purse.json"));
}

TEST_F(BakeTest, MendsALostFileEvenFromADamagedCache) {
  ASSERT_TRUE(Bake());
  const auto skeleton = ContentFolder::Read("skeletons/puppet_1.skeleton");
  // Without this check the comparison at the end would also pass if the skeleton were missing both
  // times, because two empty optionals are equal.
  ASSERT_TRUE(skeleton);

  remove(folder / "content/skeletons/puppet_1.skeleton");
  // Cutting the last byte off leaves the cache files in place but no longer whole, so the lost
  // skeleton cannot simply be copied back from them. An empty entry would break this line: its
  // size of 0 minus 1 wraps round to a huge number.
  for (const auto& entry : Files::List(folder / "cache/orvia-bake")) resize_file(entry, file_size(entry) - 1);
  ASSERT_TRUE(Bake());
  EXPECT_EQ(ContentFolder::Read("skeletons/puppet_1.skeleton"), skeleton);
}

TEST_F(BakeTest, FailsWithFileNameAndReason) {
  const std::string square = R"(<rect width="9" height="9"/>)";
  // The complaint need only occur somewhere in the output, so a case can leave out the folder or
  // the end of a message.
  const struct {
    std::string file, text, complaint;
  } cases[] = {
      {"art/bad.svg", "<svg>\n<g></svg>", "art/bad.svg: line 2"},
      {"art/bad.svg", Svg(R"x(<svg id="orb"><rect fill="url(#lost)"/></svg>)x"),
       R"(art/bad.svg: orb: nothing has the id "lost")"},
      {"art/bad.svg", Svg(R"(<circle cx="90" r="1"/>)"), "art/bad.svg: bad: nothing is drawn"},
      {"art/flag.svg", Svg(square), "flag: another sprite"},
      {"figures/bad.svg", Svg(R"(<g id="ear" data-parent="head"/>)"),
       R"(bad.svg: ear: there is no bone "head")"},
      {"figures/bad.svg", Svg(R"(<g id="a" data-parent="b"/><g id="b" data-parent="a"/>)"),
       "a: its parents form a ring"},
      {"creatures/bad.svg", Svg("<g id='body'>" + square + "</g>"),
       R"(bad.svg: a creature needs the clip "idle")"},
      {"rigs/puppet.json", R"({"bow": {"seconds": 1, "arm.rotate": "0: 0, 2: 9"}})",
       "rigs/puppet.json: bow: arm.rotate: the key \"2: 9\" lies beyond the end"},
      {"rigs/puppet.json", R"({"bow": {"seconds": 1, "arm.rotate": "0: 0, 1: 9 wobbly"}})",
       R"(rigs/puppet.json: bow: arm.rotate: "9 wobbly" should be one number, and perhaps an ease)"},
      {"data/bad.json", "{,}", "data/bad.json: "},
      {"sounds/bad.sounds", "[ping]\nbell pich=C5", R"(bad.sounds: line 2: ping: "pich" means nothing)"},
      {"sounds/bad.sounds", "[hush]", "bad.sounds: hush: it is silent"},
      {"music/bad.abc", "X:1\nM:3/4\nL:1/4\nK:C\nCDE|CD|CDE|CDE|\n", "music/bad.abc: Warning"},
      {"music/bad.abc", "X:1\nM:3/4\nL:1/4\nK:C\nz3|z3|\n", "music/bad.abc: it is silent"},
  };
  for (const auto& broken : cases) {
    Write(broken.file, broken.text);
    EXPECT_FALSE(Bake()) << broken.complaint;
    EXPECT_THAT(printed, HasSubstr(broken.complaint));
    // Nothing has changed since the first failure. If a failed step were remembered as done, this
    // second run would pass and the fault would go unnoticed.
    EXPECT_FALSE(Bake()) << "The second time: " << broken.complaint;
    // Removed so that the next case fails for its own reason. This does not bring back an earlier
    // text of the same name, so the closing bake runs on whatever sources are left.
    remove(folder / "assets" / broken.file);
  }
  EXPECT_TRUE(Bake());
}

// Each name below is one the game looks up as text, and would pass over in silence.
TEST_F(BakeTest, FailsOnANameThatTheGameDoesNotKnow) {
  const std::string imp = Svg(R"(<g id="body"><rect width="9" height="9"/></g>)");
  // Differs from the plain imp only in data-plan, and that decides which rig is used: the
  // complaints about this one concern rigs/toy.json, while those about the plain one name
  // rigs/imp.json.
  const std::string plannedImp =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" data-plan="toy">)"
      R"(<g id="body"><rect width="9" height="9"/></g></svg>)";
  // Doubled braces come out as single ones, so balance("{}") gives {"creatures": {"creature_imp":
  // {}}}.
  const auto balance = [](std::string_view creature) {
    return fmt::format(R"({{"creatures": {{"creature_imp": {}}}}})", creature);
  };
  // The event is placed at time 0 of a one-second idle clip: "play_sound hush" becomes the entry
  // "0 play_sound hush".
  const auto events = [](std::string_view event) {
    return fmt::format(R"({{"idle": {{"seconds": 1, "events": ["0 {}"]}}}})", event);
  };
  const struct {
    // A case may need several files, because a name in one is looked up in another. "imp" can only
    // be called unknown once data/creatures.json lists "bat" and nothing else.
    std::vector<std::pair<std::string, std::string>> files;
    std::string complaint;
  } cases[] = {
      {{{"data/balance.json", balance(R"({"attacks": {"porcupunch": {"turns": 3}}})")}},
       R"(data/balance.json: creature_imp: attacks: "porcupunch" is no enemy attack)"},
      {{{"data/balance.json", balance(R"({"specials": {"porcu_punchy": {"level": 1}}})")}},
       R"(data/balance.json: creature_imp: specials: "porcu_punchy" is no special power)"},
      {{{"data/balance.json", balance(R"({"attacks": {"stealgold": {"animation": "wave"}}})")},
        {"creatures/imp.svg", plannedImp}},
       R"(data/balance.json: creature_imp: attacks: stealgold: "wave" is no clip of the creature's rigs: idle, salute)"},
      {{{"creatures/imp.svg", plannedImp}}, R"(rigs/toy.json: idle: "begin" is no clip event)"},
      {{{"creatures/imp.svg", imp}, {"rigs/imp.json", events("play_sound hush")}},
       R"(rigs/imp.json: idle: "hush" is no sound)"},
      {{{"creatures/imp.svg", imp}, {"rigs/imp.json", events("special_attack porcu_punchy_charge")}},
       R"(rigs/imp.json: idle: "porcu_punchy" is no special power)"},
      {{{"data/quests.json", R"({"Battles": [{"index": 3, "location": "NOWHERE"}]})"},
        {"data/woods/underwood.json", R"({"areas": [{"name": "GLADE"}]})"}},
       R"(data/quests.json: battle 3: "NOWHERE" is no area of data/woods/underwood.json)"},
      {{{"data/woods/underwood.json", R"({"music": "hum"})"}},
       R"(data/woods/underwood.json: music: "hum" is no sound)"},
      {{{"data/quests.json", R"({"Battles": [{"index": 2, "enemies": ["imp bat"]}]})"},
        {"data/creatures.json", R"([{"name": "bat"}])"}},
       R"(data/quests.json: battle 2: enemies: "imp" is no creature of data/creatures.json)"},
      {{{"data/quests.json", R"({"Battles": [{"index": 2, "speechIntro": "IMP_SPEECH"}]})"},
        {"text/en-GB/imp.txt", "IMP_SPEECH_2_001 = Boo"}},
       R"(data/quests.json: battle 2: speechIntro: "IMP_SPEECH" is no speech: text/en-GB has no IMP_SPEECH_1_001)"},
      {{{"data/quests.json", R"({"Battles": [{"index": 2, "forcedEnterHint": "Hint_Imps"}]})"},
        {"data/hints.json", R"({"enterBattle": [{"name": "Imp"}]})"}},
       R"(data/quests.json: battle 2: forcedEnterHint: "Hint_Imps" is no hint)"},
      {{{"text/en-GB/imp.txt", "IMP_SPEECH_1_001 = [bat_1]Boo\nIMP_SPEECH_1_002 = [imp_1]Boo"},
        {"data/creatures.json", R"([{"name": "bat"}])"}},
       R"(text/en-GB/imp.txt: IMP_SPEECH_1_002: "imp_1" is no speaker)"},
  };
  for (const auto& broken : cases) {
    // All files of a case must be in place before the one bake, or it would complain about a
    // different gap.
    for (const auto& [file, text] : broken.files) Write(file, text);
    EXPECT_FALSE(Bake()) << broken.complaint;
    EXPECT_THAT(printed, HasSubstr(broken.complaint));
    for (const auto& [file, text] : broken.files) remove(folder / "assets" / file);
  }

  // The counterpart to the table: names close to the rejected ones must pass. "porcu_punch" is a
  // special power where "porcu_punchy" was not, "tomb" is accepted beside an area written "TOMB",
  // and IMP_SPEECH now has its line _1_001. The five files refer to one another, so they are baked
  // together.
  Write(
      "data/balance.json",
      balance(
          R"({"attacks": {"stealgold": {}, "attack2": {}}, "specials": {"termight": {}, "porcu_punch": {}}})"));
  Write("data/quests.json", R"({"Battles": [{"index": 3, "location": "tomb", "forcedExitHint": "Hint_Ads"},)"
                            R"( {"index": 4, "speechIntro": "IMP_SPEECH", "enemies": ["bat"]}]})");
  Write("text/en-GB/imp.txt", "IMP_SPEECH_1_001 = [bat_1]Boo");
  Write("data/creatures.json", R"([{"name": "bat"}])");
  Write("data/woods/gloomwood.json", R"({"areas": [{"name": "TOMB"}]})");
  EXPECT_TRUE(Bake());
}

TEST_F(BakeTest, WritesContactSheetsAndFilmStrips) {
  // The program is started inside the scratch folder, so the source path and the output name are
  // both relative to it.
  ASSERT_TRUE(Run("sheet assets/art --only panel --cell 100 --paper 000000 -o sheet.png")) << printed;
  const std::optional<Bitmap> sheet = Bitmap::Load(folder / "sheet.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->At(56, 56), Color::Hex(0x00FF00));
  EXPECT_EQ(sheet->At(10, 10), Color::Black());

  ASSERT_TRUE(Run("strip assets/figures/puppet.svg salute --frames 4 --cell 50 --no-labels -o strip.png"))
      << printed;
  const std::optional<Bitmap> strip = Bitmap::Load(folder / "strip.png");
  ASSERT_TRUE(strip);
  // Whole-number division, so a strip of 200 by 60 gives 3, while four bare cells of 50, at 200 by
  // 50, would give 4.
  EXPECT_EQ(strip->width / strip->height, 3);
  // "curtsey" is no clip of the puppet, and the program has to report that through its exit
  // status.
  EXPECT_FALSE(Run("strip assets/figures/puppet.svg curtsey"));
}

}  // namespace
