#pragma once

#include <osg/Referenced>
#include <osg/ref_ptr>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace osgEarth { namespace Rex {

/// Runs the terrain's tile work on its own threads, off the draw path, the most urgent request first.
/// The cull traversal asks for work every frame it still wants it; asking again for a queued request
/// only refreshes its priority and frame, and requests nobody asked for since a given frame are dropped
/// before they start, so the queue follows the camera. Finished work waits until the update traversal
/// takes it. All calls are thread-safe.
class TileLoader
{
public:
  /// One job of work. run() is called once, on a loader thread.
  class Job : public osg::Referenced
  {
  public:
    virtual void run() = 0;

  protected:
    ~Job() override = default;
  };

  /// Starts the given number of threads (at least one).
  explicit TileLoader(unsigned threads);
  /// Drops what is queued, waits for the running jobs and stops the threads.
  ~TileLoader();
  TileLoader(const TileLoader&) = delete;
  TileLoader& operator=(const TileLoader&) = delete;

  /// Queues the job that `make` creates under `name`, unless a job of that name is queued, running or
  /// waiting to be taken; a queued one gets the new priority (higher runs first) and frame.
  void request(const std::string& name, double priority, unsigned frame,
    const std::function<osg::ref_ptr<Job>()>& make);

  /// Drops the queued jobs last requested before `frame`.
  void dropRequestsBefore(unsigned frame);

  /// Forgets every job: queued ones never run, and running ones are not handed over when they finish.
  void clear();

  /// Hands over the finished jobs, oldest first.
  std::vector<osg::ref_ptr<Job>> takeFinished();

  /// The number of jobs queued, running or finished and not yet taken.
  size_t size() const;

private:
  struct Queued
  {
    osg::ref_ptr<Job> job;
    double priority;
    unsigned frame;
  };

  void work_();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::map<std::string, Queued> queued_;
  std::map<std::string, osg::ref_ptr<Job>> running_;
  std::vector<std::pair<std::string, osg::ref_ptr<Job>>> finished_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

} }
