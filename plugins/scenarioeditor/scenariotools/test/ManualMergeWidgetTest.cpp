// The Manual Merge tab over the host's real scenario data: the ordered list, Detect with its rows, the
// preview with its preference rules, Merge into "<call sign>_Merge" and the scenario's close; and its picture
// after Detect, kept as <build>/test-artifacts/manual-merge.png.

#include <memory>
#include <string>
#include <vector>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/scenariotools/ManualMergeWidget.h"
#include "plugins/scenarioeditor/scenariotools/test/MergeTestSupport.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/DrawnHeadings.h"
#include "testing/HeadingTracks.h"
#include "testing/QtTestApplication.h"
#include "testing/RecordingGlobe.h"

namespace
{

using MergeTest::everySecond;
using MergeTest::pointTimes;

/// Keeps the preference rules and draw flags that the preview asks for.
class PreviewHost : public PluginHostTest::RecordingGlobe
{
public:
  // Hands out ids from 1 upward, so the three rules of a first preview get 1, 2 and 3, and the
  // tests can name them when they are removed. The version is joined to the text as " @2", which
  // lets one string comparison check both.
  int addPrefRule(const std::string& text, unsigned int* id, int version) override
  {
    rules.push_back(text + " @" + std::to_string(version));
    *id = ++lastId;
    return 0;
  }
  int removePrefRule(unsigned int id) override
  {
    removed.push_back(id);
    return 0;
  }
  // Kept in call order, so back() is the latest flag asked for.
  void setPrefDrawFlag(unsigned long id, bool draw, bool) override { drawn.emplace_back(id, draw); }

  std::vector<std::string> rules;
  std::vector<unsigned int> removed;
  std::vector<std::pair<unsigned long, bool>> drawn;
  unsigned int lastId = 0;
};

/// A track with positions that move, under an original id.
uint64_t platform(const std::string& name, const std::vector<double>& times, uint64_t originalId)
{
  // movingTrack writes every header with original id 0, so the wanted id is put in afterwards by
  // reading the header back and changing that one field.
  const uint64_t id = MergeTest::movingTrack(name, times);
  DOVeri::PIPlatformHeader header;
  DOVeri::getHeader(id, &header);
  header.originalID = originalId;
  DOVeri::updateHeader(id, &header);
  return id;
}

// Gives each test three tracks over a slice from 100 s to 200 s. Alpha, the primary, has points
// only at the two ends, which leaves a drop-out of 100 s. Bravo fills 120 s to 150 s of it with 31
// points, and Charlie could fill all of it but has original id 0, which Detect leaves out unless
// the check box is ticked.
class ManualMergeWidgetTest : public ::testing::Test
{
protected:
  ManualMergeWidgetTest()
  {
    // The recording globe has to be in place before a preview is asked for, or its rules and draw
    // flags would not reach the vectors that the tests compare.
    editor.host.host.context->setPiOrvane(previewHost);
    primary = platform("Alpha (1)", {100.0, 200.0}, 1);
    second = platform("Bravo", everySecond(120.0, 150.0), 2);
    third = platform("Charlie", everySecond(100.0, 200.0), 0);
    DOVeri::clockSetBegin(100.0);
    DOVeri::clockSetEnd(200.0);
    // The entities were made straight in the host, so the model is refreshed before a test selects
    // them by id.
    dialog->entityModel()->forceRefresh();
    tab = std::make_unique<QtSep::ManualMergeWidget>(*dialog->entityList(), nullptr);
  }

  template <typename Widget>
  Widget* child(const char* name) const
  {
    // Reports a name that is not found, with the name itself, before the caller uses the pointer.
    auto* widget = tab->findChild<Widget*>(name);
    EXPECT_NE(nullptr, widget) << name;
    return widget;
  }

  // Looks the button up as its base class, so push buttons and tool buttons both work. A disabled
  // button ignores click(), and a checkable one such as the preview button is toggled by it.
  void click(const char* name) const { child<QAbstractButton>(name)->click(); }

