/*
 * Runs jobs on a single worker thread, started with the first job, and hands work back through a
 * second queue that the main thread empties in the Services phase. One mutex guards both queues,
 * the job count and the stop flag, and one condition variable announces their changes. Work is
 * taken under the lock but run outside it, so it may queue more.
 */
#include "platform/device/threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/scene/frame.h"

namespace {

using Work = std::function<void()>;

class Dispatcher {
 public:
  Dispatcher() {
    Frame::On(Frame::Phase::Services) += [this] { Serve(); };
  }

  ~Dispatcher() {
    // The worker stops only once its queue is empty, so the join waits for jobs already queued.
    // The flag also frees threads held in PostAndWait.
    Change([this] { _stopping = true; });
    if (_worker.joinable()) _worker.join();
  }

  bool IsMainThread() const { return std::this_thread::get_id() == _mainThread; }

  void AddJob(Work job) {
    Change([&] {
      _jobs.push_back(std::move(job));
      ++_unfinishedJobs;
    });
    if (!_worker.joinable()) _worker = std::thread([this] { WorkUntilStopped(); });
  }

  void Post(Work work) {
    Change([&] { _forMainThread.push_back(std::move(work)); });
  }

  void PostAndWait(Work work) {
    bool done = false;
    Post([&] {
      Log::Guard(work);
      Change([&] { done = true; });
    });
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return done || _stopping; });
  }

 private:
  void Change(auto change) {
    const std::lock_guard lock(_mutex);
    change();
    // The waiting threads wait for different things, so waking just one could wake the wrong one.
    _changed.notify_all();
  }

  // The next piece of work in the queue; nothing once it is empty and `isOver` holds.
  Work Take(std::deque<Work>& queue, auto isOver) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !queue.empty() || isOver(); });
    if (queue.empty()) return {};
    Work work = std::move(queue.front());
    queue.pop_front();
    return work;
  }

  void WorkUntilStopped() {
    while (const Work job = Take(_jobs, [this] { return _stopping; })) {
      Log::Guard(job);
      // Counted down after the job has posted its continuation. The other way round, Serve could
      // find no job and no work, and end a frame too soon.
      Change([this] { --_unfinishedJobs; });
    }
  }

  void Serve() {
    while (const Work work = Take(_forMainThread, [this] { return _unfinishedJobs == 0; })) Log::Guard(work);
  }

  const std::thread::id _mainThread = std::this_thread::get_id();
  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Work> _jobs;
  std::deque<Work> _forMainThread;
  int _unfinishedJobs = 0;
  bool _stopping = false;
  std::thread _worker;
};

// Made before main() runs, which is how it knows the main thread.
Dispatcher dispatcher;

}  // namespace

void Workers::Run(Work job, Work continuation) {
  // The wrapper is never an empty function, even when the job is: an empty one would end the
  // worker's loop.
  dispatcher.AddJob([job = std::move(job), continuation = std::move(continuation)]() mutable {
    if (job) Log::Guard(job);
    if (continuation) dispatcher.Post(std::move(continuation));
  });
}

bool MainThread::IsCurrent() { return dispatcher.IsMainThread(); }

// A job may call this: while Serve waits for the job to finish, it still runs what the job posts.
void MainThread::Run(Work work) { IsCurrent() ? work() : dispatcher.PostAndWait(std::move(work)); }

void MainThread::Post(Work work) {
  // Take returns an empty function to say that nothing is left, so a queued one would end Serve
  // early.
  if (!work) return;
  // Queued directly, work that posts itself again would hold the frame for ever.
  IsCurrent() ? Frame::Post(std::move(work)) : dispatcher.Post(std::move(work));
}
