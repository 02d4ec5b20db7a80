/*
 * Keeps one texture whose sampling is configured once, on construction; later pictures replace
 * only its image, so the texture object itself stays the same.
 */
#include "kelVis/ProjectorTexture.h"

namespace kelVis {

ProjectorTexture::ProjectorTexture() : texture_(new osg::Texture2D)
{
  // Projected pictures are video frames of any size, seen stretched over the projection.
  texture_->setResizeNonPowerOfTwoHint(false);
  texture_->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
  texture_->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
  // Edge clamping keeps linear filtering at the border from blending in texels of the opposite
  // side.
  texture_->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
  texture_->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
  texture_->setDataVariance(osg::Object::DYNAMIC);
}

ProjectorTexture::~ProjectorTexture() = default;

void ProjectorTexture::setImage(osg::Image* image)
{
  texture_->setImage(image);
}

}