  // Relies on the entity list handing over Alpha first, because the first platform listed is the
  // primary of Detect, the preview and the merge.
  void listAll()
  {
    dialog->entityList()->setSelected(QList<uint64_t>{primary, second, third});
    click("addToolButton");
  }

  /// The detected rows as "use|start|duration|name|id|points".
  std::vector<std::string> detected() const
  {
    auto* tree = child<QTreeWidget>("dropoutTreeWidget");
    std::vector<std::string> out;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
    {
      const QTreeWidgetItem* item = tree->topLevelItem(row);
      QString text = item->checkState(0) == Qt::Checked ? "x" : " ";
      // An empty cell still adds its bar, so a run without a supplier ends in "|||": name, id and
      // point count are all blank.
      for (int column = 1; column < 6; ++column)
        text += "|" + item->text(column);
      out.push_back(text.toStdString());
    }
    return out;
  }

  ShellTest::EditorHost editor;
  std::shared_ptr<PreviewHost> previewHost = std::make_shared<PreviewHost>();
  QtSep::ActionManager manager{nullptr, nullptr};
  std::unique_ptr<QtSep::MainDialog> dialog = std::make_unique<QtSep::MainDialog>(manager, nullptr);
  // Declared last and so destroyed first, while the dialog whose entity list it was given still
  // exists.
  std::unique_ptr<QtSep::ManualMergeWidget> tab;
  uint64_t primary = 0;
  uint64_t second = 0;
  uint64_t third = 0;
};

TEST_F(ManualMergeWidgetTest, DetectListsTheFillInsOfThePrimarysDropOuts)
{
  EXPECT_EQ("N/A", child<QLabel>("startTimeLabel")->text().toStdString());
  dialog->entityList()->setSelected(primary);
  click("addToolButton");
  EXPECT_FALSE(child<QPushButton>("detectPushButton")->isEnabled()) << "one platform is not enough";
  // The selection holds the listed primary again along with two new platforms, so the button stays
  // enabled and adds only those two.
  dialog->entityList()->setSelected(QList<uint64_t>{primary, second, third});
  EXPECT_TRUE(child<QToolButton>("addToolButton")->isEnabled());
  click("addToolButton");
  ASSERT_EQ(3, child<QTreeWidget>("orderedTreeWidget")->topLevelItemCount()) << "the listed primary is not added twice";
  // Everything selected is now in the list, so there is nothing left to add.
  EXPECT_FALSE(child<QToolButton>("addToolButton")->isEnabled());
  EXPECT_EQ("Alpha (1)", child<QTreeWidget>("orderedTreeWidget")->topLevelItem(0)->text(0).toStdString());
  ASSERT_TRUE(child<QPushButton>("detectPushButton")->isEnabled());

  click("detectPushButton");
  // Bravo's run splits the drop-out in three: 100 s to 120 s, Bravo's own 120 s to 150 s with 31
  // points, and 150 s to 200 s. Each row shows the start and length of the whole drop-out, 0:01:40
  // and 200 - 100 = 100 s, not those of its run.
  EXPECT_EQ((std::vector<std::string>{" |0:01:40.00|1:40.00|||", "x|0:01:40.00|1:40.00|Bravo|2|31",
              " |0:01:40.00|1:40.00|||"}),
    detected())
    << "the runs of a platform without an original id are unchecked and unnamed";
  EXPECT_FALSE(child<QPushButton>("detectPushButton")->isEnabled());
  EXPECT_TRUE(child<QPushButton>("mergePushButton")->isEnabled());
  EXPECT_TRUE(tab->dirty());
  std::vector<DOVeri::UniqueID_t> platforms;
  // Detect may use a track of its own to find the fill-ins, but it must leave the host with just
  // the three platforms of the fixture.
  DOVeri::getPlatformList(&platforms);
  EXPECT_EQ(3u, platforms.size()) << "the fill track is gone";

  // Changing the option makes Detect available again, which the click after it needs.
  child<QCheckBox>("includeNoOriginalIdCheckBox")->click();
  click("detectPushButton");
  // The 19 points are Charlie's from 101 s to 119 s: the one at 100 s gives way to Alpha's and the
  // one at 120 s to Bravo's.
  EXPECT_EQ("x|0:01:40.00|1:40.00|Charlie|0|19", detected().front());
}

TEST_F(ManualMergeWidgetTest, PreviewShowsTheFilledTrackUnderRulesOfItsEscapedName)
{
  listAll();
  click("detectPushButton");
  click("previewPushButton");
  std::vector<DOVeri::UniqueID_t> platforms;
  DOVeri::getPlatformList(&platforms);
  ASSERT_EQ(4u, platforms.size());
  // Takes the last platform listed for the preview; the call sign checked next confirms it.
  const uint64_t preview = platforms.back();
  EXPECT_EQ("Alpha (1)_ScenarioEditor_Temp", QtSep::CommonMerge::GetPlatformCallSign(preview));
  // Bravo's 31 points and Alpha's two make 33. The runs that only Charlie could fill are unchecked
  // and add none.
  EXPECT_EQ(everySecond(120.0, 150.0).size() + 2, pointTimes(preview).size()) << "only the checked run";
  // 130 s lies inside Bravo's run, the second row.
  EXPECT_EQ(0xff0000ffu, QtSep::CommonMerge::GetColorFromGeneric(preview, 130.0)) << "the second row's colour";
  // Unescaped, the parentheses would form a group, and the expression would match "Alpha 1"
  // instead of "Alpha (1)". The anchors keep the rule off other names that merely contain this
  // one. The " @2" at the end is the version that PreviewHost adds.
  const std::string expression = " nameExpression=\"^Alpha \\(1\\)_ScenarioEditor_Temp$\" categoryFilters=\" \" @2";
  EXPECT_EQ((std::vector<std::string>{"ruleName=TracksDrawMode ruleValue=\"bridge\"" + expression,
              "ruleName=TracksLength ruleValue=\"-1\"" + expression, "ruleName=TracksWidth ruleValue=\"3\"" + expression}),
    previewHost->rules);
  // The primary is hidden while its preview stands in for it.
  EXPECT_EQ((std::vector<std::pair<unsigned long, bool>>{{primary, false}}), previewHost->drawn);

  click("previewPushButton");
  // The event takes a pointer to the id, so the id is copied into a variable that is not const.
  uint64_t removed = preview;
  tab->listenToEvents(PI_APPEVENT_REMOVEOBJECT, &removed);
  // The rules go in the reverse of the order they came, and each goes once, though both the click
  // and the removal event have passed by now.
  EXPECT_EQ((std::vector<unsigned int>{3, 2, 1}), previewHost->removed);
  EXPECT_EQ((std::pair<unsigned long, bool>{primary, true}), previewHost->drawn.back());
  EXPECT_FALSE(child<QPushButton>("previewPushButton")->isChecked());
}

TEST_F(ManualMergeWidgetTest, TheScenariosCloseEmptiesTheListsAndEndsThePreviewWithItsRules)
{
  listAll();
  click("detectPushButton");
  click("previewPushButton");
  ASSERT_EQ(3u, previewHost->rules.size());
  // The host lets go of the scenario's entities, the preview's among them, before it announces the close.
  editor.host.store.clear();
  // The preview's entity is already gone at this point, so the tab has to end the preview without
  // it, while the rules, which the globe holds, still have to be removed.
  tab->listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr);
  EXPECT_EQ(0, child<QTreeWidget>("orderedTreeWidget")->topLevelItemCount());
  EXPECT_TRUE(detected().empty());
  EXPECT_FALSE(tab->dirty());
  EXPECT_FALSE(child<QPushButton>("previewPushButton")->isChecked());
  EXPECT_FALSE(child<QPushButton>("mergePushButton")->isEnabled());
  EXPECT_EQ("N/A", child<QLabel>("startTimeLabel")->text().toStdString());
  EXPECT_EQ((std::vector<unsigned int>{3, 2, 1}), previewHost->removed);
  // The only flag is still the one that hid the primary: nothing is drawn again for an id that no
  // longer exists.
  EXPECT_EQ((std::vector<std::pair<unsigned long, bool>>{{primary, false}}), previewHost->drawn)
    << "the primary went with the scenario";

