/*
 * Wraps a playback pipeline that is made anew for each medium. setMedia configures and loads it,
 * turns the load result into a title, messages and error signals, then lets the derived class
 * attach its output before announcing completion. Volume, mute and the pipeline options are
 * remembered in members, so values set before the first medium or between two media reach the next
 * pipeline. Without a pipeline the playback controls do nothing and the queries return fixed
 * values.
 */
#include "osgplugins/media/FFmpegMediaFile.h"

#include <cmath>
#include <string>
#include <QFileInfo>
#include "kelNotify/Notify.h"

namespace Ternelo2
{
namespace
{

void report(kelNotify::NotifySeverity severity, const std::string& text)
{
  if (kelNotify::isNotifyEnabled(severity))
    kelNotify::notify(severity) << text;
}

}

FFmpegMediaFile::FFmpegMediaFile(QObject* parent)
  : MediaFile(parent)
{
}

void FFmpegMediaFile::setMedia(const QUrl& url)
{
  // This object is the parent of the pipeline, so the last one is deleted with it; earlier ones go
  // here.
  delete pipeline_;
  pipeline_ = new FFmpeg::PlaybackPipeline(this);
  pipeline_->setThreadingEnabled(threadingEnabled_);
  pipeline_->setAudioOnlyInRealTime(audioOnlyInRealTime_);
  connect(pipeline_, &FFmpeg::PlaybackPipeline::mediaStatusChanged, this, &FFmpegMediaFile::processMediaStatusChange_);

  const QString path = url.toLocalFile();
  const std::string name = QFileInfo(path).fileName().toStdString();
  switch (pipeline_->loadFile(path, !processAudio_))
  {
  case FFmpeg::PlaybackPipeline::NoError:
    title_ = url.fileName();
    break;
  case FFmpeg::PlaybackPipeline::OpenFileError:
    title_.clear();
    report(kelNotify::NOTIFY_ERROR, name + ": Unable to open file.\n");
    emit error(RESOURCE_ERROR);
    break;
  // A single stream without a codec is only a warning: the title stays and no error signal is
  // sent, unlike the case where neither stream can be decoded.
  case FFmpeg::PlaybackPipeline::VideoCodecError:
    title_ = url.fileName();
    report(kelNotify::NOTIFY_WARN, name + ": Unsupported video codec " + pipeline_->videoCodecName().toStdString() + "\n");
    break;
  case FFmpeg::PlaybackPipeline::AudioCodecError:
    title_ = url.fileName();
    report(kelNotify::NOTIFY_WARN, name + ": Unsupported audio codec " + pipeline_->audioCodecName().toStdString() + "\n");
    break;
  case FFmpeg::PlaybackPipeline::NoSupportedCodecError:
    title_.clear();
    report(kelNotify::NOTIFY_ERROR, name + ": No supported audio or video codecs.\n   Video Codec: " +
                                      pipeline_->videoCodecName().toStdString() + "\n   Audio Codec: " +
                                      pipeline_->audioCodecName().toStdString() + "\n");
    emit error(FORMAT_ERROR);
    break;
  }
  // A new pipeline has not been told the remembered volume and mute, so they are applied after
  // every load. loadingComplete follows even a failed load, which lets LoadProgressObserver count
  // that file as done.
  applyVolume_();
  attachOutput_(*pipeline_);
  emit loadingComplete();
}

int FFmpegMediaFile::mediaStatus() const
{
  if (!pipeline_)
    return 1;
  switch (pipeline_->mediaStatus())
  {
  case FFmpeg::PlaybackPipeline::NoMedia:
    return 1;
  case FFmpeg::PlaybackPipeline::InvalidMedia:
    return 8;
  case FFmpeg::PlaybackPipeline::LoadedMedia:
    return 3;
  case FFmpeg::PlaybackPipeline::EndOfMedia:
    return 7;
  }
  return 0;
}

double FFmpegMediaFile::duration() const
{
  return pipeline_ ? pipeline_->duration() : 0.0;
}

bool FFmpegMediaFile::hasDuration() const
{
  return pipeline_ && (pipeline_->mediaStatus() == FFmpeg::PlaybackPipeline::LoadedMedia ||
                       pipeline_->mediaStatus() == FFmpeg::PlaybackPipeline::EndOfMedia);
}

QSize FFmpegMediaFile::nativeSize() const
{
  return pipeline_ ? pipeline_->size() : QSize(320, 240);
}

void FFmpegMediaFile::setAudioOnlyInRealTime(bool audioOnlyInRealTime)
{
  audioOnlyInRealTime_ = audioOnlyInRealTime;
  if (pipeline_)
    pipeline_->setAudioOnlyInRealTime(audioOnlyInRealTime);
}

int FFmpegMediaFile::seekTo(double position, double allowedDelta)
{
  if (!pipeline_)
    return 1;
  // With the media at 10.0, a request for 10.3 and an allowed distance of 0.5 differ by 0.3, so no
  // seek is made; a request for 11.0 goes to the pipeline.
  if (std::fabs(pipeline_->mediaTime() - position) <= allowedDelta)
    return 0;
  return pipeline_->seek(position);
}

void FFmpegMediaFile::setPlaybackRate(double multipleOfRealtime)
{
  if (pipeline_)
    pipeline_->setPlaybackRate(multipleOfRealtime);
}

void FFmpegMediaFile::setMuted(bool muted)
{
  muted_ = muted;
  applyVolume_();
}

void FFmpegMediaFile::setVolume(int volume)
{
  volume_ = volume;
  applyVolume_();
}

void FFmpegMediaFile::applyVolume_()
{
  // Muting sends 0.0 but keeps volume_, so unmuting brings the level back: a volume of 50 is sent
  // as 0.5.
  if (pipeline_)
    pipeline_->setVolume(muted_ ? 0.0 : volume_ * 0.01);
}

void FFmpegMediaFile::play()
{
  if (pipeline_)
    pipeline_->play();
}

void FFmpegMediaFile::pause()
{
  if (pipeline_)
    pipeline_->stop();
}

void FFmpegMediaFile::show()
{
  emit mediaPlaying(outputWidget());
}

void FFmpegMediaFile::processMediaStatusChange_(FFmpeg::PlaybackPipeline::MediaStatus mediaStatus)
{
  // Other statuses pass without a signal; loadingComplete comes from setMedia, not from
  // LoadedMedia.
  if (mediaStatus == FFmpeg::PlaybackPipeline::InvalidMedia)
    emit error(RESOURCE_ERROR);
  else if (mediaStatus == FFmpeg::PlaybackPipeline::EndOfMedia)
    emit endOfMedia();
}

}
