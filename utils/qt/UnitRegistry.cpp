/*
 * Holds the global unit context and the named ones, and moves their values to and from a settings
 * store. forEachStoredValue is the one list of stored values; saveContextToSettings_ walks it with
 * the getters and fillContext_ with the setters. A change in an adapter or the global context
 * emits unitsChanged, which saves that context, while a change in the store reaches
 * SettingsListener, which reloads the context named in the key. Three maps index the same records:
 * the one by name owns them, the other two hold plain pointers and have to be kept in step with
 * it.
 */
#include "utils/qt/UnitRegistry.h"

#include <type_traits>
#include "utils/qt/UnitContextAdapter.h"
#include "utils/qt/UnitContextProxy.h"
#include "utils/qt/UnitMetaData.h"

namespace UTILS
{

namespace
{

// Kept out of forEachStoredValue because it records which subject a proxy has, not a value of a
// UnitContext; the global context has no use for it.
const QString MIRROR_GLOBAL_FIELD = QStringLiteral("Mirror Global");

/// Calls visit(field name, metadata, getter, setter) for each stored value, in the order of the keys.
template <class Visit>
void forEachStoredValue(Visit&& visit)
{
  // These names are the second half of the settings keys, as in "Global/Time Format", so renaming
  // one leaves behind the values stored under the old name. Distances and altitudes share their
  // unit choices but have separate keys.
  visit("Time Format", MD_TIMEFORMAT, &UnitContext::timeFormat, &UnitContext::setTimeFormat);
  visit("Time Precision", MD_PRECISION_TIME, &UnitContext::timePrecision, &UnitContext::setTimePrecision);
  visit("Coordinate System", MD_COORDSYS, &UnitContext::coordinateSystem, &UnitContext::setCoordinateSystem);
  visit("Geodetic Units", MD_GEODETICUNITS, &UnitContext::geodeticUnits, &UnitContext::setGeodeticUnits);
  visit("Geodetic Precision", MD_PRECISION_SIX, &UnitContext::geodeticPrecision,
    &UnitContext::setGeodeticPrecision);
  visit("Distance Units", MD_DISTANCEUNITS, &UnitContext::distanceUnits, &UnitContext::setDistanceUnits);
  visit("Distance Precision", MD_PRECISION_ONE, &UnitContext::distancePrecision,
    &UnitContext::setDistancePrecision);
  visit("Altitude Units", MD_DISTANCEUNITS, &UnitContext::altitudeUnits, &UnitContext::setAltitudeUnits);
  visit("Altitude Precision", MD_PRECISION_ONE, &UnitContext::altitudePrecision,
    &UnitContext::setAltitudePrecision);
  visit("Angle Units", MD_ANGLEUNITS, &UnitContext::angleUnits, &UnitContext::setAngleUnits);
  visit("Angle Precision", MD_PRECISION_ONE, &UnitContext::anglePrecision, &UnitContext::setAnglePrecision);
  visit("Speed Units", MD_SPEEDUNITS, &UnitContext::speedUnits, &UnitContext::setSpeedUnits);
  visit("Speed Precision", MD_PRECISION_ONE, &UnitContext::speedPrecision, &UnitContext::setSpeedPrecision);
  visit("Generic Precision", MD_PRECISION_THREE, &UnitContext::genericPrecision,
    &UnitContext::setGenericPrecision);
  visit("Magnetic Variance", MD_MAGNETICVARIANCE, &UnitContext::magneticVariance,
    &UnitContext::setMagneticVariance);
  visit("Time Zone", MD_TIMEZONE, &UnitContext::timeZone, &UnitContext::setTimeZone);
  visit("Vertical Datum", MD_VERTICALDATUM, &UnitContext::verticalDatum, &UnitContext::setVerticalDatum);
}

/// The settings key of a context's field.
QString fieldKey(const QString& contextName, const QString& field)
{
  return contextName + QLatin1Char('/') + field;
}

/// Enumerations are stored as int, precisions as unsigned int.
template <typename T>
QVariant storedForm(T value)
{
  if constexpr (std::is_enum_v<T>)
    return QVariant(static_cast<int>(value));
  else
    return QVariant(value);
}

/// Hands a value read with QVariant::toInt to the setter, as the setter's type.
template <typename T>
void setFromStoredForm(UnitContext& context, void (UnitContext::*setter)(T), int stored)
{
  (context.*setter)(static_cast<T>(stored));
}

}

// Keeps a plain pointer back to the registry, whose destructor takes the listener off the store
// before tearing down the contexts.
UnitRegistry::SettingsListener::SettingsListener(UnitRegistry* registry)
  : registry_(registry)
{
}

void UnitRegistry::SettingsListener::onSettingChange(const QString& name, const QVariant&)
{
  // A key such as "Global/Time Format" gives two parts; a name with any other number of parts is
  // ignored.
  const QStringList parts = name.split(QLatin1Char('/'), Qt::KeepEmptyParts);
  if (parts.size() != 2)
    return;
  const QString& contextName = parts[0];
  if (contextName == QLatin1String(GLOBAL_GROUP_NAME))
  {
    registry_->fillContext_(registry_->globalContext_.get(), contextName);
    return;
  }
  const auto found = registry_->contextsByName_.find(contextName);
  if (found != registry_->contextsByName_.end())
    registry_->fillContext_(found->second->adapter.get(), contextName);
}

UnitRegistry::UnitRegistry(QObject* parent)
  : QObject(parent),
    globalContext_(std::make_unique<UnitContextAdapter>()),
    settings_(nullptr),
    referenceYear_(UnitContextInitialValues::REFERENCE_YEAR)
{
  globalContext_->setObjectName(QLatin1String(GLOBAL_GROUP_NAME));
  settingsListener_ = std::make_shared<SettingsListener>(this);
  connect(globalContext_.get(), &UnitContext::unitsChanged, this, &UnitRegistry::saveContextToSettings_);
}

UnitRegistry::~UnitRegistry()
{
  // The store is left first, so that its changes no longer reach the registry during teardown. The
  // maps of plain pointers go before contextsByName_, which deletes the records, and the proxies
  // are gone before the global context they may have as subject.
  if (settings_)
    settings_->removeObserver(settingsListener_);
  contextsByProxy_.clear();
  contextsByAdapter_.clear();
  contextsByName_.clear();
  globalContext_.reset();
  settingsListener_.reset();
  datumConvert_.reset();
}

int UnitRegistry::referenceYear() const
{
  return referenceYear_;
}

DatumConvertPtr UnitRegistry::datumConvert() const
{
  return datumConvert_;
}

UnitContext* UnitRegistry::globalContext() const
{
  return globalContext_.get();
}

// Returns the proxy rather than the adapter, so the pointer a caller keeps stays the same when
// setGlobalMirror swaps the subject behind it.
UnitContext* UnitRegistry::getContext(const QString& name) const
{
  const auto found = contextsByName_.find(name);
  return found == contextsByName_.end() ? nullptr : found->second->proxy.get();
}

UnitContext* UnitRegistry::getOrCreateContext(const QString& name)
{
  UnitContext* existing = getContext(name);
  if (existing)
    return existing;

  auto record = std::make_unique<ContextData>();
  record->name = name;
  record->adapter = std::make_unique<UnitContextAdapter>();
  record->proxy = std::make_unique<UnitContextProxy>();
  record->proxy->setSubject(globalContext_.get());
  record->proxy->setObjectName(name);
  // Moving the unique_ptr into the map leaves the record where it is, so this pointer stays good
  // for the other two maps.
  ContextData* const data = record.get();
  contextsByName_[name] = std::move(record);
  contextsByProxy_[data->proxy.get()] = data;
  contextsByAdapter_[data->adapter.get()] = data;

  // The record has to be in the maps by now: fillContext_ ends by looking the proxy up by name and
  // applying the stored mirror flag. A stored false therefore emits contextGlobalMirrorChanged
  // before contextAdded.
  if (settings_)
    fillContext_(data->adapter.get(), name);
  data->adapter->setReferenceYear(referenceYear_);
  data->adapter->setDatumConvert(datumConvert_);
  // Connected last, so that loading the new context saves nothing.
  connect(data->adapter.get(), &UnitContext::unitsChanged, this, &UnitRegistry::saveContextToSettings_);
  emit contextAdded(name, data->proxy.get());
  return data->proxy.get();
}

int UnitRegistry::count() const
{
  return static_cast<int>(contextsByName_.size());
}

QStringList UnitRegistry::allContextNames() const
{
  QStringList names;
  for (const auto& entry : contextsByName_)
    names.append(entry.first);
  return names;
}

QList<UnitContext*> UnitRegistry::allContexts() const
{
  QList<UnitContext*> contexts;
  for (const auto& entry : contextsByProxy_)
    contexts.append(entry.second->proxy.get());
  return contexts;
}

bool UnitRegistry::isGlobalMirror(const UnitContext* context) const
{
  if (!context || context == globalContext_.get())
    return false;
  const UnitContextProxy* proxy = qobject_cast<const UnitContextProxy*>(context);
  return proxy && proxy->subject() == globalContext_.get();
}

void UnitRegistry::setGlobalMirror(UnitContext* context, bool mirror)
{
  if (context == globalContext_.get())
    return;
  // Only this registry's proxies are keys here, so null, an adapter or another registry's context
  // ends the call.
  const auto found = contextsByProxy_.find(context);
  if (found == contextsByProxy_.end())
    return;
  ContextData* const data = found->second;
  UnitContext* const target = mirror ? static_cast<UnitContext*>(globalContext_.get()) : data->adapter.get();
  if (data->proxy->subject() == target)
    return;
  // The subject is switched before the write, so if the store reports the key back, the reload
  // finds the target in place and the test above stops it.
  data->proxy->setSubject(target);
  if (settings_)
    settings_->setValue(fieldKey(data->name, MIRROR_GLOBAL_FIELD), mirror, MD_MIRRORGLOBAL,
      kelQt::Settings::ObserverPtr());
  emit contextGlobalMirrorChanged(data->proxy.get(), mirror);
}

void UnitRegistry::setReferenceYear(int year)
{
  if (year == referenceYear_)
    return;
  referenceYear_ = year;
  // Adapters of mirroring contexts get the year too, so they already hold it when mirroring ends;
  // a proxy reads it from its subject.
  globalContext_->setReferenceYear(year);
  for (const auto& entry : contextsByName_)
    entry.second->adapter->setReferenceYear(year);
  emit referenceYearChanged(year);
}

void UnitRegistry::setDatumConvert(DatumConvertPtr datumConvert)
{
  // Compares by address, so a second converter with equal contents counts as a change.
  if (datumConvert.get() == datumConvert_.get())
    return;
  datumConvert_ = datumConvert;
  globalContext_->setDatumConvert(datumConvert);
  for (const auto& entry : contextsByName_)
    entry.second->adapter->setDatumConvert(datumConvert);
  emit datumConvertChanged(datumConvert);
}

void UnitRegistry::bindTo(kelQt::Settings* settings)
{
  if (settings_)
    settings_->removeObserver(settingsListener_);
  settings_ = settings;
  if (!settings_)
    return;
  {
    // Without the block, the first setter that changes a value would trigger a save of all 17
    // fields and overwrite stored ones not yet read. Other listeners get no change signals from
    // the blocked context either.
    const QSignalBlocker block(globalContext_.get());
    fillContext_(globalContext_.get(), QLatin1String(GLOBAL_GROUP_NAME));
  }
  for (const auto& entry : contextsByName_)
  {
    const QSignalBlocker block(entry.second->adapter.get());
    fillContext_(entry.second->adapter.get(), entry.first);
  }
  // Observing starts after the load, so a mirror flag written by setGlobalMirror during it does
  // not come back to the listener.
  settings_->addObserver(settingsListener_);
}

void UnitRegistry::saveContextToSettings_(UnitContext* context)
{
  if (!settings_ || !context)
    return;
  ContextScope scope = SCOPE_GLOBAL;
  const QString name = contextName_(context, &scope);
  // A proxy is never saved (its subject is), nor a context the registry does not hold.
  if (name.isEmpty() || scope == SCOPE_PROXY)
    return;
  forEachStoredValue([this, context, &name](const char* field, const kelQt::Settings::MetaData& metaData,
                       auto getter, auto) {
    settings_->setValue(fieldKey(name, QLatin1String(field)), storedForm((context->*getter)()), metaData,
      kelQt::Settings::ObserverPtr());
  });
}

QString UnitRegistry::contextName_(const UnitContext* context, ContextScope* scope) const
{
  // The context pointer is only compared, not followed, so null or an unknown context gives an
  // empty name and leaves the caller's scope untouched.
  ContextScope found = SCOPE_GLOBAL;
  QString name;
  if (context == globalContext_.get())
    name = QLatin1String(GLOBAL_GROUP_NAME);
  else if (contextsByAdapter_.count(context))
  {
    found = SCOPE_ADAPTER;
    name = contextsByAdapter_.at(context)->name;
  }
  else if (contextsByProxy_.count(context))
  {
    found = SCOPE_PROXY;
    name = contextsByProxy_.at(context)->name;
  }
  else
    return QString();
  if (scope)
    *scope = found;
  return name;
}

int UnitRegistry::fillContext_(UnitContext* context, const QString& name)
{
  if (!settings_ || !context)
    return 1;
  forEachStoredValue([this, context, &name](const char* field, const kelQt::Settings::MetaData& metaData, auto,
                       auto setter) {
    const QVariant stored = settings_->value(fieldKey(name, QLatin1String(field)), metaData,
      kelQt::Settings::ObserverPtr());
    setFromStoredForm(*context, setter, stored.toInt());
  });
  if (context == globalContext_.get())
    return 0;
  // Applied after the values are in, so a proxy that switches to its adapter here announces the
  // loaded values, not the old ones.
  const bool mirror = settings_->value(fieldKey(name, MIRROR_GLOBAL_FIELD), MD_MIRRORGLOBAL,
    kelQt::Settings::ObserverPtr()).toBool();
  setGlobalMirror(getContext(name), mirror);
  return 0;
}

}
