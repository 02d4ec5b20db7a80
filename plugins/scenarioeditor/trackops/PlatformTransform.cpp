/*
 * Applies a linear change to the ticked components of a track point, and tests and wraps times.
 * Each component goes through apply, which alone decides whether a value changes. The coefficients
 * are read by fixed index without a size check, so the list must hold ten entries.
 */
#include "plugins/scenarioeditor/trackops/PlatformTransform.h"

#include <cmath>
#include "core/time/Angle.h"

namespace QtSep
{

namespace
{

constexpr double SECONDS_PER_DAY = 86400.0;

/// value times multiplication plus addition (scaled by the addition's unit) for a ticked entry; an unset
/// value stays unset.
void apply(double& value, const TransformPlatformDialog::Coefficients& entry, double additionUnit = 1.0)
{
  // Only the addition is scaled: 0.5 rad with multiplication 2 and an addition of 10 degrees gives
  // 1.0 + 0.1745 = 1.1745 rad.
  if (entry.ticked && value != DOVeri::PI_INVALID_DOUBLE)
    value = value * entry.multiplication + entry.addition * additionUnit;
}

}

void transformPoint(DOVeri::PIPlatformPoint& point, const std::vector<TransformPlatformDialog::Coefficients>& coefficients,
  kelCore::CoordinateSystem system, double referenceTimeEci)
{
  if (coefficients[0].ticked && point.time != -1.0)
  {
    apply(point.time, coefficients[0]);
    point.referenceFrame.referenceTimeECI = referenceTimeEci;
  }
  // Altitude is a length even in LLA, so the third component below takes no unit.
  const double horizontalUnit = system == kelCore::COORD_SYS_LLA ? kelCore::DEG2RAD : 1.0;
  apply(point.position.x, coefficients[1], horizontalUnit);
  apply(point.position.y, coefficients[2], horizontalUnit);
  apply(point.position.z, coefficients[3]);
  apply(point.orientation.x, coefficients[4], kelCore::DEG2RAD);
  apply(point.orientation.y, coefficients[5], kelCore::DEG2RAD);
  apply(point.orientation.z, coefficients[6], kelCore::DEG2RAD);
  apply(point.velocity.x, coefficients[7]);
  apply(point.velocity.y, coefficients[8]);
  apply(point.velocity.z, coefficients[9]);
}

bool isBadTime(double time)
{
  return time < 0.0;
}

double fixReferenceTimeEci(double time)
{
  const double remainder = std::fmod(time, SECONDS_PER_DAY);
  // fmod keeps the sign of its first argument, hence the added day: -3600 gives 82800, while 90000
  // gives 3600.
  return remainder < 0.0 ? remainder + SECONDS_PER_DAY : remainder;
}

}
