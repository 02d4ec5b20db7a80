#pragma once

#include <deque>
#include <memory>
#include <QObject>

namespace FFmpeg
{

class CodecContext;
class Frame;

/**
 * Holds the decoded frames in time order and releases the newest one due at
 * the clock's time; the ones it passes over are dropped unshown, which is
 * how video keeps up when decoding falls behind. It never releases a frame
 * that is not later than the one it released last.
 */
class FrameSyncFilter : public QObject
{
  Q_OBJECT

public:
  /// A queued frame with its time in seconds.
  struct SavedFrame
  {
    double time;
    std::shared_ptr<Frame> frame;
  };

  /// The codec context (for the frames' times) belongs to the caller and outlives the filter.
  FrameSyncFilter(const CodecContext& codecContext, QObject* parent = nullptr);

  /// The number of frames waiting.
  size_t queuedFrames() const { return queue_.size(); }

public slots:
  /// Inserts the frame in time order; a frame of a time already queued takes that entry's place.
  void queueFrame(std::shared_ptr<FFmpeg::Frame> frame);
  /// Releases the newest frame at or before the time, when it is later than the one released last.
  void advanceTo(double mediaTime);
  void clear();
  /**
   * Releases at once the newest frame at or before the time (the earliest
   * queued one when all lie after it) and keeps the frames after it: the
   * picture a seek to the time shows.
   */
  void sendFrameAt(double mediaTime);

signals:
  void frameReadyToProcess(std::shared_ptr<FFmpeg::Frame> frame);

private:
  const CodecContext& codecContext_;
  std::deque<std::shared_ptr<SavedFrame>> queue_;
  std::shared_ptr<SavedFrame> currentFrame_;
};

}
