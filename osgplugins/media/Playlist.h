#pragma once

#include <memory>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>
#include "core/time/TimeStamp.h"
#include "osgplugins/media/TimeRange.h"


namespace Ternelo2
{

class ClockState;
class MediaParameters;
class PlaylistEntry;

/**
 * The entries of one playlist by start time (no two share one). Each clock
 * state goes to every entry in start order; the playlist tells which
 * entries became active, whether any media is active, and forwards the
 * entries' activation and playing signals. Its volume and mute state go to
 * every entry's media.
 */
class Playlist : public QObject
{
  Q_OBJECT

public:
  explicit Playlist(QObject* parent = nullptr);
  ~Playlist() override;

  /// 0 added; 1 refused, when an entry of the same start time is there already.
  int addEntry(std::shared_ptr<PlaylistEntry> entry);
  /// Clears the list, then gives every entry in start order.
  void getPlaylistEntries(QList<std::shared_ptr<PlaylistEntry>>& out) const;
  /// From the earliest start to the latest stop time; the invalid range when empty.
  TimeRange timeRange() const;
  bool isEmpty() const { return entries_.isEmpty(); }
  bool isMuted() const { return muted_; }
  bool hideWhenNotPlaying() const { return hideWhenNotPlaying_; }
  bool isMediaActive() const { return mediaActive_; }
  QString name() const { return name_; }
  void setName(const QString& name) { name_ = name; }

public slots:
  /// The number of entries the state made active.
  int setClockState(const Ternelo2::ClockState& clockState);
  void setMuted(bool muted);
  void setVolume(int volume);
  void setHideWhenNotPlaying(bool fl);

signals:
  void hideWhenNotPlayingChanged(bool fl);
  void mediaActivated(const Ternelo2::MediaParameters& mediaParams, const QSize& nativeSize);
  void mediaPlaying(QWidget* outputWidget);
  void entryActivated(const Ternelo2::PlaylistEntry* activeEntry);
  void mediaActiveChanged(bool mediaNowActive);

private:
  void setMediaActive_(bool active);

  QMap<kelCore::TimeStamp, std::shared_ptr<PlaylistEntry>> entries_;
  bool muted_ = false;
  int volume_ = 100;
  bool hideWhenNotPlaying_ = false;
  bool mediaActive_ = false;
  QString name_;
};

}
