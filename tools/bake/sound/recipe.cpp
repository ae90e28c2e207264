/*
 * Parses sound recipes a line at a time: a heading in brackets starts a recipe, and each layer
 * line after it adds to the newest one. Both kinds of line go through Settings, which gives up a
 * key when it is taken and at the end fails on one that is left, so CheckAllTaken must follow the
 * last Take. Pitches become hertz on the way in, and errors gain the line number on the way out.
 */
#include "sound/recipe.h"

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

constexpr float kConcertPitch = 440;
constexpr float kConcertKey = 69;
constexpr float kLongest = 60;

float HertzOfKey(float key) { return kConcertPitch * std::exp2((key - kConcertKey) / 12); }

float ParsePitch(const std::string& text) {
  static const std::regex kNote("([A-G])([#b]?)([0-9])");
  // A letter's place in this string is its semitones above C, the gaps being the black keys: E is
  // 4, F is 5, A is 9. So A4 is key 12 * 5 + 9 = 69, which is 440 Hz.
  constexpr std::string_view kOctave = "C D EF G A B";
  if (std::smatch note; std::regex_match(text, note, kNote)) {
    const float accidental = note[2] == "#" ? 1 : note[2] == "b" ? -1 : 0;
    return HertzOfKey(12 * (Number(note.str(3)) + 1) + static_cast<float>(kOctave.find(note.str(1))) +
                      accidental);
  }
  // With an m in front the number is a key, otherwise hertz. Note names return above without the
  // range check, as they reach only from about 15 Hz (Cb0) to 16,744 Hz (B#9).
  const float hertz = text.starts_with('m') ? HertzOfKey(Number(text.substr(1))) : Number(text);
  if (hertz < 1 || hertz > 20'000) Fail("{} Hz cannot be heard", hertz);
  return hertz;
}

Glide ParseGlide(const std::string& text) {
  const std::vector<std::string> ends = Split(text, ">");
  if (ends.empty() || ends.size() > 2) Fail("\"{}\" should be a pitch, or two with > between", text);
  // A single pitch serves as both ends, which makes a glide that stays put.
  return {ParsePitch(ends.front()), ParsePitch(ends.back())};
}

std::vector<Chord> ParsePhrase(const std::string& text) {
  std::vector<Chord> phrase;
  for (const std::string& step : Split(text, ",")) {
    Chord& chord = phrase.emplace_back();
    // A rest leaves its empty chord in the phrase, so the later ones keep their places:
    // "C4,-,E4+G4" gives chords of 1, 0 and 2 notes.
    if (step == "-") continue;
    for (const std::string& note : Split(step, "+")) chord.push_back(ParseGlide(note));
  }
  return phrase;
}

// The "key=value" words after the first of a line.
class Settings {
 public:
  explicit Settings(const std::vector<std::string>& words) {
    for (auto word = words.begin() + 1; word != words.end(); ++word) {
      const std::vector<std::string> sides = Split(*word, "=");
      if (sides.size() != 2) Fail("\"{}\" should be key=value", *word);
      // A key given twice keeps its last value.
      _values[sides.front()] = sides.back();
    }
  }

  std::optional<std::string> Take(const std::string& key) {
    auto entry = _values.extract(key);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
  }

  // The field keeps its default when the key is absent. The limits are checked before the cast,
  // which cuts off a fraction for an int: 2.7 becomes 2.
  template <class T>
  void Take(const std::string& key, T& field, float least, float most) {
    const std::optional<std::string> text = Take(key);
    if (!text) return;
    const float number = Number(*text);
    if (number < least || number > most) Fail("{} should be from {} to {}", key, least, most);
    field = static_cast<T>(number);
  }

  void Take(const std::string& key, std::optional<Glide>& field) {
    if (const std::optional<std::string> text = Take(key)) field = ParseGlide(*text);
  }

  void CheckAllTaken() const {
    if (!_values.empty()) Fail("\"{}\" means nothing here", _values.begin()->first);
  }

 private:
  std::map<std::string, std::string> _values;
};

Recipe ParseHeading(const std::vector<std::string>& words) {
  static const std::regex kHeading(R"(\[([\w-]+)\])");
  std::smatch name;
  if (!std::regex_match(words.front(), name, kHeading)) Fail("{} should be [a_name]", words.front());

  Recipe recipe{.name = name[1]};
  Settings settings(words);
  settings.Take("level", recipe.level, -40, 0);
  settings.Take("room", recipe.room, 0, 1);
  // The least is 1, so the default of 0 remains only when the key is left out.
  settings.Take("variants", recipe.variants, 1, 32);
  settings.Take("rise", recipe.rise, -12, 12);
  settings.Take("loop", recipe.loop, 0, kLongest);
  settings.CheckAllTaken();
  return recipe;
}

Layer ParseLayer(const std::vector<std::string>& words) {
  const std::optional<Voice> voice = TryWord<Voice>(words.front());
  if (!voice) Fail("\"{}\" is not a kind of layer", words.front());

  Layer layer{.voice = *voice};
  Settings settings(words);
  if (const std::optional<std::string> pitch = settings.Take("pitch")) layer.phrase = ParsePhrase(*pitch);
  if (const std::optional<std::string> vibrato = settings.Take("vibrato")) {
    const std::vector<std::string> parts = Split(*vibrato, ":");
    if (parts.size() != 2) Fail("vibrato should be rate:depth");
    layer.vibratoRate = Number(parts.front());
    layer.vibratoDepth = Number(parts.back());
  }
  settings.Take("step", layer.step, 0, kLongest);
  settings.Take("seconds", layer.seconds, 0.002f, kLongest);
  settings.Take("at", layer.at, 0, kLongest);
  settings.Take("gain", layer.gain, -60, 24);
  settings.Take("attack", layer.attack, 0, kLongest);
  settings.Take("hold", layer.hold, 0, kLongest);
  settings.Take("q", layer.q, 0.1f, 50);
  settings.Take("repeat", layer.repeat, 1, 256);
  settings.Take("program", layer.program, 0, 127);
  settings.Take("low", layer.low);
  settings.Take("high", layer.high);
  settings.Take("band", layer.band);
  settings.CheckAllTaken();
  return layer;
}

void ParseLine(const std::string& line, std::vector<Recipe>& recipes) {
  std::vector<std::string> words = Split(line);
  // A comment starts at a word that begins with #, so the sharp in pitch=F#4 is kept.
  words.erase(std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('#'); }),
              words.end());
  if (words.empty()) return;

  if (words.front().starts_with('[')) {
    recipes.push_back(ParseHeading(words));
  } else if (recipes.empty()) {
    Fail("a layer comes before any [name]");
  } else {
    Within(recipes.back().name, [&] { recipes.back().layers.push_back(ParseLayer(words)); });
  }
}

}  // namespace

// Equal steps of t multiply by equal ratios: from 220 to 880, halfway is 440, not 550.
float Glide::At(float t) const { return from * std::pow(to / from, t); }

// HertzOfKey backwards, to the nearest key and held to 0..127: 450 Hz gives 69, and 20,000 Hz
// gives 127.
int MidiKeyOf(float hertz) {
  return std::clamp(static_cast<int>(std::lround(kConcertKey + 12 * std::log2(hertz / kConcertPitch))), 0,
                    127);
}

std::vector<Recipe> ParseRecipes(std::string_view text) {
  std::vector<Recipe> recipes;
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    Within(fmt::format("line {}", ++number), [&] { ParseLine(line, recipes); });
  }
  return recipes;
}

}  // namespace Bake
