/*
 * Builds scene nodes for playlists and single media and ties them to the clock. The loaders fill
 * the playlist, add the output nodes of its entries as children and tell the activator which child
 * belongs to which entry. Once bound, a clock tick goes to the playlist, whose entryActivated
 * signal leads to the activator. A loader returns a new node that nothing references yet, so the
 * caller should take it into an osg::ref_ptr.
 */
#include "osgplugins/media/PlaylistNode.h"

#include <memory>
#include <QList>
#include "osgplugins/media/ActivateChild.h"
#include "osgplugins/media/BuildToPlaylist.h"
#include "osgplugins/media/OsgMediaFileFactory.h"
#include "osgplugins/media/Playlist.h"
#include "osgplugins/media/PlaylistEntry.h"
#include "osgplugins/media/QtClock.h"
#include "utils/qt/media/MediaFile.h"
#include "utils/qt/media/PlaylistFileLoader.h"
#include "utils/qt/media/TmdFileLoader.h"

namespace Ternelo2
{
namespace
{

/// Parameters of one medium of its own, starting at its time zero.
MediaParameters standaloneParameters(const std::string& filename, const kelCore::TimeStamp& start)
{
  MediaParameters parameters;
  parameters.guessFileType(filename);
  parameters.setTimeZero(start);
  parameters.setStartTime(start);
  parameters.setFilename(filename);
  return parameters;
}

}

PlaylistNode::PlaylistNode()
  : playlist_(std::make_unique<Playlist>()), activator_(std::make_unique<ActivateChild>(this))
{
  QObject::connect(playlist_.get(), &Playlist::entryActivated, activator_.get(), &ActivateChild::activate);
}

// Defined here, where the types behind the unique_ptr members are complete.
PlaylistNode::~PlaylistNode() = default;

PlaylistNode* PlaylistNode::loadLstFile(const std::string& filename, kelCore::FileSearch* fileSearch)
{
  auto* node = new PlaylistNode;
  OsgMediaFileFactory factory;
  BuildToPlaylist builder(factory);
  PlaylistFileLoader loader(builder);
  loader.setFallbackFileSearch(fileSearch);
  // A list with faults still gives the entries it could read; the loader reports the faults.
  loader.loadFile(filename);
  builder.transfer(node->playlist_.get());
  node->activator_->setHideWhenNotPlaying(node->playlist_->hideWhenNotPlaying());
  QList<std::shared_ptr<PlaylistEntry>> entries;
  node->playlist_->getPlaylistEntries(entries);
  for (const auto& entry : entries)
    node->addChildNode_(entry.get());
  return node;
}

PlaylistNode* PlaylistNode::loadTmdFile(const std::string& filename, kelCore::FileSearch* fileSearch)
{
  TmdBuilderAdapter adapter;
  TmdFileLoader loader(adapter);
  loader.setFallbackFileSearch(fileSearch);
  // The node is created only after this check, so a failed load leaves nothing to release.
  if (loader.loadFile(filename) != 0)
    return nullptr;
  MediaParameters parameters = standaloneParameters(adapter.filename(), adapter.startTime());
  parameters.setRealtimeForwardCase(adapter.realtimeForwardCase());
  parameters.setAllowableDelta(adapter.allowableDelta());
  parameters.setAudioPosition();
  auto* node = new PlaylistNode;
  node->openStandaloneMediaFile_(parameters);
  return node;
}

PlaylistNode* PlaylistNode::loadMediaFile(const std::string& filename, const kelCore::TimeStamp& startTime)
{
  MediaParameters parameters = standaloneParameters(filename, startTime);
  parameters.setAudioPosition();
  auto* node = new PlaylistNode;
  node->openStandaloneMediaFile_(parameters);
  return node;
}

void PlaylistNode::bindToClock(kelCore::Clock& clock)
{
  // The old bridge is destroyed first, so that it has left its clock before the new one registers.
  // Assigning alone would build the new bridge while the old one was still registered.
  clock_.reset();
  clock_ = std::make_unique<QtClock>(clock);
  QObject::connect(clock_.get(), &QtClock::tick, playlist_.get(), &Playlist::setClockState);
}

void PlaylistNode::setProjectorTexture(kelVis::ProjectorTexture* texture)
{
  activator_->setProjectorTexture(texture);
}

void PlaylistNode::openStandaloneMediaFile_(const MediaParameters& params)
{
  OsgMediaFileFactory factory;
  auto entry = std::make_shared<PlaylistEntry>();
  entry->loadMedia(params, factory);
  // The loaders call this on a new node with an empty playlist, so no start time can collide and
  // the entry is accepted. The playlist then keeps it alive; the activator is handed a plain
  // pointer.
  playlist_->addEntry(entry);
  addChildNode_(entry.get());
}

void PlaylistNode::addChildNode_(const PlaylistEntry* entry)
{
  osg::Node* child = entry->mediaFile() ? entry->mediaFile()->outputNode() : nullptr;
  if (!child)
    return;
  addChild(child);
  // The index counts children, not entries, since an entry without an output node adds no child.
  // If the second of three entries has none, the third is mapped to child 1. Removing or inserting
  // children later would make the mapped indices stale.
  activator_->map(entry, static_cast<int>(getNumChildren()) - 1);
}

}
