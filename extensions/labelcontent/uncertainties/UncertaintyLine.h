#pragma once

#include <memory>
#include <osg/MatrixTransform>
#include <osg/ref_ptr>
#include "extensions/labelcontent/uncertainties/CustomShapeAdapter.h"
#include "extensions/labelcontent/uncertainties/UnitShapes.h"

namespace Orvane { namespace CustomUncertainties {

/// Where one drawing puts a line: its origin (ECEF metres), its direction
/// (range in metres, azimuth and elevation in radians, in the origin's local
/// frame) and its spread (0, horizontal and vertical uncertainty in radians).
struct LineData
{
  kelCore::Vec3 origin;
  kelCore::Vec3 direction;
  kelCore::Vec3 spread;
};

/// A line from an origin in a direction for a range, widened into a flat
/// wedge with its outline when it has a horizontal uncertainty, or into a cone
/// when it has a vertical one too. The kinds differ in where the origin and
/// the direction come from. The line is picked along its two end points.
class UncertaintyLine : public CustomShapeAdapter
{
public:
  /// A line on `node` reading the table of `convention`, drawn with `lineShapes`.
  UncertaintyLine(CustomShapeManager& manager, kelVis::CustomRenderingNode* node, const ShapeConvention& convention,
    UncertaintyLineShapes* lineShapes);
  ~UncertaintyLine() override;

  void clearTable() override;
  /// Draws the line of the row in force at `time`: 0 when drawn, 1 when not.
  int update(double time) override;

protected:
  /// Fills the line of the row in force at `time` for `persistence`: 0 on success.
  int getLineData_(double time, double persistence, LineData& line) const;
  /// Fills the origin and the direction and spread read at `rowTime`: 0 on success.
  virtual int readLine_(double time, double rowTime, LineData& line) const = 0;
  /// Reads the direction (unless `withDirection` is false) and the spread at `rowTime`: 0 on success.
  int readDirectionAndSpread_(double rowTime, bool withDirection, LineData& line) const;
  /// The ECEF position of the custom rendering's host at `time`: 0 on success, 1 without host or position.
  int hostPosition_(double time, kelCore::Vec3& ecef) const;

private:
  class LinePointPicker;

  void clearGraphics_();

  osg::ref_ptr<UncertaintyLineShapes> lineShapes_;
  osg::ref_ptr<osg::MatrixTransform> transform_;
  bool initialized_ = false;
  std::shared_ptr<LinePointPicker> picker_;
};

/// A line from the host platform, its direction from the table.
class UncertaintyLineRelative : public UncertaintyLine
{
public:
  using UncertaintyLine::UncertaintyLine;

protected:
  int readLine_(double time, double rowTime, LineData& line) const override;
};

/// A line from a geodetic position of the table, its direction from the table.
class UncertaintyLineAbsolute : public UncertaintyLine
{
public:
  using UncertaintyLine::UncertaintyLine;

protected:
  int readLine_(double time, double rowTime, LineData& line) const override;
};

/// A line from the host platform to the platform that the table names (and,
/// among platforms of one name, picks by original id).
class UncertaintyLineTarget : public UncertaintyLine
{
public:
  using UncertaintyLine::UncertaintyLine;

protected:
  int readLine_(double time, double rowTime, LineData& line) const override;
};

} }
