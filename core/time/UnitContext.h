#pragma once

#include <memory>
#include "core/extras/AngleStrings.h"
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "core/time/TimeFormatter.h"
#include "core/time/TimeZone.h"

namespace kelCore
{

class DatumConvert;
class Units;

/// The display choices under which values are shown to a user: the time format, zone and precision,
/// the notation and precision of geodetic angles, the units and precisions of distances,
/// altitudes, angles and speeds, a generic precision, the coordinate system, the magnetic and
/// vertical references, the reference year of times and the converter that applies the references.
class UnitContext
{
public:
  virtual ~UnitContext() = default;

  virtual TimeFormat timeFormat() const = 0;
  virtual unsigned int timePrecision() const = 0;
  virtual TimeZone timeZone() const = 0;
  virtual GeodeticFormat geodeticFormat() const = 0;
  /// Decimal places of degrees.
  virtual unsigned int geodeticPrecision() const = 0;
  virtual const Units& distanceUnits() const = 0;
  virtual unsigned int distancePrecision() const = 0;
  virtual const Units& altitudeUnits() const = 0;
  virtual unsigned int altitudePrecision() const = 0;
  virtual const Units& angleUnits() const = 0;
  virtual unsigned int anglePrecision() const = 0;
  virtual const Units& speedUnits() const = 0;
  virtual unsigned int speedPrecision() const = 0;
  virtual unsigned int genericPrecision() const = 0;
  virtual CoordinateSystem coordinateSystem() const = 0;
  virtual MagneticVariance magneticVariance() const = 0;
  virtual VerticalDatum verticalDatum() const = 0;
  virtual int referenceYear() const = 0;
  /// A new share of the datum converter.
  virtual std::shared_ptr<DatumConvert> datumConvert() const = 0;

  virtual void setTimeFormat(TimeFormat format) = 0;
  virtual void setTimePrecision(unsigned int precision) = 0;
  virtual void setTimeZone(TimeZone zone) = 0;
  virtual void setGeodeticFormat(GeodeticFormat format) = 0;
  virtual void setGeodeticPrecision(unsigned int precision) = 0;
  virtual void setDistanceUnits(const Units& units) = 0;
  virtual void setDistancePrecision(unsigned int precision) = 0;
  virtual void setAltitudeUnits(const Units& units) = 0;
  virtual void setAltitudePrecision(unsigned int precision) = 0;
  virtual void setAngleUnits(const Units& units) = 0;
  virtual void setAnglePrecision(unsigned int precision) = 0;
  virtual void setSpeedUnits(const Units& units) = 0;
  virtual void setSpeedPrecision(unsigned int precision) = 0;
  virtual void setGenericPrecision(unsigned int precision) = 0;
  virtual void setCoordinateSystem(CoordinateSystem system) = 0;
  virtual void setMagneticVariance(MagneticVariance variance) = 0;
  virtual void setVerticalDatum(VerticalDatum datum) = 0;
  virtual void setReferenceYear(int year) = 0;
  virtual void setDatumConvert(std::shared_ptr<DatumConvert> convert) = 0;
};

}
