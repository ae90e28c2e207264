/*
 * Runs items on several threads, limits how many heavy jobs go on at once, and joins errors into
 * one message. InParallel limits only its own loop; ProcessorTurn counts turns across the whole
 * process.
 */
#include "support/work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "support/text.h"

namespace Bake {
namespace {

// The library may answer 0 when it cannot tell.
const std::size_t kProcessors = std::max(1u, std::thread::hardware_concurrency());

std::mutex turnMutex;
std::condition_variable turnEnded;
std::size_t turnsTaken = 0;

}  // namespace

void FailWithin(std::string_view place, const std::exception& error) {
  // Within "f", the lines "a: x" and "b: y" become "f: a: x" and "f: b: y".
  Fail("{}: {}", place, fmt::join(Split(error.what(), "\n"), fmt::format("\n{}: ", place)));
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::string> errors(count);
  std::atomic<std::size_t> next = 0;
  const auto takeItems = [&] {
    for (std::size_t item = next++; item < count; item = next++) {
      try {
        work(item);
      } catch (const std::exception& error) {
        errors[item] = error.what();
      }
    }
  };
  {
    // The threads join as this scope closes, so the errors are complete when read below. The
    // caller works too, so one thread fewer is started.
    std::vector<std::jthread> others;
    for (std::size_t i = 1; i < std::min(count, kProcessors); ++i) others.emplace_back(takeItems);
    takeItems();
  }

  std::erase(errors, "");
  // Only equal neighbours merge. The order is that of the items, not of when they failed.
  errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
  if (!errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

// A thread that holds a turn must not wait for another: with one processor it would wait forever.
ProcessorTurn::ProcessorTurn() {
  std::unique_lock lock(turnMutex);
  turnEnded.wait(lock, [] { return turnsTaken < kProcessors; });
  ++turnsTaken;
}

ProcessorTurn::~ProcessorTurn() {
  const std::scoped_lock lock(turnMutex);
  --turnsTaken;
  turnEnded.notify_one();
}

}  // namespace Bake
