// Every term that the game can ask for is in the shipped table: those that code names, read from the
// game's own sources, and those that follow from the data the game reads.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include "battle/sequence/battle_difficulty_tiers.h"
#include "battle/sequence/quest.h"
#include "battle/sequence/quest_system.h"
#include "content/story/story.h"
#include "core/extensions/text.h"
#include "game/creatures/creature_definition.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/device/content_folder.h"
#include "platform/scene/resources.h"
#include "screens/cards/ui_creature_book.h"
#include "support/booted_game.h"
#include "tasks/cutscenes/flow_actions.h"
#include "tasks/cutscenes/map_actions.h"
#include "team/card.h"

namespace {

namespace fs = std::filesystem;
using namespace Vantu;

// Each term, with where it was asked for: "src/board/game_board/attack.cpp:43" or "creature beetle".
using Wanted = std::map<std::string, std::string>;

// The first place to ask for a term is the one that is kept, as try_emplace leaves an existing
// entry alone. A term that both code and data ask for is therefore reported with its place in the
// code, which is read first.
void Want(Wanted& wanted, std::string term, std::string where) {
  wanted.try_emplace(std::move(term), std::move(where));
}

// A speech is checked by its first line alone: TUTORIAL_SPEECH becomes TUTORIAL_SPEECH_1_001.
std::string FirstLineOf(std::string_view speech) { return fmt::format("{}_1_001", speech); }

// ---- Code

// The source without its comments, with each string's line number kept by leaving the newlines.
std::string WithoutComments(std::string_view source) {
  std::string kept;
  kept.reserve(source.size());
  for (std::size_t at = 0; at < source.size(); ++at) {
    const char c = source[at];
    // Quotes are tested before comment marks, so that two slashes inside a string do not cut the
    // rest of its line away.
    if (c == '"' || c == '\'') {
      const std::size_t start = at;
      for (++at; at < source.size() && source[at] != c; ++at) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // string.
        if (source[at] == '\\') ++at;
      }
      kept.append(source.substr(start, at - start + 1));
    } else if (source.substr(at, 2) == "//") {
      at = source.find('\n', at);
      if (at == std::string_view::npos) break;
      kept += '\n';
    } else if (source.substr(at, 2) == "/*") {
      const std::size_t end = source.find("*/", at + 2);
      // An unclosed comment leaves end at npos, and the smaller of the two bounds then stops the
      // walk at the end of the source.
      for (; at < std::min(end, source.size()); ++at) {
        if (source[at] == '\n') kept += '\n';
      }
      // Here at is on the star of the closing mark; this step and the loop's own pass both of its
      // characters.
      ++at;
    } else {
      kept += c;
    }
  }
  return kept;
}

// A string in capitals that is no term: the name of an event, a layer, an object, a template, a place, a
// bone, a tutorial's step, a logger or a placeholder. Either by what it is handed to...
const std::regex kCalleeOfNoTerm(
    R"re((AnalyticsEvent|Event|PotentialBug|AddParameter|Layers::\w+|ObjectsOn|FindObject|AddChild|Kit::Group|)re"
    R"re(Template::\w+|hasCompletedTask|isActiveTask|setTargetLevelAndStartNode|\bNote|SetPhase|BeginSection|)re"
    R"re(NextSection|WaitForSpoils|SetKeyword|type_name|AsString|\.find|<Pin>|<PricingTiersAsset>|)re"
    R"re(ChannelLogger \w+)\($)re");
// ... or by what keeps it.
const std::regex kKeeperOfNoTerm(
    R"re(AnalyticsEvent|AddParameter|\bid = |\bPin\b|ScreenId|goName|targetArea|StartNode|Direction|)re"
    R"re(Locations|kInGloomwood|kForGeneratedBattles|[Bb]one|RegionCode)re");
// Matched against the whole literal with its quotes: at least two characters, a capital first and
// no underscore last. "CREATURE_" already fails on its last character, while "HINT" passes and has
// to be caught by the plus sign after it.
const std::regex kCapitals(R"re("([A-Z][A-Z0-9_]*[A-Z0-9])")re");
// "CREATURE" + ...: a part of a term whose whole comes from data.
const std::regex kJoined(R"re(^\s*\)?\s*\+)re");
// {"COST", std::to_string(cost)}: a placeholder, or a field, by name.
const std::regex kByName(R"re(^\s*,\s*[^"\s])re");
const std::regex kSpeech(R"re(performSpeech\($)re");

