#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>

#include <OpenThreads/Mutex>

#include "utils/video/Pipe.h"

namespace UTILS {

/// A bounded first-in-first-out queue that never blocks its producer: a push into a full pipe loses
/// the pushed item, the newest one. The pipe owns every queued item.
class PipeImpl : public Pipe
{
public:
  /// The maximum size that means no limit.
  static constexpr uint64_t UNLIMITED = std::numeric_limits<uint64_t>::max();

  PipeImpl() = default;
  PipeImpl(const PipeImpl&) = delete;
  PipeImpl& operator=(const PipeImpl&) = delete;

  void pushData(std::unique_ptr<PipelineData> data) override;

  /// Takes the oldest item, or null when the pipe is empty.
  std::unique_ptr<PipelineData> takeFront();
  /// The number of queued items.
  uint64_t size() const;

  /// Sets the maximum; when the queue holds as many items as the new maximum or more, the newest
  /// beyond it are deleted and the listener is told.
  void setMaximumSize(uint64_t maximum);
  void setOverflowListener(std::shared_ptr<PipeOverflowListener> listener);

private:
  mutable OpenThreads::Mutex mutex_;
  /// Goes with the pipe, when no thread may use the pipe any more.
  std::deque<std::unique_ptr<PipelineData>> queue_;
  uint64_t maximumSize_ = UNLIMITED;
  std::shared_ptr<PipeOverflowListener> listener_;
};

}
