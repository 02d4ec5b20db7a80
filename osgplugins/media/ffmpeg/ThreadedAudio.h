#pragma once

#include <memory>
#include <QByteArray>
#include <QObject>
#include <QSharedPointer>

namespace FFmpeg
{

class AudioDevice;
class AudioPlaybackSink;

/**
 * The audio output of a pipeline that decodes on a worker thread: it makes
 * its sink in that thread when the thread starts, and passes the pipeline's
 * audio commands on to it. Commands before the sink exists are ignored.
 */
class ThreadedAudio : public QObject
{
  Q_OBJECT

public:
  /// The device the sink plays through (the system's default output when none is given).
  explicit ThreadedAudio(std::shared_ptr<const AudioDevice> device = nullptr);
  ~ThreadedAudio() override;

  /// The sink, once made; for the pipeline's tests.
  const AudioPlaybackSink* sink() const { return sink_.get(); }

public slots:
  void createAudio();
  void play();
  void pause();
  void stop();
  /// Moves the sound to the clock's time when it is more than a tenth of a second away.
  void synchronize(double time);
  void setVolume(double volume);
  void setPlaybackRate(double rate);
  void bufferAudioData(QSharedPointer<QByteArray> data, double audioDataTime);

private:
  std::shared_ptr<const AudioDevice> device_;
  std::shared_ptr<AudioPlaybackSink> sink_;
};

}
