/*
 * Checks how unit contexts hold values and report changes, by comparing the exact text and order
 * of their signals. A table gives a setter, a getter, a signal name and two numbers per plain
 * value, so one row serves the adapter, the relaying proxy and the proxy without a subject. A
 * typical test names its contexts, attaches a SignalLog, acts, and compares the result of take(),
 * which also clears the log for the next step. Entries carry object names read at emission, so
 * names come before the action. The last test covers a converter that converts nothing.
 */
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "testing/QtTestPrinters.h"
#include "utils/qt/NullDatumConvert.h"
#include "utils/qt/UnitContextAdapter.h"
#include "utils/qt/UnitContextProxy.h"
#include "utils/qt/test/UnitContextTestSupport.h"

using UTILS::DatumConvertPtr;
using UTILS::NullDatumConvert;
using UTILS::UnitContext;
using UTILS::UnitContextAdapter;
using UTILS::UnitContextProxy;
using kelUtilsQtTest::SignalLog;
typedef std::vector<QString> Log;

namespace
{

/// One plain value of a context: how to set it to a value other than the initial one, and what then is logged.
struct ValueCase
{
  const char* signal;
  std::function<void(UnitContext&)> setOther;
  // The number that the log prints after setOther. Enumerations are held as numbers too, so a row
  // also pins the value of its enumerator: CU_DEGREES must stay 11.
  long long otherValue;
  std::function<long long(const UnitContext&)> get;
  // What a fresh adapter and a proxy without a subject answer. It must differ from otherValue, or
  // setOther would emit nothing.
  long long initialValue;
};

// Row order is part of the expectation: a proxy's full set of signals is compared with these rows
// from top to bottom, the converter following after them. The converter has no row because it is a
// pointer, not a number.
const std::vector<ValueCase>& valueCases()
{
  static const std::vector<ValueCase> cases = {
    {"timeFormatChanged", [](UnitContext& c) { c.setTimeFormat(kelCore::TIMEFORMAT_DTG); }, 6,
      [](const UnitContext& c) { return c.timeFormat(); }, 4},
    {"timePrecisionChanged", [](UnitContext& c) { c.setTimePrecision(5); }, 5,
      [](const UnitContext& c) { return c.timePrecision(); }, 3},
    {"geodeticUnitsChanged", [](UnitContext& c) { c.setGeodeticUnits(UTILS::CU_DEGREES); }, 11,
      [](const UnitContext& c) { return c.geodeticUnits(); }, 12},
    {"geodeticPrecisionChanged", [](UnitContext& c) { c.setGeodeticPrecision(2); }, 2,
      [](const UnitContext& c) { return c.geodeticPrecision(); }, 6},
    {"distanceUnitsChanged", [](UnitContext& c) { c.setDistanceUnits(UTILS::CU_FEET); }, 24,
      [](const UnitContext& c) { return c.distanceUnits(); }, 20},
    {"distancePrecisionChanged", [](UnitContext& c) { c.setDistancePrecision(0); }, 0,
      [](const UnitContext& c) { return c.distancePrecision(); }, 3},
    {"altitudeUnitsChanged", [](UnitContext& c) { c.setAltitudeUnits(UTILS::CU_KILOFEET); }, 32,
      [](const UnitContext& c) { return c.altitudeUnits(); }, 20},
    {"altitudePrecisionChanged", [](UnitContext& c) { c.setAltitudePrecision(7); }, 7,
      [](const UnitContext& c) { return c.altitudePrecision(); }, 3},
    {"angleUnitsChanged", [](UnitContext& c) { c.setAngleUnits(UTILS::CU_MIL); }, 16,
      [](const UnitContext& c) { return c.angleUnits(); }, 11},
    {"anglePrecisionChanged", [](UnitContext& c) { c.setAnglePrecision(1); }, 1,
      [](const UnitContext& c) { return c.anglePrecision(); }, 3},
    {"speedUnitsChanged", [](UnitContext& c) { c.setSpeedUnits(UTILS::CU_KNOTS); }, 42,
      [](const UnitContext& c) { return c.speedUnits(); }, 40},
    {"speedPrecisionChanged", [](UnitContext& c) { c.setSpeedPrecision(4); }, 4,
      [](const UnitContext& c) { return c.speedPrecision(); }, 3},
    {"genericPrecisionChanged", [](UnitContext& c) { c.setGenericPrecision(8); }, 8,
      [](const UnitContext& c) { return c.genericPrecision(); }, 3},
    {"coordinateSystemChanged", [](UnitContext& c) { c.setCoordinateSystem(kelCore::COORD_SYS_ECEF); }, 5,
      [](const UnitContext& c) { return c.coordinateSystem(); }, 4},
    {"magneticVarianceChanged", [](UnitContext& c) { c.setMagneticVariance(kelCore::MAGVAR_WMM); }, 2,
      [](const UnitContext& c) { return c.magneticVariance(); }, 1},
    {"timeZoneChanged", [](UnitContext& c) { c.setTimeZone(kelCore::TIMEZONE_LOCAL); }, 1,
      [](const UnitContext& c) { return c.timeZone(); }, 0},
    {"verticalDatumChanged", [](UnitContext& c) { c.setVerticalDatum(kelCore::VERTDATUM_MSL); }, 1,
      [](const UnitContext& c) { return c.verticalDatum(); }, 0},
    {"referenceYearChanged", [](UnitContext& c) { c.setReferenceYear(2024); }, 2024,
      [](const UnitContext& c) { return c.referenceYear(); }, 1970},
  };
  return cases;
}

/// A named adapter.
std::unique_ptr<UnitContextAdapter> makeAdapter(const QString& name)
{
  auto adapter = std::make_unique<UnitContextAdapter>();
  adapter->setObjectName(name);
  return adapter;
}

/// The log of the full set of signals that a proxy named P emits for a new subject holding the initial values.
Log fullSetOfInitialValues(const QString& datum)
{
  Log log;
  // Gives 18 entries, the first being P:timeFormatChanged(4); the converter and one closing
  // unitsChanged make 20.
  for (const ValueCase& value : valueCases())
    log.push_back(QString("P:%1(%2)").arg(value.signal).arg(value.initialValue));
  log.push_back("P:datumConvertPtrChanged(" + datum + ")");
  log.push_back("P:unitsChanged(P)");
  return log;
}

}

