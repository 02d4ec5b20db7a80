/*
 * Holds the display settings as plain members that inline accessors hand out and overwrite. A
 * setter neither notifies anyone nor touches another setting, so choosing new units leaves their
 * precision as it was. Readers such as UnitContextFormatter pick up a change at their next read.
 * The datum converter alone is set out of line, because its setter has to deal with null.
 */
#pragma once

#include "core/geodesy/Units.h"
#include "core/time/UnitContext.h"

namespace kelCore
{

/// A unit context that stores every setting as given, without checks. Defaults: ordinal times
/// in UTC with 3 decimals, degrees and minutes with 6 decimal places of degrees, metres, metres, degrees
/// and metres per second with 3 decimals each, generic precision 3, LLA, true north, the WGS-84
/// ellipsoid, reference year 1970 and the library's magnetic datum converter.
class UnitContextAdapter : public UnitContext
{
public:
  UnitContextAdapter();
  ~UnitContextAdapter() override;

  TimeFormat timeFormat() const override { return timeFormat_; }
  unsigned int timePrecision() const override { return timePrecision_; }
  TimeZone timeZone() const override { return timeZone_; }
  GeodeticFormat geodeticFormat() const override { return geodeticFormat_; }
  unsigned int geodeticPrecision() const override { return geodeticPrecision_; }
  // The reference points at the member itself, so it is valid only as long as this context lives,
  // and a later setDistanceUnits changes what it shows. The same holds for the other units
  // accessors.
  const Units& distanceUnits() const override { return distanceUnits_; }
  unsigned int distancePrecision() const override { return distancePrecision_; }
  const Units& altitudeUnits() const override { return altitudeUnits_; }
  unsigned int altitudePrecision() const override { return altitudePrecision_; }
  const Units& angleUnits() const override { return angleUnits_; }
  unsigned int anglePrecision() const override { return anglePrecision_; }
  const Units& speedUnits() const override { return speedUnits_; }
  unsigned int speedPrecision() const override { return speedPrecision_; }
  unsigned int genericPrecision() const override { return genericPrecision_; }
  CoordinateSystem coordinateSystem() const override { return coordinateSystem_; }
  MagneticVariance magneticVariance() const override { return magneticVariance_; }
  // UnitContextFormatter does not read this setting; its positional altitude methods take the
  // datum as an argument, so a caller has to pass this value on.
  VerticalDatum verticalDatum() const override { return verticalDatum_; }
  int referenceYear() const override { return referenceYear_; }
  // The caller gets its own share, so a converter in use stays alive even if setDatumConvert
  // replaces it meanwhile.
  std::shared_ptr<DatumConvert> datumConvert() const override { return datumConvert_; }

  void setTimeFormat(TimeFormat format) override { timeFormat_ = format; }
  void setTimePrecision(unsigned int precision) override { timePrecision_ = precision; }
  void setTimeZone(TimeZone zone) override { timeZone_ = zone; }
  void setGeodeticFormat(GeodeticFormat format) override { geodeticFormat_ = format; }
  void setGeodeticPrecision(unsigned int precision) override { geodeticPrecision_ = precision; }
  // The units are copied into the member, so the caller's object need not outlive the call.
  void setDistanceUnits(const Units& units) override { distanceUnits_ = units; }
  void setDistancePrecision(unsigned int precision) override { distancePrecision_ = precision; }
  void setAltitudeUnits(const Units& units) override { altitudeUnits_ = units; }
  void setAltitudePrecision(unsigned int precision) override { altitudePrecision_ = precision; }
  void setAngleUnits(const Units& units) override { angleUnits_ = units; }
  void setAnglePrecision(unsigned int precision) override { anglePrecision_ = precision; }
  void setSpeedUnits(const Units& units) override { speedUnits_ = units; }
  void setSpeedPrecision(unsigned int precision) override { speedPrecision_ = precision; }
  void setGenericPrecision(unsigned int precision) override { genericPrecision_ = precision; }
  void setCoordinateSystem(CoordinateSystem system) override { coordinateSystem_ = system; }
  void setMagneticVariance(MagneticVariance variance) override { magneticVariance_ = variance; }
  void setVerticalDatum(VerticalDatum datum) override { verticalDatum_ = datum; }
  void setReferenceYear(int year) override { referenceYear_ = year; }
  /// Takes a share of the converter; null installs a new magnetic datum converter instead.
  void setDatumConvert(std::shared_ptr<DatumConvert> convert) override;

private:
  TimeFormat timeFormat_ = TIMEFORMAT_ORDINAL;
  unsigned int timePrecision_ = 3;
  TimeZone timeZone_ = TIMEZONE_UTC;
  GeodeticFormat geodeticFormat_ = FMT_DEGREES_MINUTES;
  // Counted in degrees whatever the format: with the default degrees and minutes,
  // UnitContextFormatter takes off two places, so 6 here prints minutes with 4 decimals.
  unsigned int geodeticPrecision_ = 6;
  Units distanceUnits_ = Units::METERS;
  unsigned int distancePrecision_ = 3;
  Units altitudeUnits_ = Units::METERS;
  unsigned int altitudePrecision_ = 3;
  Units angleUnits_ = Units::DEGREES;
  unsigned int anglePrecision_ = 3;
  Units speedUnits_ = Units::METERS_PER_SECOND;
  unsigned int speedPrecision_ = 3;
  unsigned int genericPrecision_ = 3;
  CoordinateSystem coordinateSystem_ = COORD_SYS_LLA;
  MagneticVariance magneticVariance_ = MAGVAR_TRUE;
  VerticalDatum verticalDatum_ = VERTDATUM_WGS84;
  int referenceYear_ = 1970;
  // Has no initializer here, unlike the other members; the constructor creates the converter,
  // which keeps its concrete type out of this header.
  std::shared_ptr<DatumConvert> datumConvert_;
};

}
