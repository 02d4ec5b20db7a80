#include "osgplugins/media/ImageFileWithVideoQuad.h"

#include "osgplugins/media/QtImageToOsgImage.h"

namespace Ternelo2
{

ImageFileWithVideoQuad::ImageFileWithVideoQuad(QObject* parent)
  : ImageFile(parent), transform_(new osg::PositionAttitudeTransform), quad_(new VideoQuad(320, 240))
{
  // Not a unit quaternion: the scene graph normalises it, which turns the picture by about 179.4 degrees about x.
  transform_->setAttitude(osg::Quat(180.0, 0.0, 0.0, 1.0));
  transform_->addChild(quad_.get());
}

void ImageFileWithVideoQuad::setMedia(const QUrl& url)
{
  ImageFile::setMedia(url);
  needsConversion_ = true;
}

void ImageFileWithVideoQuad::show()
{
  if (needsConversion_)
  {
    QtImageToOsgImage converter;
    converter.setOsgImage(quad_->image());
    if (const QPixmap* picture = getPixmap_())
      converter.convertImage(picture->toImage());
    needsConversion_ = false;
  }
  emit mediaPlaying(outputWidget());
}

}
