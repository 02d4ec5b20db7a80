#pragma once

#include <osg/Image>
#include <osg/Referenced>
#include <osg/Texture2D>
#include <osg/ref_ptr>

namespace kelVis {

/// The picture a projector casts, as a texture whose image can be replaced at any time (a video
/// reader gives it each new frame). The texture is the same object for the texture's life.
class ProjectorTexture : public osg::Referenced
{
public:
  ProjectorTexture();

  /// Shows the image from now on; null leaves the texture without an image.
  void setImage(osg::Image* image);
  osg::Image* getImage() const { return texture_->getImage(); }
  /// The texture that draws the picture.
  osg::Texture2D* getTexture() const { return texture_.get(); }

protected:
  ~ProjectorTexture() override;

private:
  osg::ref_ptr<osg::Texture2D> texture_;
};

}
