/*
 * Keeps a text formatter in step with the units the user chose. The settings come from a named
 * context of the registry, or from a private one when there is no registry, and are copied whole
 * into the core's adapter at construction and on each change signal. The formatter is built on
 * that adapter, so a reference to it stays good while the units change.
 */
#include "core/geodesy/Units.h"
#include "core/geodesy/UnitsRegistry.h"
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "extensions/databrowser/DisplayUnits.h"
#include "utils/qt/UnitContextAdapter.h"
#include "utils/qt/UnitRegistry.h"
#include "utils/units/Units.h"

namespace Orvane::DataBrowser
{

// The initializers build on one another: the context uses the private one and the formatter uses
// the adapter, so the members have to be declared in this order.
DisplayUnits::DisplayUnits(UTILS::UnitRegistry* registry, const QString& name,
  std::shared_ptr<kelCore::DatumConvert> datumConvert)
  : ownContext_(registry ? nullptr : std::make_unique<UTILS::UnitContextAdapter>()),
    context_(registry ? registry->getOrCreateContext(name) : ownContext_.get()),
    formatterUnits_(std::make_unique<kelCore::UnitContextAdapter>()),
    formatter_(std::make_unique<kelCore::UnitContextFormatter>(formatterUnits_.get()))
{
  formatterUnits_->setDatumConvert(std::move(datumConvert));
  follow_();
  following_ = QObject::connect(context_, &UTILS::UnitContext::unitsChanged, [this] { follow_(); });
}

// The lambda was connected without a receiver object, so Qt would not drop it by itself; a
// registry context that lives on would call into a destroyed object.
DisplayUnits::~DisplayUnits() { QObject::disconnect(following_); }

namespace
{

/// How latitudes and longitudes print in the units.
kelCore::GeodeticFormat geodeticFormat(UTILS::UnitType_t units)
{
  switch (units)
  {
  case UTILS::CU_DEGREES_MINUTES: return kelCore::FMT_DEGREES_MINUTES;
  case UTILS::CU_DEGREES_MINUTES_SECONDS: return kelCore::FMT_DEGREES_MINUTES_SECONDS;
  case UTILS::CU_RADIANS: return kelCore::FMT_RADIANS;
  case UTILS::CU_BAM: return kelCore::FMT_BAM;
  default: return kelCore::FMT_DEGREES;
  }
}

/// The core's units of the code, found by its abbreviation; false when the core has none such.
bool coreUnits(UTILS::UnitType_t units, kelCore::Units& found)
{
  // Built once, on the first call, and shared by all later lookups.
  static const kelCore::UnitsRegistry registry = [] {
    kelCore::UnitsRegistry defaults;
    defaults.registerDefaultUnits();
    return defaults;
  }();
  // Angles in degrees and minutes (and seconds) print as degrees.
  if (units == UTILS::CU_DEGREES_MINUTES || units == UTILS::CU_DEGREES_MINUTES_SECONDS)
    units = UTILS::CU_DEGREES;
  // The two libraries number their units differently, so the abbreviation is the common key; a
  // result of 0 means found.
  return registry.unitsByAbbreviation(UTILS::unitsGetTypeAbbrevStringNoNull(units), found) == 0;
}

}

// A unit the core does not know is skipped and the adapter keeps the one it had, while the
// precision is still copied.
void DisplayUnits::follow_()
{
  kelCore::UnitContextAdapter& units = *formatterUnits_;
  units.setTimeFormat(context_->timeFormat());
  units.setTimePrecision(context_->timePrecision());
  units.setTimeZone(context_->timeZone());
  units.setGeodeticFormat(geodeticFormat(context_->geodeticUnits()));
  units.setGeodeticPrecision(context_->geodeticPrecision());
  kelCore::Units found;
  if (coreUnits(context_->distanceUnits(), found))
    units.setDistanceUnits(found);
  units.setDistancePrecision(context_->distancePrecision());
  if (coreUnits(context_->altitudeUnits(), found))
    units.setAltitudeUnits(found);
  units.setAltitudePrecision(context_->altitudePrecision());
  if (coreUnits(context_->angleUnits(), found))
    units.setAngleUnits(found);
  units.setAnglePrecision(context_->anglePrecision());
  if (coreUnits(context_->speedUnits(), found))
    units.setSpeedUnits(found);
  units.setSpeedPrecision(context_->speedPrecision());
  units.setGenericPrecision(context_->genericPrecision());
  units.setCoordinateSystem(context_->coordinateSystem());
  units.setMagneticVariance(context_->magneticVariance());
  units.setVerticalDatum(context_->verticalDatum());
  units.setReferenceYear(context_->referenceYear());
}

UTILS::UnitContext* DisplayUnits::context() const { return context_; }

const kelCore::TextFormatter& DisplayUnits::formatter() const { return *formatter_; }

}
