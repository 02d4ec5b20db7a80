/*
 * Keeps one media file in step with the clock. Loading stores the media and its parameters,
 * settles the stop time once the media is ready, then reports completion; until then the time
 * range is invalid and clock states are turned away. Afterwards each clock state is compared with
 * the range and becomes seek, play and pause calls on the media.
 */
#include "osgplugins/media/PlaylistEntry.h"

#include "osgplugins/media/ClockState.h"
#include "osgplugins/media/MediaFileFactory.h"
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{

PlaylistEntry::PlaylistEntry(QObject* parent)
  : QObject(parent), mediaParameters_(new MediaParameters)
{
}

PlaylistEntry::~PlaylistEntry() = default;

bool PlaylistEntry::isLoadingComplete() const
{
  return mediaFile_ && mediaFile_->isLoadingComplete();
}

TimeRange PlaylistEntry::timeRange() const
{
  if (!isLoadingComplete())
    return TimeRange();
  return TimeRange(mediaParameters_->startTime(), mediaParameters_->stopTime());
}

void PlaylistEntry::loadMedia(const MediaParameters& mediaParameters, MediaFileFactory& factory)
{
  loadMedia_(mediaParameters, factory);
}

void PlaylistEntry::loadMedia_(const MediaParameters& mediaParameters, MediaFileFactory& factory)
{
  mediaFile_.reset(factory.loadMedia(QString::fromStdString(mediaParameters.filename()), mediaParameters.fileType()));
  if (mediaFile_)
    connect(mediaFile_.get(), &MediaFile::mediaPlaying, this, &PlaylistEntry::mediaPlaying);
  *mediaParameters_ = mediaParameters;
  if (!mediaFile_)
    return;
  // Media that is already loaded may have sent its signal before any connection existed, so the
  // stop time is settled directly. loadingComplete is then emitted inside this call, and only
  // listeners connected beforehand hear it.
  if (mediaFile_->isLoadingComplete())
    fixStopTime_();
  else
    connect(mediaFile_.get(), &MediaFile::loadingComplete, this, &PlaylistEntry::fixStopTime_);
}

void PlaylistEntry::fixStopTime_()
{
  const kelCore::TimeStamp stop = mediaParameters_->stopTime();
  if (stop < mediaParameters_->startTime() || stop == kelCore::TimeStamp())
  {
    // Media time counts from time zero, not from the start time: time zero 100 and a duration of
    // 20 s give a stop at 120, even with a start of 105.
    if (mediaFile_->hasDuration())
      mediaParameters_->setStopTime(mediaParameters_->timeZero() + kelCore::Seconds(mediaFile_->duration()));
    else
      mediaParameters_->setStopTime(kelCore::INFINITE_TIME_STAMP);
  }
  emit loadingComplete();
}

bool PlaylistEntry::setClockState(const ClockState& clockState)
{
  if (!isLoadingComplete())
    return false;
  const kelCore::TimeStamp& t = clockState.timeStamp();
  const TimeRange range = timeRange();
  if (range > t)
  {
    mediaFile_->seekTo(0.0, 0.0);
    mediaFile_->pause();
    return false;
  }
  // Both comparisons are strict, so with a range of 10 to 20 the time 20 is still active.
  if (range < t)
  {
    mediaFile_->seekTo(mediaFile_->duration(), 0.0);
    mediaFile_->pause();
    return false;
  }
  // Sent for each state that finds the entry active, not just the first.
  emit mediaActivated(*mediaParameters_, mediaFile_->nativeSize());
  emit entryActivated(this);
  const double offset = (t - mediaParameters_->timeZero()).toDouble();
  mediaFile_->seekTo(offset, mediaParameters_->allowableDelta());
  if (mediaParameters_->realtimeForwardCase() && clockState.realTimeMode() == 1 &&
      clockState.direction() == kelCore::FORWARD && clockState.scaleOfRealTime() > 0.0)
  {
    mediaFile_->setPlaybackRate(clockState.scaleOfRealTime());
    mediaFile_->play();
  }
  else
  {
    // The seek above tolerated the entry's delta; a paused picture is sought again with none.
    mediaFile_->seekTo(offset, 0.0);
    mediaFile_->pause();
  }
  mediaFile_->show();
  return true;
}

}
