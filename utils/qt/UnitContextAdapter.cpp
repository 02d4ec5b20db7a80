/*
 * Keeps every display value in a field of its own and announces each real change. The plain
 * setters hand their field, the new value and the matching signal to store_, which compares,
 * stores and emits in that order; the converter's setter follows the same steps by hand, comparing
 * object addresses. Because storing comes before emitting, a slot that reads the context back sees
 * the new value. The getters only read fields.
 */
#include "utils/qt/UnitContextAdapter.h"

namespace UTILS
{

// The fields are filled directly, so construction emits no signal. The converter is absent from
// the list and starts out empty.
UnitContextAdapter::UnitContextAdapter(QObject* parent)
  : UnitContext(parent),
    timeFormat_(UnitContextInitialValues::TIME_FORMAT),
    timePrecision_(UnitContextInitialValues::TIME_PRECISION),
    geodeticUnits_(UnitContextInitialValues::GEODETIC_UNITS),
    geodeticPrecision_(UnitContextInitialValues::GEODETIC_PRECISION),
    distanceUnits_(UnitContextInitialValues::DISTANCE_UNITS),
    distancePrecision_(UnitContextInitialValues::DISTANCE_PRECISION),
    altitudeUnits_(UnitContextInitialValues::ALTITUDE_UNITS),
    altitudePrecision_(UnitContextInitialValues::ALTITUDE_PRECISION),
    angleUnits_(UnitContextInitialValues::ANGLE_UNITS),
    anglePrecision_(UnitContextInitialValues::ANGLE_PRECISION),
    speedUnits_(UnitContextInitialValues::SPEED_UNITS),
    speedPrecision_(UnitContextInitialValues::SPEED_PRECISION),
    genericPrecision_(UnitContextInitialValues::GENERIC_PRECISION),
    coordinateSystem_(UnitContextInitialValues::COORDINATE_SYSTEM),
    magneticVariance_(UnitContextInitialValues::MAGNETIC_VARIANCE),
    timeZone_(UnitContextInitialValues::TIME_ZONE),
    verticalDatum_(UnitContextInitialValues::VERTICAL_DATUM),
    referenceYear_(UnitContextInitialValues::REFERENCE_YEAR)
{
}

UnitContextAdapter::~UnitContextAdapter() = default;

// T is deduced from the field, the value and the signal together, so a field whose type differs
// from its signal's argument does not compile. The signal is a member of UnitContext because the
// base class declares them all.
template <typename T>
void UnitContextAdapter::store_(T& field, T value, void (UnitContext::*changed)(T))
{
  // Stopping on an equal value also ends feedback: when two contexts drive each other's setters,
  // the second round finds nothing to change.
  if (field == value)
    return;
  field = value;
  // The specific signal goes first and the general one last. Raising the time precision from 3 to
  // 5 stores 5, emits timePrecisionChanged(5), then unitsChanged with this adapter.
  emit (this->*changed)(value);
  emit unitsChanged(this);
}

// The getters hand out copies, which do not follow later changes; a caller that keeps one has to
// read again when a change signal arrives.
kelCore::TimeFormat UnitContextAdapter::timeFormat() const { return timeFormat_; }
unsigned int UnitContextAdapter::timePrecision() const { return timePrecision_; }
UnitType_t UnitContextAdapter::geodeticUnits() const { return geodeticUnits_; }
unsigned int UnitContextAdapter::geodeticPrecision() const { return geodeticPrecision_; }
UnitType_t UnitContextAdapter::distanceUnits() const { return distanceUnits_; }
unsigned int UnitContextAdapter::distancePrecision() const { return distancePrecision_; }
UnitType_t UnitContextAdapter::altitudeUnits() const { return altitudeUnits_; }
unsigned int UnitContextAdapter::altitudePrecision() const { return altitudePrecision_; }
UnitType_t UnitContextAdapter::angleUnits() const { return angleUnits_; }
unsigned int UnitContextAdapter::anglePrecision() const { return anglePrecision_; }
UnitType_t UnitContextAdapter::speedUnits() const { return speedUnits_; }
unsigned int UnitContextAdapter::speedPrecision() const { return speedPrecision_; }
unsigned int UnitContextAdapter::genericPrecision() const { return genericPrecision_; }
kelCore::CoordinateSystem UnitContextAdapter::coordinateSystem() const { return coordinateSystem_; }
kelCore::MagneticVariance UnitContextAdapter::magneticVariance() const { return magneticVariance_; }
kelCore::TimeZone UnitContextAdapter::timeZone() const { return timeZone_; }
kelCore::VerticalDatum UnitContextAdapter::verticalDatum() const { return verticalDatum_; }
int UnitContextAdapter::referenceYear() const { return referenceYear_; }
DatumConvertPtr UnitContextAdapter::datumConvert() const { return datumConvert_; }

// Each plain setter must pair its field with the signal of the same value. All unit fields share
// one type and all precision fields another, so a mixed-up pair would still compile and announce
// the wrong value.
void UnitContextAdapter::setTimeFormat(kelCore::TimeFormat fmt)
{
  store_(timeFormat_, fmt, &UnitContext::timeFormatChanged);
}

void UnitContextAdapter::setTimePrecision(unsigned int prec)
{
  store_(timePrecision_, prec, &UnitContext::timePrecisionChanged);
}

// No setter adjusts another value: new units leave the precision as it was, and changing both
// takes two calls, each with its own unitsChanged.
void UnitContextAdapter::setGeodeticUnits(UnitType_t unit)
{
  store_(geodeticUnits_, unit, &UnitContext::geodeticUnitsChanged);
}

void UnitContextAdapter::setGeodeticPrecision(unsigned int prec)
{
  store_(geodeticPrecision_, prec, &UnitContext::geodeticPrecisionChanged);
}

void UnitContextAdapter::setDistanceUnits(UnitType_t unit)
{
  store_(distanceUnits_, unit, &UnitContext::distanceUnitsChanged);
}

void UnitContextAdapter::setDistancePrecision(unsigned int prec)
{
  store_(distancePrecision_, prec, &UnitContext::distancePrecisionChanged);
}

void UnitContextAdapter::setAltitudeUnits(UnitType_t unit)
{
  store_(altitudeUnits_, unit, &UnitContext::altitudeUnitsChanged);
}

void UnitContextAdapter::setAltitudePrecision(unsigned int prec)
{
  store_(altitudePrecision_, prec, &UnitContext::altitudePrecisionChanged);
}

void UnitContextAdapter::setAngleUnits(UnitType_t unit)
{
  store_(angleUnits_, unit, &UnitContext::angleUnitsChanged);
}

void UnitContextAdapter::setAnglePrecision(unsigned int prec)
{
  store_(anglePrecision_, prec, &UnitContext::anglePrecisionChanged);
}

void UnitContextAdapter::setSpeedUnits(UnitType_t unit)
{
  store_(speedUnits_, unit, &UnitContext::speedUnitsChanged);
}

void UnitContextAdapter::setSpeedPrecision(unsigned int prec)
{
  store_(speedPrecision_, prec, &UnitContext::speedPrecisionChanged);
}

void UnitContextAdapter::setGenericPrecision(unsigned int prec)
{
  store_(genericPrecision_, prec, &UnitContext::genericPrecisionChanged);
}

void UnitContextAdapter::setCoordinateSystem(kelCore::CoordinateSystem coordSys)
{
  store_(coordinateSystem_, coordSys, &UnitContext::coordinateSystemChanged);
}

void UnitContextAdapter::setMagneticVariance(kelCore::MagneticVariance mv)
{
  store_(magneticVariance_, mv, &UnitContext::magneticVarianceChanged);
}

void UnitContextAdapter::setTimeZone(kelCore::TimeZone zone)
{
  store_(timeZone_, zone, &UnitContext::timeZoneChanged);
}

// The chosen datum and the converter are independent; changing one leaves the other alone.
void UnitContextAdapter::setVerticalDatum(kelCore::VerticalDatum vd)
{
  store_(verticalDatum_, vd, &UnitContext::verticalDatumChanged);
}

void UnitContextAdapter::setReferenceYear(int refYear)
{
  store_(referenceYear_, refYear, &UnitContext::referenceYearChanged);
}

void UnitContextAdapter::setDatumConvert(DatumConvertPtr datum)
{
  // Identity decides, not content: another converter with equal settings counts as a change, while
  // altering the held converter and setting it again emits nothing.
  if (datum.get() == datumConvert_.get())
    return;
  // The adapter lets go of the previous converter here, before either signal, so slots calling
  // datumConvert() already get the new pointer, which may be empty.
  datumConvert_ = datum;
  emit datumConvertPtrChanged(datum);
  emit unitsChanged(this);
}

}
