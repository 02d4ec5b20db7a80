/*
 * Turns each medium into an entry that is loaded at once, and holds the entries until transfer
 * passes them on.
 */
#include "osgplugins/media/BuildToPlaylist.h"

#include "osgplugins/media/Playlist.h"
#include "osgplugins/media/PlaylistEntry.h"

namespace Ternelo2
{

BuildToPlaylist::BuildToPlaylist(MediaFileFactory& factory)
  : factory_(factory)
{
}

void BuildToPlaylist::loadAudio(const MediaParameters& parameters)
{
  load_(parameters);
}

void BuildToPlaylist::loadVideo(const MediaParameters& parameters)
{
  load_(parameters);
}

void BuildToPlaylist::loadImage(const MediaParameters& parameters)
{
  load_(parameters);
}

void BuildToPlaylist::load_(const MediaParameters& parameters)
{
  auto entry = std::make_shared<PlaylistEntry>();
  entry->loadMedia(parameters, factory_);
  entries_.push_back(entry);
}

void BuildToPlaylist::loadBookmarks(const std::string& filename)
{
  bookmarks_.push_back(filename);
}

// The playlist and this builder share the entries afterwards. addEntry turns down an entry whose
// start time is taken, so the earlier one stays.
void BuildToPlaylist::transfer(Playlist* playlist) const
{
  playlist->setHideWhenNotPlaying(hideWhenNotPlaying_);
  for (const auto& entry : entries_)
    playlist->addEntry(entry);
}

}
