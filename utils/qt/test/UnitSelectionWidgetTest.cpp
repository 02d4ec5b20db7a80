/*
 * Drives a UnitSelectionWidget through its child controls and checks that they stay in step with
 * the unit context bound to it. A test binds a context with setContext, changes a control or the
 * context, and reads the other side. The registry passed along with the context brings in the
 * check box for mirroring the global context; tests that are not about mirroring pass null for it.
 * Other tests cover the link between time format and time zone, a context deleted while bound, and
 * the panel as a tool button's drop-down.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QWidgetAction>
#include "testing/QtTestApplication.h"
#include "utils/qt/UnitContextAdapter.h"
#include "utils/qt/UnitRegistry.h"
#include "utils/qt/UnitSelectionWidget.h"
#include "utils/qt/UnitsComboBox.h"

namespace
{

using UTILS::UnitSelectionWidget;

// GoogleTest builds a new fixture for each test, so panel_ starts unbound every time. Contexts and
// registries that are locals of a test body are destroyed before panel_, so the panel regularly
// outlives what it was last bound to.
class UnitSelectionWidgetTest : public testing::Test
{
protected:
  // The lookup goes by object name and type and gives null when nothing matches. Callers
  // dereference the result directly, so renaming a control in the panel crashes these tests
  // instead of failing an expectation.
  QComboBox* combo(const char* name) const { return panel_.findChild<QComboBox*>(name); }
  QSpinBox* spin(const char* name) const { return panel_.findChild<QSpinBox*>(name); }
  QCheckBox* useGlobal() const { return panel_.findChild<QCheckBox*>("useGlobalCheck"); }
  QWidget* units() const { return panel_.findChild<QWidget*>("unitsWidget"); }
  // Compares by the code stored with the selected entry, not by its index, so expectations can
  // name enum values.
  int value(const char* name) const { return UTILS::UnitsComboBox::getCurrentValue(combo(name)); }

  UnitSelectionWidget panel_;
};

TEST_F(UnitSelectionWidgetTest, ShowsTheBoundContext)
{
  UTILS::UnitContextAdapter context;
  context.setTimeFormat(kelCore::TIMEFORMAT_DTG);
  context.setTimePrecision(2);
  context.setGeodeticUnits(UTILS::CU_DEGREES_MINUTES_SECONDS);
  context.setGeodeticPrecision(5);
  context.setDistanceUnits(UTILS::CU_NAUTICAL_MILES);
  context.setAltitudeUnits(UTILS::CU_FEET);
  context.setAngleUnits(UTILS::CU_MIL);
  context.setSpeedUnits(UTILS::CU_KNOTS);
  // Lies above the spin box's range on purpose: the control shows 15 further down while the
  // context keeps 40.
  context.setSpeedPrecision(40);
  context.setGenericPrecision(7);
  context.setCoordinateSystem(kelCore::COORD_SYS_ECEF);
  context.setMagneticVariance(kelCore::MAGVAR_WMM);
  context.setTimeZone(kelCore::TIMEZONE_LOCAL);
  context.setVerticalDatum(kelCore::VERTDATUM_MSL);
  // Created after the setters above, so their signals are not counted and any count later comes
  // from binding.
  QSignalSpy changes(&context, &UTILS::UnitContext::unitsChanged);

  panel_.setContext(nullptr, &context);
  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, value("timeCombo"));
  EXPECT_EQ(2, spin("timePrecision")->value());
  EXPECT_EQ(UTILS::CU_DEGREES_MINUTES_SECONDS, value("geodeticCombo"));
  EXPECT_EQ(5, spin("geodeticPrecision")->value());
  EXPECT_EQ(UTILS::CU_NAUTICAL_MILES, value("distanceCombo"));
  EXPECT_EQ(UTILS::CU_FEET, value("altitudeCombo"));
  EXPECT_EQ(UTILS::CU_MIL, value("angleCombo"));
  EXPECT_EQ(UTILS::CU_KNOTS, value("speedCombo"));
  EXPECT_EQ(15, spin("speedPrecision")->value());
  EXPECT_EQ(7, spin("genericPrecision")->value());
  EXPECT_EQ(kelCore::COORD_SYS_ECEF, value("coordCombo"));
  EXPECT_EQ(kelCore::MAGVAR_WMM, value("magVarCombo"));
  EXPECT_EQ(kelCore::TIMEZONE_LOCAL, value("timeZoneCombo"));
  // The date time group format includes the year, so the zone can be chosen.
  EXPECT_TRUE(combo("timeZoneCombo")->isEnabled());
  EXPECT_EQ(kelCore::VERTDATUM_MSL, value("vertDatumCombo"));
  // Filling the controls wrote nothing back: the precision above the range stays in the context.
  EXPECT_EQ(0, changes.count());
  EXPECT_EQ(40u, context.speedPrecision());
  // No registry: the check box keeps its state.
  EXPECT_FALSE(useGlobal()->isEnabled());
  EXPECT_TRUE(units()->isEnabled());

  // Binding again changes nothing.
  combo("coordCombo")->blockSignals(true);
  // Index 0 is LLA while the context still holds ECEF. With signals blocked the panel does not
  // hear of the change, so box and context now differ; a second bind that refilled the controls
  // would bring ECEF back.
  combo("coordCombo")->setCurrentIndex(0);
  combo("coordCombo")->blockSignals(false);
  panel_.setContext(nullptr, &context);
  EXPECT_EQ(kelCore::COORD_SYS_LLA, value("coordCombo"));
}

TEST_F(UnitSelectionWidgetTest, StaysInStepBothWays)
{
  UTILS::UnitContextAdapter context;
  panel_.setContext(nullptr, &context);

  // From here the controls are edited and the context is read; the block after it goes the other
  // way.
  combo("distanceCombo")->setCurrentIndex(combo("distanceCombo")->findText("Kiloyards"));
  EXPECT_EQ(UTILS::CU_KILOYARDS, context.distanceUnits());
  spin("anglePrecision")->setValue(9);
  EXPECT_EQ(9u, context.anglePrecision());
  combo("vertDatumCombo")->setCurrentIndex(2);
  EXPECT_EQ(kelCore::VERTDATUM_USER, context.verticalDatum());

  context.setAltitudeUnits(UTILS::CU_KILOFEET);
  EXPECT_EQ(UTILS::CU_KILOFEET, value("altitudeCombo"));
  context.setMagneticVariance(kelCore::MAGVAR_USER);
  EXPECT_EQ(kelCore::MAGVAR_USER, value("magVarCombo"));
  context.setGeodeticPrecision(3);
  EXPECT_EQ(3, spin("geodeticPrecision")->value());
  // A value without an entry keeps the selection.
  context.setGeodeticUnits(UTILS::CU_DEGREES_MINUTES_SECONDS);
  // The preceding call puts a known entry in the box, so the check can tell a kept selection from
  // a cleared one.
  context.setGeodeticUnits(UTILS::CU_RADIANS);
  EXPECT_EQ(UTILS::CU_DEGREES_MINUTES_SECONDS, value("geodeticCombo"));
  // A precision beyond the range that arrives by signal shows as 15, which is written back.
  context.setTimePrecision(20);
  // Differs from binding: there 40 stayed in the context behind a shown 15, here 20 becomes 15 on
  // both sides.
  EXPECT_EQ(15, spin("timePrecision")->value());
  EXPECT_EQ(15u, context.timePrecision());

  // Another context: the first one is no longer written or followed.
  UTILS::UnitContextAdapter other;
  other.setSpeedUnits(UTILS::CU_MILES_PER_HOUR);
  panel_.setContext(nullptr, &other);
  EXPECT_EQ(UTILS::CU_MILES_PER_HOUR, value("speedCombo"));
  // The old context still exists and still signals, so this shows that the panel dropped its
  // connection to it.
  context.setSpeedUnits(UTILS::CU_FEET_PER_SECOND);
  EXPECT_EQ(UTILS::CU_MILES_PER_HOUR, value("speedCombo"));
  spin("genericPrecision")->setValue(11);
  EXPECT_EQ(11u, other.genericPrecision());
  // Holds only as long as a new context's generic precision is not 11.
  EXPECT_NE(11u, context.genericPrecision());
}

TEST_F(UnitSelectionWidgetTest, LocalTimeOnlyForFormatsWithTheYear)
{
  UTILS::UnitContextAdapter context;
  // Seconds with local time is a pair that editing the format in the panel would not leave behind,
  // so it has to be set on the context before binding.
  context.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  context.setTimeZone(kelCore::TIMEZONE_LOCAL);
  panel_.setContext(nullptr, &context);
  // Shown as it is, in a disabled box; the context is left alone.
  EXPECT_EQ(kelCore::TIMEZONE_LOCAL, value("timeZoneCombo"));
  EXPECT_FALSE(combo("timeZoneCombo")->isEnabled());
  EXPECT_EQ(kelCore::TIMEZONE_LOCAL, context.timeZone());

  combo("timeCombo")->setCurrentIndex(combo("timeCombo")->findData(kelCore::TIMEFORMAT_ORDINAL));
  EXPECT_TRUE(combo("timeZoneCombo")->isEnabled());
  EXPECT_EQ(kelCore::TIMEZONE_LOCAL, context.timeZone());
  // Unlike binding, choosing a format without the year resets the zone to UTC, in the box and in
  // the context. The format just chosen must survive that second write.
  combo("timeCombo")->setCurrentIndex(combo("timeCombo")->findData(kelCore::TIMEFORMAT_HOURS));
  EXPECT_FALSE(combo("timeZoneCombo")->isEnabled());
  EXPECT_EQ(kelCore::TIMEZONE_UTC, value("timeZoneCombo"));
  EXPECT_EQ(kelCore::TIMEZONE_UTC, context.timeZone());
  EXPECT_EQ(kelCore::TIMEFORMAT_HOURS, context.timeFormat());
}

TEST_F(UnitSelectionWidgetTest, FollowsTheGlobalContextOfTheRegistry)
{
  UTILS::UnitRegistry registry;
  UTILS::UnitContext* global = registry.globalContext();
  UTILS::UnitContext* named = registry.getOrCreateContext("Panel Test");
  // Mirroring is turned off so that the two contexts can hold different distances, miles and
  // yards; the distance box then tells which of them is shown.
  registry.setGlobalMirror(named, false);
  global->setDistanceUnits(UTILS::CU_MILES);
  named->setDistanceUnits(UTILS::CU_YARDS);

  // The global context cannot mirror itself, so the check box is off and disabled while the units
  // stay editable.
  panel_.setContext(&registry, global);
  EXPECT_FALSE(useGlobal()->isChecked());
  EXPECT_FALSE(useGlobal()->isEnabled());
  EXPECT_TRUE(units()->isEnabled());

  panel_.setContext(&registry, named);
  EXPECT_TRUE(useGlobal()->isEnabled());
  EXPECT_FALSE(useGlobal()->isChecked());
  EXPECT_EQ(UTILS::CU_YARDS, value("distanceCombo"));

  // Ticking the box sets the mirror flag in the registry. The panel then shows the global miles,
  // and the units are disabled.
  useGlobal()->setChecked(true);
  EXPECT_TRUE(registry.isGlobalMirror(named));
  EXPECT_FALSE(units()->isEnabled());
  EXPECT_EQ(UTILS::CU_MILES, value("distanceCombo"));
  global->setDistanceUnits(UTILS::CU_FEET);
  EXPECT_EQ(UTILS::CU_FEET, value("distanceCombo"));

  // The change comes from the registry this time, and the panel must follow it. The yards return,
  // so mirroring did not overwrite the context's own distance.
  registry.setGlobalMirror(named, false);
  EXPECT_FALSE(useGlobal()->isChecked());
  EXPECT_TRUE(units()->isEnabled());
  EXPECT_EQ(UTILS::CU_YARDS, value("distanceCombo"));

  // A mirroring context bound afresh shows the global values, disabled.
  registry.setGlobalMirror(named, true);
  // A second panel is needed because panel_ has already followed this context through its changes;
  // this one meets the mirroring state at its first bind.
  UnitSelectionWidget second;
  second.setContext(&registry, named);
  EXPECT_TRUE(second.findChild<QCheckBox*>("useGlobalCheck")->isChecked());
  EXPECT_FALSE(second.findChild<QWidget*>("unitsWidget")->isEnabled());
  EXPECT_EQ(UTILS::CU_FEET, UTILS::UnitsComboBox::getCurrentValue(second.findChild<QComboBox*>("distanceCombo")));

  // A registry without a context: nothing is written anywhere.
  panel_.setContext(&registry, nullptr);
  // Just before, panel_ was bound to a mirroring context, with the box ticked and the units
  // disabled, so both states have to be reset here.
  EXPECT_TRUE(units()->isEnabled());
  EXPECT_FALSE(useGlobal()->isChecked());
  EXPECT_TRUE(useGlobal()->isEnabled());
  combo("distanceCombo")->setCurrentIndex(0);
  useGlobal()->setChecked(true);
  EXPECT_EQ(UTILS::CU_FEET, global->distanceUnits());
  EXPECT_TRUE(registry.isGlobalMirror(named));
}

TEST_F(UnitSelectionWidgetTest, ForgetsAContextThatGoes)
{
  // Allocated on the heap so that it can be deleted while the panel is still bound to it.
  auto* context = new UTILS::UnitContextAdapter;
  panel_.setContext(nullptr, context);
  delete context;
  // These edits must not reach the deleted context. There is nothing to compare, so a failure
  // would appear as a crash or a memory checker's report.
  combo("speedCombo")->setCurrentIndex(2);
  spin("timePrecision")->setValue(4);
  UTILS::UnitContextAdapter next;
  next.setSpeedUnits(UTILS::CU_KNOTS);
  panel_.setContext(nullptr, &next);
  EXPECT_EQ(UTILS::CU_KNOTS, value("speedCombo"));
}

TEST_F(UnitSelectionWidgetTest, DropsDownFromAToolButton)
{
  EXPECT_EQ(nullptr, UnitSelectionWidget::bindTo(nullptr, nullptr, nullptr));
  UTILS::UnitContextAdapter context;
  context.setAngleUnits(UTILS::CU_RADIANS);
  QToolButton button;
  UnitSelectionWidget* panel = UnitSelectionWidget::bindTo(&button, nullptr, &context);
  // Assertions, not expectations, because the lines below dereference the panel, the menu and the
  // action.
  ASSERT_NE(nullptr, panel);
  ASSERT_NE(nullptr, button.menu());
  EXPECT_EQ(QToolButton::InstantPopup, button.popupMode());
  EXPECT_EQ(button.menu(), panel->parent());
  // value(0) gives null for an empty menu, where indexing would be out of range, so the assertion
  // below catches that case too.
  auto* action = qobject_cast<QWidgetAction*>(button.menu()->actions().value(0));
  ASSERT_NE(nullptr, action);
  EXPECT_EQ(panel, action->defaultWidget());
  EXPECT_EQ(QMargins(9, 9, 9, 9), panel->contentsMargins());
  EXPECT_EQ(UTILS::CU_RADIANS, UTILS::UnitsComboBox::getCurrentValue(panel->findChild<QComboBox*>("angleCombo")));
}

}
