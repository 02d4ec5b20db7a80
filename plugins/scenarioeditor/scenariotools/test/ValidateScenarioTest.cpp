// Scenario validation over the host's real scenario data: the issues with their texts and solution buttons,
// Fix All and each solution's repair as the store shows it.

#include <functional>
#include <string>
#include <vector>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriScenario.h"
#include "plugins/scenarioeditor/scenariotools/ValidateScenario.h"
#include "plugins/scenarioeditor/scenariotools/ValidateScenarioWidget.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using MergeTest::categories;
using MergeTest::generics;
using MergeTest::pointTimes;
using MergeTest::track;

/// The rows of the issue list as "description [button] [button]", disabled buttons in parentheses.
std::vector<std::string> rows(QtSep::ValidateScenarioWidget& widget)
{
  // Column 0 holds the description and the later columns hold the solution buttons. A row with
  // fewer solutions than the widest one has no widget in its last columns, so the cast gives null
  // and the column is skipped.
  auto* tree = widget.findChild<QTreeWidget*>("issuesTreeWidget");
  std::vector<std::string> out;
  for (int row = 0; row < tree->topLevelItemCount(); ++row)
  {
    QTreeWidgetItem* item = tree->topLevelItem(row);
    std::string text = item->text(0).toStdString();
    for (int column = 1; column < tree->columnCount(); ++column)
      if (auto* button = qobject_cast<QPushButton*>(tree->itemWidget(item, column)))
        text += button->isEnabled() ? " [" + button->text().toStdString() + "]" : " (" + button->text().toStdString() + ")";
    out.push_back(text);
  }
  return out;
}

/// Validates the host's scenario with the validator and gives each issue found as its code and description.
std::vector<std::string> validatedIssues(QtSep::ValidateScenario& validator)
{
  // A result other than 0 is recorded as a failure, but the issues are still collected, so the
  // caller's comparison shows them too. The issue pointers are only read here and not deleted.
  EXPECT_EQ(0, validator.validate());
  std::vector<QtSep::ValidateScenario::Issue*> issues;
  validator.getIssues(issues);
  std::vector<std::string> texts;
  for (const QtSep::ValidateScenario::Issue* issue : issues)
    texts.push_back(std::to_string(issue->code()) + " " + issue->description());
  return texts;
}

QPushButton* button(QtSep::ValidateScenarioWidget& widget, const char* name)
{
  return widget.findChild<QPushButton*>(name);
}

// Every test gets its own host scenario. The ids stay 0 until seedFixable fills them, so tests
// that do not call it must make their own entities.
class ValidateScenarioTest : public ::testing::Test
{
protected:
  /// A platform with one point, and a moving one with data after its end and an empty table.
  void seedFixable()
  {
    // lonely has a single point, one fewer than a moving platform needs. plane spans 10 to 400,
    // the range its data below is measured against.
    lonely = track("lonely", {5.0});
    plane = track("plane", {10.0, 400.0});
    for (const DOVeri::PICategoryDataPoint& point :
      {DOVeri::PICategoryDataPoint(-1.0, "Kind", "jet"), DOVeri::PICategoryDataPoint(20.0, "Mode", "A"),
        DOVeri::PICategoryDataPoint(500.0, "Mode", "B")})
      DOVeri::addCategoryData(plane, &point);
    // Two tags share the time 500, so trimming has to remove points under both tags and not just
    // the last point of one.
    for (const auto& [time, tag] : std::vector<std::pair<double, std::string>>{{10.0, "Fuel"}, {20.0, "Fuel"},
           {500.0, "Fuel"}, {500.0, "Late"}})
    {
      const DOVeri::PIGenericDataPoint point(time, -1.0, tag, "x");
      DOVeri::createGenericData(plane, &point);
    }
    // The row at 500 lies past plane's end at 400, while the rows at 10 and 20 lie within its
    // range, the first exactly on its edge.
    track_ = MergeTest::table(plane, "Track", {"Speed"});
    for (double time : {10.0, 20.0, 500.0})
      MergeTest::row(track_, time, {{"Speed", time}});
    // Has a column but no rows, which makes an issue separate from the time range one.
    MergeTest::table(plane, "Empty", {"Speed"});
    // A row at 900 in this table must not count: the tests expect plane to be expanded to 500 and
    // not to 900.
    MergeTest::row(MergeTest::table(plane, "__Internal_History", {"Speed"}), 900.0, {{"Speed", 1.0}});
  }

  ShellTest::EditorHost editor;
  uint64_t lonely = 0;
  uint64_t plane = 0;
  DataTableId_t track_ = 0;
};

