/*
 * Reads and hashes the sources while the list is built, but leaves drawing, packing, sound and
 * copying to the function that each job holds. A job's hash mixes a version or a shared hash with
 * the names and bytes of its sources, so an edit to a shared drawing or rig reaches the jobs that
 * use it. The Add calls fix the order of the list, and TakeJobs empties the lister, so it comes
 * last.
 */
#include "jobs.h"

#include <map>

#include "art/atlas.h"
#include "art/drawing.h"
#include "art/sprites.h"
#include "data/references.h"
#include "rigs/clips.h"
#include "rigs/figure_files.h"
#include "sound/sound_files.h"
#include "support/work.h"

namespace Bake {
namespace {

class JobLister {
 public:
  explicit JobLister(const Path& assets)
      : _assets(assets), _artHash(ORVIA_ART_VERSION + HashOf(FilesBelow(SharedDrawingFile(assets)))) {}

  void AddAtlases() {
    // One atlas for each folder that holds drawings directly: art/a/b/x.svg goes to art/a/b, not
    // to art/a. The map keeps the folders sorted, so the order of jobs is stable.
    std::map<Path, std::vector<Path>> folders;
    for (const Path& file : FilesBelow(_assets / "art", ".svg")) {
      // The shared drawing gets no place in an atlas, for _artHash already counts it for each of
      // them.
      if (file != SharedDrawingFile(_assets)) folders[file.parent_path()].push_back(file);
    }
    for (const auto& folder : folders) {
      const std::string name = NameOf(folder.first);
      _jobs.push_back(
          {name, Hash(_artHash + HashOf(folder.second)), [assets = _assets, name, sources = folder.second] {
             std::vector<File> files;
             PackAtlas(name, DrawSprites(assets, sources), files);
             return files;
           }});
    }
  }

  void AddFigures() {
    // Covers all the rigs, not just the figure's own, because one rig file can include another.
    const std::string hash = _artHash + HashOf(FilesBelow(_assets / "rigs", ".json"));
    AddForEach("creatures", ".svg", hash, std::bind_front(BakeCreature, _assets));
    AddForEach("figures", ".svg", hash, std::bind_front(BakeFigure, _assets));
  }

  void AddSounds() {
    AddForEach("music", ".abc", ORVIA_SOUND_VERSION, BakeTune);
    AddForEach("sounds", ".sounds", ORVIA_SOUND_VERSION, BakeEffects);
  }

  void AddCopies(const char* folder) {
    AddForEach(folder, "", "copy", [assets = _assets](const Path& file) {
      const std::string bytes = ReadFile(file);
      if (file.extension() == ".json") Within(file.string(), [&] { CheckJson(bytes); });
      return std::vector<File>{{file.lexically_relative(assets).generic_string(), bytes}};
    });
  }

  // Makes nothing: it only fails.
  void AddReferenceCheck() {
    const std::string hash = Hash(ORVIA_CHECK_VERSION + KnownNamesHash() + HashOf(ReferenceSources(_assets)));
    _jobs.push_back({"references", hash, [assets = _assets] {
                       CheckReferences(assets);
                       return std::vector<File>{};
                     }});
  }

  std::vector<Job> TakeJobs() { return std::move(_jobs); }

 private:
  std::string NameOf(const Path& path) const { return path.lexically_relative(_assets).generic_string(); }

  // The name counts as well as the bytes, so renaming or moving a file changes the hash.
  std::string HashOf(const std::vector<Path>& files) const {
    std::string hashes;
    for (const Path& file : files) hashes += NameOf(file) + Hash(ReadFile(file));
    return Hash(hashes);
  }

  void AddForEach(const char* folder, std::string_view extension, const std::string& commonHash,
                  const std::function<std::vector<File>(const Path&)>& make) {
    for (const Path& file : FilesBelow(_assets / folder, extension)) {
      _jobs.push_back({NameOf(file), Hash(commonHash + HashOf({file})), std::bind_front(make, file)});
    }
  }

  // Stays above _artHash, whose initialiser calls HashOf and through it reads _assets.
  Path _assets;
  std::string _artHash;
  std::vector<Job> _jobs;
};

}  // namespace

std::vector<Job> ListJobs(const Path& assets) {
  JobLister lister(assets);
  lister.AddSounds();  // First, for a tune is the longest job.
  lister.AddAtlases();
  lister.AddFigures();
  lister.AddCopies("data");
  lister.AddCopies("text");
  lister.AddReferenceCheck();
  return lister.TakeJobs();
}

}  // namespace Bake
