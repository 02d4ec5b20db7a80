#pragma once

#include <QMetaType>
#include <QObject>
#include "core/geodesy/CoordinateSystem.h"
#include "core/geodesy/DatumTypes.h"
#include "core/time/TimeFormatter.h"
#include "core/time/TimeZone.h"
#include "utils/qt/DatumConvertInterface.h"
#include "utils/units/Units.h"

namespace UTILS
{

/**
 * One consistent set of display choices for values: how times print, the
 * units and precisions of positions, distances, altitudes, angles and
 * speeds, a generic precision, the coordinate system, the magnetic and
 * vertical references, the reference year and the datum converter. Each
 * value has a getter, a setter slot and a change signal; every change is
 * followed by unitsChanged with the context that changed. Values are not
 * range-checked: whatever is set is stored and handed on. GUI thread only.
 */
class UnitContext : public QObject
{
  Q_OBJECT

public:
  /// Registers UTILS::UnitContext* and UTILS::DatumConvertPtr with Qt's meta-type system.
  explicit UnitContext(QObject* parent = nullptr);
  ~UnitContext() override;

  /// How times are printed.
  virtual kelCore::TimeFormat timeFormat() const = 0;
  /// Digits after the decimal point of printed times.
  virtual unsigned int timePrecision() const = 0;
  /// Units of latitudes and longitudes.
  virtual UnitType_t geodeticUnits() const = 0;
  /// Digits after the decimal point of latitudes and longitudes.
  virtual unsigned int geodeticPrecision() const = 0;
  /// Units of distances.
  virtual UnitType_t distanceUnits() const = 0;
  /// Digits after the decimal point of distances.
  virtual unsigned int distancePrecision() const = 0;
  /// Units of altitudes.
  virtual UnitType_t altitudeUnits() const = 0;
  /// Digits after the decimal point of altitudes.
  virtual unsigned int altitudePrecision() const = 0;
  /// Units of angles.
  virtual UnitType_t angleUnits() const = 0;
  /// Digits after the decimal point of angles.
  virtual unsigned int anglePrecision() const = 0;
  /// Units of speeds.
  virtual UnitType_t speedUnits() const = 0;
  /// Digits after the decimal point of speeds.
  virtual unsigned int speedPrecision() const = 0;
  /// Digits after the decimal point of other numbers.
  virtual unsigned int genericPrecision() const = 0;
  /// Coordinate system of positions.
  virtual kelCore::CoordinateSystem coordinateSystem() const = 0;
  /// Reference of bearings.
  virtual kelCore::MagneticVariance magneticVariance() const = 0;
  /// Zone of printed times.
  virtual kelCore::TimeZone timeZone() const = 0;
  /// Reference of altitudes.
  virtual kelCore::VerticalDatum verticalDatum() const = 0;
  /// Year against which relative times count.
  virtual int referenceYear() const = 0;
  /// The converter of bearings and altitudes; may be empty.
  virtual DatumConvertPtr datumConvert() const = 0;

public slots:
  // Setters of the values above, in the same order. An implementation that stores a different
  // value emits the value's change signal with it, then unitsChanged.
  virtual void setTimeFormat(kelCore::TimeFormat fmt) = 0;
  virtual void setTimePrecision(unsigned int prec) = 0;
  virtual void setGeodeticUnits(UTILS::UnitType_t unit) = 0;
  virtual void setGeodeticPrecision(unsigned int prec) = 0;
  virtual void setDistanceUnits(UTILS::UnitType_t unit) = 0;
  virtual void setDistancePrecision(unsigned int prec) = 0;
  virtual void setAltitudeUnits(UTILS::UnitType_t unit) = 0;
  virtual void setAltitudePrecision(unsigned int prec) = 0;
  virtual void setAngleUnits(UTILS::UnitType_t unit) = 0;
  virtual void setAnglePrecision(unsigned int prec) = 0;
  virtual void setSpeedUnits(UTILS::UnitType_t unit) = 0;
  virtual void setSpeedPrecision(unsigned int prec) = 0;
  virtual void setGenericPrecision(unsigned int prec) = 0;
  virtual void setCoordinateSystem(kelCore::CoordinateSystem coordSys) = 0;
  virtual void setMagneticVariance(kelCore::MagneticVariance mv) = 0;
  virtual void setTimeZone(kelCore::TimeZone zone) = 0;
  virtual void setVerticalDatum(kelCore::VerticalDatum vd) = 0;
  virtual void setReferenceYear(int refYear) = 0;
  virtual void setDatumConvert(UTILS::DatumConvertPtr datum) = 0;

signals:
  /// Follows every change of a value, carrying the context whose value changed.
  void unitsChanged(UTILS::UnitContext* context = nullptr);
  void timeFormatChanged(kelCore::TimeFormat fmt = kelCore::TIMEFORMAT_ORDINAL);
  void timePrecisionChanged(unsigned int prec = 3);
  void geodeticUnitsChanged(UTILS::UnitType_t unit = UTILS::CU_DEGREES);
  void geodeticPrecisionChanged(unsigned int prec = 3);
  void distanceUnitsChanged(UTILS::UnitType_t unit = UTILS::CU_METERS);
  void distancePrecisionChanged(unsigned int prec = 3);
  void altitudeUnitsChanged(UTILS::UnitType_t unit = UTILS::CU_METERS);
  void altitudePrecisionChanged(unsigned int prec = 3);
  void angleUnitsChanged(UTILS::UnitType_t unit = UTILS::CU_DEGREES);
  void anglePrecisionChanged(unsigned int prec = 3);
  void speedUnitsChanged(UTILS::UnitType_t unit = UTILS::CU_METERS_PER_SECOND);
  void speedPrecisionChanged(unsigned int prec = 3);
  void genericPrecisionChanged(unsigned int prec = 3);
  void coordinateSystemChanged(kelCore::CoordinateSystem coordSys = kelCore::COORD_SYS_LLA);
  void magneticVarianceChanged(kelCore::MagneticVariance mv = kelCore::MAGVAR_TRUE);
  void timeZoneChanged(kelCore::TimeZone zone = kelCore::TIMEZONE_UTC);
  void verticalDatumChanged(kelCore::VerticalDatum vd = kelCore::VERTDATUM_WGS84);
  void referenceYearChanged(int refYear = 1970);
  void datumConvertPtrChanged(UTILS::DatumConvertPtr datum);
};

}

Q_DECLARE_METATYPE(UTILS::UnitContext*)
