#pragma once

#include <memory>
#include <QObject>

namespace FFmpeg
{

class CodecContext;
class Frame;

/**
 * The media clock of playback: a media time that runs at a multiple of
 * real time from the moment it was last set. A negative rate runs it
 * backwards, a rate of 0 holds it.
 */
class Clock : public QObject
{
  Q_OBJECT

public:
  explicit Clock(QObject* parent = nullptr);

  /// The media time now, in seconds.
  double now() const;
  double timeRate() const { return timeRate_; }
  /// The codec context (not owned) whose time stamps synchronizeToFrame reads.
  void setCodec(const CodecContext* codecContext) { codecContext_ = codecContext; }

public slots:
  /// The clock reads this media time now.
  void synchronizeToTime(double timeStamp);
  /// With a codec context set, the clock reads the frame's time now.
  void synchronizeToFrame(std::shared_ptr<FFmpeg::Frame> frame);
  /// Runs on at the rate from the time it reads, without a jump.
  void setTimeRate(double multipleOfRealtime);

private:
  const CodecContext* codecContext_ = nullptr;
  double referenceMediaTime_ = 0.0;
  double referenceSystemTime_;
  double timeRate_ = 1.0;
};

}
