#pragma once

#include <string>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Image>
#include <osg/NodeCallback>
#include <osg/ref_ptr>

namespace Ternelo2
{

/**
 * The flat quad on which the scene shows a picture: one unit per pixel,
 * centred at the origin, with a rectangle texture over one long-lived image
 * whose contents the media replace frame after frame. When the picture's
 * size changes, the quad takes the new size at the next update traversal.
 */
class VideoQuad : public osg::Geode
{
public:
  /// A transparent black picture of the size.
  VideoQuad(int width, int height);
  /// The picture of the file; a red cross on a pale square when it cannot be read.
  explicit VideoQuad(const std::string& filename);

  osg::Image* image() const { return image_.get(); }
  /// Turns the texture upside down, for pictures whose first row is their top row.
  void setFlipVertical(bool flip);
  bool flipVertical() const { return flipVertical_; }
  osg::Geometry* geometry() const { return geometry_.get(); }

  /// A quad the size of the image, textured with it.
  static osg::Geometry* makeGeometryForImage(osg::Image* image);

private:
  /// Rebuilds the quad when the image's size has changed since it last looked.
  class TextureSizeCallback : public osg::NodeCallback
  {
  public:
    explicit TextureSizeCallback(VideoQuad* quad);
    void operator()(osg::Node* node, osg::NodeVisitor* visitor) override;

  private:
    VideoQuad* quad_;
    int width_;
    int height_;
  };

  void init_();
  void recalcSize_();

  osg::ref_ptr<osg::Image> image_;
  osg::ref_ptr<osg::Geometry> geometry_;
  bool flipVertical_ = false;
};

}
