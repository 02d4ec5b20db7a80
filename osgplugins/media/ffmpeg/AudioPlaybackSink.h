#pragma once

#include <memory>
#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QSharedPointer>

namespace FFmpeg
{

class AudioDevice;
class AudioOutput;

/**
 * Plays decoded sound through the output device and keeps it in step with
 * the media clock. The bytes wait in an in-memory buffer whose first byte
 * has a known media time; the output pulls from it. New data that overlaps
 * what is buffered (after a seek back) cuts the buffer there; a small gap is
 * bridged, a larger one moves the buffer's time base. Synchronizing moves the
 * playing position to the clock's time when the two drift apart; sound never
 * moves the clock. About two seconds of played sound are kept, then trimmed
 * from the front. Without a device that plays the format the sink is in its
 * error state and takes no data.
 */
class AudioPlaybackSink : public QObject
{
  Q_OBJECT

public:
  enum State
  {
    StoppedState = 0,
    PlayingState = 1,
    ErrorState = 2
  };
  Q_ENUM(State)
  enum SampleType
  {
    UnknownSampleType = 0,
    UnsignedInt8 = 1,
    SignedInt16 = 2,
    Float32 = 3
  };
  /// What a time before the buffer's start and after its end convert to.
  static constexpr int BEFORE_START = -1;
  static constexpr int AFTER_END = -2;

  /// Starts in stereo, signed 16-bit samples at 44100 Hz, on the device given (the system's default output).
  explicit AudioPlaybackSink(QObject* parent = nullptr, std::shared_ptr<const AudioDevice> device = nullptr);
  ~AudioPlaybackSink() override;

  /// 0 set or unchanged; 1 refused (an unknown sample type, or a format the device cannot play).
  int setFormat(bool stereo, SampleType sampleType, int sampleRate);
  int setFormat(const QAudioFormat& format);
  /// Kept within 0 to 1; a volume of 0 suspends the output.
  void setVolume(double volume);
  double volume() const { return volume_; }
  /// Moves the playing position to the time when it is more than the tolerance away: -1 nothing to do, 0 in step,
  /// 1 repositioned.
  int synchronize(double time, double tolerance);
  State state() const { return state_; }
  /// The media time of the next byte the output plays.
  double mediaTime() const;
  /// The bytes not yet played.
  int queueByteLength() const;
  /// Seconds of output the unplayed bytes last.
  double queueDuration() const;
  double playbackRate() const { return playbackRate_; }

public slots:
  /// Appends the sound whose first sample has the media time, or splices it into what is buffered.
  void bufferAudioData(QSharedPointer<QByteArray> data, double audioDataTime);
  void stop();
  void pause();
  void play();
  /// The media seconds a second of output covers; 0 or less is ignored.
  void setPlaybackRate(double rate);

signals:
  void notify(double mediaTime);
  void stateChanged(FFmpeg::AudioPlaybackSink::State state);

private slots:
  void limitAudioBuffer_();
  void emitNotify_();

private:
  void setState_(State state);
  /// The media time of the byte at the index.
  double timeOfIndex_(qint64 index) const;
  double bufferEnd_() const { return timeOfIndex_(buffer_.size()); }
  /// The index of the sample frame playing at the time, or BEFORE_START or AFTER_END.
  qint64 timeToBufferIndex_(double time) const;
  void clearBuffer_();
  void truncateBuffer_(qint64 index);
  void suspendActiveOutput_();
  void startOutput_();

  std::shared_ptr<const AudioDevice> device_;
  QByteArray bytes_;
  QBuffer buffer_;
  /// Declared after the buffer it reads from, so that it goes first.
  std::unique_ptr<AudioOutput> output_;
  double volume_ = 1.0;
  double bufferStart_ = 0.0;
  State state_ = StoppedState;
  double playbackRate_ = 1.0;
  int maxPlayedBytes_ = 1600;
};

}
