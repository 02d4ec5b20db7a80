/*
 * Queues decoded frames by time and emits those that come due. Playback goes through advanceTo(),
 * which only moves forward from currentFrame_; a seek clears the queue and that memory, then picks
 * its picture with sendFrameAt(). Both drop the frames before the one they release.
 */
#include "osgplugins/media/ffmpeg/FrameSyncFilter.h"

#include <algorithm>

#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"

namespace FFmpeg
{

FrameSyncFilter::FrameSyncFilter(const CodecContext& codecContext, QObject* parent)
  : QObject(parent), codecContext_(codecContext)
{
}

void FrameSyncFilter::queueFrame(std::shared_ptr<Frame> frame)
{
  auto saved = std::make_shared<SavedFrame>(SavedFrame{codecContext_.ptsToSeconds(frame->bestEffortTimeStamp()), frame});
  if (queue_.empty() || queue_.back()->time < saved->time)
  {
    queue_.push_back(saved);
    return;
  }
  // The last entry is not earlier than the new frame, so the search always finds one. With 1.0,
  // 2.0 and 3.0 queued, 2.5 goes in before 3.0.
  auto at = std::lower_bound(queue_.begin(), queue_.end(), saved->time,
                             [](const std::shared_ptr<SavedFrame>& entry, double time) { return entry->time < time; });
  if ((*at)->time == saved->time)
    (*at)->frame = frame;
  else
    queue_.insert(at, saved);
}

void FrameSyncFilter::advanceTo(double mediaTime)
{
  const auto later = std::upper_bound(queue_.begin(), queue_.end(), mediaTime,
                                      [](double time, const std::shared_ptr<SavedFrame>& entry) { return time < entry->time; });
  if (later == queue_.begin())
    return;
  // Held by its own pointer, as the next line erases its entry. At 1.05 with 1.00, 1.04 and 1.08
  // queued, 1.04 is taken and 1.08 stays.
  const std::shared_ptr<SavedFrame> candidate = *(later - 1);
  queue_.erase(queue_.begin(), later);
  if (!currentFrame_ || currentFrame_->time < candidate->time)
  {
    currentFrame_ = candidate;
    emit frameReadyToProcess(candidate->frame);
  }
}

void FrameSyncFilter::clear()
{
  queue_.clear();
  currentFrame_.reset();
}

void FrameSyncFilter::sendFrameAt(double mediaTime)
{
  if (queue_.empty())
    return;
  // The tolerance lets a frame at 2.0000005 count for a seek to 2.0 despite rounding.
  const auto later = std::upper_bound(queue_.begin(), queue_.end(), mediaTime + SEEK_TIME_TOLERANCE,
                                      [](double time, const std::shared_ptr<SavedFrame>& entry) { return time < entry->time; });
  const auto due = later == queue_.begin() ? later : later - 1;
  currentFrame_ = *due;
  queue_.erase(queue_.begin(), due + 1);
  emit frameReadyToProcess(currentFrame_->frame);
}

}