TEST(UnitContextAdapter, StartsWithTheInitialValuesAndNoConverter)
{
  UnitContextAdapter adapter;
  for (const ValueCase& value : valueCases())
    EXPECT_EQ(value.get(adapter), value.initialValue) << value.signal;
  EXPECT_EQ(adapter.datumConvert(), nullptr);
}

TEST(UnitContextAdapter, EmitsTheValueThenUnitsChangedOnlyWhenAValueChanges)
{
  for (const ValueCase& value : valueCases())
  {
    auto adapter = makeAdapter("A");
    SignalLog log;
    log.watch(adapter.get());
    value.setOther(*adapter);
    EXPECT_EQ(value.get(*adapter), value.otherValue) << value.signal;
    // The specific signal comes first, then the general one with the adapter itself as argument.
    EXPECT_EQ(log.take(), Log({QString("A:%1(%2)").arg(value.signal).arg(value.otherValue), "A:unitsChanged(A)"}));
    value.setOther(*adapter);
    EXPECT_TRUE(log.take().empty()) << value.signal << " emitted for an equal value";
  }
}

TEST(UnitContextAdapter, StoresValuesOutsideTheirRanges)
{
  auto adapter = makeAdapter("A");
  SignalLog log;
  log.watch(adapter.get());
  // The adapter stores what it is given without clamping, so code that reads a precision or unit
  // cannot assume a valid range.
  adapter->setDistancePrecision(99);
  adapter->setSpeedUnits(static_cast<UTILS::UnitType_t>(999));
  EXPECT_EQ(adapter->distancePrecision(), 99u);
  EXPECT_EQ(adapter->speedUnits(), 999);
  EXPECT_EQ(log.take(), Log({"A:distancePrecisionChanged(99)", "A:unitsChanged(A)", "A:speedUnitsChanged(999)",
                          "A:unitsChanged(A)"}));
}

TEST(UnitContextAdapter, ComparesConvertersByTheObjectTheyPointTo)
{
  auto adapter = makeAdapter("A");
  SignalLog log;
  log.watch(adapter.get());
  const DatumConvertPtr first = std::make_shared<NullDatumConvert>();
  log.tag(first, "first");
  adapter->setDatumConvert(first);
  EXPECT_EQ(log.take(), Log({"A:datumConvertPtrChanged(first)", "A:unitsChanged(A)"}));

  // A second owner of the same object counts as the same converter: the first pointer is kept.
  const DatumConvertPtr sameObject(first.get(), [](UTILS::DatumConvertInterface*) {});
  // The second pointer has its own reference count and a deleter that does nothing, so the object
  // is still deleted just once, by the owners of first. Both pointers compare equal because
  // shared_ptr equality looks at the address.
  adapter->setDatumConvert(sameObject);
  EXPECT_TRUE(log.take().empty());
  {
    // Scoped so that this extra reference is gone before use_count() is read below.
    const DatumConvertPtr held = adapter->datumConvert();
    // Equality could not tell the two pointers apart; owner_before does. False in both directions
    // means that held shares ownership with first, so the adapter did not swap in the other owner.
    EXPECT_FALSE(held.owner_before(first) || first.owner_before(held));
  }

  // An empty pointer is a value like any other.
  adapter->setDatumConvert(DatumConvertPtr());
  EXPECT_EQ(log.take(), Log({"A:datumConvertPtrChanged(empty)", "A:unitsChanged(A)"}));
  EXPECT_EQ(adapter->datumConvert(), nullptr);
  // One owner left shows that the adapter dropped its reference, and that neither the log nor its
  // tags hold one.
  EXPECT_EQ(first.use_count(), 1);
}

