#pragma once

#include <osg/PositionAttitudeTransform>
#include <osg/ref_ptr>
#include "osgplugins/media/VideoQuad.h"
#include "utils/qt/media/ImageFile.h"

namespace Ternelo2
{

/// A still picture shown in the scene on a video quad, turned so that its top row is up.
class ImageFileWithVideoQuad : public ImageFile
{
  Q_OBJECT

public:
  explicit ImageFileWithVideoQuad(QObject* parent = nullptr);

  void setMedia(const QUrl& url) override;
  QWidget* outputWidget() const override { return nullptr; }
  /// The transform that holds the quad.
  osg::Node* outputNode() const override { return transform_.get(); }
  VideoQuad* quad() const { return quad_.get(); }

public slots:
  /// Puts a newly set picture into the quad once, and announces it.
  void show() override;

private:
  osg::ref_ptr<osg::PositionAttitudeTransform> transform_;
  osg::ref_ptr<VideoQuad> quad_;
  bool needsConversion_ = true;
};

}
