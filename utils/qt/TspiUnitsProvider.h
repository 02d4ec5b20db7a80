#pragma once

#include "core/geodesy/DatumTypes.h"
#include "core/time/TimeFormatter.h"
#include "utils/qt/DatumConvertInterface.h"
#include "utils/units/Units.h"

namespace UTILS
{

/// The display choices of time-space-position texts: one precision for every number, the time format and
/// reference year, and the units of positions, angles, altitudes, distances and speeds. The getters have
/// the types of the unit context's getters of the same names.
class TspiUnitsProvider
{
public:
  virtual ~TspiUnitsProvider() = default;

  virtual kelCore::TimeFormat timeFormat() const = 0;
  /// Decimals of every number and of the seconds of times.
  virtual unsigned int precision() const = 0;
  virtual int referenceYear() const = 0;
  virtual UnitType_t geodeticUnits() const = 0;
  /// Decimal places of degrees of latitudes and longitudes.
  virtual unsigned int geodeticPrecision() const = 0;
  virtual UnitType_t angleUnits() const = 0;
  virtual UnitType_t altitudeUnits() const = 0;
  virtual UnitType_t distanceUnits() const = 0;
  virtual UnitType_t speedUnits() const = 0;
  virtual kelCore::MagneticVariance magneticVariance() const = 0;
  /// The converter of bearings and altitudes; may be empty.
  virtual DatumConvertPtr datumConvert() const = 0;
};

}
