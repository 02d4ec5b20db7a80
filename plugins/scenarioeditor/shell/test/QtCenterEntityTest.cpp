// Centring the current view on entities of the editor's list, over the host's real scenario data and
// clock, with the view calls recorded and the toasts kept.

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>
#include <QAction>
#include <QList>
#include <gtest/gtest.h>
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "core/time/VisualizationClock.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/shell/QtCenterEntity.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "qttoolkit/widgets/Toast.h"
#include "testing/RecordingViews.h"

namespace
{

// Drives the centring helper through the signals that the entity list emits and checks what
// reaches the host. The fixture starts the scenario host, makes two platforms and a line of
// bearing, and puts the list, its model and the helper on top. A test sets the visual time, emits
// a right click, a double click or a centre request, then compares the menu entry, the recorded
// tether calls, the recorded groups and the toasts. An entity's activity depends on the visual
// time, so the clock has to be set before a signal is emitted.
class RecordingToast : public kelQt::Toast
{
public:
  void showText(const QString& text, Duration duration) override
  {
    shown.push_back(text.toStdString() + " " + std::to_string(duration));
  }

  std::vector<std::string> shown;
};

using Operations = std::vector<PIServerTest::RecordedOperation>;

class QtCenterEntityTest : public ::testing::Test
{
protected:
  // Runs after the members are built, so the platforms already exist and the helper was attached
  // while the list still had no model.
  QtCenterEntityTest()
  {
    editor.host.scenario.visual = &visualClock;
    editor.host.host.context->setPiOrvane(views);
    editor.host.host.common->setToast(&toast);
    // This answer comes back as the first argument of the tether calls and as the view name of the
    // recorded groups.
    log.answer<std::string>("getCurrentViewport", "Main View");
    // The range from 0 to 1000 holds every visual time that the tests set, from 50 to 999.
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(1000.0);
    // Together with its creation point this gives `flying` data from 100 to 200, so 50 lies before
    // it, 150 inside it and 250 after it.
    ShellTest::addPlatformPoint(flying, 200.0);
    const DOVeri::PILobHeader lobHeader("bearing");
    // No data points are added to this line of bearing, so it has no time range to fall outside
    // of.
    timeless = DOVeri::createLob(flying, &lobHeader);
    model->setToListView();
    // Lets the scenario itself, id 0, be part of a selection.
    model->setIncludeScenario(true);
    list.setModel(model);
    // The entities were made before the model existed; the refresh brings them into the list
    // before a test selects them.
    model->forceRefresh();
  }

  ~QtCenterEntityTest() override
  {
    // The toast and the visual clock are declared after the host and so are destroyed before it;
    // clearing both pointers first keeps the host from holding dead objects.
    editor.host.host.common->setToast(nullptr);
    editor.host.scenario.visual = nullptr;
  }

  /// Selects the ids, prepares the context menu and answers the centre entry's state and text.
  std::pair<bool, std::string> menuFor(const QList<uint64_t>& ids)
  {
    list.clearSelection();
    if (!ids.isEmpty())
      list.setSelected(ids);
    // The helper prepares the entry in answer to this signal, so the state and the text are read
    // after it, not before.
    emit list.rightClickMenuRequested(nullptr);
    return {list.useCenterAction(), centerEntry()->text().toStdString()};
  }

  // Matches by prefix because the end of the text changes from menu to menu with the offered time
  // or the reason for refusal.
  QAction* centerEntry() const
  {
    for (QAction* action : list.findChildren<QAction*>())
      if (action->text().startsWith("Center On Selection"))
        return action;
    return nullptr;
  }

  /// The view calls that tether the camera.
  Operations tethers() const
  {
    Operations found;
    for (const PIServerTest::RecordedOperation& operation : log.operations())
      if (operation.name == "tetherCamera")
        found.push_back(operation);
    return found;
  }

  // Builds the expected time text with the host's own reference year, so the expectations carry no
  // fixed year. Three decimals in the ordinal format are what the helper shows until a test sets
  // another format.
  static std::string ordinal(double seconds)
  {
    const int year = DOVeri::getReferenceYear();
    return kelCore::TimeFormatterRegistry(false).toString(kelCore::TIMEFORMAT_ORDINAL,
      kelCore::TimeStamp(year, kelCore::Seconds(seconds)), year, 3);
  }

