#pragma once

#include "utils/qt/UnitContext.h"

namespace UTILS
{

/// The values a new adapter holds; a proxy without a subject answers them as well.
struct UnitContextInitialValues
{
  static constexpr kelCore::TimeFormat TIME_FORMAT = kelCore::TIMEFORMAT_ORDINAL;
  static constexpr unsigned int TIME_PRECISION = 3;
  static constexpr UnitType_t GEODETIC_UNITS = CU_DEGREES_MINUTES;
  static constexpr unsigned int GEODETIC_PRECISION = 6;
  static constexpr UnitType_t DISTANCE_UNITS = CU_METERS;
  static constexpr unsigned int DISTANCE_PRECISION = 3;
  static constexpr UnitType_t ALTITUDE_UNITS = CU_METERS;
  static constexpr unsigned int ALTITUDE_PRECISION = 3;
  static constexpr UnitType_t ANGLE_UNITS = CU_DEGREES;
  static constexpr unsigned int ANGLE_PRECISION = 3;
  static constexpr UnitType_t SPEED_UNITS = CU_METERS_PER_SECOND;
  static constexpr unsigned int SPEED_PRECISION = 3;
  static constexpr unsigned int GENERIC_PRECISION = 3;
  static constexpr kelCore::CoordinateSystem COORDINATE_SYSTEM = kelCore::COORD_SYS_LLA;
  static constexpr kelCore::MagneticVariance MAGNETIC_VARIANCE = kelCore::MAGVAR_TRUE;
  static constexpr kelCore::TimeZone TIME_ZONE = kelCore::TIMEZONE_UTC;
  static constexpr kelCore::VerticalDatum VERTICAL_DATUM = kelCore::VERTDATUM_WGS84;
  static constexpr int REFERENCE_YEAR = 1970;
};

/// The unit context that stores its values. A setter given a value different
/// from the stored one stores it and emits the value's signal, then
/// unitsChanged with this adapter; an equal value emits nothing. Converters
/// are compared by the object they point to.
class UnitContextAdapter : public UnitContext
{
  Q_OBJECT

public:
  /// An adapter holding the initial values and no converter.
  explicit UnitContextAdapter(QObject* parent = nullptr);
  ~UnitContextAdapter() override;

  kelCore::TimeFormat timeFormat() const override;
  unsigned int timePrecision() const override;
  UnitType_t geodeticUnits() const override;
  unsigned int geodeticPrecision() const override;
  UnitType_t distanceUnits() const override;
  unsigned int distancePrecision() const override;
  UnitType_t altitudeUnits() const override;
  unsigned int altitudePrecision() const override;
  UnitType_t angleUnits() const override;
  unsigned int anglePrecision() const override;
  UnitType_t speedUnits() const override;
  unsigned int speedPrecision() const override;
  unsigned int genericPrecision() const override;
  kelCore::CoordinateSystem coordinateSystem() const override;
  kelCore::MagneticVariance magneticVariance() const override;
  kelCore::TimeZone timeZone() const override;
  kelCore::VerticalDatum verticalDatum() const override;
  int referenceYear() const override;
  /// A copy of the held pointer, possibly empty.
  DatumConvertPtr datumConvert() const override;

public slots:
  void setTimeFormat(kelCore::TimeFormat fmt) override;
  void setTimePrecision(unsigned int prec) override;
  void setGeodeticUnits(UTILS::UnitType_t unit) override;
  void setGeodeticPrecision(unsigned int prec) override;
  void setDistanceUnits(UTILS::UnitType_t unit) override;
  void setDistancePrecision(unsigned int prec) override;
  void setAltitudeUnits(UTILS::UnitType_t unit) override;
  void setAltitudePrecision(unsigned int prec) override;
  void setAngleUnits(UTILS::UnitType_t unit) override;
  void setAnglePrecision(unsigned int prec) override;
  void setSpeedUnits(UTILS::UnitType_t unit) override;
  void setSpeedPrecision(unsigned int prec) override;
  void setGenericPrecision(unsigned int prec) override;
  void setCoordinateSystem(kelCore::CoordinateSystem coordSys) override;
  void setMagneticVariance(kelCore::MagneticVariance mv) override;
  void setTimeZone(kelCore::TimeZone zone) override;
  void setVerticalDatum(kelCore::VerticalDatum vd) override;
  void setReferenceYear(int refYear) override;
  /// Takes a share of the converter unless it points to the held object (two empty pointers are the same).
  void setDatumConvert(UTILS::DatumConvertPtr datum) override;

private:
  /// Stores a different value and emits its signal, then unitsChanged.
  template <typename T>
  void store_(T& field, T value, void (UnitContext::*changed)(T));

  kelCore::TimeFormat timeFormat_;
  unsigned int timePrecision_;
  UnitType_t geodeticUnits_;
  unsigned int geodeticPrecision_;
  UnitType_t distanceUnits_;
  unsigned int distancePrecision_;
  UnitType_t altitudeUnits_;
  unsigned int altitudePrecision_;
  UnitType_t angleUnits_;
  unsigned int anglePrecision_;
  UnitType_t speedUnits_;
  unsigned int speedPrecision_;
  unsigned int genericPrecision_;
  kelCore::CoordinateSystem coordinateSystem_;
  kelCore::MagneticVariance magneticVariance_;
  kelCore::TimeZone timeZone_;
  kelCore::VerticalDatum verticalDatum_;
  int referenceYear_;
  DatumConvertPtr datumConvert_;
};

}
