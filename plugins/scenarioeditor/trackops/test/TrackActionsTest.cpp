// The track operations in the editor's menu, and the Make Stationary and Remove Duplicate Points actions
// over the host's real scenario data, registry, toasts and signal service.

#include <QMenu>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriClock.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/common/pluginutils/qt/EntityTreeModel.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/shell/MainDialog.h"
#include "plugins/scenarioeditor/trackops/MakeStationaryAction.h"
#include "plugins/scenarioeditor/trackops/RemoveDuplicatePointsAction.h"
#include "plugins/scenarioeditor/trackops/TrackActions.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using Ids = std::vector<uint64_t>;
using Texts = std::vector<std::string>;

/// A platform whose points at the times stand still, with a still velocity the host does not derive anew.
uint64_t standingPlatform(const std::string& name, const std::vector<double>& times)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  for (double time : times)
  {
    // Position and orientation are the same at every time, so only the time tells the points
    // apart. Whatever lies between the first and the last point adds nothing, which is why {1, 2,
    // 3, 4, 5} can shrink to {1, 5} further down.
    points.push_back(TrackOpsTest::llaPoint(time, 0.5, 0.25, 100.0));
    // llaPoint leaves the velocity at PI_INVALID_POINT, so the zero has to be written over it
    // here.
    points.back().velocity = DOVeri::PIPoint(0.0, 0.0, 0.0);
  }
  return TrackOpsTest::platform(name, points);
}

class TrackActionsTest : public ::testing::Test
{
protected:
  TrackActionsTest()
  {
    editor.host.host.common->setToast(&toast);
    DOVeri::clockSetBegin(0.0);
    DOVeri::clockSetEnd(100.0);
  }

  // The toast is declared after the editor and so is destroyed before it. The host has to let go
  // of the pointer first, or it would hold a dead toast while the editor is torn down.
  ~TrackActionsTest() override { editor.host.host.common->setToast(nullptr); }

  /// The ids of the announcements since the last call.
  std::vector<Ids> announced()
  {
    // Each signal gives one list of ids, so two announcements of one entity differ from one
    // announcement of two. Clearing afterwards lets a test check each run on its own.
    std::vector<Ids> result;
    for (const auto& signal : editor.modifications.received)
      result.push_back(signal.second);
    editor.modifications.received.clear();
    return result;
  }

  ShellTest::EditorHost editor;
  TrackOpsTest::RecordingToast toast;
  TrackOpsTest::CountedConfirmation dialogs;
};

TEST_F(TrackActionsTest, MakeStationaryIsOfferedForPlatformsOnly)
{
  QtSep::MakeStationaryAction action(nullptr, dialogs);
  const uint64_t plane = standingPlatform("plane", {10, 20});
  const uint64_t ship = standingPlatform("ship", {10, 20});
  const uint64_t radar = ShellTest::beam(plane, "radar");
  EXPECT_EQ("Make Stationary...", TrackOpsTest::entryFor(action, {plane, ship}));
  // One beam among the platforms is enough to withdraw the entry. The refused request must also
  // drop the two platforms kept from the request before, since the command below would otherwise
  // ask about them.
  EXPECT_EQ("", TrackOpsTest::entryFor(action, {plane, radar}));
  EXPECT_EQ(1, action.onCommand(nullptr, nullptr));
  EXPECT_EQ(0, dialogs.asked) << "the refused request left nothing to run on";
  // With the confirmation switched off the entry loses its dots. The same action object shows the
  // new text, so the setting is read at each menu request.
  PURegistry::saveReg(QtSep::CONFIRM_MAKE_STATIONARY_KEY, false);
  EXPECT_EQ("Make Stationary", TrackOpsTest::entryFor(action, {plane}));
  EXPECT_EQ(210, action.weight());
}

TEST_F(TrackActionsTest, MakeStationaryAsksReducesAuditsAndAnnounces)
{
  QtSep::MakeStationaryAction action(nullptr, dialogs);
  const uint64_t plane = standingPlatform("plane", {10, 40, 70});
  const uint64_t ship = standingPlatform("ship", {10, 30});
  const uint64_t empty = TrackOpsTest::emptyPlatform("empty");

  // A declined confirmation must leave no trace: no changed points, no audit entry, no
  // announcement. The selection is used up as well, so the second command, with Yes ready, has
  // nothing to ask about and the count stays at 1.
  dialogs.yes = false;
  TrackOpsTest::entryFor(action, {plane, ship});
  action.onCommand(nullptr, nullptr);
  EXPECT_EQ((std::vector<double>{10, 40, 70}), TrackOpsTest::times(TrackOpsTest::track(plane)));
  EXPECT_TRUE(TrackOpsTest::audits(plane).empty());
  EXPECT_TRUE(announced().empty());
  dialogs.yes = true;
  action.onCommand(nullptr, nullptr);
  EXPECT_EQ(1, dialogs.asked) << "the declined run forgot the selection";

  // With the life span kept, the first and the last time survive: {10, 40, 70} becomes {10, 70},
  // while {10, 30} has nothing in between and keeps both.
  PURegistry::saveReg(QtSep::LIFE_SPAN_KEY, true);
  TrackOpsTest::entryFor(action, {plane, empty, ship});
  // The capture starts after the menu request, so the text searched below comes from the command
  // alone.
  kelTest::NotifyCapture notices;
  action.onCommand(nullptr, nullptr);
  EXPECT_EQ((std::vector<double>{10, 70}), TrackOpsTest::times(TrackOpsTest::track(plane)));
  EXPECT_EQ((std::vector<double>{10, 30}), TrackOpsTest::times(TrackOpsTest::track(ship)));
  EXPECT_EQ(Texts{"Made stationary"}, TrackOpsTest::audits(plane));
  EXPECT_TRUE(TrackOpsTest::audits(empty).empty()) << "nothing was made stationary there";
  EXPECT_NE(std::string::npos,
    notices.text().find("Platform empty could not be made stationary; its points are unchanged."))
    << notices.text();
  // Both changed platforms arrive in a single announcement, in the order of the selection, and the
  // empty one between them is left out.
  EXPECT_EQ((std::vector<Ids>{{plane, ship}}), announced());

  // Without the life span a single point at time -1 remains, the time of a static platform.
  PURegistry::saveReg(QtSep::LIFE_SPAN_KEY, false);
  TrackOpsTest::entryFor(action, {ship});
  action.onCommand(nullptr, nullptr);
  EXPECT_EQ((std::vector<double>{-1}), TrackOpsTest::times(TrackOpsTest::track(ship)));
}