TEST_F(ValidateScenarioTest, FixAllRepairsEveryFixableIssueAndTheScenarioThenValidatesClean)
{
  seedFixable();
  QtSep::ValidateScenarioWidget widget(nullptr);
  widget.validate();
  EXPECT_EQ((std::vector<std::string>{"The non-static platform lonely must have at least two TSPI points. [Duplicate Point]",
              "Data outside the time range of the host entity plane. [Expand] [Trim Points]",
              "Data table Empty of entity plane has no rows. [Remove]"}),
    rows(widget))
    << "the category, generic and table data of one entity make one issue";
  auto* tree = widget.findChild<QTreeWidget*>("issuesTreeWidget");
  // The issue with the most solutions sets the column count: the range issue has two, so there are
  // two solution columns after the description.
  EXPECT_EQ("Solution 2", tree->headerItem()->text(2).toStdString());
  EXPECT_TRUE(button(widget, "fixAllPushButton")->isEnabled());
  // Validate stays disabled while the list is up to date and opens again once a repair has changed
  // the scenario.
  EXPECT_FALSE(button(widget, "validatePushButton")->isEnabled());

  // Where an issue has two solutions, Fix All takes the first: plane is expanded to 500 and its
  // late data kept, not trimmed.
  button(widget, "fixAllPushButton")->click();
  EXPECT_FALSE(button(widget, "fixAllPushButton")->isEnabled());
  EXPECT_TRUE(button(widget, "validatePushButton")->isEnabled());
  // The copy sits at 400, plane's last point before its own expansion to 500.
  EXPECT_EQ((std::vector<double>{5.0, 400.0}), pointTimes(lonely)) << "duplicated to the latest point of the scenario";
  EXPECT_EQ((std::vector<double>{10.0, 400.0, 500.0}), pointTimes(plane)) << "expanded over its data";
  DataTableId_t empty = 0;
  // A result of 0 means that the table was not found, so the removal took the whole table and not
  // just its contents.
  EXPECT_EQ(0, DOVeri::findDataTable(plane, "Empty", &empty));

  button(widget, "validatePushButton")->click();
  EXPECT_EQ((std::vector<std::string>{"No issues found."}), rows(widget));
  // With no issues the solution columns go away and only the description column is left.
  EXPECT_EQ(1, tree->columnCount());
  EXPECT_FALSE(button(widget, "fixAllPushButton")->isEnabled());
}

TEST_F(ValidateScenarioTest, TrimPointsKeepsOnlyTheDataInsideTheHostsRange)
{
  seedFixable();
  QtSep::ValidateScenarioWidget widget(nullptr);
  widget.validate();
  auto* tree = widget.findChild<QTreeWidget*>("issuesTreeWidget");
  // Row 1 is the range issue and column 2 its second solution, Trim Points. The ASSERT below stops
  // the test before a null button is used.
  auto* trim = qobject_cast<QPushButton*>(tree->itemWidget(tree->topLevelItem(1), 2));
  ASSERT_NE(nullptr, trim);
  EXPECT_EQ("Remove points until the points are within the time range of the host entity.\nApplies to the following: "
            "Category Data, Generic Data, Data Table",
    trim->toolTip().toStdString());
  trim->click();
  // Applying one solution disables both buttons of its issue, but the row stays in the list. The
  // other issues keep their buttons.
  EXPECT_EQ((std::vector<std::string>{"The non-static platform lonely must have at least two TSPI points. [Duplicate Point]",
              "Data outside the time range of the host entity plane. (Expand) (Trim Points)",
              "Data table Empty of entity plane has no rows. [Remove]"}),
    rows(widget));
  // The static value at -1 survives although it is numerically before plane's start at 10. Only
  // the Mode value at 500 is removed.
  EXPECT_EQ((std::vector<std::string>{"-1 Kind=jet", "20 Mode=A"}), categories(plane));
  EXPECT_EQ((std::vector<std::string>{"10+-1 Fuel=x", "20+-1 Fuel=x"}), generics(plane));
  DataTableId_t rebuilt = 0;
  // The table is looked up again by name instead of through track_, so the check does not depend
  // on the id surviving the trim.
  ASSERT_EQ(1, DOVeri::findDataTable(plane, "Track", &rebuilt));
  EXPECT_EQ((std::vector<std::string>{"10 Speed=10", "20 Speed=20"}), MergeTest::cells(rebuilt));
  // Trimming changes the data and leaves the platform's own points alone, the opposite of
  // expanding.
  EXPECT_EQ((std::vector<double>{10.0, 400.0}), pointTimes(plane));
}

