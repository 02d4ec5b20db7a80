#pragma once

#include <memory>

namespace UTILS {

/// A work item travelling through a pipeline; always deleted through this base.
class PipelineData
{
public:
  virtual ~PipelineData() = default;
};

/// The producer's and the filters' view of a queue between two stages.
class Pipe
{
public:
  /// Told once for every item a full pipe loses. It may be called on any thread, so it must be
  /// thread-safe and must not call back into the pipeline.
  class PipeOverflowListener
  {
  public:
    virtual ~PipeOverflowListener() = default;
    virtual void notifyOverflow() = 0;
  };

  virtual ~Pipe() = default;
  /// Takes a non-null item; a full pipe deletes it and tells its listener.
  virtual void pushData(std::unique_ptr<PipelineData> data) = 0;
};

/// One stage of a pipeline, run on a thread of its own.
class Filter
{
public:
  virtual ~Filter() = default;
  /// Processes `data` (not owned, not to be deleted) and pushes any new items into `output`.
  virtual void execute(const PipelineData* data, Pipe& output) = 0;
};

}
