/*
 * Reads a skeleton from the content folder once, pairs its pictures with sprites, and keeps the
 * result for later calls.
 */
#include "platform/skeleton/baked_figure.h"

#include <algorithm>

#include "platform/baked/packing.h"
#include "platform/device/content_folder.h"

namespace {

std::optional<BakedFigure> Load(const std::string& name) {
  const std::optional<std::string> bytes = ContentFolder::Read(SkeletonData::FileOf(name));
  if (!bytes) return {};

  BakedFigure figure{.data = Baked::Unpack<SkeletonData>(*bytes)};
  // Whoever asks for the first event of a name means the earliest, whatever order the file gives.
  for (SkeletonClip& clip : figure.data.clips)
    std::ranges::stable_sort(clip.events, {}, &SkeletonEvent::time);
  for (const BonePicture& picture : figure.data.pictures) {
    const Sprite sprite = Sprite::Find(picture.sprite);
    // Bone indices are checked here because drawing uses them to index the placements directly.
    if (!sprite || picture.bone < 0 || picture.bone >= std::ssize(figure.data.bones)) {
      throw std::runtime_error(fmt::format("The skeleton \"{}\" does not fit its pictures", name));
    }
    figure.parts.push_back({picture.bone, sprite});
  }
  return figure;
}

const BakedFigure* FindExactly(const std::string& name) {
  [[clang::no_destroy]] static std::map<std::string, std::optional<BakedFigure>> figures;
  auto known = figures.find(name);
  // A missing file is remembered as an empty entry, so it is not read again. Map entries do not
  // move, which keeps the returned pointers valid as more are added.
  if (known == figures.end()) known = figures.emplace(name, Load(name)).first;
  return known->second ? &*known->second : nullptr;
}

}  // namespace

const BakedFigure* BakedFigure::Find(std::string_view name) {
  const BakedFigure* figure = FindExactly(std::string(name));
  // The exact name wins: "fox" is tried before "fox_1".
  return figure ? figure : FindExactly(std::string(name) + "_1");
}