  // Declaration order matters: the host must run before the clock, the platforms and the list use
  // it, and the helper, declared last, is gone before the list that it refers to.
  ShellTest::EditorHost editor;
  kelCore::VisualizationClock visualClock{*editor.host.scenario.clock()};
  PIServerTest::OperationLog log;
  std::shared_ptr<PluginHostTest::RecordingViews> views = std::make_shared<PluginHostTest::RecordingViews>(log);
  RecordingToast toast;
  uint64_t flying = ShellTest::platform("flying", 100.0);
  uint64_t parked = ShellTest::platform("parked", 0.0);
  uint64_t timeless = 0;
  kelQt::EntityTreeComposite list;
  PluginUtils::EntityTreeModel* model = new PluginUtils::EntityTreeModel(&list);
  PluginUtils::QtCenterEntity center{list};
};

TEST_F(QtCenterEntityTest, ADoubleClickCentresInsteadOfExpanding)
{
  EXPECT_FALSE(list.expandsOnDoubleClick());
}

TEST_F(QtCenterEntityTest, TheMenuEntryOffersWhenASingleInactiveEntityBecomesActiveOrLastWasActive)
{
  // Stretches `parked` to the range from 0 to 500, so it is active at 50, 100 and 250 in the cases
  // below.
  ShellTest::addPlatformPoint(parked, 500.0);
  const struct
  {
    double visualTime;
    QList<uint64_t> selection;
    bool enabled;
    std::string text;
  } cases[] = {
    {50.0, {flying}, true, "Center On Selection (Time " + ordinal(100.0) + ")"},
    {250.0, {flying}, true, "Center On Selection (Time " + ordinal(200.0) + ")"},
    {150.0, {flying}, true, "Center On Selection"},
    {100.0, {flying, parked}, true, "Center On Selection"},
    {200.0, {flying}, true, "Center On Selection"},
    {250.0, {flying, parked}, false, "Center On Selection (Inactive entity selected)"},
    {250.0, {parked, flying}, false, "Center On Selection (Inactive entity selected)"},
    {50.0, {0, parked}, true, "Center On Selection"},
    {50.0, {0}, false, "Center On Selection (Scenario selected)"},
    {50.0, {}, false, "Center On Selection (No entities selected)"},
    {999.0, {timeless}, true, "Center On Selection"},
  };
  // At 50 `flying` is offered its first time, 100, and at 250 its last, 200; both ends of the
  // range count as active. With two entities no time is offered: at 250 one inactive member
  // disables the entry, whichever comes first. The scenario is left out when something else is
  // selected and refused when alone.
  for (const auto& test : cases)
  {
    DOVeri::clockSetVisualTime(test.visualTime);
    // Stops the test if the clock did not take the time, since the expected texts would then be
    // judged at another moment.
    ASSERT_EQ(test.visualTime, DOVeri::clockGetVisualTime());
    EXPECT_EQ(std::make_pair(test.enabled, test.text), menuFor(test.selection))
      << test.visualTime << " "
      << ::testing::PrintToString(std::vector<uint64_t>(test.selection.begin(), test.selection.end()));
  }
}

TEST_F(QtCenterEntityTest, ChoosingTheOfferedTimeMovesTheVisualTimeThereAndThenCentres)
{
  // Replaces the default format, so that the time reads 100.0 in the entry.
  center.setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
  center.setTimePrecision(1);
  DOVeri::clockSetVisualTime(50.0);
  EXPECT_EQ(std::make_pair(true, std::string("Center On Selection (Time 100.0)")), menuFor({flying}));
  emit list.centerOnEntityRequested(flying);
  // The offered time becomes the visual time, so `flying` is active when the camera is tethered.
  EXPECT_EQ(100.0, DOVeri::clockGetVisualTime());
  EXPECT_EQ((Operations{{"tetherCamera", {"\"Main View\"", std::to_string(flying)}}}), tethers());

  // The time is used once; a later request from the menu only centres.
  DOVeri::clockSetVisualTime(300.0);
  // At 300 `flying` is past its last point, yet this request still tethers: unlike a double click,
  // it is not refused for an inactive entity.
  emit list.centerOnEntityRequested(flying);
  EXPECT_EQ(300.0, DOVeri::clockGetVisualTime());
  EXPECT_EQ(2u, tethers().size());
  // Every menu forgets the time of the one before; the scenario is never centred.
  DOVeri::clockSetVisualTime(50.0);
  menuFor({flying});
  // `timeless` is active and gets no offer, which drops the 100 kept for `flying`. The request for
  // id 0 then adds no tether, and the one for `flying` adds the third without moving the clock
  // from 50.
  menuFor({timeless});
  emit list.centerOnEntityRequested(0);
  emit list.centerOnEntityRequested(flying);
  EXPECT_EQ(50.0, DOVeri::clockGetVisualTime());
  EXPECT_EQ(3u, tethers().size());
}

TEST_F(QtCenterEntityTest, NoTimeIsOfferedWhileTheClocksUserControlsAreDisabled)
{
  DOVeri::clockSetVisualTime(50.0);
  // Centring at an offered time would have to move the clock, so with the controls disabled the
  // entry is refused at 50, where 100 would otherwise be offered.
  editor.host.scenario.clock()->setControlsDisabled(true);
  ASSERT_TRUE(DOVeri::clockGetUserControlsDisabled());
  EXPECT_EQ(std::make_pair(false, std::string("Center On Selection (Inactive entity selected)")), menuFor({flying}));
}

TEST_F(QtCenterEntityTest, InLiveModeAnEntityOutsideItsTimeRangeIsActive)
{
  // In this mode 50 counts as active for `flying` although its first point is at 100, so the
  // double click tethers and no toast appears.
  DOVeri::clockSetMode(DOVeri::PI_CLOCKMODE_FREEWHEEL);
  DOVeri::clockSetVisualTime(50.0);
  EXPECT_EQ(std::make_pair(true, std::string("Center On Selection")), menuFor({flying}));
  emit list.itemDoubleClicked(flying);
  EXPECT_EQ(1u, tethers().size());
  EXPECT_TRUE(toast.shown.empty());

  // The host's data-draw preference decides where it can be read.
  views->preferences[{flying, "commonPrefs.dataDraw"}] = "off";
  views->preferences[{parked, "commonPrefs.dataDraw"}] = "yes";
  EXPECT_EQ(std::make_pair(false, std::string("Center On Selection (Inactive entity selected)")), menuFor({flying}));
  EXPECT_EQ(std::make_pair(true, std::string("Center On Selection")), menuFor({parked}));
}

TEST_F(QtCenterEntityTest, AnEntityThatIsNotDrawnIsInactiveInsideItsTimeRangeAndNoTimeIsOffered)
{
  ASSERT_TRUE(PIORVANE::runningInORVANE10());
  DOVeri::clockSetVisualTime(150.0);
  views->preferences[{flying, "commonPrefs.draw"}] = "false";
  views->preferences[{parked, "commonPrefs.draw"}] = "true";
  EXPECT_EQ(std::make_pair(false, std::string("Center On Selection (Inactive entity selected)")), menuFor({flying}));
  // Before its first point `flying` would normally be offered 100; moving the clock would not make
  // an undrawn entity visible, so the entry stays disabled.
  DOVeri::clockSetVisualTime(50.0);
  EXPECT_EQ(std::make_pair(false, std::string("Center On Selection (Inactive entity selected)")), menuFor({flying}));
  emit list.itemDoubleClicked(flying);
  EXPECT_TRUE(tethers().empty());
  EXPECT_EQ(1u, toast.shown.size());
}

TEST_F(QtCenterEntityTest, AnInactiveEntityIsNeverCentredAndTheUserIsTold)
{
  DOVeri::clockSetVisualTime(50.0);
  emit list.itemDoubleClicked(flying);
  // One inactive member refuses the whole group, so this request adds a single toast and no
  // tether. The 0 that ends the recorded texts is the numeric value of the toast's duration.
  emit list.centerOnSelectionRequested({parked, flying});
  EXPECT_TRUE(tethers().empty());
  EXPECT_EQ((std::vector<std::string>{"Cannot center on inactive entity. 0", "Cannot center on inactive entity. 0"}),
    toast.shown);

  DOVeri::clockSetVisualTime(150.0);
  emit list.itemDoubleClicked(flying);
  // A double click on the scenario adds no tether, so the one for `flying` remains alone.
  emit list.itemDoubleClicked(0);
  EXPECT_EQ((Operations{{"tetherCamera", {"\"Main View\"", std::to_string(flying)}}}), tethers());
}

TEST_F(QtCenterEntityTest, ASelectionCentresOnOneEntityOrOnTheGroupWithoutTheScenario)
{
  DOVeri::clockSetVisualTime(100.0);
  // The scenario alone is passed over silently: neither a tether nor a toast follows.
  emit list.centerOnSelectionRequested({0});
  emit list.centerOnSelectionRequested({0, flying});
  // Without id 0 two entities remain, so they go to the view as a group in the order of the
  // selection; the request before left just `flying` and used a tether instead.
  emit list.centerOnSelectionRequested({flying, 0, timeless});
  EXPECT_EQ((Operations{{"tetherCamera", {"\"Main View\"", std::to_string(flying)}}}), tethers());
  using Group = std::pair<std::string, std::vector<unsigned long>>;
  EXPECT_EQ((std::vector<Group>{{"Main View", {flying, timeless}}}), views->groups);
  EXPECT_TRUE(toast.shown.empty());
}

}