  // The next scenario's platforms are previewed anew.
  primary = platform("Alpha (1)", {100.0, 200.0}, 1);
  second = platform("Bravo", everySecond(120.0, 150.0), 2);
  third = platform("Charlie", everySecond(100.0, 200.0), 0);
  // The platforms were made anew and the members hold their new ids, so the list must learn of
  // them before listAll selects them.
  dialog->entityModel()->forceRefresh();
  listAll();
  click("detectPushButton");
  click("previewPushButton");
  // Three rules from the first preview and three from this one, since the recorder keeps those
  // already removed.
  EXPECT_EQ(6u, previewHost->rules.size());
  EXPECT_NE(0u, DOVeri::findPlatform("Alpha (1)_ScenarioEditor_Temp"));
}

TEST_F(ManualMergeWidgetTest, MergeMakesANewPlatformOfThePrimaryAndTheCheckedFillIns)
{
  listAll();
  click("detectPushButton");
  click("mergePushButton");
  const uint64_t merged = DOVeri::findPlatform("Alpha (1)_Merge");
  ASSERT_NE(0u, merged);
  // The merged track holds 100 s, then 120 s to 150 s, then 200 s: 33 points, with none from
  // Charlie's unchecked runs.
  std::vector<double> expected{100.0};
  for (double time : everySecond(120.0, 150.0))
    expected.push_back(time);
  expected.push_back(200.0);
  EXPECT_EQ(expected, pointTimes(merged));
  // A mark is set where the supplier changes: Alpha at 100 s, Bravo from its first point at 120 s,
  // and Alpha again just before its point at 200 s. The helper cuts times to whole seconds, so the
  // 199 stands for a time in the second before 200.
  EXPECT_EQ((std::vector<std::string>{"100 Merge_Source=Alpha (1)_No_Source_1", "120 Merge_Source=Bravo_No_Source_2",
              "199 Merge_Source=Alpha (1)_No_Source_1"}),
    MergeTest::categories(merged));
  EXPECT_EQ(0, child<QTreeWidget>("orderedTreeWidget")->topLevelItemCount()) << "the lists are cleared";
  // The primary itself is only read; the filled track is a platform of its own.
  EXPECT_EQ((std::vector<double>{100.0, 200.0}), pointTimes(primary));
}

