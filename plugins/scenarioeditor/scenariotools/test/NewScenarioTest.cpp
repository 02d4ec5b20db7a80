// The new-scenario flow and "Delete Scenario..." over the host's real scenario: a cancelled dialog changes
// nothing; an accepted one replaces the scenario with one of the entered properties holding
// "New_Platform_1" from 0 s to 10 s at the origin, with the clock stepping over that span.

#include <cmath>
#include <string>
#include <vector>
#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>
#include "core/time/Angle.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/scenariotools/NewScenario.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

// The dialog's fields take degrees while DOVeri gives radians: 30 degrees is expected back as
// about 0.5236.
constexpr double DEGREE = kelCore::DEG2RAD;

// The trial's values stand twice, entered in enterTrial and expected in expectTrialScenario, so
// the two must be changed together. The tests differ in the scenario they start from and in how
// the flow is begun, by a direct call or through the menu.
class NewScenarioTest : public ::testing::Test
{
protected:
  /// Enters the trial's properties into the new-scenario dialog and accepts it.
  int enterTrial(QDialog& dialog)
  {
    // The count and title are taken before the fields are touched, so they are also recorded when
    // the caller goes on to reject the dialog.
    ++shown;
    title = dialog.windowTitle().toStdString();
    dialog.findChild<QSpinBox*>("referenceYearSpinBox")->setValue(2020);
    // A spin box clamps and rounds what it is given, so values added here must lie within the
    // field's range and decimals to come back unchanged. The classification colour is not entered,
    // which is why the expectation takes it as an argument.
    const std::vector<std::pair<const char*, double>> fields{{"originLatSpin", 30.0}, {"originLonSpin", -45.0},
      {"originAltSpin", 100.0}, {"xOffsetSpinBox", 10.0}, {"yOffsetSpinBox", -20.0}, {"angleOffsetSpinBox", 90.0},
      {"windSpeedSpinBox", 5.0}, {"windDirectionSpinBox", 180.0}};
    for (const auto& [name, value] : fields)
      dialog.findChild<QDoubleSpinBox*>(name)->setValue(value);
    // The member is read when the dialog is shown, so a test can change it before starting the
    // flow.
    dialog.findChild<QLineEdit*>("sourceLineEdit")->setText(source);
    dialog.findChild<QLineEdit*>("descriptionLineEdit")->setText("trial");
    dialog.findChild<QLineEdit*>("classificationLineEdit")->setText("RESTRICTED");
    return QDialog::Accepted;
  }

  static std::vector<uint64_t> platforms()
  {
    std::vector<uint64_t> ids;
    DOVeri::getPlatformList(&ids);
    return ids;
  }

  /// Expects the trial's scenario with its one platform and the classification colour.
  void expectTrialScenario(uint32_t color = 0x00FF00FFu) const
  {
    EXPECT_TRUE(DOVeri::isScenarioInitialized());
    EXPECT_EQ(source.toStdString(), DOVeri::getScenarioFileName());
    EXPECT_EQ(2020, DOVeri::getReferenceYear());
    // The angles go from degrees to radians on their way, so they are compared with a tolerance
    // rather than exactly.
    EXPECT_NEAR(30.0 * DEGREE, DOVeri::getLatitudeOrigin(), 1e-12);
    EXPECT_NEAR(-45.0 * DEGREE, DOVeri::getLongitudeOrigin(), 1e-12);
    EXPECT_NEAR(100.0, DOVeri::getAltitudeOrigin(), 1e-9);
    EXPECT_NEAR(10.0, DOVeri::getTangentPlaneOffsetX(), 1e-9);
    EXPECT_NEAR(-20.0, DOVeri::getTangentPlaneOffsetY(), 1e-9);
    EXPECT_NEAR(90.0 * DEGREE, DOVeri::getTangentPlaneAngle(), 1e-12);
    EXPECT_EQ("trial", DOVeri::getDescription());
    EXPECT_EQ("RESTRICTED", DOVeri::getClassification());
    EXPECT_EQ(color, DOVeri::getClassificationColor());
    EXPECT_NEAR(5.0, DOVeri::getWindSpeed(), 1e-9);
    EXPECT_NEAR(180.0 * DEGREE, DOVeri::getWindDirection(), 1e-12);
    EXPECT_EQ(DOVeri::PI_CLOCKMODE_STEP, DOVeri::clockGetMode());
    EXPECT_EQ(0.0, DOVeri::clockGetBegin());
    EXPECT_EQ(10.0, DOVeri::clockGetEnd());

    const std::vector<uint64_t> ids = platforms();
    // One platform in the list also means that "old" is gone. The assertion guards the access to
    // ids[0], but a failure leaves only this helper and the calling test runs on.
    ASSERT_EQ(1u, ids.size());
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(ids[0], &header);
    EXPECT_EQ("New_Platform_1", header.callsign);
    EXPECT_EQ("x", header.iconName);
    EXPECT_EQ(0u, header.originalID);
    std::vector<DOVeri::PIPlatformPoint> points;
    // The window is far wider than the 10 s span, so a point at an unexpected time would be
    // counted too.
    DOVeri::getDataPoints(ids[0], -1e9, 1e9, &points);
    ASSERT_EQ(2u, points.size());
    for (size_t index = 0; index < points.size(); ++index)
    {
      // Both points lie at the entered origin, with latitude in x and longitude in y, in radians,
      // and altitude in z. The platform therefore stands still from 0 s to 10 s.
      EXPECT_EQ(index == 0 ? 0.0 : 10.0, points[index].time);
      EXPECT_NEAR(30.0 * DEGREE, points[index].position.x, 1e-9) << index;
      EXPECT_NEAR(-45.0 * DEGREE, points[index].position.y, 1e-9) << index;
      EXPECT_NEAR(100.0, points[index].position.z, 1e-6) << index;
    }
  }