// Reads the capital strings of one source, each judged by the call that it is an argument of, and by the
// statement that it is in. What the brackets before it hold is left out of both.
void WantTermsOfSource(Wanted& wanted, const std::string& source, const std::string& name) {
  // One open bracket and the text read so far directly inside it. The level below ends with that
  // same bracket, so what is being called can be read from the end of the level below a round one.
  struct Level {
    char open;
    std::string flat;  // with what brackets inside it hold left out
  };
  std::vector<Level> levels{{0, ""}};
  int line = 1;
  for (std::size_t at = 0; at < source.size(); ++at) {
    const char c = source[at];
    if (c == '\n') ++line;
    if (c == ';') {
      // A semicolon ends the statement, even inside a lambda's body, and every open level is
      // forgotten with it. The brackets that close later find only the bottom level, which is why
      // closing never pops the last one.
      levels = {{0, ""}};
    } else if (c == '"' || c == '\'') {
      std::size_t end = at + 1;
      for (; end < source.size() && source[end] != c; ++end) {
        if (source[end] == '\\') ++end;
      }
      const std::string literal = source.substr(at, end - at + 1);
      const std::string after = source.substr(end + 1, 40);
      std::smatch capitals;
      // True for the first thing inside a brace. With a comma and something other than a string
      // after it, as in {"COST", std::to_string(cost)}, it is a name and no term; in {"SORT_A",
      // "SORT_B"} another string follows, so SORT_A is kept.
      const bool first =
          levels.back().open == '{' && levels.back().flat.find_first_not_of(" \t\n") == std::string::npos;
      if (c == '"' && std::regex_match(literal, capitals, kCapitals) && !std::regex_search(after, kJoined) &&
          !(first && std::regex_search(after, kByName))) {
        // Goes out through braces and square brackets to the nearest round one. For Build(root,
        // {1, "page", "VICTORY_PAGE"}) that is the bracket of Build, and the Template::Register
        // further out does not count as the callee, so the term is wanted.
        std::size_t call = levels.size() - 1;
        while (call > 0 && levels[call].open != '(') --call;
        const std::string callee = call > 0 ? levels[call - 1].flat : "";
        std::string statement;
        // The levels joined from the outside in give the statement up to this string. A
        // declaration such as kLocations{"TOMB", "GRAVEYARD"} is known by its name here, as it has
        // no call around it.
        for (const Level& level : levels) statement += level.flat;
        if (!std::regex_search(callee, kCalleeOfNoTerm) && !std::regex_search(statement, kKeeperOfNoTerm)) {
          const std::string term = capitals[1];
          Want(wanted, std::regex_search(callee, kSpeech) ? FirstLineOf(term) : term,
               fmt::format("{}:{}", name, line));
        }
      }
      // The loop jumps to the closing quote, so newlines within the literal are counted here. This
      // comes after Want, which gives a term the line that its string opens on.
      line += static_cast<int>(std::count(literal.begin(), literal.end(), '\n'));
      levels.back().flat += literal;
      at = end;
    } else if (c == '(' || c == '{' || c == '[') {
      levels.back().flat += c;
      levels.push_back({c, ""});
    } else if (c == ')' || c == '}' || c == ']') {
      // What the bracket held is dropped and only the pair stays: after
      // Style::Title.Coloured(Color::Hex(0xFF8A7A)) the outer level holds Style::Title.Coloured().
      if (levels.size() > 1) levels.pop_back();
      levels.back().flat += c;
    } else {
      levels.back().flat += c;
    }
  }
}

// The game's sources, from the build. The engine knows nothing of the game's words.
void WantTermsOfCode(Wanted& wanted) {
  const fs::path sources = ORVIA_GAME_SOURCES;
  // A failed assertion leaves this function but not the test that called it, which goes on with
  // the terms from elsewhere.
  ASSERT_TRUE(fs::is_directory(sources)) << sources;
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    const fs::path relative = fs::relative(entry.path(), sources);
    const fs::path extension = entry.path().extension();
    // Skips the folder named platform directly under the sources; one of that name deeper down
    // would still be read.
    if (*relative.begin() == "platform" || (extension != ".cpp" && extension != ".h")) continue;
    std::ifstream file(entry.path());
    std::stringstream read;
    read << file.rdbuf();
    WantTermsOfSource(wanted, WithoutComments(read.str()), "src/" + relative.generic_string());
  }
}

