/*
 * Turns a score into one music file and a file of recipes into many effect files, all as bytes in
 * memory. Both paths play the sound, settle its length by folding it into a loop or trimming its
 * tail, normalise it and encode it. Effects are first spread into takes, one for each variant,
 * which are baked in parallel. Errors gather the take's name and then the file's on their way out.
 */
#include "sound/sound_files.h"

#include <cmath>

#include "sound/midi.h"
#include "sound/synthesiser.h"
#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

// Decibels below full scale, and the stretch they are measured over. Effects sit above the music.
constexpr float kMusicLevel = -20, kMusicStretch = 3;
constexpr float kEffectLevel = -17, kEffectStretch = 0.15f;

bool IsSting(const std::string& score) {
  return std::ranges::any_of(Split(score, "\n"),
                             [](const std::string& line) { return Matches("R:*sting*", line); });
}

// Points into the vector of recipes, which must outlive it and stay unmoved.
struct Take {
  const Recipe* recipe;
  std::string name;
  int variant;
};

// A recipe with 0 variants gives one take under its plain name; one with 2 gives name_1 and
// name_2, holding variants 0 and 1.
std::vector<Take> TakesOf(const std::vector<Recipe>& recipes) {
  std::vector<Take> takes;
  for (const Recipe& recipe : recipes) {
    if (recipe.variants == 0) takes.push_back({&recipe, recipe.name, 0});
    for (int i = 0; i < recipe.variants; ++i)
      takes.push_back({&recipe, fmt::format("{}_{}", recipe.name, i + 1), i});
  }
  return takes;
}

float SemitonesOf(const Take& take) {
  constexpr float kSpread = 1.2f;
  constexpr float kGoldenAngle = 2.4f;  // No two variants land on one pitch.
  const auto variant = static_cast<float>(take.variant);
  // A rise climbs in even steps. Without one, variants 0, 1 and 2 land at 0, 0.81 and -1.2
  // semitones.
  return take.recipe->rise != 0 ? take.recipe->rise * variant : kSpread * std::sin(kGoldenAngle * variant);
}

std::string BakeTake(const Take& take) {
  const Recipe& recipe = *take.recipe;
  // The generator treats seed 0 as 1, so counting from 1 keeps the first two variants from sharing
  // their noise.
  Sound sound{PlayRecipe(recipe, SemitonesOf(take), take.variant + 1)};
  if (recipe.loop > 0) {
    FoldIntoLoop(sound, SampleCount(recipe.loop));
  } else {
    TrimTail(sound);
  }
  Normalise(sound, kEffectLevel, kEffectStretch);
  // Comes after Normalise, which would undo it. Normalise leaves peaks at 0.79 or below, so a
  // recipe's level much above 2 decibels may fail as clipping.
  for (float& sample : sound.front()) sample *= Amplitude(recipe.level);
  return EncodeVorbis(sound);
}

}  // namespace

std::vector<File> BakeTune(const Path& file) {
  return Within(file.string(), [&] {
    const std::string midi = MidiFromAbc(file);
    Sound sound = PlayMidi(midi, Hall::Reverberant);
    if (IsSting(ReadFile(file))) {
      TrimTail(sound);
    } else {
      FoldIntoLoop(sound, SampleCount(MidiSeconds(midi)));
    }
    Normalise(sound, kMusicLevel, kMusicStretch);
    return std::vector<File>{{"music/" + file.stem().string() + ".ogg", EncodeVorbis(sound)}};
  });
}

std::vector<File> BakeEffects(const Path& file) {
  return Within(file.string(), [&] {
    const std::vector<Recipe> recipes = ParseRecipes(ReadFile(file));
    const std::vector<Take> takes = TakesOf(recipes);
    std::vector<File> files(takes.size());
    // Each item writes only its own slot in a vector already at full size, so no lock is needed.
    InParallel(takes.size(), [&](std::size_t i) {
      files[i] = {"sounds/" + takes[i].name + ".ogg",
                  Within(takes[i].name, [&] { return BakeTake(takes[i]); })};
    });
    return files;
  });
}

}  // namespace Bake
