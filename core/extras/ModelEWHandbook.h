#pragma once

#include "core/extras/AtmosphereModel.h"

namespace Atmosphere
{

/// The speed of sound over altitude as a piecewise-linear profile: 341.666667 m/s at and below sea
/// level, falling to 295 m/s at 10972.8 m, constant to 24993.6 m, rising to 337.5 m/s at 46939.2 m
/// and constant above. Time, latitude and longitude do not enter.
class ModelEWHandbook : public Model
{
public:
  int getSpeedOfSound(const kelCore::TimeStamp& time, const double* lla, double* speed) override;
};

}
