#include "plugins/common/pluginutils/PUCullAngleDecimation.h"

#include <cmath>
#include "core/geodesy/VectorMath.h"
#include "core/time/Angle.h"
#include "plugins/common/pluginutils/PUDrawnPoints.h"

namespace
{

/// The magnitude of the angle wrapped into [-pi, pi].
double magnitude(double angle)
{
  return std::fabs(kelCore::angFix(angle, kelCore::EXTENTS_MINUS_PI_TO_PI));
}

}

PUCullAngleDecimation::PUCullAngleDecimation(double cullAngle, bool keepLastPoint)
  : cullAngle_(cullAngle), keepLastPoint_(keepLastPoint)
{
}

int PUCullAngleDecimation::execute(const std::vector<DOVeri::PIPlatformPoint>& input,
                                   std::vector<DOVeri::PIPlatformPoint>& output)
{
  if (&input == &output)
    return 1;
  const std::vector<DOVeri::PIPlatformPoint> drawn = PUDrawnPoints::drawnPoints(input);
  if (drawn.size() <= 2)
  {
    output = drawn;
    return 0;
  }
  const double threshold = magnitude(cullAngle_);
  output.push_back(drawn.front());
  kelCore::Vec3 anchor = pointToVec_(drawn[0].position);
  size_t candidate = 1;
  kelCore::Vec3 direction = pointToVec_(drawn[candidate].position) - anchor;
  for (size_t next = 2; next < drawn.size(); ++next)
  {
    const kelCore::Vec3 position = pointToVec_(drawn[next].position);
    // While the track stands at the anchor it heads nowhere: the first point away from it gives the direction.
    if (kelCore::v3Length(direction) == 0.0)
      direction = position - anchor;
    // A turn angle that is not a number fails the comparison and keeps the candidate.
    else if (!(threshold >= magnitude(kelCore::v3Angle(direction, position - anchor))))
    {
      output.push_back(drawn[candidate]);
      anchor = pointToVec_(drawn[candidate].position);
      direction = position - anchor;
    }
    candidate = next;
  }
  if (output.back().time != drawn.back().time && keepLastPoint_)
    output.push_back(drawn.back());
  return 0;
}
