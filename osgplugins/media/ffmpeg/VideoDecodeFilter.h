#pragma once

#include <memory>
#include <QObject>

namespace FFmpeg
{

class CodecContext;
class Frame;
class Packet;

/**
 * Decodes the packets of the video stream into frames. During a seek the
 * frames before the target are not handed on but the last of them, the
 * picture of the target's time: it goes on with the first frame after the
 * target, or when the seek completes.
 */
class VideoDecodeFilter : public QObject
{
  Q_OBJECT

public:
  /// The open codec context belongs to the caller and outlives the filter.
  VideoDecodeFilter(CodecContext& codecContext, QObject* parent = nullptr);

public slots:
  void processPacket(int streamId, std::shared_ptr<FFmpeg::Packet> packet);
  /// The seek's target in seconds.
  void prepareForSeek(double toMediaTime);
  void completeSeek();

signals:
  void videoFrameReady(std::shared_ptr<FFmpeg::Frame> frame);

private:
  CodecContext& codecContext_;
  std::shared_ptr<Frame> workFrame_;
  std::shared_ptr<Frame> pendingFrame_;
  bool seeking_ = false;
  double seekTarget_ = 0.0;
};

}