TEST(UnitContext, SignalsEmittedWithoutAnArgumentCarryTheirDefaults)
{
  auto adapter = makeAdapter("A");
  SignalLog log;
  log.watch(adapter.get());
  // Emitting directly changes no stored value, so the entries show the default arguments in the
  // signal declarations.
  emit adapter->unitsChanged();
  emit adapter->timeFormatChanged();
  emit adapter->timePrecisionChanged();
  emit adapter->geodeticUnitsChanged();
  emit adapter->geodeticPrecisionChanged();
  emit adapter->distanceUnitsChanged();
  emit adapter->distancePrecisionChanged();
  emit adapter->altitudeUnitsChanged();
  emit adapter->altitudePrecisionChanged();
  emit adapter->angleUnitsChanged();
  emit adapter->anglePrecisionChanged();
  emit adapter->speedUnitsChanged();
  emit adapter->speedPrecisionChanged();
  emit adapter->genericPrecisionChanged();
  emit adapter->coordinateSystemChanged();
  emit adapter->magneticVarianceChanged();
  emit adapter->timeZoneChanged();
  emit adapter->verticalDatumChanged();
  emit adapter->referenceYearChanged();
  // Defaults are separate from the adapter's initial values: geodetic units print 11 here though
  // the adapter starts at 12, and geodetic precision prints 3 though it starts at 6.
  EXPECT_EQ(log.take(),
    Log({"A:unitsChanged(null)", "A:timeFormatChanged(4)", "A:timePrecisionChanged(3)", "A:geodeticUnitsChanged(11)",
      "A:geodeticPrecisionChanged(3)", "A:distanceUnitsChanged(20)", "A:distancePrecisionChanged(3)",
      "A:altitudeUnitsChanged(20)", "A:altitudePrecisionChanged(3)", "A:angleUnitsChanged(11)",
      "A:anglePrecisionChanged(3)", "A:speedUnitsChanged(40)", "A:speedPrecisionChanged(3)",
      "A:genericPrecisionChanged(3)", "A:coordinateSystemChanged(4)", "A:magneticVarianceChanged(1)",
      "A:timeZoneChanged(0)", "A:verticalDatumChanged(0)", "A:referenceYearChanged(1970)"}));
}

TEST(UnitContext, SignalsCanBeConnectedAndInvokedInTheirParameterlessForm)
{
  auto adapter = makeAdapter("A");
  SignalLog log;
  log.watch(adapter.get());
  // A signal with a default argument also has a shorter signature in the meta-object. The SIGNAL()
  // text form can name it, while a member pointer carries the full parameter list.
  QSignalSpy parameterless(adapter.get(), SIGNAL(geodeticUnitsChanged()));
  ASSERT_TRUE(parameterless.isValid());
  EXPECT_TRUE(QMetaObject::invokeMethod(adapter.get(), "geodeticUnitsChanged"));
  adapter->setGeodeticUnits(UTILS::CU_DEGREES_MINUTES_SECONDS);
  // One from the invocation and one from the setter: the short form also fires when the signal
  // carries a value.
  EXPECT_EQ(parameterless.count(), 2);
  EXPECT_EQ(log.take(), Log({"A:geodeticUnitsChanged(11)", "A:geodeticUnitsChanged(13)", "A:unitsChanged(A)"}));
}

// Qt looks up string signatures as text, so the types must be spelled with their namespace in the
// declarations.
TEST(UnitContext, SignalsAndSlotsUseTheRegisteredTypeNames)
{
  UnitContextAdapter adapter;
  const QMetaObject* meta = adapter.metaObject();
  EXPECT_GE(meta->indexOfSignal("datumConvertPtrChanged(UTILS::DatumConvertPtr)"), 0);
  EXPECT_GE(meta->indexOfSlot("setDatumConvert(UTILS::DatumConvertPtr)"), 0);
  EXPECT_GE(meta->indexOfSignal("unitsChanged(UTILS::UnitContext*)"), 0);
  EXPECT_NE(QMetaType::type("UTILS::UnitContext*"), QMetaType::UnknownType);
  EXPECT_NE(QMetaType::type("UTILS::DatumConvertPtr"), QMetaType::UnknownType);
}

