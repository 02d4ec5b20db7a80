/*
 * Plays sound through Qt Multimedia behind the AudioOutput and AudioDevice interfaces. A caller
 * gets the shared device from defaultOutput, asks it whether a format is supported, then has it
 * create an output, whose calls pass straight to a QAudioOutput.
 */
#include "osgplugins/media/ffmpeg/AudioOutput.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>

namespace FFmpeg
{
namespace
{

/// Qt's audio output in the "media" category, notifying once a second.
class QtAudioOutput : public AudioOutput
{
public:
  // The QAudioOutput is a child of this object, so Qt deletes it along with its parent.
  explicit QtAudioOutput(const QAudioFormat& format) : output_(new QAudioOutput(format, this))
  {
    output_->setCategory("media");
    output_->setNotifyInterval(1000);
    connect(output_, &QAudioOutput::notify, this, &AudioOutput::notify);
  }

  QAudioFormat format() const override { return output_->format(); }
  void start(QIODevice* device) override { output_->start(device); }
  void suspend() override { output_->suspend(); }
  void resume() override { output_->resume(); }
  void stop() override { output_->stop(); }
  QAudio::State state() const override { return output_->state(); }
  QAudio::Error error() const override { return output_->error(); }
  void setVolume(double volume) override { output_->setVolume(volume); }

private:
  QAudioOutput* output_;
};

class DefaultAudioDevice : public AudioDevice
{
public:
  bool isFormatSupported(const QAudioFormat& format) const override
  {
    // The default device is looked up on each call, so a change of the system's default shows in
    // the next answer.
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    return !device.isNull() && device.isFormatSupported(format);
  }

  std::unique_ptr<AudioOutput> createOutput(const QAudioFormat& format) const override
  {
    return std::make_unique<QtAudioOutput>(format);
  }
};

}

std::shared_ptr<const AudioDevice> AudioDevice::defaultOutput()
{
  static const auto device = std::make_shared<DefaultAudioDevice>();
  return device;
}

}
