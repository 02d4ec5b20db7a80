#pragma once

#include <future>
#include <thread>

#include "qttoolkit/threads/WorkerThreads.h"
#include "testing/Eventually.h"

namespace kelTest
{

/**
 * Waits, as workers.waitForDone() does, until every job given has run and every thread has ended, and ends the test
 * program with the reason where that has not come once the test takes the workers as hung: a wait that is never woken
 * fails the test that made it, under its name, instead of holding the run. The jobs must end within that time.
 */
inline void waitForDone(kelQt::WorkerThreads& workers)
{
  std::promise<void> done;
  std::future<void> returned = done.get_future();
  std::thread waiter([&workers, &done] {
    workers.waitForDone();
    done.set_value();
  });
  endIfHung(returned.wait_for(HUNG) == std::future_status::ready, "WorkerThreads::waitForDone did not return");
  waiter.join();
}

}
