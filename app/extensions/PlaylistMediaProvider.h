#pragma once

#include <string>
#include <utility>
#include <vector>
#include <osg/Node>
#include <osg/ref_ptr>
#include "pluginapi/MediaProvider.h"

namespace kelCore { class Clock; }

namespace Orvane { namespace Gui {

/**
 * The host's media provider: loads media playlists (".lst"), media descriptions (".tmd") and lists
 * of playlists (".pst", each playlist it names) through the scene graph's media readers, with the
 * scenario clock in the reading options, and keeps each playlist node it read, so that its media
 * play in step with the clock until cleared. A file loads when every playlist it comes down to was
 * read and holds at least one media entry; every failure is reported at error severity, naming the
 * file. A playlist read again (a list written anew, say) replaces the node it gave before, so its
 * media never play twice. Any other kind of file is not loaded. GUI thread only: the nodes bind to
 * the clock there.
 */
class PlaylistMediaProvider : public Extensions::MediaProvider
{
public:
  /// The clock is not owned: it must outlive the provider. The bookmark provider is handed out as it is.
  PlaylistMediaProvider(kelCore::Clock& clock,
    std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> bookmarks);
  ~PlaylistMediaProvider() override;

  /// 0 when the file loaded, 1 otherwise. The playlists of a list that did load are kept even when
  /// another of its playlists failed.
  int loadFile(const std::string& fileName) override;
  std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> provider() const override;
  /// Drops every playlist node, which stops its media.
  void clear() override;

  /// The playlist nodes loaded so far, in the order their files were first read.
  std::vector<osg::ref_ptr<osg::Node>> playlists() const;

private:
  /// Reads one playlist or media description and keeps its node: 0 when read with media in it.
  int loadPlaylist_(const std::string& fileName);
  int loadPlaylistList_(const std::string& fileName);

  kelCore::Clock& clock_;
  std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> bookmarks_;
  /// Each playlist file read, with its node.
  std::vector<std::pair<std::string, osg::ref_ptr<osg::Node>>> playlists_;
};

} }
