/*
 * Computes the speed of sound from altitude alone, one linear piece per altitude band.
 */
#include "core/extras/ModelEWHandbook.h"

namespace Atmosphere
{

int ModelEWHandbook::getSpeedOfSound(const kelCore::TimeStamp&, const double* lla, double* speed)
{
  // A null pointer gives 1 and leaves the speed unwritten.
  if (lla == nullptr || speed == nullptr)
    return 1;
  const double h = lla[2];
  if (h < 0.0)
    *speed = 341.666667;
  else if (h < 10972.8)
    *speed = 341.666667 + (295.0 - 341.666667) * h / 10972.8;
  else if (h < 24993.6)
    *speed = 295.0;
  else if (h < 46939.2)
    *speed = 295.0 + 42.5 * (h - 24993.6) / 21945.6;
  else
    *speed = 337.5;  // also for an altitude that is no number
  return 0;
}

}
