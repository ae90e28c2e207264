/*
 * Runs the jobs whose results are out of date and keeps the content folder to what the jobs make.
 * A ledger in the folder records each job's hash and the files it wrote, and the jobs run in
 * parallel against the ledger of the previous run. Afterwards, one step at a time, stale files are
 * removed, the new ledger is written and the sprite index is built.
 */
#include "content_folder.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "art/atlas.h"
#include "platform/baked/packing.h"
#include "support/work.h"

namespace Bake {
namespace {

constexpr std::string_view kLedgerFile = ".ledger";

// What one job has put in the folder.
struct Entry {
  std::string job, hash;
  std::vector<std::string> files;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// too.
BOOST_DESCRIBE_STRUCT(Entry, (), (job, hash, files))
using Ledger = std::vector<Entry>;

Ledger ReadLedger(const Path& content) {
  try {
    return Baked::Unpack<Ledger>(ReadFile(content / kLedgerFile));
  } catch (const std::exception&) {
    return {};  // Without it every job is done again, which is always right.
  }
}

// A job is matched by its hash alone, and counts as current only while every file it wrote still
// exists. The result points into `ledger`, which must outlive it.
const Entry* FindCurrent(const Path& content, const Ledger& ledger, const Job& job) {
  const auto entry = std::ranges::find(ledger, job.hash, &Entry::hash);
  if (entry == ledger.end()) return nullptr;
  const auto present = [&](const std::string& file) { return exists(content / file); };
  return std::ranges::all_of(entry->files, present) ? &*entry : nullptr;
}

Entry Do(const Path& content, const Job& job) {
  // Made before anything in the folder is touched, so a job that fails here leaves the old ledger
  // and files as they were.
  const std::string bundle = Cached(job.hash, [&] { return Baked::Pack(job.make()); });
  // Until the new ledger is written, the old one would vouch for files that are being replaced.
  std::filesystem::remove(content / kLedgerFile);
  Entry entry{job.name, job.hash};
  for (const File& file : Baked::Unpack<std::vector<File>>(bundle)) {
    WriteFile(content / file.path, file.bytes);
    entry.files.push_back(file.path);
  }
  return entry;
}

// Two jobs claiming one file is an error, found before anything is deleted. A job that failed has
// an empty entry, so its earlier files are removed too, unless another job now makes them.
void RemoveStaleFiles(const Path& content, const Ledger& ledger, const Ledger& previous) {
  std::map<std::string, std::string> makers;
  for (const Entry& entry : ledger) {
    for (const std::string& file : entry.files) {
      const auto [known, added] = makers.emplace(file, entry.job);
      if (!added) Fail("{}: {} is also made by {}", entry.job, file, known->second);
    }
  }
  for (const Entry& entry : previous) {
    for (const std::string& file : entry.files) {
      if (!makers.contains(file)) std::filesystem::remove(content / file);
    }
  }
}

// Reads the page lists back from the folder, so jobs that were skipped count as well as those just
// done. Sprite names must be unique across all of them.
void WriteSpriteIndex(const Path& content, const Ledger& ledger) {
  std::vector<Baked::Page> pages;
  std::map<std::string, std::string> makers;
  for (const Entry& entry : ledger) {
    for (const std::string& file : entry.files) {
      if (!file.ends_with(kPageListExtension)) continue;
      for (Baked::Page& page : Baked::Unpack<std::vector<Baked::Page>>(ReadFile(content / file))) {
        for (const Baked::Region& region : page.regions) {
          const auto [known, added] = makers.emplace(region.name, entry.job);
          if (!added)
            Fail("{}: {}: another sprite in {} has this name", entry.job, region.name, known->second);
        }
        pages.push_back(std::move(page));
      }
    }
  }
  WriteFile(content / Baked::kSpriteIndex, Baked::Pack(pages));
}

}  // namespace

int UpdateContentFolder(const Path& content, const std::vector<Job>& jobs) {
  const Ledger previous = ReadLedger(content);
  // One place for each job, filled by its own task, so the ledger follows the order of the jobs
  // however they finish.
  Ledger ledger(jobs.size());
  std::atomic<int> done = 0;
  std::exception_ptr errors;
  try {
    InParallel(jobs.size(), [&](std::size_t i) {
      const Entry* current = FindCurrent(content, previous, jobs[i]);
      ledger[i] = current ? *current : Do(content, jobs[i]);
      // Reached only if Do succeeded, so failed jobs are not counted.
      if (!current) ++done;
    });
  } catch (const std::exception&) {
    // Held back until the ledger is written, so that the jobs that succeeded are not done again
    // next time.
    errors = std::current_exception();
  }

  RemoveStaleFiles(content, ledger, previous);
  WriteFile(content / kLedgerFile, Baked::Pack(ledger));
  WriteSpriteIndex(content, ledger);
  if (errors) std::rethrow_exception(errors);
  return done;
}

}  // namespace Bake
