#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <QObject>

namespace kelQt {

/**
 * Runs jobs off the GUI thread on threads of its own and hands their results back to the thread it
 * lives on, through that thread's event loop, as a queued call would. At most a given number of jobs
 * run at once (by default one per processor); the others wait in the order they came, and a thread
 * ends as soon as no job is left for it.
 *
 * waitForDone, and the destructor, run every job given and join every thread: when they return, each
 * thread has ended and its thread-local data (Qt's record of the thread, the error state that the
 * TLS library keeps per thread) is freed. Qt's global pool only waits for its threads to say they
 * finished, so a program that ends right after them could still find that data allocated. Results on
 * their way when the object goes are dropped. An owner keeps it as a member made with the owner as its
 * parent, so that its jobs end before the owner does.
 */
class WorkerThreads : public QObject
{
  Q_OBJECT

public:
  /// Runs at most maxThreads jobs at once; 0 for one per processor.
  explicit WorkerThreads(QObject* parent, int maxThreads = 0);
  /// Waits for every job, as waitForDone does; the results not yet delivered are dropped.
  ~WorkerThreads() override;

  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  /// Queues a job that tells its own outcome (a queued signal, for one). Jobs must not throw: an
  /// exception that leaves a job ends the program.
  void start(std::function<void()> job);
  /// Queues work(); its result is handed to deliver on this object's thread, from its event loop.
  template <typename Work, typename Deliver>
  void run(Work work, Deliver deliver);
  /// Returns once every job given has run and every thread has ended. Call it on this object's
  /// thread; the results of the jobs are delivered afterwards, from the event loop.
  void waitForDone();

private:
  /// One thread and whether it has taken its last job.
  struct Worker
  {
    std::thread thread;
    bool finished = false;
  };

  /// The loop of one thread: takes and runs queued jobs until none is left.
  void work_(Worker& worker);
  /// Joins the threads that have taken their last job; called with the lock held.
  void joinFinished_();

  const size_t maxThreads_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  std::list<Worker> workers_;
  /// The threads that are taking or running jobs.
  size_t busy_ = 0;
};

template <typename Work, typename Deliver>
void WorkerThreads::run(Work work, Deliver deliver)
{
  start([this, work = std::move(work), deliver = std::move(deliver)]() mutable {
    QMetaObject::invokeMethod(
      this, [deliver = std::move(deliver), result = work()]() mutable { deliver(std::move(result)); },
      Qt::QueuedConnection);
  });
}

}
