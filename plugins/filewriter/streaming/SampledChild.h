#pragma once

#include <cmath>
#include <deque>
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/streaming/Entity.h"
#include "plugins/filewriter/streaming/TimeOrderedBuffer.h"

namespace FileWriterLib
{

/// Asks the host to make itself when it is a platform; other hosts are not asked.
void askPlatformToMake(Entity& host, double time);

/**
 * A hosted entity whose data are time-tagged samples: they are buffered in time order and written window by
 * window once the host is made, the entity's header before its first sample in each file. The kinds supply
 * their header and sample writes, and where the window starts and who makes the host.
 */
template <typename Sample>
class SampledChild : public ChildEntity
{
public:
  using ChildEntity::ChildEntity;

  void createIfPossible(double start, double end) override
  {
    passOverOlderThan_(start);
    if (!points_.empty())
      make_(start, end);
  }

  void close(double start, double end) override
  {
    if (!active())
    {
      make_(start, end);
      // An end point needs the header before it: an entity not made in this file gets none.
      if (active())
        writeEndPoint_(end);
      return;
    }
    writePoints_(start, end);
    writeEndPoint_(end);
    writeDelay_(startTime_, end);
    writeGeneric_(startTime_, end);
    for (ChildEntity* child : children_)
      child->close(startTime_, end);
  }

protected:
  /// Buffers a sample; one with a negative time takes the format's scenario time unless the kind keeps it.
  void addPoint_(Sample sample)
  {
    if (sample.time < 0 && !keepsNegativeTimes_())
      sample.time = format_.scenarioTime();
    insertByTime(points_, sample);
  }

  /// Buffers a received sample and writes what is due, making the entity when its host is made.
  void receive_(const Sample& sample)
  {
    addPoint_(sample);
    if (active())
    {
      writePoints_(startTime(), endTime());
      return;
    }
    if (!host_.active())
    {
      askHostToMake_(sample.time);
      return;
    }
    const double end = windowEnd_();
    make_(windowStart_(), end);
  }

  /// Writes the window, then the deferred writes and makes the children once the entity is made.
  void make_(double start, double end)
  {
    writePoints_(start, end);
    if (!active())
      return;
    writeDelay_(start, end);
    for (ChildEntity* child : children_)
      child->createIfPossible(start, end);
  }

  /// Writes the buffered samples of [start, end]; whether any was written.
  bool writePoints_(double start, double end)
  {
    if (!host_.active())
      return false;
    passOverOlderThan_(start);
    if (!active() && (points_.empty() || (start < points_.front().time && points_.front().time <= end)))
      addFirstPoint_(start);
    if (points_.empty() || points_.front().time > end)
      return false;
    bool written = false;
    auto next = points_.begin();
    for (; next != points_.end() && next->time <= end; ++next)
    {
      if (next->time < start)
        continue;
      if (!active())
      {
        writeHeader_(*next, start);
        active_ = true;
      }
      writeSample_(*next);
      if (startTime_ == -1.0 || startTime_ > next->time)
        startTime_ = next->time;
      if (next->time > lastDataTime_)
        lastDataTime_ = next->time;
      written = true;
    }
    points_.erase(points_.begin(), next);
    return written;
  }

  /// Removes the samples older than start unwritten.
  void passOverOlderThan_(double start)
  {
    while (!points_.empty() && points_.front().time < start)
    {
      passedOver_(points_.front());
      points_.pop_front();
    }
  }

  /// Writes the header ahead of the window's first sample.
  virtual void writeHeader_(const Sample& first, double start) = 0;
  virtual void writeSample_(const Sample& sample) = 0;
  /// The window in which a received sample makes the entity.
  virtual double windowStart_() const { return toplevelStartTime(); }
  virtual double windowEnd_() const { return endTime(); }
  /// Whether a sample with a negative time is buffered as given.
  virtual bool keepsNegativeTimes_() const { return false; }
  /// A sample arrived while the host is not made: a platform host is asked to make itself.
  virtual void askHostToMake_(double time) { askPlatformToMake(host_, time); }
  /// A sample older than the window was removed unwritten.
  virtual void passedOver_(const Sample&) {}
  /// The entity is about to be made by a window whose first sample lies after start.
  virtual void addFirstPoint_(double) {}
  /// The file closes at end.
  virtual void writeEndPoint_(double) {}

  std::deque<Sample> points_;
};

/**
 * A sampled child whose state the host's store interpolates: a file starts it with its state at the
 * host's start time and ends it with its state at the closing time, unless a sample already lies there.
 */
template <typename Sample>
class InterpolatedChild : public SampledChild<Sample>
{
public:
  using SampledChild<Sample>::SampledChild;

protected:
  static constexpr double SAME_TIME = 1e-6;

  void addFirstPoint_(double) override
  {
    if (!this->host_.active())
      return;
    const double hostStart = this->host_.startTime();
    if (!this->points_.empty() && std::fabs(this->points_.front().time - hostStart) < SAME_TIME)
      return;
    Sample first;
    if (hostState_(hostStart, first))
      this->points_.push_front(first);
  }

  void writeEndPoint_(double end) override
  {
    if (std::fabs(this->lastDataTime_ - end) < SAME_TIME)
      return;
    Sample last;
    if (hostState_(end, last))
      this->writeSample_(last);
  }

private:
  bool hostState_(double time, Sample& sample) const
  {
    return DOVeri::getDataPoint(this->uniqueId_, time, &sample, DOVeri::PI_RETRIEVE_INTERPOLATE) == 0;
  }
};

}