// Terms that code numbers or puts together from a few words of its own.
void WantCountedTerms(Wanted& wanted) {
  // The three counted loops give 3, 5 and 12 terms. Their bounds are written out here, so a
  // further number in the game needs its bound raised as well.
  for (int picks = 1; picks <= 3; ++picks)
    Want(wanted, fmt::format("PLAYER_CHOICE_{}", picks), "cards to pick");
  for (int charge = 0; charge <= 4; ++charge)
    Want(wanted, fmt::format("POWER_HINT_{}", charge), "special's charge");
  for (int degree = 1; degree <= 6; ++degree) {
    for (int wording = 1; wording <= 2; ++wording)
      Want(wanted, fmt::format("CARD_MULTIPLIER_{}_{}", degree, wording), "praise");
  }
  // Goes through the enumerators that Boost.Describe lists for the enum, so a tier added to that
  // description is wanted without a change here. The term holds the tier's number, not its name.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Vantu::BattleDifficultyTiers>>(
      [&](auto tier) {
        Want(wanted, fmt::format("DIFFICULTY_TIER_{}_TITLE", static_cast<int>(tier.value)),
             "battle difficulty");
      });
  for (const char* boost : Vantu::UICreatureBook::kBoosts) {
    Want(wanted, std::string(boost) + "_title", "boost");
    Want(wanted, std::string(boost) + "_description", "boost");
  }
}

// ---- Data

void WantSpeeches(Wanted& wanted, const Sequencing::StepList& steps, const std::string& where) {
  using namespace Orvia::Cutscene::Actions;
  for (const Sequencing::Step& step : steps) {
    if (const auto* speech = dynamic_cast<CutsceneDialogueAction*>(step.get())) {
      Want(wanted, FirstLineOf(speech->dialogueId), where);
    } else if (const auto* condition = dynamic_cast<ConditionAction*>(step.get())) {
      // Both branches are wanted, since either may be the one that plays.
      WantSpeeches(wanted, {condition->yes, condition->no}, where);
    } else if (const auto embedded = step->Expand()) {
      // Any other step may hold steps of its own, and the same search goes down into those.
      WantSpeeches(wanted, *embedded, where);
    }
  }
}

void WantCreature(Wanted& wanted, const std::string& name) {
  const std::string stem = "CREATURE_" + Extensions::ToUpper(name);
  for (const char* suffix : {"_NAME", "_DESC"}) Want(wanted, stem + suffix, "creature " + name);
}

void WantTermsOfData(Wanted& wanted) {
  for (const auto& creature : Game::CreatureDefinitions()) {
    const std::string where = "creature " + creature->name;
    const Card card(creature->name);
    WantCreature(wanted, creature->name);
    Want(wanted, Extensions::ToUpper(card.getCreatureName() + "_1_DESC"), where);
    Want(wanted, Extensions::ToUpper("UI_CARD_" + card.stats.rarity), where);
    Want(wanted, Extensions::ToUpper("AFFINITY_" + card.stats.affinity), where);
    Want(wanted, "ATTACK_DESC_" + card.stats.getAlignmentAsString(), where);
    for (const auto& special : card.stats.specialMoves) {
      Want(wanted, Extensions::ToUpper("SPECIAL_ATTACK_" + special.name), where);
      // The move's name keeps its own case here, whereas the line above puts the whole term in
      // capitals.
      Want(wanted, "SPECIAL_ATTACK_" + special.name + "_DESCRIPTION", where);
    }
  }

  for (const Ref<Quest>& quest : Game::QuestSystem().EnumerateQuests()) {
    const std::string where = "battle " + quest->getUniqueIdentifier();
    for (const std::string& creature : quest->getCreatureNames()) WantCreature(wanted, creature);
    if (!quest->speechIntro.empty()) Want(wanted, FirstLineOf(quest->speechIntro), where);
    for (const std::string& hint : {quest->forcedEnterHint, quest->forcedExitHint}) {
      if (hint.empty()) continue;
      // The prefix is taken off before HINT_ is put on, so Hint_Merge asks for HINT_MERGE_TITLE
      // and HINT_MERGE_BODY.
      const std::string stem = "HINT_" + Extensions::ToUpper(Extensions::TrimStart(hint, "Hint_"));
      for (const char* suffix : {"_TITLE", "_BODY"}) Want(wanted, stem + suffix, where);
    }
  }

  const Json hints = ContentFolder::ReadJson("data/hints.json").value_or(Json());
  for (const auto& [group, entries] : hints.Members()) {
    for (const Json& entry : entries.Items()) {
      const std::string stem = "HINT_" + Extensions::ToUpper(entry["name"].AsString());
      for (const char* suffix : {"_TITLE", "_BODY"}) Want(wanted, stem + suffix, "data/hints.json " + group);
    }
  }

  const Json balance = ContentFolder::ReadJson("data/balance.json").value_or(Json());
  for (const auto& [kind, chest] : balance["chests"].Members()) {
    // Entries beside the chests that are not objects, such as a plain number, ask for no term.
    if (chest.IsObject()) Want(wanted, "CHEST_" + Extensions::ToUpper(kind), "data/balance.json chests");
  }

  const Story& story = Story::Shipped();
  WantSpeeches(wanted, story.intro->Steps(), "the story's intro");
  for (const auto& chapter : story.chapters) {
    for (const Tasks::Task& task : chapter.tasks) {
      const std::string where = "task " + task->TaskId();
      Want(wanted, task->TaskName(), where);
      // A task that is no repair also needs a text for each of three variants, named by its id and
      // not by its task name.
      if (!Story::IsRepair(*task)) {
        for (const char* variant : {"_A", "_B", "_C"}) Want(wanted, task->TaskId() + variant, where);
      }
      WantSpeeches(wanted, task->Cutscene()->Steps(), where);
    }
  }
}

