#pragma once

#include <memory>
#include <string>
#include <vector>
#include "utils/qt/media/PlaylistFileLoader.h"

namespace Ternelo2
{

class MediaFileFactory;
class Playlist;
class PlaylistEntry;

/**
 * Collects what the reader of a playlist file finds: an entry loaded through
 * the factory for each medium, the bookmark files and the hide-when-not-
 * playing flag; then hands them to a playlist in the order they came, so
 * that the first entry of a start time wins.
 */
class BuildToPlaylist : public PlaylistBuilder
{
public:
  /// The factory belongs to the caller and outlives the builder.
  explicit BuildToPlaylist(MediaFileFactory& factory);

  void setHideWhenNotPlaying(bool hide) override { hideWhenNotPlaying_ = hide; }
  void loadAudio(const MediaParameters& parameters) override;
  void loadVideo(const MediaParameters& parameters) override;
  void loadImage(const MediaParameters& parameters) override;
  void loadBookmarks(const std::string& filename) override;
  void notifyTmdFound(const std::string&) override {}

  const std::vector<std::string>& bookmarks() const { return bookmarks_; }
  /// Gives the playlist the flag and every entry collected.
  void transfer(Playlist* playlist) const;

private:
  void load_(const MediaParameters& parameters);

  bool hideWhenNotPlaying_ = true;
  std::vector<std::shared_ptr<PlaylistEntry>> entries_;
  std::vector<std::string> bookmarks_;
  MediaFileFactory& factory_;
};

}