TEST(UnitContextProxy, ForwardsToItsConstructorSubjectWithoutRelayingItsSignals)
{
  auto subject = makeAdapter("S");
  subject->setTimePrecision(6);
  // A subject passed to the constructor is used for reading and setting, but its signals are not
  // passed on.
  UnitContextProxy proxy(subject.get());
  proxy.setObjectName("P");
  SignalLog log;
  log.watch(&proxy);
  EXPECT_EQ(proxy.subject(), subject.get());
  EXPECT_EQ(proxy.timePrecision(), 6u);
  proxy.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  EXPECT_EQ(subject->timeFormat(), kelCore::TIMEFORMAT_SECONDS);
  EXPECT_TRUE(log.take().empty());
}

TEST(UnitContextProxy, FirstSubjectEmitsTheFullSetThenSubjectChanged)
{
  auto subject = makeAdapter("S");
  const DatumConvertPtr datum = std::make_shared<NullDatumConvert>();
  subject->setDatumConvert(datum);
  UnitContextProxy proxy;
  proxy.setObjectName("P");
  SignalLog log;
  log.tag(datum, "null");
  log.watch(&proxy);
  proxy.setSubject(subject.get());
  // The subject holds the same numbers the proxy answered before, yet all are emitted: with no
  // earlier subject there is nothing to compare against.
  Log expected = fullSetOfInitialValues("null");
  // The switch is reported last, after the values. This null is the missing old subject, whereas
  // the null above is the tag given to a real converter.
  expected.push_back("P:subjectChanged(S,null)");
  EXPECT_EQ(log.take(), expected);
}

TEST(UnitContextProxy, RelaysEveryChangeOfItsSubjectWithItselfInUnitsChanged)
{
  for (const ValueCase& value : valueCases())
  {
    auto subject = makeAdapter("S");
    UnitContextProxy proxy;
    proxy.setObjectName("P");
    proxy.setSubject(subject.get());
    SignalLog log;
    log.watch(&proxy);
    // The call travels from the proxy to the subject, and the subject's signals come back out
    // through the proxy. Receivers see P as the argument, not the subject S.
    value.setOther(proxy);
    EXPECT_EQ(value.get(*subject), value.otherValue) << value.signal;
    EXPECT_EQ(log.take(), Log({QString("P:%1(%2)").arg(value.signal).arg(value.otherValue), "P:unitsChanged(P)"}));
    // Equal values emit nothing, through the proxy as on the adapter.
    value.setOther(proxy);
    EXPECT_TRUE(log.take().empty()) << value.signal;
  }
}

TEST(UnitContextProxy, ChangesThroughOneProxyReachEveryProxyOfTheSharedSubject)
{
  auto shared = makeAdapter("S");
  UnitContextProxy first;
  first.setObjectName("P");
  UnitContextProxy second;
  second.setObjectName("Q");
  first.setSubject(shared.get());
  second.setSubject(shared.get());
  SignalLog log;
  log.watch(&second);
  first.setAngleUnits(UTILS::CU_RADIANS);
  EXPECT_EQ(second.angleUnits(), UTILS::CU_RADIANS);
  EXPECT_EQ(log.take(), Log({"Q:angleUnitsChanged(10)", "Q:unitsChanged(Q)"}));
  const DatumConvertPtr datum = std::make_shared<NullDatumConvert>();
  log.tag(datum, "null");
  first.setDatumConvert(datum);
  EXPECT_EQ(second.datumConvert(), datum);
  EXPECT_EQ(log.take(), Log({"Q:datumConvertPtrChanged(null)", "Q:unitsChanged(Q)"}));
}

