#pragma once

#include <memory>
#include <QAudio>
#include <QAudioFormat>
#include <QObject>

class QIODevice;

namespace FFmpeg
{

/**
 * One stream of sound to the output device, pulling its bytes from a
 * device it is started on: Qt's audio output over the default device, or a
 * stand-in in tests. It notifies about once a second while it plays.
 */
class AudioOutput : public QObject
{
  Q_OBJECT

public:
  using QObject::QObject;

  virtual QAudioFormat format() const = 0;
  /// Starts pulling from the device, from its current position.
  virtual void start(QIODevice* device) = 0;
  virtual void suspend() = 0;
  virtual void resume() = 0;
  virtual void stop() = 0;
  virtual QAudio::State state() const = 0;
  virtual QAudio::Error error() const = 0;
  /// 0 to 1.
  virtual void setVolume(double volume) = 0;

signals:
  void notify();
};

/// Where sound goes: whether a format can be played, and an output in that format.
class AudioDevice
{
public:
  virtual ~AudioDevice() = default;
  virtual bool isFormatSupported(const QAudioFormat& format) const = 0;
  /// A new output in the format.
  virtual std::unique_ptr<AudioOutput> createOutput(const QAudioFormat& format) const = 0;

  /// The system's default output device, through Qt's audio output.
  static std::shared_ptr<const AudioDevice> defaultOutput();
};

}
