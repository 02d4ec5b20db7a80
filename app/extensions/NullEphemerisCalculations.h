#pragma once

#include "app/extensions/EphemerisCalculations.h"

namespace PIServer {

/// Knows no ephemeris: every answer is unknown.
class NullEphemerisCalculations : public EphemerisCalculations
{
public:
  int isEclipsed(const kelCore::TimeStamp&, const kelCore::Vec3&) override { return -1; }
};

}