TEST(TranslationTable, TheSourcesAreReadForTermsAndForNothingElse) {
  const std::string source = WithoutComments(R"cpp(
    Kit::Caption(root, "Text", Style::Title.Coloured(Color::Hex(0xFF8A7A)), {.size = {220, 56}},
                 "DANGER");  // "NOT_A_TERM"
    Kit::Dialog(root, {.title = "DIALOG_TITLE", .closable = true});
    Get(charged ? "USE" : "NOT_CHARGED", {{"COST", std::to_string(cost)}});
    constexpr std::array kSorts{"SORT_A", "SORT_B"};
    const std::string stem = "CREATURE_" + name;
    Get(("HINT") + name);
    Hub::Publish(Signals::Shown{AnalyticsEvent("SHOP_OPEN")});
    orvia = FindObject("ORVIA_PLAYER");
    constexpr std::array kLocations{"TOMB", "GRAVEYARD"}; /* "OLD_TERM" */
    dialogue->performSpeech("TUTORIAL_SPEECH");
    Template::Register("Screen", [](Node root) { Build(root, {1, "page", "VICTORY_PAGE"}); });
  )cpp");
  Wanted wanted;
  WantTermsOfSource(wanted, source, "lantern.cpp");
  std::vector<std::string> terms;
  for (const auto& [term, where] : wanted) terms.push_back(term);
  // The map hands its terms out in alphabetical order, so the expected list is sorted and does not
  // follow the source.
  EXPECT_EQ(terms, (std::vector<std::string>{"DANGER", "DIALOG_TITLE", "NOT_CHARGED", "SORT_A", "SORT_B",
                                             "TUTORIAL_SPEECH_1_001", "USE", "VICTORY_PAGE"}));
  EXPECT_EQ(wanted["DANGER"], "lantern.cpp:3");
  EXPECT_EQ(wanted["VICTORY_PAGE"], "lantern.cpp:13");
}

TEST(TranslationTable, HasEveryTermThatCodeOrDataAsksFor) {
  BootGame();
  Wanted wanted;
  WantTermsOfCode(wanted);
  WantCountedTerms(wanted);
  WantTermsOfData(wanted);
  // And whatever the start of the game has asked for already.
  for (const auto& [kind, name] : Resources::Missing()) {
    if (kind == "term") Want(wanted, name, "start-up");
  }
  // With nothing wanted, nothing would be missing and the test would pass; this floor makes an
  // empty or much shortened search fail instead.
  ASSERT_GT(wanted.size(), 400u) << "the sources or the data were not found";

  std::string missing;
  // Gathers each missing term with its place before the one check below, so a single run shows the
  // whole list.
  for (const auto& [term, where] : wanted) {
    if (!ScriptLocalization::Contains(term)) missing += fmt::format("\n  {}  ({})", term, where);
  }
  EXPECT_EQ(missing, "") << "missing from assets/text/en-GB/:";
  std::cout << "[          ] " << wanted.size() << " terms checked\n";
}

}  // namespace