  // Must stay ahead of the platform below: members are initialised in the order of declaration,
  // and "old" is created in this host's scenario.
  ShellTest::EditorHost editor;
  const uint64_t old = ShellTest::platform("old");
  // Entered as the source and expected back as the scenario's file name.
  QString source = "field trial";
  std::string title;
  int shown = 0;
};

TEST_F(NewScenarioTest, ACancelledDialogLeavesTheScenarioAsItWas)
{
  DOVeri::setDescription("kept");
  // The flow returns true when the dialog is cancelled and false once a scenario was made. All
  // fields are filled in before the rejection, so a value written early would be noticed.
  EXPECT_TRUE(QtSep::createScenario(nullptr, [this](QDialog& dialog) {
    enterTrial(dialog);
    return QDialog::Rejected;
  }));
  EXPECT_EQ(1, shown);
  EXPECT_EQ("New Scenario", title);
  // Comparing the id, not just the count, shows that the same platform is still there and was not
  // made anew.
  EXPECT_EQ(std::vector<uint64_t>{old}, platforms());
  EXPECT_EQ("kept", DOVeri::getDescription());
  EXPECT_EQ("scenario.asi", DOVeri::getScenarioFileName());
}

TEST_F(NewScenarioTest, AnAcceptedDialogReplacesTheScenarioWithOneOfTheEnteredProperties)
{
  // Another mode is set first, so the stepping clock expected afterwards must come from the flow.
  DOVeri::clockSetMode(DOVeri::PI_CLOCKMODE_REALTIME);
  // The dialog starts from the scenario's properties; the colour is not edited and carries over.
  DOVeri::setClassificationColor(0x12345678u);
  EXPECT_FALSE(QtSep::createScenario(nullptr, [this](QDialog& dialog) { return enterTrial(dialog); }));
  expectTrialScenario(0x12345678u);
}

TEST_F(NewScenarioTest, WithoutAScenarioOneIsMadeAndAnEmptySourceIsKept)
{
  // The host stays while its scenario goes, and the assertion below confirms that starting point
  // before the flow runs.
  DOVeri::deleteScenario();
  ASSERT_FALSE(DOVeri::isScenarioInitialized());
  source.clear();
  EXPECT_FALSE(QtSep::createScenario(nullptr, [this](QDialog& dialog) { return enterTrial(dialog); }));
  // With no earlier scenario to carry a colour over, the default argument is expected, the same
  // colour a new scenario's dialog starts with.
  expectTrialScenario();
}

TEST_F(NewScenarioTest, DeleteScenarioIsOfferedInTheEditorsMenuForTheScenarioAloneAndRunsTheFlow)
{
  QtSep::DeleteScenarioAction action(nullptr, [this](QDialog& dialog) { return enterTrial(dialog); });
  EXPECT_EQ(265, action.weight());
  const QtSep::EntityInfo scenario(0, DOVeri::PI_OBJECT_NONE, "Scenario");
  const QtSep::EntityInfo platform(old, DOVeri::PI_OBJECT_PLATFORM, "old");
  // The entry is offered when the selection is exactly one entity and that is the scenario, which
  // has id 0 and no object type. Even the scenario listed twice is refused.
  const struct
  {
    const char* name;
    std::vector<QtSep::EntityInfo> entities;
    bool offered;
  } cases[] = {
    {"the scenario", {scenario}, true},
    {"a platform", {platform}, false},
    {"the scenario twice", {scenario, scenario}, false},
    {"the scenario and a platform", {scenario, platform}, false},
    {"nothing", {}, false},
  };
  QAction* entry = nullptr;
  for (const auto& test : cases)
  {
    // The action appends records that the caller owns, so they are deleted at the end of each
    // round.
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested(test.entities, records);
    ASSERT_EQ(test.offered ? 1u : 0u, records.size()) << test.name;
    if (test.offered)
    {
      const auto* info = dynamic_cast<QtSep::ActionInfo*>(records[0]);
      ASSERT_NE(nullptr, info);
      EXPECT_EQ(265, info->weight);
      EXPECT_EQ("Delete Scenario...", info->action->text());
      // Kept for the trigger after the loop, when its record is already deleted, so the QAction
      // must not belong to the record.
      entry = info->action;
    }
    for (QtSep::MenuInfo* record : records)
      delete record;
  }
  ASSERT_NE(nullptr, entry);
  // Read before the trigger, because the flow replaces the scenario and should carry this colour
  // over.
  const uint32_t color = DOVeri::getClassificationColor();
  entry->trigger();
  EXPECT_EQ(1, shown);
  expectTrialScenario(color);
}

}
