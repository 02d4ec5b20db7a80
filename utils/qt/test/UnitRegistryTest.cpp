/*
 * Checks a registry that hands out named unit contexts and keeps them in step with a settings
 * store. Each named context is a proxy that reads either the global context or values of its own,
 * and setGlobalMirror() switches between the two. After bindTo(), a change to a context is
 * normally written under its name and field, such as HUD/Time Format, and a change in the store is
 * loaded back. Tests seed a SettingsModel, bind, act, and compare values, stored keys and logged
 * signals. The final two tests pin the metadata that supplies defaults, ranges and choices.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestPrinters.h"
#include "qttoolkit/settings/test/SettingsTestSupport.h"
#include "utils/qt/NullDatumConvert.h"
#include "utils/qt/UnitContextAdapter.h"
#include "utils/qt/UnitContextProxy.h"
#include "utils/qt/UnitMetaData.h"
#include "utils/qt/UnitRegistry.h"
#include "utils/qt/test/UnitContextTestSupport.h"

using kelQt::Settings;
using kelQt::SettingsModel;
using UTILS::DatumConvertPtr;
using UTILS::UnitContext;
using UTILS::UnitRegistry;
using kelUtilsQtTest::SignalLog;
typedef std::vector<QString> Log;

namespace
{

/// The 17 stored fields of a context, in the order they are read and written.
const QStringList FIELDS = {"Time Format", "Time Precision", "Coordinate System", "Geodetic Units",
  "Geodetic Precision", "Distance Units", "Distance Precision", "Altitude Units", "Altitude Precision", "Angle Units",
  "Angle Precision", "Speed Units", "Speed Precision", "Generic Precision", "Magnetic Variance", "Time Zone",
  "Vertical Datum"};

/// Records the registry's own signals into the shared log.
void watchRegistry(UnitRegistry& registry, SignalLog& log)
{
  QObject::connect(&registry, &UnitRegistry::contextAdded, [&log](const QString& name, UnitContext* context) {
    log.note(QString("registry:contextAdded(%1,%2)").arg(name, context->objectName()));
  });
  QObject::connect(&registry, &UnitRegistry::contextGlobalMirrorChanged, [&log](UnitContext* context, bool mirror) {
    // The flag prints as 1 or 0, so leaving the global context reads as (HUD,0).
    log.note(QString("registry:contextGlobalMirrorChanged(%1,%2)").arg(context->objectName()).arg(mirror));
  });
  QObject::connect(&registry, &UnitRegistry::referenceYearChanged,
    [&log](int year) { log.note(QString("registry:referenceYearChanged(%1)").arg(year)); });
  QObject::connect(&registry, &UnitRegistry::datumConvertChanged,
    [&log](const DatumConvertPtr&) { log.note("registry:datumConvertChanged"); });
}

/// The keys of the store whose names start with the prefix.
QStringList keysStartingWith(const Settings& settings, const QString& prefix)
{
  QStringList keys;
  for (const QString& name : settings.allNames())
  {
    // The prefix is passed with its slash, so Global/ does not also pick up a longer name that
    // begins with Global.
    if (name.startsWith(prefix))
      keys.append(name);
  }
  return keys;
}

}

TEST(UnitRegistry, CreatesEachNamedContextOnceAndKeepsTheGlobalContextApart)
{
  UnitRegistry registry;
  QSignalSpy added(&registry, &UnitRegistry::contextAdded);
  EXPECT_EQ(registry.globalContext()->objectName(), "Global");
  // Pins the methods this class adds to the meta-object, by number, order and exact signature.
  // Subtracting methodOffset() leaves out the inherited ones. A new signal or slot has to be
  // entered in this list.
  const QMetaObject* meta = registry.metaObject();
  const QList<QByteArray> methods = {"contextAdded(QString,UTILS::UnitContext*)",
    "contextGlobalMirrorChanged(UTILS::UnitContext*,bool)", "referenceYearChanged(int)",
    "datumConvertChanged(UTILS::DatumConvertPtr)", "saveContextToSettings_(UTILS::UnitContext*)"};
  // Stops the test on a mismatch, because the loop below indexes both sides by the same count.
  ASSERT_EQ(meta->methodCount() - meta->methodOffset(), methods.size());
  for (int i = 0; i < methods.size(); ++i)
    EXPECT_EQ(meta->method(meta->methodOffset() + i).methodSignature(), methods[i]);
  // Looking up a name does not create it.
  EXPECT_EQ(registry.getContext("HUD"), nullptr);

  UnitContext* hud = registry.getOrCreateContext("HUD");
  EXPECT_EQ(registry.getOrCreateContext("HUD"), hud);
  // Names are case-sensitive, so this is a second context.
  UnitContext* lower = registry.getOrCreateContext("hud");
  EXPECT_NE(lower, hud);
  EXPECT_EQ(added.count(), 2);
  EXPECT_EQ(registry.getContext("HUD"), hud);
  EXPECT_EQ(hud->objectName(), "HUD");

  // The global context is in neither the count nor the lists.
  EXPECT_EQ(registry.count(), 2);
  EXPECT_EQ(registry.allContextNames(), QStringList({"HUD", "hud"}));
  const QList<UnitContext*> all = registry.allContexts();
  EXPECT_EQ(all.size(), 2);
  EXPECT_TRUE(all.contains(hud) && all.contains(lower));
}

TEST(UnitRegistry, NewContextsMirrorTheGlobalContext)
{
  UnitRegistry registry;
  UnitContext* hud = registry.getOrCreateContext("HUD");
  EXPECT_TRUE(registry.isGlobalMirror(hud));
  EXPECT_EQ(qobject_cast<UTILS::UnitContextProxy*>(hud)->subject(), registry.globalContext());
  EXPECT_FALSE(registry.isGlobalMirror(registry.globalContext()));
  EXPECT_FALSE(registry.isGlobalMirror(nullptr));

  // Any proxy of the global context counts, not only the registry's own.
  UTILS::UnitContextProxy foreign;
  foreign.setSubject(registry.globalContext());
  EXPECT_TRUE(registry.isGlobalMirror(&foreign));
  UTILS::UnitContextAdapter adapter;
  EXPECT_FALSE(registry.isGlobalMirror(&adapter));
  // A foreign proxy can be asked about, but the registry does not switch it: it still reads the
  // global context afterwards.
  registry.setGlobalMirror(&foreign, false);
  EXPECT_EQ(foreign.subject(), registry.globalContext());
}

TEST(UnitRegistry, ANewContextWithoutStoredKeysTakesTheMetadataDefaults)
{
  SettingsModel settings;
  UnitRegistry registry;
  // Bound before the context exists, so that creating it goes through the store.
  registry.bindTo(&settings);
  UnitContext* hud = registry.getOrCreateContext("HUD");
  EXPECT_TRUE(registry.isGlobalMirror(hud));
  EXPECT_EQ(settings.value("HUD/Mirror Global"), QVariant(true));
  // Creation fills in the fields that were absent, even while the context mirrors and does not
  // show them.
  for (const QString& field : FIELDS)
    EXPECT_TRUE(settings.contains("HUD/" + field)) << field.toStdString();

  // The proxy has to leave the global context before its own values can be read.
  registry.setGlobalMirror(hud, false);
  // 1 comes from the metadata; an adapter that has not been loaded starts at 3. The two sets of
  // starting values are separate, so changing one does not change the other.
  EXPECT_EQ(hud->distancePrecision(), 1u);
  EXPECT_EQ(hud->altitudePrecision(), 1u);
  EXPECT_EQ(hud->anglePrecision(), 1u);
  EXPECT_EQ(hud->speedPrecision(), 1u);
  EXPECT_EQ(hud->geodeticPrecision(), 6u);
  EXPECT_EQ(hud->genericPrecision(), 3u);
  EXPECT_EQ(hud->timeFormat(), kelCore::TIMEFORMAT_ORDINAL);
  // The year is not one of the stored fields, so it keeps its initial value.
  EXPECT_EQ(hud->referenceYear(), 1970);
}

TEST(UnitRegistry, AContextStoredWithItsOwnValuesStopsMirroringBeforeItIsAnnounced)
{
  SettingsModel settings;
  settings.setValue("HUD/Mirror Global", false);
  settings.setValue("HUD/Time Format", 1);
  settings.setValue("HUD/Speed Units", 42);
  UnitRegistry registry;
  registry.bindTo(&settings);
  SignalLog log;
  watchRegistry(registry, log);
  UnitContext* hud = registry.getOrCreateContext("HUD");
  // The switch is reported before contextAdded, so a listener that reacts to the new context finds
  // it already on its own values.
  EXPECT_EQ(log.take(), Log({"registry:contextGlobalMirrorChanged(HUD,0)", "registry:contextAdded(HUD,HUD)"}));
  EXPECT_FALSE(registry.isGlobalMirror(hud));
  EXPECT_EQ(hud->timeFormat(), kelCore::TIMEFORMAT_SECONDS);
  EXPECT_EQ(hud->speedUnits(), UTILS::CU_KNOTS);
  EXPECT_EQ(registry.globalContext()->timeFormat(), kelCore::TIMEFORMAT_ORDINAL);
}

TEST(UnitRegistry, SavesAllValuesOfTheSubjectThatChanged)
{
  SettingsModel settings;
  UnitRegistry registry;
  registry.bindTo(&settings);
  UnitContext* hud = registry.getOrCreateContext("HUD");
  // HUD mirrors, so the setter lands in the global context. The new 6 is saved under Global/, and
  // HUD's stored value stays at the default 4.
  hud->setTimeFormat(kelCore::TIMEFORMAT_DTG);
  EXPECT_EQ(registry.globalContext()->timeFormat(), kelCore::TIMEFORMAT_DTG);
  EXPECT_EQ(settings.value("Global/Time Format"), QVariant(6));
  EXPECT_EQ(settings.value("HUD/Time Format"), QVariant(4));

  // Every field is written, enumerations as int and precisions as unsigned int.
  EXPECT_EQ(keysStartingWith(settings, "Global/").size(), 17);
  EXPECT_EQ(settings.value("Global/Time Format").userType(), QMetaType::Int);
  hud->setTimePrecision(5);
  EXPECT_EQ(settings.value("Global/Time Precision").userType(), QMetaType::UInt);
  Settings::MetaData metaData;
  ASSERT_EQ(settings.metaData("Global/Time Zone", metaData), 0);
  EXPECT_EQ(metaData, UTILS::MD_TIMEZONE);

  registry.setGlobalMirror(hud, false);
  hud->setSpeedPrecision(5);
  EXPECT_EQ(settings.value("HUD/Speed Precision"), QVariant(5u));
  // Once HUD has its own values, saving it leaves the global keys alone.
  EXPECT_EQ(settings.value("Global/Speed Precision"), QVariant(1));
}

TEST(UnitRegistry, SwitchingMirroringWritesTheChoiceAndEmitsOnlyTheDifferences)
{
  SettingsModel settings;
  // Seeds one field away from its default of 11, which makes it the single difference when
  // mirroring ends.
  settings.setValue("HUD/Angle Units", 10);
  UnitRegistry registry;
  registry.bindTo(&settings);
  UnitContext* hud = registry.getOrCreateContext("HUD");
  SignalLog log;
  log.watch(hud);
  watchRegistry(registry, log);
  auto observer = kelQtTest::RecordingObserver::create();
  // Added after the context is created, so the keys filled in then do not count as changes here.
  settings.addObserver(observer);

  // Already mirroring, so the call neither emits nor writes.
  registry.setGlobalMirror(hud, true);
  EXPECT_TRUE(log.take().empty());
  EXPECT_TRUE(observer->changes.empty());

  // Both contexts read the defaults; only the stored angle units differ.
  registry.setGlobalMirror(hud, false);
  // The context's own values live in an object without a name, hence the empty first argument of
  // subjectChanged. The registry's signal follows once the proxy has finished switching.
  EXPECT_EQ(log.take(), Log({"HUD:angleUnitsChanged(10)", "HUD:unitsChanged(HUD)", "HUD:subjectChanged(,Global)",
                          "registry:contextGlobalMirrorChanged(HUD,0)"}));
  ASSERT_EQ(observer->changes.size(), 1u);
  EXPECT_EQ(observer->changes[0], kelQtTest::RecordingObserver::Change("HUD/Mirror Global", false));
  settings.removeObserver(observer);
}

TEST(UnitRegistry, AContextWithAnEmptyNameIsLoadedButNeverSaved)
{
  SettingsModel settings;
  // A key is the context name, a slash and the field, so an empty name gives keys that begin with
  // the slash.
  settings.setValue("/Mirror Global", false);
  settings.setValue("/Time Format", 2);
  UnitRegistry registry;
  registry.bindTo(&settings);
  UnitContext* unnamed = registry.getOrCreateContext("");
  EXPECT_EQ(unnamed->timeFormat(), kelCore::TIMEFORMAT_MINUTES);
  unnamed->setTimeFormat(kelCore::TIMEFORMAT_HOURS);
  EXPECT_EQ(unnamed->timeFormat(), kelCore::TIMEFORMAT_HOURS);
  // The change to 3 stays in memory; the store still holds the seeded 2.
  EXPECT_EQ(settings.value("/Time Format"), QVariant(2));
}

TEST(UnitRegistry, AContextNamedGlobalSharesTheGlobalKeysButOnlyTheGlobalContextIsReloaded)
{
  SettingsModel settings;
  UnitRegistry registry;
  registry.bindTo(&settings);
  // This creates a second object that happens to use the same keys; globalContext() is a different
  // one.
  UnitContext* named = registry.getOrCreateContext("Global");
  registry.setGlobalMirror(named, false);
  EXPECT_EQ(settings.value("Global/Mirror Global"), QVariant(false));
  EXPECT_NE(named, registry.globalContext());

  named->setGenericPrecision(7);
  EXPECT_EQ(settings.value("Global/Generic Precision"), QVariant(7u));

  // A store change under Global/ goes to the global context alone: it moves to 5 while the named
  // one keeps 4.
  settings.setValue("Global/Time Format", 5);
  EXPECT_EQ(registry.globalContext()->timeFormat(), kelCore::TIMEFORMAT_MONTHDAY);
  EXPECT_EQ(named->timeFormat(), kelCore::TIMEFORMAT_ORDINAL);
}

TEST(UnitRegistry, ReloadsAContextWhenItsKeysChangeInTheStore)
{
  SettingsModel settings;
  UnitRegistry registry;
  registry.bindTo(&settings);
  UnitContext* hud = registry.getOrCreateContext("HUD");
  SignalLog log;
  log.watch(hud);
  watchRegistry(registry, log);

  settings.setValue("HUD/Time Zone", 1);
  EXPECT_TRUE(log.take().empty()) << "the adapter changed, the proxy mirrors the global context";
  settings.setValue("HUD/Mirror Global", false);
  // The time zone was loaded while the proxy mirrored, and so it first becomes visible as a
  // difference at the switch. Writing the mirror key gives the same signals as calling
  // setGlobalMirror().
  EXPECT_EQ(log.take(), Log({"HUD:timeZoneChanged(1)", "HUD:unitsChanged(HUD)", "HUD:subjectChanged(,Global)",
                          "registry:contextGlobalMirrorChanged(HUD,0)"}));

  settings.setValue("Global/Speed Units", 44);
  EXPECT_EQ(registry.globalContext()->speedUnits(), UTILS::CU_FEET_PER_SECOND);
  EXPECT_TRUE(log.take().empty());
  // Keys of unknown contexts and keys that are not context name and field are ignored.
  settings.setValue("Other/Time Zone", 1);
  settings.setValue("HUD/Time Zone/Extra", 0);
  EXPECT_EQ(registry.count(), 1);
  EXPECT_TRUE(log.take().empty());
}

TEST(UnitRegistry, AContextNameWithASlashIsSavedAndLoadedButStoreChangesAreNotHeard)
{
  SettingsModel settings;
  settings.setValue("Plot/XY/Mirror Global", false);
  settings.setValue("Plot/XY/Distance Units", 21);
  UnitRegistry registry;
  registry.bindTo(&settings);
  UnitContext* plot = registry.getOrCreateContext("Plot/XY");
  EXPECT_EQ(plot->distanceUnits(), UTILS::CU_KILOMETERS);
  plot->setDistanceUnits(UTILS::CU_MILES);
  EXPECT_EQ(settings.value("Plot/XY/Distance Units"), QVariant(23));
  // With a slash in the name the key has three parts and is not taken as context and field. The
  // store now holds 26 while the context stays at 23.
  settings.setValue("Plot/XY/Distance Units", 26);
  EXPECT_EQ(plot->distanceUnits(), UTILS::CU_MILES);
}

TEST(UnitRegistry, GivesANewReferenceYearToEveryContext)
{
  UnitRegistry registry;
  UnitContext* own = registry.getOrCreateContext("Own");
  registry.setGlobalMirror(own, false);
  UnitContext* mirror = registry.getOrCreateContext("Mirror");
  SignalLog log;
  log.watch(registry.globalContext());
  log.watch(own);
  watchRegistry(registry, log);

  registry.setReferenceYear(1970);
  EXPECT_TRUE(log.take().empty());

  registry.setReferenceYear(2020);
  // Global context first, then the context with its own values, and the registry last, so a
  // listener of the registry finds both contexts updated.
  EXPECT_EQ(log.take(), Log({"Global:referenceYearChanged(2020)", "Global:unitsChanged(Global)",
                          "Own:referenceYearChanged(2020)", "Own:unitsChanged(Own)",
                          "registry:referenceYearChanged(2020)"}));
  EXPECT_EQ(registry.referenceYear(), 2020);
  EXPECT_EQ(own->referenceYear(), 2020);
  EXPECT_EQ(mirror->referenceYear(), 2020);
  // Detaching shows that the mirroring context's own values also received the year, not just the
  // global context it was reading.
  registry.setGlobalMirror(mirror, false);
  EXPECT_EQ(mirror->referenceYear(), 2020);
  EXPECT_EQ(registry.getOrCreateContext("Later")->referenceYear(), 2020);
}

TEST(UnitRegistry, GivesANewConverterToEveryContextUnlessItIsTheOneHeld)
{
  UnitRegistry registry;
  UnitContext* own = registry.getOrCreateContext("Own");
  registry.setGlobalMirror(own, false);
  SignalLog log;
  watchRegistry(registry, log);
  const DatumConvertPtr datum = std::make_shared<UTILS::NullDatumConvert>();
  registry.setDatumConvert(datum);
  EXPECT_EQ(log.take(), Log({"registry:datumConvertChanged"}));
  EXPECT_EQ(registry.datumConvert(), datum);
  EXPECT_EQ(registry.globalContext()->datumConvert(), datum);
  EXPECT_EQ(own->datumConvert(), datum);
  EXPECT_EQ(registry.getOrCreateContext("Later")->datumConvert(), datum);
  log.take();

  // Same object with another owner and a deleter that does nothing: the registry compares
  // addresses, so nothing is passed on.
  registry.setDatumConvert(DatumConvertPtr(datum.get(), [](UTILS::DatumConvertInterface*) {}));
  EXPECT_TRUE(log.take().empty());
}

TEST(UnitRegistry, BindingLoadsEveryContextSilentlyExceptForMirrorSwitches)
{
  SettingsModel settings;
  UnitRegistry registry;
  UnitContext* own = registry.getOrCreateContext("Own");
  UnitContext* mirror = registry.getOrCreateContext("Mirror");
  SignalLog log;
  log.watch(registry.globalContext());
  log.watch(own);
  log.watch(mirror);
  watchRegistry(registry, log);

  settings.setValue("Global/Time Precision", 5);
  settings.setValue("Own/Mirror Global", false);
  settings.setValue("Own/Geodetic Units", 13);
  // Added after seeding, so that only writes made by binding are recorded.
  auto observer = kelQtTest::RecordingObserver::create();
  settings.addObserver(observer);
  // Own reads the global 5 before its switch and its own default 3 afterwards, which is why
  // timePrecisionChanged carries 3 below. The load of the global context to 5 leaves no entry.
  registry.bindTo(&settings);

  // Mirroring proxies relay nothing of the silent load; the switch of Own reports what differs.
  EXPECT_EQ(log.take(), Log({"Own:timePrecisionChanged(3)", "Own:geodeticUnitsChanged(13)", "Own:unitsChanged(Own)",
                          "Own:subjectChanged(,Global)", "registry:contextGlobalMirrorChanged(Own,0)"}));
  EXPECT_EQ(registry.globalContext()->timePrecision(), 5u);
  // Mirror answers 5 although no signal announced it, so anything that caches values has to read
  // them again after binding.
  EXPECT_EQ(mirror->timePrecision(), 5u);
  EXPECT_EQ(own->geodeticUnits(), UTILS::CU_DEGREES_MINUTES_SECONDS);
  // Loading writes only the mirror choice, which is already stored.
  for (const auto& change : observer->changes)
    EXPECT_EQ(change.first, "Own/Mirror Global");
  settings.removeObserver(observer);
}

TEST(UnitRegistry, UnbindingStopsSavingAndListeningAndRebindingLoadsTheNewStore)
{
  // The stores outlive the registry bound to them.
  SettingsModel first;
  SettingsModel second;
  UnitRegistry registry;
  registry.bindTo(&first);
  UnitContext* hud = registry.getOrCreateContext("HUD");
  registry.bindTo(nullptr);

  // HUD mirrors, so this changes the global context in memory while the unbound store keeps 4.
  hud->setTimeFormat(kelCore::TIMEFORMAT_HOURS);
  EXPECT_EQ(first.value("Global/Time Format"), QVariant(4));
  first.setValue("Global/Time Format", 1);
  EXPECT_EQ(registry.globalContext()->timeFormat(), kelCore::TIMEFORMAT_HOURS);

  second.setValue("Global/Time Format", 6);
  second.setValue("HUD/Mirror Global", false);
  second.setValue("HUD/Time Format", 2);
  // Stored values win over those in memory: the global format goes from 3 to 6, and HUD leaves it
  // for its own 2.
  registry.bindTo(&second);
  EXPECT_EQ(registry.globalContext()->timeFormat(), kelCore::TIMEFORMAT_DTG);
  EXPECT_EQ(hud->timeFormat(), kelCore::TIMEFORMAT_MINUTES);
  second.setValue("HUD/Time Format", 3);
  EXPECT_EQ(hud->timeFormat(), kelCore::TIMEFORMAT_HOURS);
}

TEST(UnitRegistry, DestructionWritesNothingAndStopsListening)
{
  SettingsModel settings;
  auto observer = kelQtTest::RecordingObserver::create();
  {
    UnitRegistry registry;
    registry.bindTo(&settings);
    registry.getOrCreateContext("HUD");
    // Attached last, so up to the end of the block it can record only writes made by the
    // registry's destruction.
    settings.addObserver(observer);
  }
  EXPECT_TRUE(observer->changes.empty());
  settings.setValue("Global/Time Format", 2);
  settings.setValue("HUD/Time Format", 2);
  EXPECT_EQ(observer->changes.size(), 2u);
  settings.removeObserver(observer);
}

TEST(UnitMetaData, DescribesEachStoredField)
{
  struct Case
  {
    const char* name;
    // A reference, so each row checks the shared constant itself and not a copy.
    const Settings::MetaData& metaData;
    Settings::DataTypes type;
    QVariant defaultValue;
    QString toolTip;
    // Left empty for fields without a range, which then must report an invalid QVariant.
    QVariant minimum;
    QVariant maximum;
    // Listed in ascending order, because the map returns its keys sorted.
    std::vector<int> choices;
  };
  const QString digits = "Number of digits after decimal place";
  // Precisions run from 0 to 15 digits, except time, which stops at 6. Choices may have gaps:
  // speed units skip 45.
  const Case cases[] = {
    {"time format", UTILS::MD_TIMEFORMAT, Settings::ENUMERATION, 4, "Time format", {}, {}, {1, 2, 3, 4, 5, 6}},
    {"time precision", UTILS::MD_PRECISION_TIME, Settings::INTEGER, 3, digits, 0, 6, {}},
    {"coordinate system", UTILS::MD_COORDSYS, Settings::ENUMERATION, 4, "Coordinate system", {}, {},
      {1, 2, 3, 4, 5, 6, 7, 8}},
    {"geodetic units", UTILS::MD_GEODETICUNITS, Settings::ENUMERATION, 12, "Geodetic units", {}, {}, {11, 12, 13}},
    {"precision six", UTILS::MD_PRECISION_SIX, Settings::INTEGER, 6, digits, 0, 15, {}},
    {"distance units", UTILS::MD_DISTANCEUNITS, Settings::ENUMERATION, 20, "Units for measured distances", {}, {},
      {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
    {"precision one", UTILS::MD_PRECISION_ONE, Settings::INTEGER, 1, digits, 0, 15, {}},
    {"angle units", UTILS::MD_ANGLEUNITS, Settings::ENUMERATION, 11, "Angle units", {}, {}, {10, 11, 15, 16, 17}},
    {"speed units", UTILS::MD_SPEEDUNITS, Settings::ENUMERATION, 40, "Speed units", {}, {},
      {40, 41, 42, 43, 44, 46, 47, 48}},
    {"precision three", UTILS::MD_PRECISION_THREE, Settings::INTEGER, 3, digits, 0, 15, {}},
    {"magnetic variance", UTILS::MD_MAGNETICVARIANCE, Settings::ENUMERATION, 1, "Magnetic variance", {}, {},
      {1, 2, 3}},
    {"time zone", UTILS::MD_TIMEZONE, Settings::ENUMERATION, 0,
      "Time zone to use when formatting times.  For clarity, formats which don't display the year always use UTC.",
      {}, {}, {0, 1}},
    {"vertical datum", UTILS::MD_VERTICALDATUM, Settings::ENUMERATION, 0, "Vertical datum", {}, {}, {0, 1, 2}},
    {"mirror global", UTILS::MD_MIRRORGLOBAL, Settings::BOOLEAN, true, "All settings will mirror the Global values",
      {}, {}, {}},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.metaData.type(), c.type) << c.name;
    EXPECT_EQ(c.metaData.defaultValue(), c.defaultValue) << c.name;
    EXPECT_EQ(c.metaData.toolTip(), c.toolTip) << c.name;
    EXPECT_EQ(c.metaData.level(), Settings::ADVANCED) << c.name;
    EXPECT_EQ(c.metaData.minValue(), c.minimum) << c.name;
    EXPECT_EQ(c.metaData.maxValue(), c.maximum) << c.name;
    const QList<int> choices = c.metaData.enumValues().keys();
    EXPECT_EQ(std::vector<int>(choices.begin(), choices.end()), c.choices) << c.name;
  }
}

TEST(UnitMetaData, NamesTheChoices)
{
  // values() follows the ascending keys, so position gives the number: Seconds is 1 and Ordinal 4.
  EXPECT_EQ(UTILS::MD_TIMEFORMAT.enumValues().values(),
    QStringList({"Seconds", "Minutes", "Hours", "Ordinal", "Month Day Year", "Date Time Group"}));
  EXPECT_EQ(UTILS::MD_COORDSYS.enumValues().values(),
    QStringList({"NED", "NWU", "ENU", "LLA", "ECEF", "ECI", "X-East", "Generic"}));
  EXPECT_EQ(UTILS::MD_MAGNETICVARIANCE.enumValues().values(),
    QStringList({"True Angles", "Magnetic Angles (WMM)", "User-Defined"}));
  EXPECT_EQ(UTILS::MD_TIMEZONE.enumValues().values(), QStringList({"UTC", "Local"}));
  EXPECT_EQ(UTILS::MD_VERTICALDATUM.enumValues().values(),
    QStringList({"Height Above Ellipsoid", "Mean Sea Level", "User-Defined"}));
  // Unit choices must use the texts of unitsGetTypeString(), so the check goes by key in place of
  // a second list of names.
  for (const auto& units : {UTILS::MD_GEODETICUNITS, UTILS::MD_DISTANCEUNITS, UTILS::MD_ANGLEUNITS,
         UTILS::MD_SPEEDUNITS})
  {
    const QMap<int, QString> choices = units.enumValues();
    for (auto it = choices.begin(); it != choices.end(); ++it)
      EXPECT_EQ(it.value(), QString(UTILS::unitsGetTypeString(static_cast<UTILS::UnitType_t>(it.key()))));
  }
}
