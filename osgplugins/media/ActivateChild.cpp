/*
 * Switches the scene to the active playlist entry's child and keeps a projector texture's picture
 * in step with it. The switch and the texture are held by observer pointers, so each use locks
 * them first and does nothing once the object is gone.
 */
#include "osgplugins/media/ActivateChild.h"

#include "osgplugins/media/PlaylistEntry.h"
#include "osgplugins/media/VideoQuad.h"
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{

ActivateChild::ActivateChild(osg::Switch* switchNode)
  : switch_(switchNode)
{
}

void ActivateChild::setProjectorTexture(kelVis::ProjectorTexture* texture)
{
  // Setting the same texture again must not blank the video it is showing.
  if (texture == projectorTexture_.get())
    return;
  projectorTexture_ = texture;
  setEmptyImageToTexture_();
}

void ActivateChild::activate(const PlaylistEntry* entry)
{
  if (!entry)
  {
    setEmptyImageToTexture_();
    return;
  }
  const auto child = childMap_.find(entry);
  if (child != childMap_.end())
  {
    if (osg::ref_ptr<osg::Switch> node; switch_.lock(node))
      node->setSingleChildOn(static_cast<unsigned>(child->second));
    setVideoImageToTexture_(entry->mediaFile() ? entry->mediaFile()->outputNode() : nullptr);
    return;
  }
  // With hiding off, an entry without a child leaves the switch and the texture as they were.
  if (hideWhenNotPlaying_)
  {
    if (osg::ref_ptr<osg::Switch> node; switch_.lock(node))
      node->setAllChildrenOff();
    setEmptyImageToTexture_();
  }
}

void ActivateChild::setEmptyImageToTexture_()
{
  if (osg::ref_ptr<kelVis::ProjectorTexture> texture; projectorTexture_.lock(texture))
    texture->setImage(new osg::Image);
}

void ActivateChild::setVideoImageToTexture_(osg::Node* node)
{
  osg::ref_ptr<kelVis::ProjectorTexture> texture;
  if (!projectorTexture_.lock(texture))
    return;
  if (auto* quad = dynamic_cast<VideoQuad*>(node))
    texture->setImage(quad->image());
}

}
