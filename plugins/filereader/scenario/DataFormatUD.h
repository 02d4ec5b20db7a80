#pragma once

#include <string>
#include "core/geodesy/CoordinateConverter.h"
#include "core/geodesy/DatumTypes.h"
#include "core/time/TimeFormatter.h"
#include "utils/units/CoordSystemType.h"

/**
 * The settings for reading and writing states: time format and reference year, the time window
 * written on save, angle units and wrapping, the field separator, the coordinate frame of
 * written positions and the datums. The scenario holds one and every platform header a copy;
 * records receive it by constant pointer in Load, Valid and Save.
 */
class DataFormatUD
{
public:
  kelCore::TimeFormat timeFormat = kelCore::TIMEFORMAT_SECONDS;  ///< format of written times
  int referenceYear = 2006;         ///< reference year for reading and writing times
  double saveBgn = -1.0;            ///< start of the time window written on save
  double saveEnd = -1.0;            ///< end of the time window written on save
  bool useScenarioFrame = false;    ///< on save every platform takes the scenario's frame
  bool degreeAngles = true;         ///< angles in the text are degrees (else radians)
  bool wrapAngles = false;          ///< angles read from text are wrapped
  std::string separator = " ";      ///< written between a keyword and its values and between values
  UTILS::ECoordSystemType coordSystem = UTILS::CS_LLA;  ///< frame of written positions
  double eciRefTime = 0.0;          ///< ECI reference time, seconds
  kelCore::CoordinateConverter refOrigin;  ///< reference origin and tangent-plane offsets
  kelCore::VerticalDatum verticalDatum = kelCore::VERTDATUM_WGS84;
  double verticalDatumValue = 0.0;  ///< the user datum's offset, metres
  kelCore::MagneticVariance magneticVariance = kelCore::MAGVAR_TRUE;
  double magneticVarianceValue = 0.0;  ///< the user variance, radians
};
