#pragma once

#include <string>
#include <osg/MatrixTransform>
#include <osg/Vec2f>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/OverrideColor.h"

namespace kelVis {

/// What a platform looks like, under its locator: the 3-D model its preferences name (scaled by
/// their scale), or an icon image drawn at its size in pixels times the scale, turned as the icon
/// rotation says (its top is the image's top). With dynamic scale either has its own size (a metre
/// per model unit or icon texel, times the scale) while it is nearer than its lock-in distance, and
/// further the size on the screen it had there. The lock-in distance is the distance at which a pixel
/// spans a metre, times the dynamic scale factor, plus the dynamic scale offset in metres. So a model,
/// which keeps its orientation, does not shrink as the view zooms out, and an icon grows to its own
/// size as the view comes close. With dynamic scale a figure spans at most half the view's height,
/// unless it spans more without dynamic scale, when it keeps that size.
/// The icon rotations:
/// - billboard up: facing the screen, top up;
/// - billboard yaw: facing the screen, top where the platform's heading points on the screen;
/// - follow platform: in the platform's body plane, top forward;
/// - flat north: level with the ground, top north;
/// - flat yaw: level with the ground, top along the heading;
/// or, when no model is named or the file cannot be read, the default
/// symbol: a diamond of 16 pixels in the platform's colour, facing the screen. A file that cannot be
/// read gives one warning naming it. A model or icon is drawn in the override colour when the
/// common preferences ask for it; the default symbol is drawn in the platform's colour (or override)
/// by the scenario's platform batch, with every other default symbol. Models come from the
/// registry's model cache. Its own matrix is
/// the identity: its origin is the platform's position, where a camera tethered to it looks.
class ScreenTransform;

class PlatformModelNode : public osg::MatrixTransform
{
public:
  PlatformModelNode();

  /// Shows what the preferences name, as they say; nothing is reloaded while the model's name,
  /// scale and colour stay the same.
  void setPrefs(const kelData::PlatformPrefs& prefs);
  /// Shows `model` (an icon image when `isImage`); null shows the default symbol.
  void setModel(osg::Node* model, bool isImage);
  /// What is shown (the model or the icon); null while the default symbol is shown.
  osg::Node* getModel() const { return model_.get(); }
  /// Whether the default symbol is shown.
  bool isDefaultSymbol() const { return isDefault_; }
  /// Whether nothing is drawn under the node: the default symbol is shown and no node was added below.
  bool drawsNothing() const;
  /// The default symbol's colour, and its size in pixels from its centre to a corner.
  const osg::Vec4f& getSymbolColor() const { return color_; }
  float getSymbolHalfSize() const;
  /// Whether an icon image is shown.
  bool isImageModel() const { return isImage_; }
  /// Half the width and half the height, in pixels, of the icon image as it was last drawn (at its
  /// scale, and with dynamic scale at the size that gave); none (0, 0) while a model or the default
  /// symbol is shown. A label stands clear of this much round the platform.
  osg::Vec2f getIconHalfExtent() const;
  /// The components of the platform's locator that what is shown stands in (Locator::Components):
  /// all of them, but only the position (flat north) or the position and heading (flat yaw and
  /// billboard yaw) for icons.
  unsigned int getLocatorComponents() const;
  /// Asks for the memory that the accessors above read ahead of their use, changing nothing.
  void prefetchLook() const;

  /// While the default symbol is shown nothing is drawn under this node, yet it still stands at the
  /// platform's position: its bound is that point, so a camera tethered to the platform looks there.
  osg::BoundingSphere computeBound() const override;

protected:
  ~PlatformModelNode() override;
  /// What drawsNothing() found is forgotten whenever a child comes or goes.
  void childInserted(unsigned int pos) override;
  void childRemoved(unsigned int pos, unsigned int count) override;

private:
  /// Makes the drawing again, then tells every node above that its bound changed.
  void rebuild_();
  /// Makes the children that show the model or icon (none for the default symbol).
  void makeModel_();

  // What the accessors read at every update lies together (isImage_ to screen_, see prefetchLook).
  bool isImage_ = false;
  bool isDefault_ = true;
  /// What drawsNothing() found, while no child came or went since (`drawsNothingKnown_`): read at
  /// every cull of the platform, it spares reading the children.
  mutable bool drawsNothingKnown_ = false;
  mutable bool drawsNothing_ = false;
  bool dynamicScale_ = false;
  double dynamicScaleOffset_ = 0.0;
  double dynamicScaleScalar_ = 1.0;
  bool overrideColor_ = false;
  bool prefsSet_ = false;
  kelData::PlatformPrefs::IconRotation rotation_ = kelData::PlatformPrefs::BILLBOARD_YAW;
  double scale_ = 1.0;
  osg::Vec4f color_ = osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f);
  osg::Vec2f iconHalfExtent_; ///< at the icon's scale, texel for pixel
  /// What draws the model or icon at a size on the screen (an icon, or a model with dynamic scale).
  osg::ref_ptr<ScreenTransform> screen_;
  osg::ref_ptr<osg::Node> model_;
  osg::ref_ptr<osg::Node> source_;
  std::string icon_;
  std::string warnedFor_;
  osg::ref_ptr<OverrideColor> override_;
};

}
