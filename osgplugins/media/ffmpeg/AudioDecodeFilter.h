#pragma once

#include <memory>
#include <QObject>

namespace FFmpeg
{

class CodecContext;
class Frame;
class Packet;

/**
 * Decodes the packets of the audio stream into frames, each stamped with
 * the time of its first sample: the packet's time plus the samples of the
 * frames decoded from it before.
 */
class AudioDecodeFilter : public QObject
{
  Q_OBJECT

public:
  /// The open codec context belongs to the caller and outlives the filter.
  AudioDecodeFilter(CodecContext& codecContext, QObject* parent = nullptr);

  /// Off drops every packet (sound is not played at the rate).
  void setProcessingData(bool processingData);
  bool isProcessingData() const { return processingData_; }

public slots:
  void processAudioPacket(int streamId, std::shared_ptr<FFmpeg::Packet> packet);
  void prepareForSeek();

signals:
  void audioFrameReady(std::shared_ptr<FFmpeg::Frame> frame);

private:
  CodecContext& codecContext_;
  std::shared_ptr<Frame> workFrame_;
  bool processingData_ = true;
};

}