// Uses no fixture, because each case needs an empty scenario of its own and the host is therefore
// made inside the loop.
TEST(ValidateScenarioRangesTest, EachEntityIsCheckedAgainstTheRangeOfItsKind)
{
  struct Case
  {
    const char* what;
    std::function<void()> build;
    std::vector<std::string> issues;
  };
  // Adds the moving platform that keeps the "no non-static platform" issue out of a case and gives
  // the scenario a span of 10 to 100.
  const auto plane = [] { return track("plane", {10.0, 100.0}); };
  const std::string noneMoving = "0 Scenario must contain at least one non-static platform.";
  const std::vector<Case> cases{
    {"no platform", [] {}, {noneMoving}},
    {"a platform of one timed point is not looked into",
      [] {
        // The category value at 500 and the beam at 600 would both lie far from the point at 5,
        // yet only the missing second point is reported. A platform of one point does not count as
        // a moving one either, so the scenario issue follows.
        const uint64_t lonely = track("lonely", {5.0});
        const DOVeri::PICategoryDataPoint late(500.0, "Mode", "B");
        DOVeri::addCategoryData(lonely, &late);
        ShellTest::beam(lonely, "idle", 600.0);
      },
      {"2 The non-static platform lonely must have at least two TSPI points.", noneMoving}},
    {"a static platform's data is held to the scenario's span",
      [&] {
        plane();
        // The single point at -1 makes tower static. It has no range of its own, so its value at
        // 50 is compared with plane's 10 to 100 and lies inside.
        const uint64_t tower = track("tower", {-1.0});
        const DOVeri::PICategoryDataPoint inside(50.0, "Mode", "A");
        DOVeri::addCategoryData(tower, &inside);
      },
      {}},
    {"a static category value is never outside",
      [&] {
        const DOVeri::PICategoryDataPoint always(-1.0, "Kind", "jet");
        DOVeri::addCategoryData(plane(), &always);
      },
      {}},
    {"table rows before time 0 are not read",
      [&] {
        // The row at -5 is before plane's start at 10 but raises no issue, and the row at 20 is
        // inside the range.
        const DataTableId_t table = MergeTest::table(plane(), "Track", {"Speed"});
        MergeTest::row(table, -5.0, {{"Speed", 1.0}});
        MergeTest::row(table, 20.0, {{"Speed", 2.0}});
      },
      {}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.what);
    // Declared before the build step, which needs a host to write to, and destroyed at the end of
    // each pass so that no entity reaches the next case.
    ShellTest::EditorHost editor;
    test.build();
    QtSep::ValidateScenario validator;
    EXPECT_EQ(test.issues, validatedIssues(validator));
  }
}

TEST_F(ValidateScenarioTest, ChildrenWithoutDataOrOutsideTheirHostAreNamed)
{
  const uint64_t plane = track("plane", {10.0, 100.0});
  const uint64_t radar = ShellTest::beam(plane, "radar", 10.0);
  // The point at 200 is past plane's end at 100, which gives the issue with code 4.
  const DOVeri::PIBeamPoint late(200.0, 0.1, 0.2, 1000.0);
  DOVeri::addDataPoint(radar, &late);
  // Colours are held to the beam's own range and not to the host's: 20 is inside, but 300 is past
  // radar's last point at 200, which gives code 6.
  DOVeri::setColor(radar, PIRGBA(255, 0, 0, 255), 20.0);
  DOVeri::setColor(radar, PIRGBA(0, 255, 0, 255), 300.0);
  // The line of bearing is given no points, which gives code 1.
  const DOVeri::PILobHeader lobHeader("bearings");
  DOVeri::createLob(plane, &lobHeader);
  const DOVeri::PIBeamHeader targetHeader("painter", 0, 0.0, 0.0, 0.1, 0.1, 0, DOVeri::PI_BEAMTYPE_TARGET);
  const DOVeri::PIBeamPoint none(10.0, 0.0, 0.0, 0.0);
  DOVeri::createBeam(plane, &targetHeader, &none);
  QtSep::ValidateScenario validator;
  const std::vector<std::string> texts = validatedIssues(validator);
  // Only the presence of each text is checked, so the order of the issues and any further ones do
  // not matter here.
  const std::vector<std::string> expected{"4 Data for entity radar outside the time range of the host entity plane.",
    "6 Color values outside the time range of the entity radar.", "1 Entity bearings must contain points."};
  for (const std::string& text : expected)
    EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), text)) << text;
  // Both parts must occur in the same text, so another kind of issue about painter would not fail
  // this check.
  EXPECT_EQ(texts.end(), std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
    return text.find("painter") != std::string::npos && text.find("must contain points") != std::string::npos;
  })) << "a target beam needs no points";
  // None of the issues found here comes with a repair, so there is nothing for Fix All to do.
  EXPECT_FALSE(validator.anySolutionsAvaiable());
}

}