TEST(UnitContextProxy, SwitchingSubjectsEmitsExactlyTheValuesThatDiffer)
{
  auto left = makeAdapter("L");
  auto right = makeAdapter("R");
  UnitContextProxy proxy;
  proxy.setObjectName("P");
  proxy.setSubject(left.get());
  SignalLog log;
  log.watch(&proxy);

  // Equal values and the same (empty) converter: only the switch itself is reported.
  proxy.setSubject(right.get());
  EXPECT_EQ(log.take(), Log({"P:subjectChanged(R,L)"}));

  // Values that differ, in the order of the values.
  left->setVerticalDatum(kelCore::VERTDATUM_USER);
  // Changed after the vertical datum but expected first below, which shows that a switch emits in
  // the fixed order of the values, not in the order of change.
  left->setTimePrecision(0);
  proxy.setSubject(left.get());
  EXPECT_EQ(log.take(), Log({"P:timePrecisionChanged(0)", "P:verticalDatumChanged(2)", "P:unitsChanged(P)",
                          "P:subjectChanged(L,R)"}));

  // Only the converter differs.
  right->setVerticalDatum(kelCore::VERTDATUM_USER);
  right->setTimePrecision(0);
  const DatumConvertPtr datum = std::make_shared<NullDatumConvert>();
  log.tag(datum, "null");
  right->setDatumConvert(datum);
  // The proxy is on right and has just relayed these three changes; they are dropped so that the
  // list below starts at the switch.
  log.take();
  proxy.setSubject(right.get());
  EXPECT_EQ(log.take(), Log({"P:datumConvertPtrChanged(null)", "P:unitsChanged(P)", "P:subjectChanged(R,L)"}));

  // The old subject is no longer relayed.
  left->setTimeZone(kelCore::TIMEZONE_LOCAL);
  EXPECT_TRUE(log.take().empty());
}

TEST(UnitContextProxy, TheCurrentOrANullSubjectEmitsNothingAndTheNextSubjectEmitsTheFullSet)
{
  auto subject = makeAdapter("S");
  UnitContextProxy proxy;
  proxy.setObjectName("P");
  proxy.setSubject(subject.get());
  SignalLog log;
  log.watch(&proxy);
  proxy.setSubject(subject.get());
  EXPECT_TRUE(log.take().empty());

  // Taking the subject away is silent: not even subjectChanged is emitted, so listeners are not
  // told.
  proxy.setSubject(nullptr);
  EXPECT_TRUE(log.take().empty());
  EXPECT_EQ(proxy.subject(), nullptr);
  subject->setGenericPrecision(9);
  EXPECT_TRUE(log.take().empty());

  // Puts back the initial 3, which the expected list is built from.
  subject->setGenericPrecision(3);
  proxy.setSubject(subject.get());
  Log expected = fullSetOfInitialValues("empty");
  // S was the subject before, but null counts as the old subject now, so nothing is held back as
  // equal.
  expected.push_back("P:subjectChanged(S,null)");
  EXPECT_EQ(log.take(), expected);
}

TEST(UnitContextProxy, WithoutASubjectAnswersTheInitialValuesAndIgnoresSetters)
{
  UnitContextProxy proxy;
  proxy.setObjectName("P");
  SignalLog log;
  log.watch(&proxy);
  for (const ValueCase& value : valueCases())
  {
    value.setOther(proxy);
    EXPECT_EQ(value.get(proxy), value.initialValue) << value.signal;
  }
  proxy.setDatumConvert(std::make_shared<NullDatumConvert>());
  EXPECT_EQ(proxy.datumConvert(), nullptr);
  EXPECT_TRUE(log.take().empty());
}

TEST(NullDatumConvert, ConvertsToZeroAndFailsEveryOtherRequest)
{
  NullDatumConvert convert;
  const kelCore::Vec3 position(0.5, -1.2, 1234.5);
  const kelCore::TimeStamp time;
  // The result is 0.0 regardless of the other numbers: the 10.0 passed here and the 1.25 below do
  // not show up in it.
  EXPECT_EQ(convert.convertVerticalDatum(position, time, kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_WGS84,
              kelCore::VERTDATUM_MSL, 10.0), 0.0);
  EXPECT_EQ(convert.convertMagneticDatum(position, time, 1.25, kelCore::COORD_SYS_LLA, kelCore::MAGVAR_TRUE,
              kelCore::MAGVAR_WMM, 0.0), 0.0);
  // Filled beforehand to show that the call neither clears the list nor adds to it.
  std::vector<std::string> names = {"kept"};
  convert.getAtmosphereModelNames(names);
  EXPECT_EQ(names, std::vector<std::string>({"kept"}));
  EXPECT_EQ(convert.setAtmosphereModelName("standard"), 1);
  // A marker value: a failed call leaves the output as it was, so callers must check the return
  // code before using the result.
  double result = 7.5;
  EXPECT_EQ(convert.getSpeedSound(time, 0.1, 0.2, 100.0, result), 1);
  EXPECT_EQ(convert.getMach(time, 0.1, 0.2, 100.0, 340.0, result), 1);
  EXPECT_EQ(result, 7.5);
}
