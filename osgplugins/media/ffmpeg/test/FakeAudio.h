#pragma once

#include <atomic>
#include <memory>
#include <vector>
#include <QIODevice>
#include <QPointer>

#include "osgplugins/media/ffmpeg/AudioOutput.h"
#include "osgplugins/media/ffmpeg/CodecContext.h"
#include "osgplugins/media/ffmpeg/Frame.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

namespace FFmpeg
{

/// An output that plays nothing: the test pulls its bytes and sets its error.
class FakeAudioOutput : public AudioOutput
{
public:
  FakeAudioOutput(const QAudioFormat& format, std::atomic<int>& startsSeen) : format_(format), startsSeen_(startsSeen)
  {
  }

  QAudioFormat format() const override { return format_; }
  void start(QIODevice* device) override
  {
    device_ = device;
    error_ = QAudio::NoError;
    state_ = QAudio::ActiveState;
    ++starts;
    ++startsSeen_;
  }
  void suspend() override
  {
    if (state_ != QAudio::StoppedState)
      state_ = QAudio::SuspendedState;
  }
  void resume() override
  {
    if (state_ == QAudio::SuspendedState)
      state_ = QAudio::ActiveState;
  }
  void stop() override
  {
    state_ = QAudio::StoppedState;
    error_ = QAudio::NoError;
  }
  QAudio::State state() const override { return state_; }
  QAudio::Error error() const override { return error_; }
  void setVolume(double volume) override { volume_ = volume; }

  /// Plays the bytes, as the device pulls them.
  QByteArray pull(qint64 bytes) { return device_ ? device_->read(bytes) : QByteArray(); }
  void setError(QAudio::Error error) { error_ = error; }
  double volume() const { return volume_; }
  QIODevice* device() const { return device_; }

  std::atomic<int> starts{0};

private:
  QAudioFormat format_;
  QPointer<QIODevice> device_;
  std::atomic<QAudio::State> state_{QAudio::StoppedState};
  std::atomic<QAudio::Error> error_{QAudio::NoError};
  double volume_ = 1.0;
  std::atomic<int>& startsSeen_;
};

/// A device that plays every format, or none, and keeps the last output it made.
class FakeAudioDevice : public AudioDevice
{
public:
  explicit FakeAudioDevice(bool supported = true) : supported_(supported) {}

  bool isFormatSupported(const QAudioFormat&) const override { return supported_; }
  std::unique_ptr<AudioOutput> createOutput(const QAudioFormat& format) const override
  {
    auto output = std::make_unique<FakeAudioOutput>(format, starts);
    last_ = output.get();
    ++made;
    return output;
  }
  FakeAudioOutput* last() const { return last_; }

  mutable std::atomic<int> made{0};
  /// How often its outputs were started, from any thread.
  mutable std::atomic<int> starts{0};

private:
  bool supported_;
  mutable QPointer<FakeAudioOutput> last_;
};

/// The sound parameters of a stream, with time stamps in samples of its rate; decodes nothing of its own.
class FakeAudioCodec : public CodecContext
{
public:
  FakeAudioCodec(AVSampleFormat format, int rate, uint64_t layout) : format_(format), rate_(rate), layout_(layout) {}

  CodecContext* createCopy() const override { return new FakeAudioCodec(format_, rate_, layout_); }
  int open() override { return 0; }
  int close() override { return 0; }
  bool isValid() const override { return true; }
  AVCodecID codecId() const override { return AV_CODEC_ID_PCM_S16LE; }
  AVMediaType mediaType() const override { return AVMEDIA_TYPE_AUDIO; }
  int width() const override { return 0; }
  int height() const override { return 0; }
  AVPixelFormat pixelFormat() const override { return AV_PIX_FMT_NONE; }
  Frame* allocateFrame(AVPixelFormat) const override { return nullptr; }
  int sendPacket(const Packet&) override { return 0; }
  /// Hands out the frames the test queued, then says none is left.
  int receiveFrame(Frame& frame) override;
  AVSampleFormat sampleFormat() const override { return format_; }
  int sampleRate() const override { return rate_; }
  int numChannels() const override { return layout_ == AV_CH_LAYOUT_MONO ? 1 : 2; }
  uint64_t channelLayout() const override { return layout_; }
  double durationForBytes(int) const override { return 0.0; }
  double durationForNumSamples(int samples) const override { return static_cast<double>(samples) / rate_; }
  double ptsToSeconds(int64_t pts) const override { return static_cast<double>(pts) / rate_; }
  int64_t secondsToPts(double seconds) const override { return static_cast<int64_t>(seconds * rate_ + 0.5); }
  void flushBuffers() override { ++flushes; }
  std::string codecName() const override { return "fake"; }

  /// Frames of this many samples that receiveFrame hands out.
  std::vector<int> queuedFrames;
  int flushes = 0;

private:
  AVSampleFormat format_;
  int rate_;
  uint64_t layout_;
};

/// Silence of the stream's format, in one frame of the given samples.
inline void fillSilence(Frame& frame, AVSampleFormat format, int rate, uint64_t layout, int samples)
{
  AVFrame* f = frame.avFrame();
  av_frame_unref(f);
  f->format = format;
  f->sample_rate = rate;
  f->nb_samples = samples;
  av_channel_layout_from_mask(&f->ch_layout, layout);
  av_frame_get_buffer(f, 0);
  av_samples_set_silence(f->extended_data, 0, samples, f->ch_layout.nb_channels, format);
}

inline int FakeAudioCodec::receiveFrame(Frame& frame)
{
  if (queuedFrames.empty())
    return AVERROR(EAGAIN);
  fillSilence(frame, format_, rate_, layout_, queuedFrames.front());
  queuedFrames.erase(queuedFrames.begin());
  return 0;
}

}
