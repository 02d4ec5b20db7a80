#pragma once

#include <vector>
#include "core/geodesy/Vec3.h"
#include "pluginapi/PIPlatformPoint.h"

/// The base of the algorithms that turn one list of platform points into another.
class PUTransformAlgorithm
{
public:
  virtual ~PUTransformAlgorithm() = default;

  /// Fills the output from the input; 0 when done, 1 when it could not be done.
  virtual int execute(const std::vector<DOVeri::PIPlatformPoint>& input,
                      std::vector<DOVeri::PIPlatformPoint>& output) = 0;

protected:
  /// The point's coordinates as a vector.
  kelCore::Vec3 pointToVec_(const DOVeri::PIPoint& point) const;
};
