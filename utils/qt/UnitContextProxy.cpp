/*
 * Stands in for a context that can be exchanged while listeners stay connected to the proxy. Reads
 * and writes go straight to the current subject, and nothing but the subject pointer decides the
 * answer; without a subject, reads give the initial values and writes are dropped. setSubject
 * moves the relay connections to the new subject, then announces the values that differ between
 * the old and the new one. The setters emit nothing themselves: a change is heard when the
 * subject's own signals come back through that relay.
 */
#include "utils/qt/UnitContextProxy.h"

#include "utils/qt/UnitContextAdapter.h"

namespace UTILS
{

namespace
{

/// Calls visit(getter, change signal) for each stored value but the converter, in the values' order.
template <class Visit>
void forEachPlainValue(Visit&& visit)
{
  // Both the relay and the comparison in setSubject run over this list, so a value missing here
  // would have no signal of its own passed on and would not be compared. The order is also the
  // order of the signals when subjects are exchanged. The converter stays out because it is
  // compared by address.
  visit(&UnitContext::timeFormat, &UnitContext::timeFormatChanged);
  visit(&UnitContext::timePrecision, &UnitContext::timePrecisionChanged);
  visit(&UnitContext::geodeticUnits, &UnitContext::geodeticUnitsChanged);
  visit(&UnitContext::geodeticPrecision, &UnitContext::geodeticPrecisionChanged);
  visit(&UnitContext::distanceUnits, &UnitContext::distanceUnitsChanged);
  visit(&UnitContext::distancePrecision, &UnitContext::distancePrecisionChanged);
  visit(&UnitContext::altitudeUnits, &UnitContext::altitudeUnitsChanged);
  visit(&UnitContext::altitudePrecision, &UnitContext::altitudePrecisionChanged);
  visit(&UnitContext::angleUnits, &UnitContext::angleUnitsChanged);
  visit(&UnitContext::anglePrecision, &UnitContext::anglePrecisionChanged);
  visit(&UnitContext::speedUnits, &UnitContext::speedUnitsChanged);
  visit(&UnitContext::speedPrecision, &UnitContext::speedPrecisionChanged);
  visit(&UnitContext::genericPrecision, &UnitContext::genericPrecisionChanged);
  visit(&UnitContext::coordinateSystem, &UnitContext::coordinateSystemChanged);
  visit(&UnitContext::magneticVariance, &UnitContext::magneticVarianceChanged);
  visit(&UnitContext::timeZone, &UnitContext::timeZoneChanged);
  visit(&UnitContext::verticalDatum, &UnitContext::verticalDatumChanged);
  visit(&UnitContext::referenceYear, &UnitContext::referenceYearChanged);
}

}

UnitContextProxy::UnitContextProxy(UnitContext* subject)
  : UnitContext(nullptr),
    subject_(subject)
{
}

UnitContextProxy::~UnitContextProxy() = default;

UnitContext* UnitContextProxy::subject() const
{
  return subject_;
}

void UnitContextProxy::connectRelay_(UnitContext* source)
{
  // This signal goes through a slot because it carries a context: joined signal to signal, it
  // would hand listeners the subject instead of the proxy.
  connect(source, &UnitContext::unitsChanged, this, &UnitContextProxy::reemit_);
  // The value signals are joined directly, as their arguments hold for the proxy too. The getter
  // of each pair is not needed here.
  forEachPlainValue([this, source](auto, auto changed) { connect(source, changed, this, changed); });
  connect(source, &UnitContext::datumConvertPtrChanged, this, &UnitContext::datumConvertPtrChanged);
}

void UnitContextProxy::setSubject(UnitContext* newSubject)
{
  if (newSubject == subject_)
    return;
  UnitContext* const oldSubject = subject_;
  // Every connection from the old subject to this proxy is a relay connection.
  if (oldSubject)
    disconnect(oldSubject, nullptr, this, nullptr);
  // The pointer changes before any signal is emitted, so slots that read the proxy get the new
  // subject's values.
  subject_ = newSubject;
  // Clearing the subject ends here without a signal; from now on the getters answer the initial
  // values.
  if (!newSubject)
    return;
  // The relay is in place before the announcements, so a change that a slot makes to the new
  // subject meanwhile is passed on as well.
  connectRelay_(newSubject);

  // Without an old subject every value counts as changed.
  bool valueChanged = false;
  // Only differences are announced. If the old subject has time precision 3 and the new one 5,
  // with all else equal, timePrecisionChanged(5) is the one value signal. The old subject is still
  // read here, so it must stay alive until the exchange is done.
  forEachPlainValue([&](auto getter, auto changed) {
    const auto value = (newSubject->*getter)();
    if (oldSubject && (oldSubject->*getter)() == value)
      return;
    emit (this->*changed)(value);
    valueChanged = true;
  });
  const DatumConvertPtr datum = newSubject->datumConvert();
  // Two subjects sharing one converter, or both having none, count as equal. Without an old
  // subject the signal goes out even with an empty pointer.
  const bool datumChanged = !oldSubject || oldSubject->datumConvert().get() != datum.get();
  if (datumChanged)
    emit datumConvertPtrChanged(datum);
  // One general signal covers the whole exchange, however many values differ, and none is sent if
  // all are equal.
  if (datumChanged || valueChanged)
    emit unitsChanged(this);
  // This comes last, after listeners have received the new values, and also when no value
  // differed. The old subject may be null.
  emit subjectChanged(newSubject, oldSubject);
}

// The context carried by the incoming signal is ignored; Qt lets a slot take fewer arguments than
// the signal.
void UnitContextProxy::reemit_()
{
  emit unitsChanged(this);
}

// The call through the member pointer is virtual, so it reaches the subject's own override, and a
// proxy can itself serve as a subject. T must come out the same for the getter and the initial
// value.
template <typename T>
T UnitContextProxy::get_(T (UnitContext::*getter)() const, T initial) const
{
  return subject_ ? (subject_->*getter)() : initial;
}

// A value given while there is no subject is lost, not kept for a later one. With a subject, its
// setter decides whether the value is a change.
template <typename T>
void UnitContextProxy::forward_(void (UnitContext::*setter)(T), T value)
{
  if (subject_)
    (subject_->*setter)(value);
}

kelCore::TimeFormat UnitContextProxy::timeFormat() const
{
  return get_(&UnitContext::timeFormat, UnitContextInitialValues::TIME_FORMAT);
}

unsigned int UnitContextProxy::timePrecision() const
{
  return get_(&UnitContext::timePrecision, UnitContextInitialValues::TIME_PRECISION);
}

// Without a subject this answers degrees and minutes, which differs from the default argument of
// geodeticUnitsChanged, plain degrees.
UnitType_t UnitContextProxy::geodeticUnits() const
{
  return get_(&UnitContext::geodeticUnits, UnitContextInitialValues::GEODETIC_UNITS);
}

unsigned int UnitContextProxy::geodeticPrecision() const
{
  return get_(&UnitContext::geodeticPrecision, UnitContextInitialValues::GEODETIC_PRECISION);
}

UnitType_t UnitContextProxy::distanceUnits() const
{
  return get_(&UnitContext::distanceUnits, UnitContextInitialValues::DISTANCE_UNITS);
}

unsigned int UnitContextProxy::distancePrecision() const
{
  return get_(&UnitContext::distancePrecision, UnitContextInitialValues::DISTANCE_PRECISION);
}

UnitType_t UnitContextProxy::altitudeUnits() const
{
  return get_(&UnitContext::altitudeUnits, UnitContextInitialValues::ALTITUDE_UNITS);
}

unsigned int UnitContextProxy::altitudePrecision() const
{
  return get_(&UnitContext::altitudePrecision, UnitContextInitialValues::ALTITUDE_PRECISION);
}

UnitType_t UnitContextProxy::angleUnits() const
{
  return get_(&UnitContext::angleUnits, UnitContextInitialValues::ANGLE_UNITS);
}

unsigned int UnitContextProxy::anglePrecision() const
{
  return get_(&UnitContext::anglePrecision, UnitContextInitialValues::ANGLE_PRECISION);
}

UnitType_t UnitContextProxy::speedUnits() const
{
  return get_(&UnitContext::speedUnits, UnitContextInitialValues::SPEED_UNITS);
}

unsigned int UnitContextProxy::speedPrecision() const
{
  return get_(&UnitContext::speedPrecision, UnitContextInitialValues::SPEED_PRECISION);
}

unsigned int UnitContextProxy::genericPrecision() const
{
  return get_(&UnitContext::genericPrecision, UnitContextInitialValues::GENERIC_PRECISION);
}

kelCore::CoordinateSystem UnitContextProxy::coordinateSystem() const
{
  return get_(&UnitContext::coordinateSystem, UnitContextInitialValues::COORDINATE_SYSTEM);
}

kelCore::MagneticVariance UnitContextProxy::magneticVariance() const
{
  return get_(&UnitContext::magneticVariance, UnitContextInitialValues::MAGNETIC_VARIANCE);
}

kelCore::TimeZone UnitContextProxy::timeZone() const
{
  return get_(&UnitContext::timeZone, UnitContextInitialValues::TIME_ZONE);
}

kelCore::VerticalDatum UnitContextProxy::verticalDatum() const
{
  return get_(&UnitContext::verticalDatum, UnitContextInitialValues::VERTICAL_DATUM);
}

int UnitContextProxy::referenceYear() const
{
  return get_(&UnitContext::referenceYear, UnitContextInitialValues::REFERENCE_YEAR);
}

// The fallback is an empty pointer, so callers have to test the result whether or not there is a
// subject.
DatumConvertPtr UnitContextProxy::datumConvert() const
{
  return get_(&UnitContext::datumConvert, DatumConvertPtr());
}

// Reading back right after a setter gives what the subject holds, since the proxy keeps no copy of
// any value.
void UnitContextProxy::setTimeFormat(kelCore::TimeFormat fmt) { forward_(&UnitContext::setTimeFormat, fmt); }
void UnitContextProxy::setTimePrecision(unsigned int prec) { forward_(&UnitContext::setTimePrecision, prec); }
void UnitContextProxy::setGeodeticUnits(UnitType_t unit) { forward_(&UnitContext::setGeodeticUnits, unit); }
void UnitContextProxy::setGeodeticPrecision(unsigned int prec) { forward_(&UnitContext::setGeodeticPrecision, prec); }
void UnitContextProxy::setDistanceUnits(UnitType_t unit) { forward_(&UnitContext::setDistanceUnits, unit); }
void UnitContextProxy::setDistancePrecision(unsigned int prec) { forward_(&UnitContext::setDistancePrecision, prec); }
void UnitContextProxy::setAltitudeUnits(UnitType_t unit) { forward_(&UnitContext::setAltitudeUnits, unit); }
void UnitContextProxy::setAltitudePrecision(unsigned int prec) { forward_(&UnitContext::setAltitudePrecision, prec); }
void UnitContextProxy::setAngleUnits(UnitType_t unit) { forward_(&UnitContext::setAngleUnits, unit); }
void UnitContextProxy::setAnglePrecision(unsigned int prec) { forward_(&UnitContext::setAnglePrecision, prec); }
void UnitContextProxy::setSpeedUnits(UnitType_t unit) { forward_(&UnitContext::setSpeedUnits, unit); }
void UnitContextProxy::setSpeedPrecision(unsigned int prec) { forward_(&UnitContext::setSpeedPrecision, prec); }
void UnitContextProxy::setGenericPrecision(unsigned int prec) { forward_(&UnitContext::setGenericPrecision, prec); }

void UnitContextProxy::setCoordinateSystem(kelCore::CoordinateSystem coordSys)
{
  forward_(&UnitContext::setCoordinateSystem, coordSys);
}

void UnitContextProxy::setMagneticVariance(kelCore::MagneticVariance mv)
{
  forward_(&UnitContext::setMagneticVariance, mv);
}

void UnitContextProxy::setTimeZone(kelCore::TimeZone zone) { forward_(&UnitContext::setTimeZone, zone); }
void UnitContextProxy::setVerticalDatum(kelCore::VerticalDatum vd) { forward_(&UnitContext::setVerticalDatum, vd); }
void UnitContextProxy::setReferenceYear(int refYear) { forward_(&UnitContext::setReferenceYear, refYear); }
// The proxy keeps no hold on the converter; it only hands the pointer to the subject.
void UnitContextProxy::setDatumConvert(DatumConvertPtr datum) { forward_(&UnitContext::setDatumConvert, datum); }

}
