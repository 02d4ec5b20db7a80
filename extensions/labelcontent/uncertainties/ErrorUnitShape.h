#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include <osg/Group>
#include <osg/MatrixTransform>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "extensions/labelcontent/uncertainties/CustomShapeAdapter.h"

namespace kelData { class TableColumn; }
namespace kelVis { class LocatorNode; class OverrideColor; }

namespace Orvane { namespace CustomUncertainties {

/// Where one row puts its shape: latitude and longitude (radians) and altitude
/// (metres), heading, pitch and roll (radians), and the full extents along the
/// shape's x, y and z axes (metres).
struct Placement
{
  kelCore::Vec3 position;
  kelCore::Vec3 orientation;
  kelCore::Vec3 size;
};

/// An uncertainty area or volume: a unit prototype scaled by the row in force,
/// placed at its position and turned by its attitude, with optional copies for
/// earlier rows (the history, each in the entity's colour at its row's time)
/// and a three-axis cross at its centre. Placements are kept between drawings
/// by row time, so that a drawing reads the table only for rows it did not
/// show the drawing before; history nodes are recycled.
class ErrorUnitShape : public CustomShapeAdapter
{
public:
  ~ErrorUnitShape() override;

  void clearTable() override;
  /// Draws the row in force at `time` with its history: 0 when drawn, 1 when
  /// not. A negative seconds history draws no history.
  int update(double time) override;

protected:
  ErrorUnitShape(CustomShapeManager& manager, kelVis::CustomRenderingNode* node, const ShapeConvention& convention);

  /// The prototype to draw for the row in force at `time`, or null.
  virtual osg::Node* getCurrentShape_(double time) const = 0;
  /// The row in force at `time` for `persistence` and its placement: 0 on success.
  virtual int getPosOriSize_(double time, double persistence, double& rowTime, Placement& placement);
  /// Makes the shape ready to draw once a table is bound: 0 when it became ready.
  virtual int initialize_();

  bool initialized() const { return initialized_; }
  /// The placement kept for `rowTime` from the drawing before, moved to the kept ones; null when there is none.
  const Placement* takePending_(double rowTime);
  /// Keeps `placement` for `rowTime` for the next drawing.
  void keep_(double rowTime, const Placement& placement) { active_[rowTime] = placement; }

private:
  /// A history copy: a node on a locator of its own, scaling the prototype by its row's size, in its row's colour.
  struct HistoryNode
  {
    osg::ref_ptr<kelVis::LocatorNode> locatorNode;
    osg::ref_ptr<osg::MatrixTransform> scale;
    osg::ref_ptr<kelVis::OverrideColor> color;
  };

  /// The white cross of 0.3 of the shape's extent along each axis.
  static osg::ref_ptr<osg::Node> buildCenterAxis_(bool twoPass);
  /// The colour of the history copy of row `rowTime`.
  osg::Vec4f getColor_(double rowTime) const;
  /// Draws the history copies of the rows before row `rowTime`.
  void drawHistory_(double time, double rowTime);
  HistoryNode takeHistoryNode_();
  void moveActiveToPending_();
  void clearPending_() { pending_.clear(); }
  void moveHistoryToCache_();
  void clearGraphics_();

  bool initialized_ = false;
  std::map<double, Placement> active_;
  std::map<double, Placement> pending_;
  osg::ref_ptr<osg::MatrixTransform> transform_;
  osg::ref_ptr<osg::Group> historyGroup_;
  std::vector<HistoryNode> historyInUse_;
  std::vector<HistoryNode> historyCache_;
  osg::ref_ptr<osg::Node> centerAxis_;
};

/// An ellipse, a rectangle or an ellipsoid: one prototype, or its outline when the entity shows outlines.
class StaticShape : public ErrorUnitShape
{
public:
  /// Draws `shape`, or `outline` (may be null) when outlines are on.
  StaticShape(CustomShapeManager& manager, kelVis::CustomRenderingNode* node, const ShapeConvention& convention,
    osg::Node* shape, osg::Node* outline);

protected:
  osg::Node* getCurrentShape_(double time) const override;

private:
  osg::ref_ptr<osg::Node> shape_;
  osg::ref_ptr<osg::Node> outline_;
};

/// A static shape whose node's lighting follows the entity's lighting preference.
class LightedStaticShape : public StaticShape
{
public:
  using StaticShape::StaticShape;

protected:
  void updatePreferences_() override;

private:
  bool lighting_ = false;
};

/// A static shape at its host platform's position; the table gives its attitude and size.
class StaticShapeRelative : public StaticShape
{
public:
  using StaticShape::StaticShape;

protected:
  int getPosOriSize_(double time, double persistence, double& rowTime, Placement& placement) override;
};

/// A shape whose form each row names in its text column "Shape".
class VariousShapes : public ErrorUnitShape
{
public:
  VariousShapes(CustomShapeManager& manager, kelVis::CustomRenderingNode* node, const ShapeConvention& convention);

  /// Draws `shape` (or `outline`, when outlines are on and it is not null) for rows naming `form`.
  void addShape(const std::string& form, osg::Node* shape, osg::Node* outline);

protected:
  osg::Node* getCurrentShape_(double time) const override;
  /// Also needs the table's "Shape" column; looked up once until the table is cleared.
  int initialize_() override;

private:
  std::map<std::string, osg::ref_ptr<osg::Node>> forms_;
  std::map<std::string, osg::ref_ptr<osg::Node>> outlines_;
  const kelData::TableColumn* shapeColumn_ = nullptr;
};

} }