TEST_F(ManualMergeWidgetTest, AnUnfilledDropOutListedInFullSuppliesNothingToTheMerge)
{
  // Delta has points only where the primary has its own, so the primary's drop-out stays unfilled.
  const uint64_t delta = platform("Delta", {100.0, 200.0}, 0);
  // The value and the table belong to entity 0, the scenario itself. The row detected below has no
  // supplier, so a merge that took its empty platform id as a source would bring them along.
  const DOVeri::PIGenericDataPoint scenarioValue(150.0, -1.0, "Weather", "Rain");
  DOVeri::createGenericData(0, &scenarioValue);
  MergeTest::table(0, "Scenario Log", {"Events"});
  dialog->entityModel()->forceRefresh();
  dialog->entityList()->setSelected(QList<uint64_t>{primary, delta});
  click("addToolButton");
  child<QCheckBox>("includeNoOriginalIdCheckBox")->click();
  click("detectPushButton");
  ASSERT_EQ((std::vector<std::string>{"x|0:01:40.00|1:40.00|N/A|0|0"}), detected());

  click("mergePushButton");
  const uint64_t merged = DOVeri::findPlatform("Alpha (1)_Merge");
  ASSERT_NE(0u, merged);
  EXPECT_EQ((std::vector<double>{100.0, 200.0}), pointTimes(merged));
  EXPECT_EQ((std::vector<std::string>{"100 Merge_Source=Alpha (1)_No_Source_1"}), MergeTest::categories(merged))
    << "the primary stays the only supplier";
  EXPECT_EQ((std::vector<std::string>{}), MergeTest::generics(merged)) << "the scenario's own values stay its own";
  std::vector<DataTableId_t> tables;
  DOVeri::getAllDataTableIDs(merged, &tables);
  EXPECT_TRUE(tables.empty()) << "the scenario's tables stay its own";
}

