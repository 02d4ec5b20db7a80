#pragma once

#include <map>
#include <QObject>
#include <osg/Switch>
#include <osg/observer_ptr>
#include "kelVis/ProjectorTexture.h"

namespace Ternelo2
{

class PlaylistEntry;

/**
 * Turns on the child of the playlist entry that became active and gives a
 * projector texture the entry's video picture; with no entry active the
 * texture goes blank (and, for an entry without a child, all children go
 * off when the playlist hides what does not play).
 */
class ActivateChild : public QObject
{
  Q_OBJECT

public:
  /// The switch owns the activator.
  explicit ActivateChild(osg::Switch* switchNode);

  /// The entry's child is at the index of the switch.
  void map(const PlaylistEntry* entry, int index) { childMap_[entry] = index; }
  void setHideWhenNotPlaying(bool hide) { hideWhenNotPlaying_ = hide; }
  bool hideWhenNotPlaying() const { return hideWhenNotPlaying_; }
  /// Shows the playing videos on the texture from now on (null: none), blank at first.
  void setProjectorTexture(kelVis::ProjectorTexture* texture);

public slots:
  void activate(const Ternelo2::PlaylistEntry* entry);

private:
  void setEmptyImageToTexture_();
  void setVideoImageToTexture_(osg::Node* node);

  osg::observer_ptr<osg::Switch> switch_;
  std::map<const PlaylistEntry*, int> childMap_;
  bool hideWhenNotPlaying_ = true;
  osg::observer_ptr<kelVis::ProjectorTexture> projectorTexture_;
};

}
