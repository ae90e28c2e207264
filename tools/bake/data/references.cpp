/*
 * Checks that names written in data files, rigs and texts refer to something that the game or the
 * assets define. A ReferenceCheck first gathers the known names, some from enumerations in the
 * code and some from the asset folders; its checks then run in parallel and only read them. Within
 * adds to an error where it arose, and EachOf collects errors, so one run can report many wrong
 * names. ReferenceSources and KnownNamesHash let a caller tell when files or names in the code
 * have changed.
 */
#include "data/references.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "battle/encounter/clip_events.h"
#include "battle/enemy/enemy_blows.h"
#include "battle/sequence/battle_locations.h"
#include "game/scenes/loading_hints.h"
#include "platform/device/term_file.h"
#include "rigs/clips.h"
#include "sound/recipe.h"
#include "support/text.h"
#include "support/work.h"
#include "team/specials/special_powers.h"

namespace Bake {
namespace {

using Json = nlohmann::ordered_json;
using Names = std::set<std::string, std::less<>>;

// The keys in the balance file carry this prefix before the name of the creature's drawing.
constexpr std::string_view kCreaturePrefix = "creature_";
// This and the next complete the sentence that Expect writes, "... is no ...".
constexpr std::string_view kPowers = "special power that a routine plays (team/specials/special_powers.h)";
constexpr std::string_view kSounds = "sound in sounds/ or music/";

// The set sorts the names, so lists made from it, and the hash over them, don't depend on the
// order of declaration.
template <class E>
Names EnumeratorNames() {
  Names names;
  for (const auto& enumerator : kEnumerators<E>) names.emplace(enumerator.name);
  return names;
}

// A power may be known by its enumerator or only as a word in a show's list, so both are gathered.
Names PowerNames() {
  Names names = EnumeratorNames<Vantu::Specials::Power>();
  for (const auto& show : Vantu::Specials::kShows) {
    for (const std::string& power : Split(show.powers)) names.insert(power);
  }
  return names;
}

std::string Listed(const Names& names) { return fmt::format("{}", fmt::join(names, ", ")); }

// `kind` says where the names are kept.
void Expect(const Names& known, std::string_view name, std::string_view kind) {
  if (!known.contains(name)) Fail("\"{}\" is no {}", name, kind);
}

// The ordered kind of JSON keeps the members as written, so errors come in the order of the file.
// Broken JSON throws, and the caller's Within says which file it was.
Json ReadJson(const Path& file) { return Json::parse(ReadFile(file)); }

// Checks every item, then fails with all that were wrong, a line to each.
template <class Items, class Check>
void EachOf(const Items& items, const Check& check) {
  std::vector<std::string> errors;
  for (const auto& item : items) {
    try {
      check(item);
    } catch (const std::exception& error) {
      // An inner EachOf fails with several lines in one message, which becomes a single entry
      // here; so the calls can be nested without losing errors.
      errors.emplace_back(error.what());
    }
  }
  if (!errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

// For checks that differ in kind: a wrong attack does not hide a wrong special of the same
// creature.
void AllOf(std::initializer_list<std::function<void()>> checks) {
  EachOf(checks, [](const std::function<void()>& check) { check(); });
}

// What AudioClip finds: each tune by its file's name, each effect by its own or its variants'.
Names SoundNames(const Path& assets) {
  Names names;
  for (const Path& tune : FilesBelow(assets / "music", ".abc")) names.insert(tune.stem().string());
  for (const Path& file : FilesBelow(assets / "sounds", ".sounds")) {
    for (const Recipe& recipe : ParseRecipes(ReadFile(file))) {
      // A recipe without variants goes by its own name. With 3 variants, "hit" is known as hit_1,
      // hit_2 and hit_3, but not as plain hit.
      if (recipe.variants == 0) names.insert(recipe.name);
      for (int i = 1; i <= recipe.variants; ++i) names.insert(fmt::format("{}_{}", recipe.name, i));
    }
  }
  return names;
}

// No file gives an empty set, which would refuse every name, so the checks of enemies and speakers
// first see whether the file exists.
Names CreatureNames(const Path& assets) {
  Names names;
  const Path file = assets / "data/creatures.json";
  if (!exists(file)) return names;
  for (const Json& creature : ReadJson(file)) names.insert(creature.value("name", ""));
  return names;
}

// The objects of the loading screen's hints, which a battle names to force one.
Names HintNames(const Path& assets) {
  using namespace Vantu::LoadingHints;
  Names names;
  // Battles name the object of a hint rather than the whole hint, so both the built-in hints and
  // those in the file pass through ObjectName.
  for (const std::string_view hint : kBuiltIn) names.insert(ObjectName(hint));
  const Path file = assets / "data/hints.json";
  if (!exists(file)) return names;
  // Kept in a variable because items() only refers to the JSON; a temporary could be gone before
  // the loop ends.
  const Json groups = ReadJson(file);
  for (const auto& [group, hints] : groups.items()) {
    for (const Json& hint : hints) names.insert(ObjectName(hint.value("name", "")));
  }
  return names;
}

// The terms of each language, text/LANGUAGE/*.txt, by the language.
std::map<std::string, Names> Terms(const Path& assets) {
  std::map<std::string, Names> terms;
  for (const Path& file : FilesBelow(assets / "text", ".txt")) {
    // The folder that holds the file is the language: text/en/intro.txt adds to "en". Several
    // files of one language share a set.
    Names& names = terms[file.parent_path().filename().string()];
    for (TermFile::Entry& entry : TermFile::Parse(ReadFile(file)).entries)
      names.insert(std::move(entry.term));
  }
  return terms;
}

// The rig that the drawing names as its plan, if any.
std::string PlanOf(const Path& drawing) {
  pugi::xml_document document;
  // A drawing that can't be read counts as having no plan, and AddRig passes over an empty name.
  if (!document.load_file(drawing.c_str())) return {};
  return document.document_element().attribute("data-plan").as_string();
}

// Holds the known names and compares the assets with them. The names are gathered once, at
// construction, and the checks are const, so they can share one object across threads.
class ReferenceCheck {
 public:
  explicit ReferenceCheck(const Path& assets) : _assets(assets) {}

  // Without the file, or without "creatures" in it, there is nothing to check and it passes.
  void CheckBalance() const {
    const Path file = _assets / "data/balance.json";
    if (!exists(file)) return;
    Within(Name(file), [&] {
      const Json creatures = ReadJson(file).value("creatures", Json::object());
      EachOf(creatures.items(),
             [&](const auto& item) { Within(item.key(), [&] { CheckCreature(item.key(), item.value()); }); });
    });
  }

  // Only a fighter's clip events are answered, so only the rigs that creatures read are checked.
  void CheckRigs() const {
    // A set, so a rig that many creatures share is checked, and its errors reported, once.
    std::set<std::string> rigs;
    for (const Path& drawing : FilesBelow(_assets / "creatures", ".svg")) {
      AddRig(PlanOf(drawing), rigs);
      // Besides its plan, a creature reads the rig named after its own drawing, if there is one.
      AddRig(drawing.stem().string(), rigs);
    }
    EachOf(rigs, [&](const std::string& rig) {
      const Path file = RigFile(rig);
      Within(Name(file), [&] {
        const Json clips = ReadJson(file);
        EachOf(clips.items(), [&](const auto& clip) {
          // Members that are not objects, such as "include", are not clips.
          if (!clip.value().is_object()) return;
          const Json events = clip.value().value("events", Json::array());
          EachOf(events, [&](const Json& event) {
            Within(clip.key(), [&] { CheckEvent(event.get<std::string>()); });
          });
        });
      });
    });
  }

  void CheckQuests() const {
    const Path file = _assets / "data/quests.json";
    if (!exists(file)) return;
    Within(Name(file), [&] {
      const Json quests = ReadJson(file);
      const Json battles = quests.value("Battles", Json::array());
      const Json upgrades = quests.value("EnemyUpgrades", Json::object());
      // Battles and upgrades are separate checks, so errors in one don't keep the other from being
      // read.
      AllOf({[&] {
               EachOf(battles, [&](const Json& battle) {
                 Within(fmt::format("battle {}", battle.value("index", 0)), [&] { CheckBattle(battle); });
               });
             },
             [&] {
               EachOf(upgrades.items(), [&](const auto& upgrade) {
                 // An upgrade's value is a list of enemies in one string, in the same form as in a
                 // battle.
                 Within(fmt::format("EnemyUpgrades: {}", upgrade.key()),
                        [&] { CheckEnemies(upgrade.value().template get<std::string>()); });
               });
             }});
    });
  }

  // A line of a speech (TAG_VARIANT_LINE) may begin with its speaker, "[bat_1]": a creature, in its first
  // form.
  void CheckSpeakers() const {
    if (!exists(_assets / "data/creatures.json")) return;
    // Matches whole terms such as intro_1_001: a variant from 1 to 9, then a line of three digits.
    // Built once, since it is used for many lines.
    static const std::regex kSpeechLine(".*_[1-9]_[0-9]{3}");
    EachOf(FilesBelow(_assets / "text", ".txt"), [&](const Path& file) {
      Within(Name(file), [&] {
        EachOf(TermFile::Parse(ReadFile(file)).entries, [&](const TermFile::Entry& entry) {
          const std::size_t close = entry.text.find(']');
          // A bracket in any other term is ordinary text. The pattern is tried last because it
          // costs the most.
          if (!entry.text.starts_with('[') || close == std::string::npos ||
              !std::regex_match(entry.term, kSpeechLine))
            return;
          const std::string speaker = entry.text.substr(1, close - 1);
          Within(entry.term, [&] {
            // "[bat_1]" gives bat_1; without its last two characters that is bat, which must be a
            // creature. "[bat_2]" is refused even if bat exists.
            if (!speaker.ends_with("_1") || !_creatures.contains(speaker.substr(0, speaker.size() - 2)))
              Fail("\"{}\" is no speaker: that is a creature of data/creatures.json and _1", speaker);
          });
        });
      });
    });
  }

  // Music is optional: a wood that names none passes.
  void CheckWoods() const {
    EachOf(FilesBelow(_assets / "data/woods", ".json"), [&](const Path& file) {
      Within(Name(file), [&] {
        const std::string music = ReadJson(file).value("music", "");
        if (!music.empty()) Within("music", [&] { Expect(_sounds, music, kSounds); });
      });
    });
  }

 private:
  // Relative to the assets and with forward slashes, so messages read the same on every platform.
  std::string Name(const Path& file) const { return file.lexically_relative(_assets).generic_string(); }

  void CheckCreature(std::string_view key, const Json& creature) const {
    // Loaded once here and handed to the check of each attack.
    const Names clips = ClipsOf(key);
    const Json attacks = creature.value("attacks", Json::object());
    const Json powers = creature.value("specials", Json::object());
    AllOf({[&] {
             Within("attacks", [&] {
               EachOf(attacks.items(),
                      [&](const auto& attack) { CheckAttack(attack.key(), attack.value(), clips); });
             });
           },
           [&] {
             Within("specials", [&] {
               EachOf(powers.items(), [&](const auto& power) { Expect(_powers, power.key(), kPowers); });
             });
           }});
  }

  void CheckAttack(const std::string& attack, const Json& details, const Names& clips) const {
    AllOf({[&] { Expect(_blows, attack, "enemy attack that the game knows (battle/enemy/enemy_blows.h)"); },
           [&] {
             // An attack that names no animation plays "attack", so the creature needs a clip of
             // that name.
             const std::string clip = details.value("animation", "attack");
             // An empty set means that the clips are unknown, as ClipsOf returns for a key without
             // a drawing, so there is nothing to compare with.
             if (!clips.empty())
               Within(attack, [&] { Expect(clips, clip, "clip of the creature's rigs: " + Listed(clips)); });
           }});
  }

  // Those of the creature's drawing and rigs; none when it has no drawing to play them on.
  Names ClipsOf(std::string_view key) const {
    // "creature_bat" leads to creatures/bat.svg.
    if (!key.starts_with(kCreaturePrefix)) return {};
    const std::string figure(key.substr(kCreaturePrefix.size()));
    const Path drawing = _assets / "creatures" / (figure + ".svg");
    if (!exists(drawing)) return {};

    Names names;
    for (const SkeletonClip& clip : LoadClips(_assets, PlanOf(drawing), figure, {})) names.insert(clip.name);
    return names;
  }

  Path RigFile(const std::string& rig) const { return _assets / "rigs" / (rig + ".json"); }

  // With those it includes. A missing or broken one is for the creature's own bake to name.
  void AddRig(const std::string& rig, std::set<std::string>& rigs) const {
    // The insertion fails for a rig already in the set, which also ends a circle of rigs that
    // include each other.
    if (rig.empty() || !exists(RigFile(rig)) || !rigs.insert(rig).second) return;
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // is no object, so the next line returns.
    const Json file = Json::parse(ReadFile(RigFile(rig)), nullptr, false);
    if (!file.is_object() || !file.contains("include")) return;
    const Json& included = file["include"];
    // One include may be a plain string and several an array. After a string, the loop below has
    // nothing to go through.
    if (included.is_string()) AddRig(included.get<std::string>(), rigs);
    for (const Json& each : included.is_array() ? included : Json::array()) {
      if (each.is_string()) AddRig(each.get<std::string>(), rigs);
    }
  }

  void CheckEvent(const std::string& text) const {
    const std::vector<std::string> words = Split(text);
    if (words.size() < 2) return;  // The rigs' own reading says what is wrong with it.
    // The second word names the event. If there are more than two, the last one is the sound or
    // power that it calls for; without one, no sound or power is checked.
    const std::string& name = words[1];
    const auto kind = ParseEnum<Vantu::ClipEvent>(name);
    if (!kind) Fail("\"{}\" is no clip event that a battle answers (battle/encounter/clip_events.h)", name);
    if (kind == Vantu::ClipEvent::play_sound && words.size() > 2) Expect(_sounds, words.back(), kSounds);
    if (kind == Vantu::ClipEvent::special_attack && words.size() > 2) {
      std::string power = words.back();
      // Both fire and fire_charge are looked up as fire.
      if (power.ends_with("_charge")) power.resize(power.size() - std::string_view("_charge").size());
      Expect(_powers, power, kPowers);
    }
  }

  void CheckBattle(const Json& battle) const {
    // A missing key reads as empty text, and empty text means that the battle does not set it.
    const auto text = [&](const char* key) { return battle.value(key, std::string()); };
    AllOf({[&] {
             if (!text("location").empty()) CheckLocation(text("location"));
           },
           [&] {
             // Each entry is itself a string that may name several enemies.
             for (const Json& enemies : battle.value("enemies", Json::array()))
               CheckEnemies(enemies.get<std::string>());
           },
           [&] {
             if (!text("speechIntro").empty())
               Within("speechIntro", [&] { CheckSpeech(text("speechIntro")); });
           },
           [&] {
             for (const char* key : {"forcedEnterHint", "forcedExitHint"}) {
               if (!text(key).empty())
                 Within(key, [&] { Expect(_hints, text(key), "hint of the loading screen"); });
             }
           }});
  }

  void CheckEnemies(const std::string& enemies) const {
    if (!exists(_assets / "data/creatures.json")) return;
    EachOf(Split(enemies), [&](const std::string& enemy) {
      Within("enemies", [&] { Expect(_creatures, enemy, "creature of data/creatures.json"); });
    });
  }

  // A speech is the terms TAG_VARIANT_LINE, and every one has a first line in its first variant.
  void CheckSpeech(const std::string& tag) const {
    const std::string first = tag + "_1_001";
    // Every language needs that first line: the tag "intro" calls for intro_1_001 in each. The
    // first language without it is the one reported.
    for (const auto& [language, terms] : _terms) {
      if (!terms.contains(first)) Fail("\"{}\" is no speech: text/{} has no {}", tag, language, first);
    }
  }

  void CheckLocation(const std::string& location) const {
    std::string upper = location;
    // Areas are compared in capitals, so a battle may write its location in either case, but the
    // plan must have its areas in capitals. The unsigned char matters, as toupper is undefined for
    // negative values.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // The game's own rule says which wood an area belongs to; in small letters, that is the name
    // of the plan's file.
    std::string wood(Vantu::Locations::WoodOf(upper));
    std::ranges::transform(wood, wood.begin(), [](unsigned char c) { return std::tolower(c); });

    const Path plan = _assets / "data/woods" / (wood + ".json");
    Names areas;
    // With no plan the set stays empty, so any location in that wood is refused.
    if (exists(plan)) {
      for (const Json& area : ReadJson(plan).value("areas", Json::array()))
        areas.insert(area.value("name", ""));
    }
    if (!areas.contains(upper))
      Fail("\"{}\" is no area of {}, where the game sets it; that wood has {}", location, Name(plan),
           Listed(areas));
  }

  // Must stay first: members are initialised in the order of declaration, and several below read
  // the assets through it.
  Path _assets;
  Names _blows = EnumeratorNames<Vantu::EnemyBlow>();
  Names _powers = PowerNames();
  Names _events = EnumeratorNames<Vantu::ClipEvent>();
  Names _sounds = SoundNames(_assets);
  Names _creatures = CreatureNames(_assets);
  Names _hints = HintNames(_assets);
  std::map<std::string, Names> _terms = Terms(_assets);
};

}  // namespace

std::vector<Path> ReferenceSources(const Path& assets) {
  std::vector<Path> sources;
  for (const char* folder : {"data", "rigs", "sounds", "music", "text"}) {
    for (Path& file : FilesBelow(assets / folder)) sources.push_back(std::move(file));
  }
  // Drawings count as sources because the checks read the plan from them, and the clips of a
  // creature come partly from its drawing.
  for (Path& file : FilesBelow(assets / "creatures", ".svg")) sources.push_back(std::move(file));
  return sources;
}

std::string KnownNamesHash() {
  // These names are in the code, so no asset file changes when they do. The bars keep the lists
  // apart, so a name that moves from one list to the next changes the hash.
  return Hash(fmt::format("{}|{}|{}|{}|{}", Listed(EnumeratorNames<Vantu::EnemyBlow>()), Listed(PowerNames()),
                          Listed(EnumeratorNames<Vantu::ClipEvent>()),
                          fmt::join(Vantu::Locations::kInGloomwood, ","), Vantu::Locations::kGloomwood));
}

void CheckReferences(const Path& assets) {
  const ReferenceCheck check(assets);
  // A new check runs only once it is added here. The parts run side by side on the one const
  // object, so none may change it.
  constexpr std::array kParts{&ReferenceCheck::CheckBalance, &ReferenceCheck::CheckRigs,
                              &ReferenceCheck::CheckQuests, &ReferenceCheck::CheckSpeakers,
                              &ReferenceCheck::CheckWoods};
  InParallel(kParts.size(), [&](std::size_t part) { (check.*kParts[part])(); });
}

}  // namespace Bake
