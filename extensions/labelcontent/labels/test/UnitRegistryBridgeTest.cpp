/*
 * Checks that a bridge copies a registry's settings into a unit context when it is made, passes on
 * later changes while it lives, and stops once it is destroyed. The fixture fills the registry
 * before a test makes its bridge, so checks made right after construction see the copy, and those
 * after a setter see the following of changes.
 */
#include <memory>
#include <gtest/gtest.h>
#include "core/geodesy/Units.h"
#include "core/time/UnitContextAdapter.h"
#include "utils/qt/NullDatumConvert.h"
#include "utils/qt/UnitContext.h"
#include "utils/qt/UnitRegistry.h"
#include "extensions/labelcontent/labels/UnitRegistryBridge.h"

namespace {

using Orvane::LabelContent::UnitRegistryBridge;

class UnitRegistryBridgeTest : public ::testing::Test
{
protected:
  UnitRegistryBridgeTest()
  {
    registry_.setReferenceYear(2020);
    registry_.globalContext()->setTimeFormat(kelCore::TIMEFORMAT_HOURS);
    registry_.globalContext()->setTimePrecision(5);
  }

  UTILS::UnitRegistry registry_;
  kelCore::UnitContextAdapter units_;
};

TEST_F(UnitRegistryBridgeTest, LabelUnitsFollowTheYearDatumAndTimeOfTheRegistry)
{
  auto bridge = std::make_unique<UnitRegistryBridge>(registry_, units_, UnitRegistryBridge::YEAR_DATUM_AND_TIME);
  EXPECT_EQ(2020, units_.referenceYear());
  EXPECT_EQ(kelCore::TIMEFORMAT_HOURS, units_.timeFormat());
  EXPECT_EQ(5u, units_.timePrecision());

  const auto convert = std::make_shared<UTILS::NullDatumConvert>();
  registry_.setReferenceYear(2031);
  registry_.setDatumConvert(convert);
  registry_.globalContext()->setTimeFormat(kelCore::TIMEFORMAT_MINUTES);
  registry_.globalContext()->setTimePrecision(1);
  registry_.globalContext()->setDistanceUnits(UTILS::CU_FEET);
  EXPECT_EQ(2031, units_.referenceYear());
  EXPECT_EQ(convert, units_.datumConvert());
  EXPECT_EQ(kelCore::TIMEFORMAT_MINUTES, units_.timeFormat());
  EXPECT_EQ(1u, units_.timePrecision());
  EXPECT_EQ(kelCore::Units::METERS, units_.distanceUnits()) << "each label sets its own distance units";

  // The last values passed on must stay in place: 2031 and 1, not the 2040 and 7 set next.
  bridge.reset();
  registry_.setReferenceYear(2040);
  registry_.globalContext()->setTimePrecision(7);
  EXPECT_EQ(2031, units_.referenceYear()) << "a bridge gone follows nothing";
  EXPECT_EQ(1u, units_.timePrecision());
}

TEST_F(UnitRegistryBridgeTest, YearAndDatumAloneLeaveTheTimeFormatTheContextsOwn)
{
  const UnitRegistryBridge bridge(registry_, units_, UnitRegistryBridge::YEAR_AND_DATUM);
  // A context that no bridge touches supplies the expected time settings, so the test holds
  // whatever the defaults are.
  const kelCore::UnitContextAdapter defaults;
  registry_.globalContext()->setTimeFormat(kelCore::TIMEFORMAT_MINUTES);
  registry_.setReferenceYear(2031);
  EXPECT_EQ(2031, units_.referenceYear());
  EXPECT_EQ(defaults.timeFormat(), units_.timeFormat());
  EXPECT_EQ(defaults.timePrecision(), units_.timePrecision());
}

}