TEST_F(TrackActionsTest, RemoveDuplicatePointsIsOfferedForEverySelectionInTheEditorOnly)
{
  QtSep::RemoveDuplicatePointsAction action(nullptr, dialogs);
  const uint64_t plane = standingPlatform("plane", {10});
  const DOVeri::PICustomRenderingHeader header("sketch");
  // A custom rendering is no platform, yet it gets the entry both beside one and alone, where Make
  // Stationary refuses a mixed selection.
  const uint64_t sketch = DOVeri::createCustomRendering(plane, &header);
  EXPECT_EQ("Remove Duplicate Points...", TrackOpsTest::entryFor(action, {sketch, plane}));
  PURegistry::saveReg(QtSep::CONFIRM_REMOVE_DUPLICATE_POINTS_KEY, false);
  EXPECT_EQ("Remove Duplicate Points", TrackOpsTest::entryFor(action, {sketch}));
  EXPECT_EQ(227, action.weight());
  // The overload for the host's menu gets a null menu and no expectation follows: the call has to
  // return without adding an entry to it.
  action.menuRequested(PIORVANE::CLICKED_GUI_ENTITIES, TrackOpsTest::infos({plane}), nullptr);
}

TEST_F(TrackActionsTest, RemoveDuplicatePointsReportsWhatItRemoved)
{
  QtSep::RemoveDuplicatePointsAction action(nullptr, dialogs);
  const uint64_t plane = standingPlatform("plane", {1, 2, 3, 4, 5});
  const uint64_t ship = standingPlatform("ship", {1, 2});
  // Kept outside the lambda so that a test can trigger the entry again without a new menu request,
  // which would renew the selection.
  QAction* trigger = nullptr;
  const auto run = [&](const Ids& ids) {
    std::vector<QtSep::MenuInfo*> records;
    action.menuRequested(TrackOpsTest::infos(ids), records);
    // The QAction is taken out before the records are deleted and is still used afterwards, so a
    // record must not own it.
    trigger = static_cast<QtSep::ActionInfo*>(records[0])->action;
    for (QtSep::MenuInfo* record : records)
      delete record;
    trigger->trigger();
  };

  dialogs.yes = false;
  run({plane});
  EXPECT_EQ(5u, TrackOpsTest::track(plane).size());
  EXPECT_TRUE(toast.shown.empty());
  dialogs.yes = true;
  trigger->trigger();
  EXPECT_EQ(1, dialogs.asked) << "the declined run forgot the selection";

  // Id 0 is the scenario entry and widens the selection to the plane, which was not picked. The
  // ship has only its two end points, so nothing is removed there and it is missing from the
  // announcement.
  run({ship, 0});
  EXPECT_EQ((std::vector<double>{1, 5}), TrackOpsTest::times(TrackOpsTest::track(plane)))
    << "the scenario entry stands for every entity";
  EXPECT_EQ((std::vector<Ids>{{plane}}), announced());
  // A run that removes nothing still shows a toast but announces nothing.
  run({ship});
  EXPECT_EQ((Texts{"Points Removed", "No Points Removed"}), toast.shown);
  EXPECT_EQ(kelQt::Toast::DURATION_LONG, toast.durations.back());
  EXPECT_TRUE(announced().empty());
  EXPECT_TRUE(TrackOpsTest::audits(plane).empty()) << "no audit entry for removed duplicates";
}

TEST_F(TrackActionsTest, TheEditorsMenuOffersTheSevenTrackOperationsInTheOrderOfTheirWeights)
{
  const uint64_t plane = standingPlatform("plane", {10, 20});
  QtSep::ActionManager manager(nullptr, nullptr);
  QtSep::addTrackActions(manager);
  QtSep::MainDialog dialog(manager, nullptr);
  dialog.entityModel()->forceRefresh();
  dialog.entityList()->setSelected(plane);
  QMenu menu;
  // Emitting the signal by hand stands in for the right click; the entries are in the menu once
  // the emit returns.
  emit dialog.entityList()->rightClickMenuRequested(&menu);
  QStringList texts;
  for (QAction* entry : menu.actions())
    texts << entry->text();
  // The track operations are mixed with entries of other origin, such as Rename and Delete. The
  // weights checked in these tests, 210 for Make Stationary, 227 for Remove Duplicate Points and
  // 237 for Transform Platform, agree with this order.
  EXPECT_EQ((QStringList{"", "Make Stationary...", "Rename...", "Delete...", "Extend Life...", "Decimate...",
              "Remove Duplicate Points...", "Velocity Filtering...", "Calculate Ori / Vel...", "Export to GOG...",
              "Transform Platform...", "Add Entity"}),
    texts);
}

}