TEST_F(ManualMergeWidgetTest, AFillInFromTheSliceStartIsTheFirstSupplierOfTheMerge)
{
  // Echo starts 30 s into the slice, so Charlie's run fills the slice from its very start.
  const uint64_t echo = platform("Echo", {130.0, 200.0}, 5);
  dialog->entityModel()->forceRefresh();
  // One at a time: the entity list hands its selection over in its own order.
  dialog->entityList()->setSelected(echo);
  click("addToolButton");
  dialog->entityList()->setSelected(third);
  click("addToolButton");
  child<QCheckBox>("includeNoOriginalIdCheckBox")->click();
  click("detectPushButton");
  // Charlie gives 100 s to 129 s, 30 points, before Echo's first at 130 s, and 131 s to 199 s, 69
  // points, between Echo's two. Here the two rows are separate drop-outs, of 30 s and 70 s, so
  // their starts and lengths differ.
  ASSERT_EQ((std::vector<std::string>{"x|0:01:40.00|0:30.00|Charlie|0|30", "x|0:02:10.00|1:10.00|Charlie|0|69"}),
    detected());

  click("mergePushButton");
  const uint64_t merged = DOVeri::findPlatform("Echo_Merge");
  ASSERT_NE(0u, merged);
  EXPECT_EQ((std::vector<std::string>{"100 Merge_Source=Charlie_No_Source_0", "129 Merge_Source=Echo_No_Source_5",
              "131 Merge_Source=Charlie_No_Source_0", "199 Merge_Source=Echo_No_Source_5"}),
    MergeTest::categories(merged))
    << "the primary supplies nothing before its own first point";
}

TEST_F(ManualMergeWidgetTest, TheStartOfADropOutShowsItsTimeOfDay)
{
  // The same tracks a day later: the start column drops the day.
  const double day = 86400.0;
  const uint64_t echo = platform("Echo", {day + 100.0, day + 200.0}, 5);
  const uint64_t foxtrot = platform("Foxtrot", everySecond(day + 120.0, day + 150.0), 6);
  // The clock moves before the platforms are added, because the slice is read from it when a
  // platform becomes first in the list.
  DOVeri::clockSetBegin(day + 100.0);
  DOVeri::clockSetEnd(day + 200.0);
  dialog->entityModel()->forceRefresh();
  dialog->entityList()->setSelected(QList<uint64_t>{echo, foxtrot});
  click("addToolButton");
  click("detectPushButton");
  EXPECT_EQ((std::vector<std::string>{"x|0:01:40.00|1:40.00|Foxtrot|6|31"}), detected());
}

