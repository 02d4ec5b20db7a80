#pragma once

#include <memory>
#include <QObject>
#include <QSize>
#include <QWidget>
#include "osgplugins/media/TimeRange.h"
#include "utils/qt/media/MediaParameters.h"


namespace Ternelo2
{

class ClockState;
class MediaFile;
class MediaFileFactory;

/**
 * One media file of a playlist with its parameters. For each clock state it
 * stands paused at its start before its time range, paused at its end after
 * it, and within it shows the picture of the clock's time: playing at the
 * clock's rate while the clock runs forward in real time (and the entry
 * allows it), paused at the exact time otherwise. An entry whose stop time
 * is missing or before its start takes the end of its media, or never ends
 * when the media has no duration.
 */
class PlaylistEntry : public QObject
{
  Q_OBJECT

public:
  explicit PlaylistEntry(QObject* parent = nullptr);
  ~PlaylistEntry() override;

  std::shared_ptr<MediaFile> mediaFile() const { return mediaFile_; }
  const MediaParameters& mediaParameters() const { return *mediaParameters_; }
  /// False without a media file, else whether it has finished loading.
  bool isLoadingComplete() const;
  /// From the start to the stop time once the media has loaded; the invalid range before.
  TimeRange timeRange() const;

public slots:
  void loadMedia(const Ternelo2::MediaParameters& mediaParameters, Ternelo2::MediaFileFactory& factory);
  /// Seeks, plays or pauses the media for the state; whether the entry is active.
  bool setClockState(const Ternelo2::ClockState& clockState);

signals:
  void loadingComplete();
  void mediaActivated(const Ternelo2::MediaParameters& mediaParams, const QSize& nativeSize);
  void mediaPlaying(QWidget* outputWidget);
  void entryActivated(const Ternelo2::PlaylistEntry* activeEntry);

private slots:
  void fixStopTime_();

private:
  void loadMedia_(const MediaParameters& mediaParameters, MediaFileFactory& factory);

  std::shared_ptr<MediaFile> mediaFile_;
  std::unique_ptr<MediaParameters> mediaParameters_;
};

}
