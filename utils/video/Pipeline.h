#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <OpenThreads/Thread>

#include "utils/video/PipeImpl.h"

namespace UTILS {

/// A chain of filters, each on a thread of its own, joined by bounded pipes. The producer pushes
/// items into the source pipe; each filter takes from its input and pushes into its own output,
/// the input of the next filter. A pipeline is configured, started and stopped once; the filters
/// are not owned and must outlive it.
class Pipeline
{
public:
  Pipeline();
  /// Flushes a running pipeline, then deletes its pipes with what they still hold and its threads.
  virtual ~Pipeline();
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  /// Adds a stage after the last one; only before the start.
  void appendFilter(Filter& filter);
  /// The pipe the producer pushes into.
  Pipe& source();
  /// Gives every pipe, now and later, this listener.
  void setPipeOverflowListener(std::shared_ptr<Pipe::PipeOverflowListener> listener);
  /// Gives every pipe, now and later, this maximum size, trimming those that hold more.
  void setPerPipeMaximumSize(uint64_t maximum);
  /// The items waiting in all pipes; items in a filter's hands are not counted.
  uint64_t totalPipeSize() const;

  void start();
  /// With `drain` set, lets each stage in turn finish every item before it and returns when the
  /// last stage has; otherwise tells every stage to stop after the item in hand and returns at once.
  void stop(bool drain);

private:
  class FilterThread;
  enum class State { NOT_STARTED, RUNNING, STOPPED };

  /// Waits for every filter thread to end, once.
  void joinThreads_();

  // Declared so that the threads go before the pipes they run between.
  std::unique_ptr<PipeImpl> source_;
  std::vector<std::unique_ptr<PipeImpl>> outputs_;
  std::vector<std::unique_ptr<FilterThread>> threads_;
  State state_ = State::NOT_STARTED;
  /// Whether the filter threads have been joined: a thread is joined once only.
  bool joined_ = false;
  uint64_t maximumSize_ = PipeImpl::UNLIMITED;
  std::shared_ptr<Pipe::PipeOverflowListener> listener_;
};

}