TEST_F(ManualMergeWidgetTest, TheSliceFollowsTheClockWheneverAnotherPlatformBecomesFirst)
{
  dialog->entityList()->setSelected(QList<uint64_t>{primary, second});
  click("addToolButton");
  auto* start = child<QLabel>("startTimeLabel");
  EXPECT_EQ("001 1970 00:01:40.000", start->text().toStdString());
  auto* list = child<QTreeWidget>("orderedTreeWidget");
  struct Step
  {
    const char* what;
    double clockBegin;
    int row;
    const char* button;
    std::string shown;
  };
  // The steps build on one another: the second platform goes to the top, is then lowered so that
  // the primary leads again, and the last step only selects a row. That one leaves the label at
  // 110 s although the clock begins at 130 s by then.
  for (const Step& step : {Step{"raising the second to the top", 120.0, 1, "upToolButton", "001 1970 00:02:00.000"},
         Step{"lowering the first", 110.0, 0, "downToolButton", "001 1970 00:01:50.000"},
         Step{"a new current row with the same first", 130.0, 0, nullptr, "001 1970 00:01:50.000"}})
  {
    SCOPED_TRACE(step.what);
    DOVeri::clockSetBegin(step.clockBegin);
    // The up and down buttons act on the current row, so it is set before the click.
    list->setCurrentItem(list->topLevelItem(step.row));
    if (step.button)
      click(step.button);
    EXPECT_EQ(step.shown, start->text().toStdString());
  }
}

TEST_F(ManualMergeWidgetTest, EscapingDoublesBackslashesAndMarksPatternCharacters)
{
  struct Case
  {
    std::string name;
    std::string escaped;
  };
  // The backslash put before a dot is not itself doubled: "a.b(c)" gains three backslashes, not
  // six. A closing bracket, a dash and a closing brace stay as they are, and a star is escaped
  // wherever it stands, at the start of the name too.
  for (const Case& test : {Case{"a.b(c)", "a\\.b\\(c\\)"}, Case{"x\\y", "x\\\\y"}, Case{"s*t]-}", "s\\*t]-}"},
         Case{"*Jet**", "\\*Jet\\*\\*"},
         Case{"^$+?|{[#", "\\^\\$\\+\\?\\|\\{\\[\\#"}})
  {
    std::string text = test.name;
    QtSep::ManualMergeWidget::escapeForRegex(text);
    EXPECT_EQ(test.escaped, text) << test.name;
  }
}

TEST_F(ManualMergeWidgetTest, AnEscapedNameHoldsNoQuoteAndMatchesExactlyThatName)
{
  for (const std::string name : {"Jet*", "a\"b", "\"Lead\" 2", "x.y", "(1)", "a\\b", "*Lead"})
  {
    std::string escaped = name;
    QtSep::ManualMergeWidget::escapeForRegex(escaped);
    EXPECT_EQ(std::string::npos, escaped.find('"')) << "a quote would end the rule's quoted pattern: " << name;
    // Anchored as the preview's rules are, so the escaped text is tried as the globe would meet
    // it.
    const QRegularExpression pattern(QString::fromStdString("^" + escaped + "$"));
    ASSERT_TRUE(pattern.isValid()) << escaped;
    EXPECT_TRUE(pattern.match(QString::fromStdString(name)).hasMatch()) << escaped;
    EXPECT_FALSE(pattern.match(QString::fromStdString(name + "x")).hasMatch()) << escaped;
  }
}

TEST_F(ManualMergeWidgetTest, ThePictureAfterDetectShowsTheListedRunsInFull)
{
  listAll();
  click("detectPushButton");
  tab->resize(700, 560);
  tab->show();
  // The picture and the cell positions are only of use once the window is up and its layout is
  // settled, hence the wait and the event round before the grab.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tab.get()));
  QApplication::processEvents();
  const QImage picture = tab->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts"));
  EXPECT_TRUE(picture.save(ORVANE_BUILD_DIR "/test-artifacts/manual-merge.png"));
  auto* tree = child<QTreeWidget>("dropoutTreeWidget");
  // Counts the pixels with a grey value below 100 in one cell of the picture, as a sign that text
  // was drawn there. The cell is the row's rectangle cut to the column's width; the height of
  // 100000 only keeps the column from limiting the row.
  const auto darkPixels = [&](int row, int column) {
    const QRect cell = tree->visualItemRect(tree->topLevelItem(row)).intersected(
      QRect(tree->header()->sectionViewportPosition(column), 0, tree->header()->sectionSize(column), 100000));
    // Item rectangles are relative to the tree's viewport while the picture is of the whole tab,
    // so the corner is mapped across first.
    const QImage image = picture.copy(QRect(tree->viewport()->mapTo(tab.get(), cell.topLeft()), cell.size()));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return count;
  };
  for (int row = 0; row < tree->topLevelItemCount(); ++row)
  {
    EXPECT_GT(darkPixels(row, 1), 0) << "every row shows its start, row " << row;
    // Row 1 is Bravo's run. The rows around it have no supplier, so their name cells must stay
    // blank.
    EXPECT_EQ(row == 1, darkPixels(row, 3) > 0) << "only the listed run shows a name, row " << row;
  }
}

}

