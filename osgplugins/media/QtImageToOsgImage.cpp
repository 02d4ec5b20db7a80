/*
 * Converts a picture to RGBA in a fresh buffer and, for the long-lived target, swaps the result in
 * and marks it modified.
 */
#include "osgplugins/media/QtImageToOsgImage.h"

#include <cstring>

namespace Ternelo2
{

QtImageToOsgImage::QtImageToOsgImage(QObject* parent)
  : QObject(parent)
{
}

void QtImageToOsgImage::convert(const QImage& source, osg::Image& destination) const
{
  // RGBA8888 holds the bytes in the order the scene image declares, with rows of width × 4 bytes.
  const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
  const auto bytes = static_cast<size_t>(rgba.sizeInBytes());
  // The image takes ownership and frees the buffer with delete[], so it must come from new[].
  auto* buffer = new unsigned char[bytes];
  std::memcpy(buffer, rgba.constBits(), bytes);
  destination.setImage(rgba.width(), rgba.height(), 1, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, buffer,
                       osg::Image::USE_NEW_DELETE, 1, 0);
}

void QtImageToOsgImage::convertImage(const QImage& image)
{
  if (!target_)
    return;
  osg::ref_ptr<osg::Image> fresh = new osg::Image;
  convert(image, *fresh);
  // The old pixels move into the temporary image and are released with it.
  target_->swap(*fresh);
  target_->dirty();
}

}
