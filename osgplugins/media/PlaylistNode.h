#pragma once

#include <memory>
#include <string>
#include <osg/Switch>
#include "core/time/TimeStamp.h"

namespace kelCore
{
class Clock;
class FileSearch;
}

namespace kelVis
{
class ProjectorTexture;
}

namespace Ternelo2
{

class ActivateChild;
class MediaParameters;
class Playlist;
class PlaylistEntry;
class QtClock;

/**
 * The scene node of a playlist: a switch with one child per entry that has
 * a scene node, its playlist, and, once bound to the scenario clock, the
 * bridge that hands every change of the clock to the playlist. The child of
 * the entry that becomes active is turned on, and its video is given to the
 * projector texture when there is one. Created and driven in the thread that
 * notifies the clock's observers.
 */
class PlaylistNode : public osg::Switch
{
public:
  PlaylistNode();

  /// A node of the playlist file's entries, whatever the file's faults; never null.
  static PlaylistNode* loadLstFile(const std::string& filename, kelCore::FileSearch* fileSearch);
  /// A node of the media description's one medium; null when the description has an error.
  static PlaylistNode* loadTmdFile(const std::string& filename, kelCore::FileSearch* fileSearch);
  /// A node of one medium that starts at the time.
  static PlaylistNode* loadMediaFile(const std::string& filename, const kelCore::TimeStamp& startTime);

  /// Drives the playlist from the clock's changes from now on, in place of an earlier clock.
  void bindToClock(kelCore::Clock& clock);
  void setProjectorTexture(kelVis::ProjectorTexture* texture);

  Playlist& playlist() const { return *playlist_; }

protected:
  ~PlaylistNode() override;

private:
  void openStandaloneMediaFile_(const MediaParameters& params);
  void addChildNode_(const PlaylistEntry* entry);

  // Destroyed in reverse order: the clock bridge, the activator, then the playlist they reach.
  std::unique_ptr<Playlist> playlist_;
  std::unique_ptr<ActivateChild> activator_;
  std::unique_ptr<QtClock> clock_;
};

}
