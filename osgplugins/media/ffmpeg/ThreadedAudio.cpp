/*
 * Forwards each audio command to a sink that exists only after createAudio has run, so
 * construction and playback can happen in different threads.
 */
#include "osgplugins/media/ffmpeg/ThreadedAudio.h"

#include "osgplugins/media/ffmpeg/AudioPlaybackSink.h"

namespace FFmpeg
{

ThreadedAudio::ThreadedAudio(std::shared_ptr<const AudioDevice> device)
  : device_(std::move(device))
{
  // Queued connections can carry bufferAudioData's argument between threads only once its type is
  // registered.
  qRegisterMetaType<QSharedPointer<QByteArray>>("QSharedPointer<QByteArray>");
}

ThreadedAudio::~ThreadedAudio() = default;

void ThreadedAudio::createAudio()
{
  // A repeated call keeps the sink and its buffered sound.
  if (sink_)
    return;
  sink_ = std::make_shared<AudioPlaybackSink>(nullptr, device_);
  // Stereo 16-bit at 44100 Hz takes 44100 * 4 = 176400 bytes a second.
  sink_->setFormat(true, AudioPlaybackSink::SignedInt16, 44100);
}

void ThreadedAudio::play()
{
  if (sink_ && sink_->state() != AudioPlaybackSink::PlayingState)
    sink_->play();
}

void ThreadedAudio::pause()
{
  if (sink_)
    sink_->pause();
}

void ThreadedAudio::stop()
{
  if (sink_)
    sink_->stop();
}

void ThreadedAudio::synchronize(double time)
{
  if (sink_)
    sink_->synchronize(time, 0.1);
}

void ThreadedAudio::setVolume(double volume)
{
  if (sink_)
    sink_->setVolume(volume);
}

void ThreadedAudio::setPlaybackRate(double rate)
{
  if (sink_)
    sink_->setPlaybackRate(rate);
}

void ThreadedAudio::bufferAudioData(QSharedPointer<QByteArray> data, double audioDataTime)
{
  if (sink_)
    sink_->bufferAudioData(data, audioDataTime);
}

}
