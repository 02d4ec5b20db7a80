#pragma once

#include <QImage>
#include <QObject>
#include <osg/Image>
#include <osg/ref_ptr>

namespace Ternelo2
{

/**
 * Copies pictures into a long-lived scene image in place: the image keeps
 * its identity, so every texture that shares it shows the new picture.
 * Pictures of any format are brought to 8-bit RGBA in byte order first.
 */
class QtImageToOsgImage : public QObject
{
  Q_OBJECT

public:
  explicit QtImageToOsgImage(QObject* parent = nullptr);

  void setOsgImage(osg::Image* image) { target_ = image; }
  /// Makes the destination a packed 8-bit RGBA copy of the picture.
  void convert(const QImage& source, osg::Image& destination) const;

public slots:
  /// Replaces the target's contents with the picture and marks it modified; nothing without a target.
  void convertImage(const QImage& image);

private:
  osg::ref_ptr<osg::Image> target_;
};

}
