/*
 * Drives a set of entries, keyed by start time, from clock states, and passes the entries' signals
 * on as its own. Each clock state goes to every entry, and the number that report themselves
 * active decides the playlist's own active flag. Volume and mute are kept here and pushed to the
 * media, both on a change and when an entry is added.
 */
#include "osgplugins/media/Playlist.h"

#include <algorithm>
#include "osgplugins/media/ClockState.h"
#include "osgplugins/media/PlaylistEntry.h"
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{

Playlist::Playlist(QObject* parent)
  : QObject(parent)
{
}

Playlist::~Playlist() = default;

int Playlist::addEntry(std::shared_ptr<PlaylistEntry> entry)
{
  connect(entry.get(), &PlaylistEntry::mediaActivated, this, &Playlist::mediaActivated);
  connect(entry.get(), &PlaylistEntry::mediaPlaying, this, &Playlist::mediaPlaying);
  connect(entry.get(), &PlaylistEntry::entryActivated, this, &Playlist::entryActivated);
  const kelCore::TimeStamp start = entry->mediaParameters().startTime();
  if (entries_.contains(start))
    return 1;
  entries_.insert(start, entry);
  // A medium that joins later takes over the current volume and mute here, as the setters reach
  // only the entries already held.
  if (const std::shared_ptr<MediaFile> media = entry->mediaFile())
  {
    media->setVolume(volume_);
    media->setMuted(muted_);
  }
  return 0;
}

void Playlist::getPlaylistEntries(QList<std::shared_ptr<PlaylistEntry>>& out) const
{
  out.clear();
  for (const auto& entry : entries_)
    out.append(entry);
}

TimeRange Playlist::timeRange() const
{
  if (entries_.isEmpty())
    return TimeRange();
  kelCore::TimeStamp begin = entries_.first()->mediaParameters().startTime();
  kelCore::TimeStamp end = entries_.first()->mediaParameters().stopTime();
  // Entries may overlap, so the last to start need not be the last to stop: 10 to 100 and 20 to 30
  // together give 10 to 100.
  for (const auto& entry : entries_)
  {
    begin = std::min(begin, entry->mediaParameters().startTime());
    end = std::max(end, entry->mediaParameters().stopTime());
  }
  return TimeRange(begin, end);
}

int Playlist::setClockState(const ClockState& clockState)
{
  int active = 0;
  for (const auto& entry : entries_)
    active += entry->setClockState(clockState) ? 1 : 0;
  setMediaActive_(active > 0);
  // Sent for each clock state that finds nothing active, whereas mediaActiveChanged is sent only
  // when the flag changes.
  if (active == 0)
    emit entryActivated(nullptr);
  return active;
}

void Playlist::setMuted(bool muted)
{
  if (muted == muted_)
    return;
  muted_ = muted;
  for (const auto& entry : entries_)
    if (const std::shared_ptr<MediaFile> media = entry->mediaFile())
      media->setMuted(muted);
}

void Playlist::setVolume(int volume)
{
  if (volume == volume_)
    return;
  volume_ = volume;
  for (const auto& entry : entries_)
    if (const std::shared_ptr<MediaFile> media = entry->mediaFile())
      media->setVolume(volume);
}

void Playlist::setHideWhenNotPlaying(bool fl)
{
  if (fl == hideWhenNotPlaying_)
    return;
  hideWhenNotPlaying_ = fl;
  emit hideWhenNotPlayingChanged(fl);
}

void Playlist::setMediaActive_(bool active)
{
  if (active == mediaActive_)
    return;
  mediaActive_ = active;
  emit mediaActiveChanged(active);
}

}
