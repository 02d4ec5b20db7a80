#pragma once

#include <memory>
#include <QByteArray>
#include <QObject>
#include <QSharedPointer>

extern "C" {
#include <libavutil/samplefmt.h>
}

struct SwrContext;

namespace FFmpeg
{

class CodecContext;
class Frame;

/**
 * Converts decoded audio frames to interleaved samples of the output
 * format. The pipeline asks for 44100 / rate samples a second, so that
 * played at 44100 Hz the sound runs at the playback rate.
 */
class AudioResampleFilter : public QObject
{
  Q_OBJECT

public:
  /// Stereo, signed 16-bit samples at 44100 Hz; the codec context belongs to the caller and outlives the filter.
  AudioResampleFilter(const CodecContext& codecContext, QObject* parent = nullptr);
  ~AudioResampleFilter() override;

  /// 0 ready; 1 when the resampler cannot convert the stream's sound to this format (then it makes nothing).
  int setOutputFormat(bool stereo, AVSampleFormat sampleFormat, int sampleRate);

public slots:
  void resampleFrame(std::shared_ptr<FFmpeg::Frame> frame);
  /// Drops what the resampler holds, so that nothing from before a seek or a rate change is played after it.
  void flush();

signals:
  /// The samples and the media time of the first.
  void rawAudioReady(QSharedPointer<QByteArray> rawAudio, double audioDataTime);

private:
  const CodecContext& codecContext_;
  SwrContext* resampler_ = nullptr;
  bool stereo_ = true;
  AVSampleFormat outputFormat_ = AV_SAMPLE_FMT_NONE;
  int outputRate_ = 0;
  int outputFrameSize_ = 0;
};

}
