#pragma once

#include "plugins/common/pluginutils/PUTransformAlgorithm.h"

/**
 * Thins a time-ordered list of platform points: it keeps the points where the track turns away from
 * its current direction by more than the cull angle and drops those in between, so that straight
 * runs shrink to their ends. The direction a point is tested against runs from the last kept point
 * (the anchor) to the first point after it that lies away from the anchor, and changes only when a point
 * is kept: a track that begins at rest, or a window begun in a stop, takes its direction from its first
 * move. A stop on a straight run is dropped with the run, as only directions are compared. Only the
 * positions and times are read; kept points are copied whole. Positions should be Cartesian, such as
 * earth-centred, earth-fixed metres. The thinning works on the track as the host draws it: of points that
 * share a time the host draws the last, so the others are passed over, and each point kept is the one drawn
 * at its time.
 */
class PUCullAngleDecimation : public PUTransformAlgorithm
{
public:
  /// The angle in radians, wrapped into [-pi, pi] and taken as its magnitude when used.
  PUCullAngleDecimation(double cullAngle, bool keepLastPoint);
  ~PUCullAngleDecimation() override = default;

  void setCullAngle(double cullAngle) { cullAngle_ = cullAngle; }
  double cullAngle() const { return cullAngle_; }
  /// Whether the last input point ends the output even where the track did not turn there.
  void setKeepLastPoint(bool keepLastPoint) { keepLastPoint_ = keepLastPoint; }
  bool keepLastPoint() const { return keepLastPoint_; }

  /// Appends the kept points to the output, which callers pass empty; with two drawn points or fewer the
  /// output becomes those points. 1, doing nothing, when input and output are the same list.
  /// A turn that cannot be measured (a coordinate that is not a number) counts as a turn.
  int execute(const std::vector<DOVeri::PIPlatformPoint>& input,
              std::vector<DOVeri::PIPlatformPoint>& output) override;

private:
  double cullAngle_;
  bool keepLastPoint_;
};
