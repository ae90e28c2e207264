// Work off the main thread, and the way back onto it. The frame after a job was handed over waits for
// it, so its results arrive on the same frame, in the same order, in every run.
#pragma once

#include <functional>

namespace Workers {

// Runs the job on a worker, then the continuation on the main thread, early in the next frame. Jobs run
// one at a time, in order. A job must not touch scene objects, Refs or Delegates. Main thread only.
void Run(std::function<void()> job, std::function<void()> continuation = {});

}  // namespace Workers

namespace MainThread {

bool IsCurrent();

// At once on the main thread. Any other thread waits until the main thread has run the work in its next
// frame, or until the game shuts down.
void Run(std::function<void()> work);

// In the main thread's next frame, without waiting.
void Post(std::function<void()> work);

}  // namespace MainThread
