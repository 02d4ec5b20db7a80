#pragma once

#include <string>
#include "core/extras/AntennaStrings.h"

namespace kelCore
{

/// Antenna polarisation of a radar cross-section table. The values are stored in RCS files.
enum PolarityType : int
{
  POLARITY_UNKNOWN = 0,
  POLARITY_HORIZONTAL = 1,
  POLARITY_VERTICAL = 2,
  POLARITY_CIRCULAR = 3,
  POLARITY_HORZVERT = 4,
  POLARITY_VERTHORZ = 5,
  POLARITY_LEFTCIRC = 6,
  POLARITY_RIGHTCIRC = 7,
  POLARITY_LINEAR = 8
};

/// The polarisation of a text in any letter case ("horzvert" gives POLARITY_HORZVERT);
/// POLARITY_UNKNOWN for an empty text, "UNKNOWN" and any other text.
PolarityType polarityType(const std::string& text);

}
