// The Auto Merge tab over the host's real scenario data and registry: Detect, the check list, Accept, Cancel,
// the removal watch, the scenario's close and the warnings under "Merge Error".

#include <string>
#include <vector>
#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/scenariotools/AutomaticMergeWidget.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using MergeTest::pointTimes;
using MergeTest::track;

// Drives the tab through its own buttons and check boxes, and keeps its warnings for the tests to
// read. Each test holds its tab as a local, so the tab is gone before the fixture members that its
// warning callback writes to.
class AutomaticMergeWidgetTest : public ::testing::Test
{
protected:
  std::unique_ptr<QtSep::AutomaticMergeWidget> makeTab()
  {
    // Takes the place of the modal box, which would block the test. The texts pile up over all
    // steps of a test, so a later check has to allow for earlier warnings.
    return std::make_unique<QtSep::AutomaticMergeWidget>(nullptr,
      [this](QWidget*, const QString& title, const QString& text) { warnings.push_back(title + ": " + text); });
  }

  // Finds a widget by its object name, so renaming one in the tab breaks the tests that look for
  // it.
  template <typename Widget>
  static Widget* child(QWidget& tab, const char* name)
  {
    auto* widget = tab.findChild<Widget*>(name);
    EXPECT_NE(nullptr, widget) << name;
    return widget;
  }

  // As in Qt generally, clicking a disabled button does nothing, so the button must be enabled for
  // the step to count.
  static void click(QWidget& tab, const char* name) { child<QPushButton>(tab, name)->click(); }

  /// The rows as "name|original id|matches", with the check state.
  static std::vector<std::string> rows(QWidget& tab)
  {
    auto* tree = child<QTreeWidget>(tab, "treeWidget");
    std::vector<std::string> out;
    for (int index = 0; index < tree->topLevelItemCount(); ++index)
    {
      const QTreeWidgetItem* item = tree->topLevelItem(index);
      // Three platforms named Alpha with original id 4 read as "Alpha|4|3 [x]" when checked. The
      // id is read even while its column is hidden.
      out.push_back((item->text(0) + "|" + item->text(1) + "|" + item->text(2) +
                     (item->checkState(0) == Qt::Checked ? " [x]" : " [ ]"))
                      .toStdString());
    }
    return out;
  }

  static std::vector<DOVeri::UniqueID_t> platforms()
  {
    std::vector<DOVeri::UniqueID_t> ids;
    DOVeri::getPlatformList(&ids);
    return ids;
  }

  ShellTest::EditorHost editor;
  std::vector<QString> warnings;
};

TEST_F(AutomaticMergeWidgetTest, DetectListsTheGroupsByNameAndAcceptMergesTheCheckedOnes)
{
  // The later Zulu is made first, so merging into the earlier one shows that the time decides and
  // not the order of creation.
  track("Zulu", {50.0});
  const uint64_t earlyZulu = track("Zulu", {10.0});
  const uint64_t alpha = track("Alpha", {30.0}, 4);
  const uint64_t alphaTwo = track("Alpha", {40.0}, 4);
  const uint64_t alphaThree = track("Alpha", {20.0}, 4);
  const uint64_t alone = track("Bravo", {20.0});
  auto tab = makeTab();
  EXPECT_FALSE(child<QPushButton>(*tab, "acceptPushButton")->isEnabled());
  EXPECT_FALSE(tab->dirty());

  click(*tab, "detectPushButton");
  // Bravo has no partner and forms no group. Alpha comes first although a Zulu was made before it.
  EXPECT_EQ((std::vector<std::string>{"Alpha|4|3 [x]", "Zulu|0|2 [x]"}), rows(*tab));
  // No box has been touched, so this is how a new tab starts.
  EXPECT_FALSE(child<QTreeWidget>(*tab, "treeWidget")->isColumnHidden(1));
  EXPECT_TRUE(child<QPushButton>(*tab, "acceptPushButton")->isEnabled());
  EXPECT_TRUE(tab->dirty());

  click(*tab, "uncheckAllButton");
  // Row 1 is Zulu in the list sorted by name, so Accept has a single group to merge and the three
  // Alphas must survive.
  child<QTreeWidget>(*tab, "treeWidget")->topLevelItem(1)->setCheckState(0, Qt::Checked);
  click(*tab, "acceptPushButton");
  EXPECT_EQ((std::vector<DOVeri::UniqueID_t>{earlyZulu, alpha, alphaTwo, alphaThree, alone}), platforms())
    << "the Zulu group went into its earliest member";
  EXPECT_EQ((std::vector<double>{10.0, 50.0}), pointTimes(earlyZulu));
  EXPECT_TRUE(rows(*tab).empty());
  EXPECT_FALSE(tab->dirty());
  // A merge is announced once, and the announcement names just the platform that received the
  // points.
  ASSERT_EQ(1u, editor.modifications.received.size());
  EXPECT_EQ((std::vector<uint64_t>{earlyZulu}), editor.modifications.received[0].second);
  EXPECT_TRUE(warnings.empty()) << "its own removals are no outside removals";
}

