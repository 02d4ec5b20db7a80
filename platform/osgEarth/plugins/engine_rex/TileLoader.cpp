/*
 * Takes named jobs from request to hand-over through three containers guarded by one mutex.
 * request() fills queued_, each thread in work_() moves the most urgent entry to running_ and then
 * to finished_, and takeFinished() empties that. The mutex is released while a job runs, so
 * callers do not wait for tile work.
 */
#include "TileLoader.h"

#include <algorithm>

namespace osgEarth { namespace Rex {

TileLoader::TileLoader(unsigned threads)
{
  for (unsigned i = 0; i < std::max(1u, threads); ++i)
    threads_.emplace_back([this] { work_(); });
}

TileLoader::~TileLoader()
{
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so that a thread which has just found nothing to do cannot miss the
    // notification between its test and its sleep.
    stopping_ = true;
    queued_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_)
    thread.join();
}

void TileLoader::request(const std::string& name, double priority, unsigned frame,
  const std::function<osg::ref_ptr<Job>()>& make)
{
  std::lock_guard<std::mutex> lock(mutex_);
  const auto queued = queued_.find(name);
  if (queued != queued_.end())
  {
    queued->second.priority = priority;
    queued->second.frame = frame;
    return;
  }
  const bool finished = std::any_of(finished_.begin(), finished_.end(),
    [&name](const std::pair<std::string, osg::ref_ptr<Job>>& done) { return done.first == name; });
  if (finished || running_.count(name) != 0)
    return;
  // make() runs only for a name that is really new, and with the mutex held: it must not call back
  // into this loader, since std::mutex is not recursive.
  queued_[name] = Queued{make(), priority, frame};
  wake_.notify_one();
}

void TileLoader::dropRequestsBefore(unsigned frame)
{
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = queued_.begin(); it != queued_.end();)
    it = it->second.frame < frame ? queued_.erase(it) : std::next(it);
}

void TileLoader::clear()
{
  std::lock_guard<std::mutex> lock(mutex_);
  queued_.clear();
  running_.clear();
  finished_.clear();
}

std::vector<osg::ref_ptr<TileLoader::Job>> TileLoader::takeFinished()
{
  std::vector<osg::ref_ptr<Job>> jobs;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& done : finished_)
    jobs.push_back(std::move(done.second));
  finished_.clear();
  return jobs;
}

size_t TileLoader::size() const
{
  std::lock_guard<std::mutex> lock(mutex_);
  return queued_.size() + running_.size() + finished_.size();
}

void TileLoader::work_()
{
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;)
  {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_)
      return;
    // Of equal priorities the first in name order wins, as max_element returns the first maximum
    // of the map.
    const auto next = std::max_element(queued_.begin(), queued_.end(),
      [](const auto& a, const auto& b) { return a.second.priority < b.second.priority; });
    // Name and job are copied out because erasing the entry invalidates them.
    const std::string name = next->first;
    osg::ref_ptr<Job> job = next->second.job;
    queued_.erase(next);
    running_[name] = job;

    lock.unlock();
    job->run();
    lock.lock();

    // After a clear() while the job ran, nobody waits for it any more, and a newer job of the same
    // name may be running in its place.
    const auto entry = running_.find(name);
    if (entry != running_.end() && entry->second == job)
    {
      running_.erase(entry);
      finished_.emplace_back(name, job);
    }
  }
}

} }
