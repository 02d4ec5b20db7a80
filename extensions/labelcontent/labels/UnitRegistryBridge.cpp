/*
 * Copies the registry's present choices into the label context, then connects to the change
 * signals so that later choices follow. The connections name the bridge as receiver, so Qt drops
 * them when it is destroyed and no handler writes through units_ afterwards.
 */
#include "core/time/UnitContext.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "extensions/labelcontent/labels/UnitRegistryBridge.h"

namespace Orvane { namespace LabelContent {

UnitRegistryBridge::UnitRegistryBridge(const UTILS::UnitRegistry& registry, kelCore::UnitContext& units,
  Follows follows)
  : units_(units)
{
  units_.setReferenceYear(registry.referenceYear());
  units_.setDatumConvert(registry.datumConvert());
  connect(&registry, &UTILS::UnitRegistry::referenceYearChanged, this, [this](int year) {
    units_.setReferenceYear(year);
  });
  connect(&registry, &UTILS::UnitRegistry::datumConvertChanged, this, [this](UTILS::DatumConvertPtr convert) {
    units_.setDatumConvert(convert);
  });
  // With YEAR_AND_DATUM the context's time format and precision stay untouched.
  if (follows != YEAR_DATUM_AND_TIME)
    return;
  // Time settings are read from the global context and their changes are signalled by it, not by
  // the registry.
  const UTILS::UnitContext* global = registry.globalContext();
  units_.setTimeFormat(global->timeFormat());
  units_.setTimePrecision(global->timePrecision());
  connect(global, &UTILS::UnitContext::timeFormatChanged, this, [this](kelCore::TimeFormat format) {
    units_.setTimeFormat(format);
  });
  connect(global, &UTILS::UnitContext::timePrecisionChanged, this, [this](unsigned int precision) {
    units_.setTimePrecision(precision);
  });
}

UnitRegistryBridge::~UnitRegistryBridge() = default;

} }