TEST_F(AutomaticMergeWidgetTest, TheOriginalIdsCountWhileTheBoxIsCheckedAndTheStateIsKept)
{
  // Saved before the tab is made, so that the tab starts from it. The two Alphas differ in
  // original id, 4 and 5, and do not match while ids count.
  PURegistry::saveReg(QtSep::COMPARE_ORIGINAL_IDS_KEY, true);
  track("Alpha", {30.0}, 4);
  track("Alpha", {20.0}, 5);
  {
    // The braces end this tab before the next one is made, so the unchecked box seen there must
    // come from the saved state.
    auto tab = makeTab();
    click(*tab, "detectPushButton");
    EXPECT_EQ((std::vector<QString>{"Merge Error: No matches"}), warnings);
    child<QCheckBox>(*tab, "compareCheckBox")->setChecked(false);
    click(*tab, "detectPushButton");
    EXPECT_EQ((std::vector<std::string>{"Alpha|5|2 [x]"}), rows(*tab)) << "the earliest member's original id";
    EXPECT_TRUE(child<QTreeWidget>(*tab, "treeWidget")->isColumnHidden(1));
    click(*tab, "cancelPushButton");
    EXPECT_TRUE(rows(*tab).empty());
    EXPECT_FALSE(child<QPushButton>(*tab, "cancelPushButton")->isEnabled());
  }
  auto next = makeTab();
  EXPECT_FALSE(child<QCheckBox>(*next, "compareCheckBox")->isChecked());
}

TEST_F(AutomaticMergeWidgetTest, TooFewPlatformsAndOutsideRemovalsAreWarnedOf)
{
  // One platform alone gives a different warning from two that do not match.
  const uint64_t first = track("Alpha", {30.0});
  auto tab = makeTab();
  click(*tab, "detectPushButton");
  EXPECT_EQ((std::vector<QString>{"Merge Error: Insufficient platforms"}), warnings);

  track("Alpha", {20.0});
  uint64_t unrelated = track("Bravo", {20.0});
  child<QCheckBox>(*tab, "compareCheckBox")->setChecked(false);
  click(*tab, "detectPushButton");
  ASSERT_EQ(1u, rows(*tab).size());
  // The event hands over a pointer to the removed id, which is why the variable is not const. An
  // id outside the listed groups leaves the list as it is.
  tab->listenToEvents(PI_APPEVENT_REMOVEOBJECT, &unrelated);
  EXPECT_EQ(1u, rows(*tab).size());
  // The host announces a removal twice, the second time as about to happen: the list hears the first.
  uint64_t member = first;
  tab->listenToEvents(PI_APPEVENT_PRE_REMOVEOBJECT, &member);
  EXPECT_EQ(1u, rows(*tab).size());
  // Losing one member clears the whole list, not just the group it belonged to.
  tab->listenToEvents(PI_APPEVENT_REMOVEOBJECT, &member);
  EXPECT_TRUE(rows(*tab).empty());
  // Reads the last warning, because the one about insufficient platforms is still first in the
  // list.
  EXPECT_EQ(QString("Merge Error: A platform that was part of the automatic merge was deleted, clearing merge list."),
    warnings.back());
}

TEST_F(AutomaticMergeWidgetTest, TheListGoesWithoutAWordWithTheScenario)
{
  track("Alpha", {30.0});
  track("Alpha", {20.0});
  auto tab = makeTab();
  child<QCheckBox>(*tab, "compareCheckBox")->setChecked(false);
  click(*tab, "detectPushButton");
  ASSERT_EQ(1u, rows(*tab).size());
  // The host lets go of the scenario's entities before it announces the close.
  editor.host.store.clear();
  // The event carries no id, and the listed ids no longer lead to any entity. The tab still has to
  // empty its list and stop being dirty, and the missing platforms must not be reported as outside
  // removals.
  tab->listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr);
  EXPECT_TRUE(rows(*tab).empty());
  EXPECT_FALSE(tab->dirty());
  EXPECT_FALSE(child<QPushButton>(*tab, "acceptPushButton")->isEnabled());
  EXPECT_TRUE(warnings.empty());
}

}