// With Generate Orientation on, as in a fresh home: the truck of positions alone (east, two minutes standing and back
// west) merged from 90 s, inside its stop, draws over the merged span the heading and pitch its own scene draws there,
// 90 degrees over the stop: merged as a slice of it from 90 s, and as the fill of a drop-out of another sensor's track
// of it, 3 m aside, that ends at 80 s. (Merged, the stop drew the heading of the truck's drive off west, 270 degrees,
// in the slice, and that of the leg from the other track's last point, south, in the drop-out.)
TEST_F(ManualMergeWidgetTest, ATruckMergedFromInsideItsStopIsDrawnAsItsOwnSceneDrawsIt)
{
  const ShellTest::FreshHome home(editor);
  const kelTest::Track truck = kelTest::truckThatStands(0.0);
  child<QCheckBox>("includeNoOriginalIdCheckBox")->setChecked(true);
  // The bindings in the loop below take these fields by position, so both have to keep the same
  // order.
  const struct
  {
    const char* what;
    bool slice;
    double clockBegin;
    double clockEnd;
  } rows[] = {{"a slice", true, 90.0, 260.0}, {"a drop-out", false, 0.0, 240.0}};
  for (const auto& [what, slice, clockBegin, clockEnd] : rows)
  {
    SCOPED_TRACE(what);
    const uint64_t source = kelTest::addTrack(truck);
    // Recorded before the merge, from the source alone, as the measure that the merged track is
    // held to.
    const std::map<double, kelTest::DrawnHeading> drawn =
      kelTest::drawnHeadingsOf(source, kelTest::timesEvery(0.5, 90.0, 240.0));
    // The truck listed first, before a platform without a point in the drop-out from the truck's last fix to the
    // slice's end 20 s later; or after another sensor's track of it.
    const std::vector<uint64_t> listed = slice
      ? std::vector<uint64_t>{source, second}
      : std::vector<uint64_t>{kelTest::addTrack(MergeTest::partOf(truck, "truck 3 m aside", 0.0, 90.0, 3.0)), source};
    // Set before the platforms are listed, since the first one listed fixes the slice.
    DOVeri::clockSetBegin(clockBegin);
    DOVeri::clockSetEnd(clockEnd);
    dialog->entityModel()->forceRefresh();
    // Added one by one to fix the order: the front one becomes the primary and gives the merged
    // platform its name. The second case starts from an empty list because the merge clears it.
    for (const uint64_t id : listed)
    {
      dialog->entityList()->setSelected(id);
      click("addToolButton");
    }
    click("detectPushButton");
    ASSERT_TRUE(child<QPushButton>("mergePushButton")->isEnabled()) << "Detect lists a drop-out";
    click("mergePushButton");
    const uint64_t merged = DOVeri::findPlatform(QtSep::CommonMerge::GetPlatformCallSign(listed.front()) + "_Merge");
    ASSERT_NE(0u, merged);
    // The headings are compared every half second, which can fall between two points, so the
    // merged track must be interpolated.
    DOVeri::setPlatformInterpolate(merged, true);
    kelTest::expectDrawnAsBefore(drawn, merged, std::string("the truck merged through ") + what);
  }
}
