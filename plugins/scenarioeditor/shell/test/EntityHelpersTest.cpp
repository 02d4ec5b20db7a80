// The entity helpers that every action of the editor shares, over the host's real scenario data,
// plug-in registry and signal service.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/ServiceNames.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/shell/Action.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "utils/qt/ConfirmDialogApi.h"

namespace
{

using ShellTest::EditorHost;

// Checks the free helper functions against a live host. The helpers take no host as an argument,
// so the `editor` member has to exist before a test creates its first entity; it also records the
// modification announcements in `editor.modifications`.
class EntityHelpersTest : public ::testing::Test
{
protected:
  EditorHost editor;
};

/// Answers the confirmation questions as the test says and records what they showed.
class ScriptedConfirmation : public UTILS::ConfirmDialogApi
{
public:
  // Writes `tick` to the box whatever the answer is, so that a No with a ticked box can be played,
  // which must not store the setting.
  bool confirm(QWidget*, const QString& title, const QString& question, const QString& checkboxText, bool& checked,
    bool defaultToNo) override
  {
    ++asked;
    shown = {title, question, checkboxText};
    askedDefaultToNo = defaultToNo;
    checked = tick;
    return yes;
  }

  bool yes = true;
  bool tick = false;
  int asked = 0;
  std::vector<QString> shown;
  // Starts as true, the opposite of what the test expects, so the check fails if the question
  // never passes a default.
  bool askedDefaultToNo = true;
};

TEST_F(EntityHelpersTest, NamesAndTypesComeFromTheHeadersOfEveryKind)
{
  const uint64_t plane = ShellTest::platform("plane");
  const uint64_t radar = ShellTest::beam(plane, "radar");
  const uint64_t window = ShellTest::gate(radar, "window");
  const DOVeri::PILaserHeader laserHeader("pointer", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t pointer = DOVeri::createLaser(plane, &laserHeader);
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t bearings = DOVeri::createLob(plane, &lobHeader);
  const DOVeri::PIProjectorHeader projectorHeader("lamp");
  const uint64_t lamp = DOVeri::createProjector(plane, &projectorHeader);
  const DOVeri::PICustomRenderingHeader drawingHeader("drawing");
  // Host id 0 makes this an entity without a host platform, which the host-name and latest-time
  // checks need.
  const uint64_t drawing = DOVeri::createCustomRendering(0, &drawingHeader);

  // The host name is that of the direct host, not of the platform at the top: the window on the
  // radar on the plane gives "radar". Entities without a host give their own name. The last row
  // uses an id that was never handed out; it shares the type PI_OBJECT_NONE with the scenario, so
  // only the empty name tells the two apart.
  const struct
  {
    uint64_t id;
    DOVeri::PIScenarioObjectType_t type;
    std::string name;
    std::string hostName;
  } cases[] = {
    {0, DOVeri::PI_OBJECT_NONE, "Scenario", "Scenario"},
    {plane, DOVeri::PI_OBJECT_PLATFORM, "plane", "plane"},
    {radar, DOVeri::PI_OBJECT_BEAM, "radar", "plane"},
    {window, DOVeri::PI_OBJECT_GATE, "window", "radar"},
    {pointer, DOVeri::PI_OBJECT_LASER, "pointer", "plane"},
    {bearings, DOVeri::PI_OBJECT_LOB, "bearings", "plane"},
    {lamp, DOVeri::PI_OBJECT_PROJECTOR, "lamp", "plane"},
    {drawing, DOVeri::PI_OBJECT_CUSTOM_RENDERING, "drawing", "drawing"},
    {drawing + 1000, DOVeri::PI_OBJECT_NONE, "", ""},
  };
  for (const auto& expected : cases)
  {
    EXPECT_EQ(expected.type, QtSep::getEntityType(expected.id)) << expected.id;
    EXPECT_EQ(expected.name, QtSep::getEntityName(expected.id)) << expected.id;
    EXPECT_EQ(expected.hostName, QtSep::getEntityHostName(expected.id)) << expected.id;
  }
}

TEST_F(EntityHelpersTest, TheLatestPlatformTimeIsFoundUpTheHostChain)
{
  const uint64_t plane = ShellTest::platform("plane", 10.0);
  ShellTest::addPlatformPoint(plane, 40.0);
  const uint64_t radar = ShellTest::beam(plane, "radar", 15.0);
  const uint64_t window = ShellTest::gate(radar, "window", 12.0);
  const DOVeri::PICustomRenderingHeader drawingHeader("drawing");
  const uint64_t drawing = DOVeri::createCustomRendering(0, &drawingHeader);

  // The window's own last point is at 12 and the radar's at 15, so 40 can only come from climbing
  // window, radar, plane. A climb of one step would give 15.
  EXPECT_DOUBLE_EQ(40.0, QtSep::getPlatformLatestTime(window));
  EXPECT_DOUBLE_EQ(40.0, QtSep::getPlatformLatestTime(radar));
  EXPECT_DOUBLE_EQ(40.0, QtSep::getPlatformLatestTime(plane));
  EXPECT_DOUBLE_EQ(DOVeri::getLatestTime(drawing), QtSep::getPlatformLatestTime(drawing)) << "no host: its own";
  EXPECT_DOUBLE_EQ(0.0, QtSep::getPlatformLatestTime(0));
  EXPECT_DOUBLE_EQ(0.0, QtSep::getPlatformLatestTime(drawing + 1000)) << "unknown to the host";
}

TEST_F(EntityHelpersTest, AuditEntriesAreNumberedAtTheEarliestTime)
{
  const uint64_t plane = ShellTest::platform("plane", 10.0);
  ShellTest::addPlatformPoint(plane, 20.0);
  QtSep::Action::addAudit(plane, "Decimated");
  QtSep::Action::addAudit(plane, "Smoothed");

  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(plane, &points);
  // Must stop the test on a mismatch, because the loop below indexes `expected`, which has two
  // rows, by the number of points found.
  ASSERT_EQ(2u, points.size());
  const std::vector<std::pair<std::string, std::string>> expected{
    {"Qt Scenario Editor 1", "Decimated"}, {"Qt Scenario Editor 2", "Smoothed"}};
  for (size_t index = 0; index < points.size(); ++index)
  {
    // Both entries sit at the plane's first point, 10, and not at its last, 20. As they share the
    // time, the running number in the tag is what keeps them apart.
    EXPECT_DOUBLE_EQ(10.0, points[index].time);
    EXPECT_DOUBLE_EQ(-1.0, points[index].expireTime);
    EXPECT_EQ(expected[index].first, points[index].tag);
    EXPECT_EQ(expected[index].second, points[index].data);
  }
}

TEST_F(EntityHelpersTest, AnAuditOnAnEntityWithoutDataSitsAtTheScenariosEarliestTime)
{
  const uint64_t plane = ShellTest::platform("plane", 5.0);
  const DOVeri::PILaserHeader laserHeader("pointer", DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA), false);
  const uint64_t pointer = DOVeri::createLaser(plane, &laserHeader);
  // Guards the premise: if the laser had a time of its own, the fallback to the scenario's
  // earliest time would not be reached and the checks below would prove nothing.
  ASSERT_FALSE(QtSep::hasTime(DOVeri::getEarliestTime(pointer)));

  QtSep::Action::addAudit(pointer, "Moved");
  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(pointer, &points);
  ASSERT_EQ(1u, points.size());
  // Id 0 stands for the whole scenario, whose earliest time is a real one here because the plane
  // has a point at 5.
  EXPECT_DOUBLE_EQ(DOVeri::getEarliestTime(0), points[0].time);
  EXPECT_TRUE(QtSep::hasTime(points[0].time)) << "never at the host's no-data value";
  EXPECT_EQ("Qt Scenario Editor 1", points[0].tag);
}

TEST_F(EntityHelpersTest, HostTimesWithoutValueAreTheTwoNoDataMarkers)
{
  // The row with -2.0 shows that negative times are valid; only the two exact marker values count
  // as no time, so a test for less than zero would be wrong.
  const std::vector<std::pair<double, bool>> cases{
    {-1.0, false}, {DOVeri::PI_INVALID_DOUBLE, false}, {0.0, true}, {-2.0, true}, {1e9, true}};
  for (const auto& [time, has] : cases)
    EXPECT_EQ(has, QtSep::hasTime(time)) << time;
}

TEST_F(EntityHelpersTest, TheConfirmationSettingIsOnUntilYesWithTheBoxTicked)
{
  ScriptedConfirmation dialogs;
  EXPECT_EQ("Delete...", QtSep::addEllipsisIfConfirm("Delete", QtSep::CONFIRM_DELETE_KEY));

  // verifyAction returns true when the action must not go on, so a No gives true and a Yes gives
  // false. The box is ticked here to show that the tick counts only together with a Yes.
  dialogs.yes = false;
  dialogs.tick = true;
  EXPECT_TRUE(QtSep::verifyAction("Delete", "Delete 2 entities?", QtSep::CONFIRM_DELETE_KEY, nullptr, dialogs));
  EXPECT_EQ(1, dialogs.asked);
  EXPECT_EQ((std::vector<QString>{"Delete", "Delete 2 entities?", "Do not ask again"}), dialogs.shown);
  EXPECT_FALSE(dialogs.askedDefaultToNo) << "Yes is the default";
  EXPECT_EQ("Delete...", QtSep::addEllipsisIfConfirm("Delete", QtSep::CONFIRM_DELETE_KEY)) << "No stores nothing";

  dialogs.yes = true;
  dialogs.tick = false;
  EXPECT_FALSE(QtSep::verifyAction("Delete", "Delete?", QtSep::CONFIRM_DELETE_KEY, nullptr, dialogs));
  EXPECT_EQ(2, dialogs.asked);
  EXPECT_TRUE(PURegistry::loadReg(true, QtSep::CONFIRM_DELETE_KEY)) << "an unticked Yes stores nothing";

  dialogs.tick = true;
  // This call asks, raising the count from 2 to 3, and stores the tick. The identical call after
  // it finds the setting off and lets the action go on without a question, so the count stays at
  // 3.
  EXPECT_FALSE(QtSep::verifyAction("Delete", "Delete?", QtSep::CONFIRM_DELETE_KEY, nullptr, dialogs));
  EXPECT_FALSE(QtSep::verifyAction("Delete", "Delete?", QtSep::CONFIRM_DELETE_KEY, nullptr, dialogs));
  EXPECT_EQ(3, dialogs.asked) << "not asked again";
  EXPECT_EQ("Delete", QtSep::addEllipsisIfConfirm("Delete", QtSep::CONFIRM_DELETE_KEY));
  EXPECT_EQ("Extend...", QtSep::addEllipsisIfConfirm("Extend", QtSep::CONFIRM_EXTEND_LIFE_KEY)) << "keys are apart";
}

TEST_F(EntityHelpersTest, ChangesAreAnnouncedOnTheSignalServiceEvenForNoIds)
{
  // The first list is deliberately unsorted, since the ids must arrive in the order given. The
  // empty one must still produce one announcement.
  const std::vector<std::vector<uint64_t>> cases{{7, 3, 9}, {}};
  for (const std::vector<uint64_t>& ids : cases)
  {
    editor.modifications.received.clear();
    QtSep::fireChangeCallback(ids);
    ASSERT_EQ(1u, editor.modifications.received.size());
    EXPECT_EQ(PluginClient::Interfaces::ENTITY_DATA_MODIFIED, editor.modifications.received[0].first);
    EXPECT_EQ(ids, editor.modifications.received[0].second);
  }
  editor.modifications.received.clear();
  // The cast gives the argument the exact id type and so selects the overload for a single id,
  // which is announced as a list of one.
  QtSep::fireChangeCallback(uint64_t(42));
  ASSERT_EQ(1u, editor.modifications.received.size());
  EXPECT_EQ((std::vector<uint64_t>{42}), editor.modifications.received[0].second);
}

}
