/*
 * Feeds PCM bytes to an audio output and converts between byte positions and media times. Decoded
 * data is appended to bytes_, which buffer_ exposes to the output; the buffer's read position,
 * bufferStart_ and playbackRate_ together give the media time being played. Where bytes are
 * dropped but the time reached must survive, bufferStart_ is settled from the old position first.
 * A null output_ means that no playable format is set, and the methods check for it before using
 * it.
 */
#include "osgplugins/media/ffmpeg/AudioPlaybackSink.h"

#include <algorithm>
#include <cmath>
#include "osgplugins/media/ffmpeg/AudioOutput.h"

namespace FFmpeg
{
namespace
{

/// Two data times this close count as following each other without a gap.
constexpr double SPLICE_TOLERANCE = 0.025;
/// The played sound kept before the front of the buffer is trimmed.
constexpr qint64 PLAYED_MICROSECONDS_KEPT = 2000000;

}

AudioPlaybackSink::AudioPlaybackSink(QObject* parent, std::shared_ptr<const AudioDevice> device)
  : QObject(parent), device_(device ? std::move(device) : AudioDevice::defaultOutput()), buffer_(this)
{
  buffer_.setBuffer(&bytes_);
  buffer_.open(QIODevice::ReadWrite);
  setFormat(true, SignedInt16, 44100);
}

// Defined here because the header only forward-declares AudioOutput, and deleting output_ needs
// the complete type.
AudioPlaybackSink::~AudioPlaybackSink() = default;

int AudioPlaybackSink::setFormat(bool stereo, SampleType sampleType, int sampleRate)
{
  QAudioFormat format;
  format.setCodec("audio/pcm");
  format.setByteOrder(QAudioFormat::LittleEndian);
  format.setSampleRate(sampleRate);
  format.setChannelCount(stereo ? 2 : 1);
  switch (sampleType)
  {
  case UnsignedInt8:
    format.setSampleSize(8);
    format.setSampleType(QAudioFormat::UnSignedInt);
    break;
  case SignedInt16:
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    break;
  case Float32:
    format.setSampleSize(32);
    format.setSampleType(QAudioFormat::Float);
    break;
  case UnknownSampleType:
    return 1;
  }
  return setFormat(format);
}

int AudioPlaybackSink::setFormat(const QAudioFormat& format)
{
  if (output_ && output_->format() == format)
    return 0;
  // The old output goes before the bytes it reads; if the new format is refused, output_ stays
  // null and data is turned away.
  output_.reset();
  clearBuffer_();
  maxPlayedBytes_ = format.bytesForDuration(PLAYED_MICROSECONDS_KEPT);
  if (!device_->isFormatSupported(format))
  {
    setState_(ErrorState);
    return 1;
  }
  output_ = device_->createOutput(format);
  // Slots run in the order of connection, so the buffer is trimmed before the time is reported.
  connect(output_.get(), &AudioOutput::notify, this, &AudioPlaybackSink::limitAudioBuffer_);
  connect(output_.get(), &AudioOutput::notify, this, &AudioPlaybackSink::emitNotify_);
  setState_(StoppedState);
  return 0;
}

// At 44100 Hz in 16-bit stereo, index 176400 is one second of output; at rate 2 and a start of 10
// that is media time 12.
double AudioPlaybackSink::timeOfIndex_(qint64 index) const
{
  if (!output_)
    return bufferStart_;
  // A second of output covers the playback rate's seconds of media: the resampler made 44100 / rate samples
  // of each second of media, and the output plays 44100 a second.
  return bufferStart_ + output_->format().durationForBytes(static_cast<qint32>(index)) * 1e-6 * playbackRate_;
}

qint64 AudioPlaybackSink::timeToBufferIndex_(double time) const
{
  if (!output_)
    return 0;
  if (time < bufferStart_)
    return BEFORE_START;
  const double end = bufferEnd_();
  if (time > end)
    return AFTER_END;
  if (end <= bufferStart_)
    return 0;
  // Interpolates, then rounds down to a whole sample frame so that the channels stay aligned: with
  // 352800 bytes covering 10 to 12 s, time 10.5 gives a quarter of them, 88200, already a multiple
  // of 4.
  const auto index = static_cast<qint64>((time - bufferStart_) / (end - bufferStart_) * bytes_.size());
  const int frameBytes = std::max(1, output_->format().bytesPerFrame());
  return index - index % frameBytes;
}

double AudioPlaybackSink::mediaTime() const
{
  return timeOfIndex_(buffer_.pos());
}

int AudioPlaybackSink::queueByteLength() const
{
  return static_cast<int>(bytes_.size() - buffer_.pos());
}

double AudioPlaybackSink::queueDuration() const
{
  return output_ ? output_->format().durationForBytes(queueByteLength()) * 1e-6 : 0.0;
}

void AudioPlaybackSink::bufferAudioData(QSharedPointer<QByteArray> data, double audioDataTime)
{
  if (!data || data->isEmpty() || !output_)
    return;
  // Data for a time already buffered (after a seek back) replaces what follows that time.
  if (bufferEnd_() > audioDataTime)
  {
    // The time is before the buffer's end here, so the result is never AFTER_END.
    const qint64 index = timeToBufferIndex_(audioDataTime);
    if (index == BEFORE_START)
      clearBuffer_();
    else
      truncateBuffer_(index);
  }
  if (bytes_.isEmpty())
  {
    bufferStart_ = audioDataTime;
  }
  else
  {
    // A larger gap moves the whole buffer's time base to follow the new data.
    const double gap = audioDataTime - bufferEnd_();
    // With the buffer ending at 12.0, data for 12.02 is simply appended, while data for 12.5 moves
    // bufferStart_ on by 0.5.
    if (std::fabs(gap) > SPLICE_TOLERANCE)
      bufferStart_ += gap;
  }
  const qint64 readPosition = buffer_.pos();
  bytes_.append(*data);
  buffer_.seek(std::min<qint64>(readPosition, bytes_.size()));
  if (state_ == PlayingState)
    play();
}

// Leaves bufferStart_ alone, so an empty buffer reports the time last set there.
void AudioPlaybackSink::clearBuffer_()
{
  bytes_.clear();
  buffer_.seek(0);
  suspendActiveOutput_();
}

void AudioPlaybackSink::truncateBuffer_(qint64 index)
{
  bytes_.truncate(static_cast<int>(index));
  if (buffer_.pos() > bytes_.size())
  {
    suspendActiveOutput_();
    buffer_.seek(bytes_.size());
  }
}

void AudioPlaybackSink::suspendActiveOutput_()
{
  if (output_ && output_->state() == QAudio::ActiveState)
    output_->suspend();
}

void AudioPlaybackSink::startOutput_()
{
  if (!output_ || queueByteLength() <= 0)
    return;
  if (volume_ < 1e-6)
  {
    output_->suspend();
    return;
  }
  if (output_->state() == QAudio::StoppedState)
    output_->start(&buffer_);
  else if (output_->state() == QAudio::SuspendedState)
    output_->resume();
  output_->setVolume(volume_);
}

void AudioPlaybackSink::play()
{
  if (!output_)
  {
    setState_(ErrorState);
    return;
  }
  // An output that ran dry stops; the next call starts it again.
  if (output_->error() == QAudio::UnderrunError)
  {
    output_->stop();
    return;
  }
  if (output_->error() != QAudio::NoError)
  {
    setState_(ErrorState);
    return;
  }
  startOutput_();
  // With nothing queued this still becomes PlayingState, and the next bufferAudioData call starts
  // the output.
  setState_(output_->error() == QAudio::NoError ? PlayingState : StoppedState);
}

void AudioPlaybackSink::pause()
{
  if (output_)
    output_->suspend();
  setState_(StoppedState);
}

void AudioPlaybackSink::stop()
{
  // Read before clearBuffer_ resets the position, so mediaTime() keeps the time reached.
  bufferStart_ = mediaTime();
  if (output_)
    output_->stop();
  clearBuffer_();
  setState_(StoppedState);
}

void AudioPlaybackSink::setVolume(double volume)
{
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (!output_)
    return;
  // Starting again suspends the output at no volume and resumes it otherwise.
  if (state_ == PlayingState)
    startOutput_();
  output_->setVolume(volume_);
}

void AudioPlaybackSink::setPlaybackRate(double rate)
{
  if (rate <= 0.0 || std::fabs(rate - playbackRate_) < 1e-6)
    return;
  // The time reached is measured at the rate the buffered bytes were made for.
  bufferStart_ = mediaTime();
  playbackRate_ = rate;
  // state_ is kept, so a playing sink starts again once data made for the new rate arrives.
  if (output_)
    output_->stop();
  clearBuffer_();
}

int AudioPlaybackSink::synchronize(double time, double tolerance)
{
  if (!output_ || bytes_.isEmpty())
    return -1;
  // Being close is not enough: a paused or idle output is repositioned even within the tolerance.
  if (std::fabs(mediaTime() - time) < tolerance && state_ == PlayingState && output_->state() == QAudio::ActiveState)
    return 0;
  const qint64 index = timeToBufferIndex_(time);
  if (index == BEFORE_START)
  {
    buffer_.seek(0);
    output_->suspend();
  }
  else if (index == AFTER_END)
  {
    clearBuffer_();
    output_->suspend();
  }
  else
  {
    buffer_.seek(index);
    if (state_ == PlayingState)
      startOutput_();
  }
  emit notify(time);
  return 1;
}

void AudioPlaybackSink::limitAudioBuffer_()
{
  const qint64 played = buffer_.pos();
  if (played <= maxPlayedBytes_)
    return;
  // The played part goes at once, and its duration moves into bufferStart_, so mediaTime() does
  // not change: 441000 bytes played from 10 s at rate 1 in the starting format make the new start
  // 12.5.
  bufferStart_ = timeOfIndex_(played);
  bytes_.remove(0, static_cast<int>(played));
  buffer_.seek(0);
}

void AudioPlaybackSink::emitNotify_()
{
  emit notify(mediaTime());
}

void AudioPlaybackSink::setState_(State state)
{
  if (state == state_)
    return;
  state_ = state;
  emit stateChanged(state);
}

}
