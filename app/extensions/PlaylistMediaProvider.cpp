/*
 * Loads media files by their extension and keeps the resulting scene nodes. loadFile sends a .pst
 * to loadPlaylistList_, which gathers the names in it and passes each to loadPlaylist_; .lst and
 * .tmd files go there directly. loadPlaylist_ reads a node through the osgDB registry and stores
 * it under its file name in playlists_. Failures are reported where they are found and come back
 * as 1.
 */
#include "app/extensions/PlaylistMediaProvider.h"

#include <algorithm>
#include <osg/Group>
#include <osgDB/FileUtils>
#include <osgDB/Registry>
#include "core/text/FileUtils.h"
#include "kelNotify/Notify.h"
#include "kelVis/ClockOptions.h"
#include "utils/qt/media/TmdFileLoader.h"

namespace Orvane { namespace Gui {

namespace
{

/// Collects the playlists that a list of playlists names, in the list's order.
class PlaylistNames : public Ternelo2::AbstractPstBuilder
{
public:
  // Only records the name: loading starts once the whole list has been read, so a list that fails
  // to read loads nothing.
  void loadPlaylist(const std::string& filename) override { names.push_back(filename); }
  std::vector<std::string> names;
};

void reportMediaFailure(const std::string& fileName, const std::string& reason)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load media file " << fileName << ": " << reason << "\n";
}

/// Why a read gave no node: the reader's message, else that no reader took the file.
std::string failureOf(const osgDB::ReaderWriter::ReadResult& result)
{
  return result.message().empty() ? "no media reader for the file" : result.message();
}

}

PlaylistMediaProvider::PlaylistMediaProvider(kelCore::Clock& clock,
  std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> bookmarks)
  : clock_(clock),
    bookmarks_(std::move(bookmarks))
{
}

PlaylistMediaProvider::~PlaylistMediaProvider() = default;

int PlaylistMediaProvider::loadFile(const std::string& fileName)
{
  const std::string extension = kelCore::getExtension(fileName);
  if (extension == ".pst")
    return loadPlaylistList_(fileName);
  if (extension == ".lst" || extension == ".tmd")
    return loadPlaylist_(fileName);
  reportMediaFailure(fileName, "only media playlists (.lst, .pst) and media descriptions (.tmd) are played");
  return 1;
}

std::shared_ptr<Ternelo2::BookmarkEvents::MediaBookmarkProvider> PlaylistMediaProvider::provider() const
{
  return bookmarks_;
}

void PlaylistMediaProvider::clear()
{
  playlists_.clear();
}

std::vector<osg::ref_ptr<osg::Node>> PlaylistMediaProvider::playlists() const
{
  // The copies share ownership, so a node the caller still holds outlives clear().
  std::vector<osg::ref_ptr<osg::Node>> nodes;
  for (const auto& playlist : playlists_)
    nodes.push_back(playlist.second);
  return nodes;
}

int PlaylistMediaProvider::loadPlaylistList_(const std::string& fileName)
{
  PlaylistNames playlists;
  Ternelo2::PstFileLoader loader(playlists);
  if (loader.loadFile(fileName) != 0)
  {
    reportMediaFailure(fileName, "the list of playlists cannot be read");
    return 1;
  }
  // Without this check the loop below would run zero times and an empty list would count as
  // loaded.
  if (playlists.names.empty())
  {
    reportMediaFailure(fileName, "the list names no playlist");
    return 1;
  }
  // One failure does not end the loop. If a.lst is missing and b.lst is good, a.lst is reported,
  // b.lst is kept, and the result is 1 with a further report for the list itself.
  int result = 0;
  for (const std::string& playlist : playlists.names)
    if (loadPlaylist_(playlist) != 0)
      result = 1;
  if (result != 0)
    reportMediaFailure(fileName, "not every playlist it names was loaded");
  return result;
}

int PlaylistMediaProvider::loadPlaylist_(const std::string& fileName)
{
  if (!osgDB::fileExists(fileName))
  {
    reportMediaFailure(fileName, "file not found");
    return 1;
  }
  const osg::ref_ptr<kelVis::ClockOptions> options = new kelVis::ClockOptions(&clock_);
  osgDB::ReaderWriter::ReadResult read = osgDB::Registry::instance()->readNode(fileName, options.get());
  // Takes a reference of its own, so the node does not depend on the read result for its life.
  osg::ref_ptr<osg::Node> node = read.getNode();
  if (!node)
  {
    reportMediaFailure(fileName, failureOf(read));
    return 1;
  }
  // A playlist reader gives a node even for a list it could not read: one without media loaded nothing.
  const osg::Group* group = node->asGroup();
  if (!group || group->getNumChildren() == 0)
  {
    reportMediaFailure(fileName, "it holds no media");
    return 1;
  }
  // Looks the file up by its exact name. A failed read has returned before this point, so the node
  // from an earlier read stays in place. Replacing keeps the position: reading a, b, then a again
  // leaves the order a, b.
  const auto earlier = std::find_if(playlists_.begin(), playlists_.end(),
    [&fileName](const auto& playlist) { return playlist.first == fileName; });
  if (earlier != playlists_.end())
    earlier->second = node;
  else
    playlists_.emplace_back(fileName, node);
  return 0;
}

} }
