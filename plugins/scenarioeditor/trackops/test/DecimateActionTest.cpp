// Decimation of whole platforms over the host's real scenario data: the copy with its children and
// thinned track, the call signs, the return to the scenario as it was after a failure, and the action
// with its dialog, registry settings, progress and warnings.

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/trackops/DecimateAction.h"
#include "plugins/scenarioeditor/trackops/DecimateDialog.h"
#include "plugins/scenarioeditor/trackops/DecimationAlgorithms.h"
#include "plugins/scenarioeditor/trackops/test/TrackOpsTestSupport.h"
#include "testing/HeadingTracks.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "plugins/scenarioeditor/shell/test/TrackLegs.h"
#include "testing/ScratchDirectory.h"
#include "testing/WrittenTracks.h"

namespace
{

using Ids = std::vector<uint64_t>;
using Names = std::vector<std::string>;
using Texts = std::vector<std::string>;
using Times = std::vector<double>;
using QtSep::DecimateDialog;

/// A platform with points every second from 0 on, moving north, and a beam with two points.
uint64_t jet(const std::string& name, int count)
{
  std::vector<DOVeri::PIPlatformPoint> points;
  // A step of 1e-5 rad of latitude is about 64 m, so the platform moves at roughly 64 m/s.
  for (int i = 0; i < count; ++i)
    points.push_back(TrackOpsTest::llaPoint(i, 0.5 + i * 1e-5, 0.25, 1000.0));
  const uint64_t id = TrackOpsTest::platform(name, points);
  const uint64_t radar = ShellTest::beam(id, "radar", 1.0);
  // With the first beam point at 1 s this gives the radar the times 1 and 5, which the copy's beam
  // is compared with.
  const DOVeri::PIBeamPoint later(5.0, 0.3, 0.2, 2000.0);
  DOVeri::addDataPoint(radar, &later);
  return id;
}

/// The call signs of the scenario's platforms, in the host's order.
Names platformNames()
{
  std::vector<DOVeri::UniqueID_t> ids;
  DOVeri::getPlatformList(&ids);
  Names names;
  for (DOVeri::UniqueID_t id : ids)
    names.push_back(QtSep::CommonMerge::GetPlatformCallSign(id));
  return names;
}

// The first platform of that call sign in the host's order, or 0 when none has it; the tests also
// use 0 to tell that a copy was not made.
uint64_t platformNamed(const std::string& name)
{
  std::vector<DOVeri::UniqueID_t> ids;
  DOVeri::getPlatformList(&ids);
  for (DOVeri::UniqueID_t id : ids)
    if (QtSep::CommonMerge::GetPlatformCallSign(id) == name)
      return id;
  return 0;
}

/// Thins nothing and fails with its code.
class FailingDecimation : public QtSep::ByPointDecimation
{
public:
  // Leaves the output untouched. As only this step is replaced, the copying, the naming and the
  // undoing around it are those of the by-point algorithm.
  int execute_(const std::vector<DOVeri::PIPlatformPoint>&, std::vector<DOVeri::PIPlatformPoint>&) override
  {
    return 7;
  }
};

class DecimateTest : public ::testing::Test
{
protected:
  // GoogleTest builds the fixture anew for each test, so the lists of call signs compared below
  // start from the test's own platforms.
  ShellTest::EditorHost editor;
};

TEST_F(DecimateTest, TheCopyHoldsTheSourcesChildrenAndTheKeptPoints)
{
  const uint64_t source = jet("Jet", 25);
  QtSep::ByPointDecimation byPoint;
  // A value that is no expected result, so that an id left unwritten cannot pass for a copy.
  unsigned long copy = 99;
  ASSERT_EQ(0, byPoint.execute(source, &copy, false));
  EXPECT_EQ(copy, platformNamed("Jet (Pnt 10)"));
  // The 25 points have the times 0 to 24. Every tenth gives 0, 10 and 20, and the last point, 24,
  // is kept though it is off that grid.
  EXPECT_EQ((Times{0, 10, 20, 24}), TrackOpsTest::times(TrackOpsTest::track(copy)));
  EXPECT_EQ(25u, TrackOpsTest::track(source).size()) << "the source keeps its track";
  std::vector<DOVeri::UniqueID_t> beams;
  DOVeri::getBeamList(copy, &beams);
  ASSERT_EQ(1u, beams.size());
  EXPECT_EQ("radar_Merge", QtSep::getEntityName(beams[0])) << "named as the platform merge names its partners";
  EXPECT_EQ((Times{1, 5}), TrackOpsTest::times(TrackOpsTest::points<DOVeri::PIBeamPoint>(beams[0])));
  EXPECT_EQ((Names{"Jet", "Jet (Pnt 10)"}), platformNames());

  const uint64_t single = jet("Single", 1);
  // The id of the copy may be declined with a null pointer; the copy is then found by its call
  // sign. A track of one point keeps that point, as it is both first and last.
  ASSERT_EQ(0, byPoint.execute(single, nullptr, false));
  EXPECT_EQ((Times{0}), TrackOpsTest::times(TrackOpsTest::track(platformNamed("Single (Pnt 10)"))));
}

TEST_F(DecimateTest, AppendToSourceGivesTheCopyTheSourcesCallSign)
{
  // With appending, the copy takes the source's call sign and the source gets "_orig" added. A
  // source that already ends so keeps its sign and the copy gets it without the ending: "Jet_orig"
  // gives "Jet". The ending alone is treated as a plain name, since cutting it would leave
  // nothing. Without appending, "_orig" has no special meaning and the copy gets the algorithm's
  // own ending.
  const struct
  {
    const char* source;
    bool append;
    const char* copy;
    const char* sourceAfter;
  } cases[] = {
    {"Jet", true, "Jet", "Jet_orig"},
    {"Jet_orig", true, "Jet", "Jet_orig"},
    {"_orig", true, "_orig", "_orig_orig"},
    {"Jet_orig", false, "Jet_orig (Pnt 10)", "Jet_orig"},
  };
  for (const auto& test : cases)
  {
    const uint64_t source = jet(test.source, 12);
    QtSep::ByPointDecimation byPoint;
    byPoint.setAppendToSource(test.append);
    unsigned long copy = 0;
    ASSERT_EQ(0, byPoint.execute(source, &copy, false)) << test.source;
    EXPECT_EQ(test.copy, QtSep::CommonMerge::GetPlatformCallSign(copy)) << test.source;
    EXPECT_EQ(test.sourceAfter, QtSep::CommonMerge::GetPlatformCallSign(source)) << test.source;
    // The audit text follows the same rule: only the appended "Jet_orig" is shortened to "Jet",
    // while "_orig" stays as it is.
    EXPECT_EQ("Pnts: " + std::string(test.append && std::string(test.source) == "Jet_orig" ? "Jet" : test.source) +
                " (10p)",
      byPoint.auditText(test.source));
    // Source and copy both go before the next case, because its call signs are those of this one:
    // after the first row a "Jet" and a "Jet_orig" exist, and the second row starts with
    // "Jet_orig".
    DOVeri::removeEntity(source, true);
    DOVeri::removeEntity(copy, true);
  }
}

TEST_F(DecimateTest, AFailureLeavesTheScenarioAsItWas)
{
  const uint64_t source = jet("Jet", 12);
  FailingDecimation failing;
  // Appending is on so that the failure has two things to undo: the copy with its children and the
  // source's changed call sign.
  failing.setAppendToSource(true);
  unsigned long copy = 99;
  EXPECT_EQ(7, failing.execute(source, &copy, false)) << "the algorithm's code is returned";
  // The 99 set beforehand has become 0: a failed run writes the id too, as no platform.
  EXPECT_EQ(0u, copy);
  EXPECT_EQ((Names{"Jet"}), platformNames()) << "the copy is gone and the source has its call sign back";
  std::vector<DOVeri::UniqueID_t> beams;
  DOVeri::getBeamList(&beams);
  EXPECT_EQ(1u, beams.size()) << "the copy's children went with it";

  // An interpolating thinning by time cannot step with an interval of 0, so it fails with 1. This
  // failure comes from a real algorithm, with its settings as the cause, and must leave as little
  // behind as the one above.
  QtSep::ByTimeDecimation byTime;
  byTime.setInterpolate(true);
  byTime.setMinimumDataInterval(0.0);
  EXPECT_EQ(1, byTime.execute(source, &copy, false));
  EXPECT_EQ((Names{"Jet"}), platformNames());

  // A platform without points fails as well, but stays in the scenario itself: the list below
  // holds it next to "Jet" and no copy of either.
  const uint64_t empty = TrackOpsTest::emptyPlatform("empty");
  QtSep::ByPointDecimation byPoint;
  EXPECT_EQ(1, byPoint.execute(empty, &copy, false)) << "no first point";
  EXPECT_EQ((Names{"Jet", "empty"}), platformNames());
  // Checked last, after both failed runs on this source, so it covers them together.
  EXPECT_EQ(12u, TrackOpsTest::track(source).size());
}

TEST_F(DecimateTest, DegenerateTracksGiveACopyWithPoints)
{
  // Points differ in time only, so distances, turn angles and triangle areas between them are all
  // zero.
  const auto still = [](double time) { return TrackOpsTest::llaPoint(time, 0.5, 0.25, 1000.0); };
  const struct
  {
    const char* what;
    std::vector<DOVeri::PIPlatformPoint> points;
  } tracks[] = {
    {"one point", {still(3)}},
    {"all points equal", {still(1), still(2), still(3), still(4), still(5)}},
    {"equal times", {still(1), TrackOpsTest::llaPoint(1, 0.5001, 0.25, 1000.0), still(2), still(2), still(3)}},
  };
  QtSep::ByPointDecimation byPoint;
  QtSep::ByTimeDecimation byTime;
  QtSep::ByTimeDecimation interpolated;
  interpolated.setInterpolate(true);
  QtSep::CullAngleDecimation byAngle;
  QtSep::DistanceDecimation byDistance;
  QtSep::VisvalingamDecimation byArea;
  for (const auto& track : tracks)
  {
    const uint64_t source = TrackOpsTest::platform("source", track.points);
    // Counted from the host after storing, not from the table, so the later comparison tells only
    // what the thinning did to the source.
    const size_t stored = TrackOpsTest::track(source).size();
    // The algorithms are used again for each track, so a state left over from one run would show
    // in the next. The by-time one runs twice over, once picking stored points and once
    // interpolating.
    for (QtSep::DecimateAlgorithm* algorithm :
      std::vector<QtSep::DecimateAlgorithm*>{&byPoint, &byTime, &interpolated, &byAngle, &byDistance, &byArea})
    {
      unsigned long copy = 0;
      const int result = algorithm->execute(source, &copy, false);
      // An EXPECT lets the other algorithms run on after a failure; the copy is then looked at
      // only when the run says there is one.
      EXPECT_EQ(0, result) << track.what;
      if (result == 0)
      {
        EXPECT_FALSE(TrackOpsTest::track(copy).empty()) << track.what << ": never an emptied track";
      }
      EXPECT_EQ(stored, TrackOpsTest::track(source).size()) << track.what;
      // Removed at once, so that the next algorithm meets the same scenario, with the source
      // alone.
      DOVeri::removeEntity(copy, true);
    }
    DOVeri::removeEntity(source, true);
  }
}

// The export and the live log write two lines at the time of a fix where the scene turns. Every algorithm thins the
// track the host draws, one point a time, and a time it keeps keeps all its points: the copy holds at each of its times
// the source's points there, the heading the second line gives included.
TEST_F(DecimateTest, EachTimeTheCopyKeepsHoldsEveryPointTheSourceHoldsThere)
{
  const ShellTest::FreshHome home(editor);
  kelTest::ScratchDirectory scratch;
  QtSep::ByPointDecimation everyOther;
  everyOther.setKeepEveryNumPoints(2);
  QtSep::ByTimeDecimation byTime;
  // The settings differ from the defaults where the tool tracks call for a finer or coarser
  // choice; the rule checked holds for whatever times an algorithm keeps.
  byTime.setMinimumDataInterval(20.0);
  QtSep::CullAngleDecimation byAngle;
  QtSep::DistanceDecimation byDistance;
  byDistance.setDistance(150.0);
  QtSep::VisvalingamDecimation byArea;
  const std::vector<std::pair<const char*, QtSep::DecimateAlgorithm*>> algorithms{{"every other point", &everyOther},
    {"by time", &byTime}, {"by angle", &byAngle}, {"by distance", &byDistance}, {"by area", &byArea}};
  for (const kelTest::ToolRow& row : kelTest::toolRows(0.0))
    for (const auto& [name, algorithm] : algorithms)
    {
      const std::string what = row.track.name + ", " + name;
      // The source is written and read in again for each algorithm, so none of them works on a
      // platform another has already copied.
      const uint64_t source = kelTest::platformOf(row, scratch.file("written.asi"));
      ASSERT_NE(0u, source) << what;
      const std::vector<DOVeri::PIPlatformPoint> points = TrackOpsTest::track(source);
      unsigned long copy = 0;
      ASSERT_EQ(0, algorithm->execute(source, &copy, false)) << what;
      const std::vector<DOVeri::PIPlatformPoint> kept = TrackOpsTest::track(copy);
      ASSERT_FALSE(kept.empty()) << what;
      for (const DOVeri::PIPlatformPoint& point : kept)
      {
        // Times are compared exactly. That is right here because kept points are taken over whole
        // and not interpolated, so their times are the source's own.
        const auto at = [&](const DOVeri::PIPlatformPoint& other) { return other.time == point.time; };
        // Both lists are in track order, so entry k of one belongs to entry k of the other: with
        // two points at a turn, the heading before it and the one after it must not change places.
        std::vector<double> headings;
        std::vector<double> keptHeadings;
        for (const DOVeri::PIPlatformPoint& other : points)
          if (at(other))
            headings.push_back(other.orientation.x);
        for (const DOVeri::PIPlatformPoint& other : kept)
          if (at(other))
            keptHeadings.push_back(other.orientation.x);
        // A difference in number is reported without ending the test, which is why the loop below
        // runs only to the end of the shorter list.
        EXPECT_EQ(headings.size(), keptHeadings.size()) << what << " at " << point.time;
        // The host keeps angles to single precision. A point without a heading (of the stop a track starts with) is
        // counted alone: over the thinned stop the copy's host may work one out, which is no matter of one time.
        for (size_t k = 0; k < std::min(headings.size(), keptHeadings.size()); ++k)
        {
          // Only the source's heading decides on skipping. Where the source has one and the copy
          // has not, the comparison still takes place.
          if (headings[k] == DOVeri::PI_INVALID_DOUBLE)
            continue;
          EXPECT_NEAR(headings[k], keptHeadings[k], 1e-6) << what << " at " << point.time << ", point " << k;
        }
      }
    }
}

class DecimateActionTest : public DecimateTest
{
protected:
  // The host's progress dialogs are made only with its plug-in server.
  DecimateActionTest() { editor.host.widgets->setPluginServer(&editor.host.host.server); }
  // Runs before the base fixture destroys the editor, so the widgets have let go of the plug-in
  // server while both still exist.
  ~DecimateActionTest() override { editor.host.widgets->setPluginServer(nullptr); }

  /// Runs the command on the platforms; the next dialog is shown to set, then accepted or rejected. The
  /// progress dialog is looked at while the host lets events through.
  void run(const Ids& ids, bool accept, const std::function<void(DecimateDialog&)>& set = [](DecimateDialog&) {})
  {
    TrackOpsTest::entryFor(action, ids);
    // Queued before onCommand, which does not return until the dialog is closed; the timer fires
    // in that dialog's event loop.
    QTimer::singleShot(0, [this, accept, set] {
      auto* dialog = dynamic_cast<DecimateDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "no decimate dialog";
      set(*dialog);
      accept ? dialog->accept() : dialog->reject();
      // Queued only once the decimate dialog is answered, so it fires when the action next lets
      // events through, with the progress dialog up. A rejected dialog leads to no progress, and
      // the list stays empty.
      QTimer::singleShot(0, [this] {
        // The search goes over all widgets, as the test has no pointer to the progress dialog the
        // action makes.
        for (QWidget* widget : QApplication::allWidgets())
          if (auto* progress = qobject_cast<QProgressDialog*>(widget))
          {
            // Recorded before the cancel below, so that the entry tells the state the action had
            // set and not the one cancelling brings about.
            progressSeen.push_back({progress->windowTitle().toStdString(), progress->labelText().toStdString(),
              progress->maximum(), progress->value(), progress->isVisible()});
            if (cancelProgress)
              progress->cancel();
          }
      });
    });
    EXPECT_EQ(1, action.onCommand(nullptr, nullptr));
  }

  // One look at a progress dialog, copied out of it because the dialog need not outlive the
  // command that made it.
  struct Progress
  {
    std::string title;
    std::string label;
    int maximum;
    int value;
    bool visible;
  };

  QtSep::DecimateAction action{nullptr};
  // One entry for each progress dialog found; a size of 1 therefore means one look and one dialog.
  std::vector<Progress> progressSeen;
  /// Whether the progress dialog is cancelled when it is looked at.
  bool cancelProgress = false;
};

TEST_F(DecimateActionTest, IsOfferedForPlatformsOnly)
{
  const uint64_t plane = jet("plane", 3);
  EXPECT_EQ("Decimate...", TrackOpsTest::entryFor(action, {plane}));
  EXPECT_EQ("", TrackOpsTest::entryFor(action, {plane, ShellTest::beam(plane, "other")}));
  EXPECT_EQ(225, action.weight());
}

TEST_F(DecimateActionTest, AnEmptyRegistryShowsTheDefaultsAndCancelWritesNothing)
{
  const uint64_t plane = jet("Jet", 30);
  run({plane}, false, [](DecimateDialog& dialog) {
    EXPECT_EQ("Decimate", dialog.windowTitle());
    EXPECT_EQ("Decimate Dialog", dialog.objectName());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("byPointRadioButton")->isChecked());
    EXPECT_EQ(DecimateDialog::BY_POINT, dialog.type());
    EXPECT_EQ(10, dialog.everyNPoint());
    EXPECT_TRUE(dialog.keepLastPoint());
    EXPECT_FALSE(dialog.appendSuffix());
    EXPECT_FALSE(dialog.interpolate());
    EXPECT_EQ(10, dialog.timeInterval());
    EXPECT_DOUBLE_EQ(0.1, dialog.angle());
    EXPECT_EQ(1000.0, dialog.distance());
    EXPECT_DOUBLE_EQ(0.75, dialog.percentage());
    // Changed before the rejection, so that a registry written in spite of it would hold a type.
    dialog.setType(DecimateDialog::BY_AREA);
  });
  EXPECT_EQ("", PURegistry::loadReg("", "Decimate Type"));
  EXPECT_EQ((Names{"Jet"}), platformNames());
  EXPECT_TRUE(progressSeen.empty());
  // No answer is queued for this call: a dialog opened here would wait without end.
  EXPECT_EQ(1, action.onCommand(nullptr, nullptr)) << "the cancelled run forgot the selection";
}

TEST_F(DecimateActionTest, ThinsEachPlatformIntoAnAuditedCopyBehindTheProgress)
{
  // A single point at the time -1 makes a platform static. It comes first in the selection, to
  // show that skipping it does not end the run.
  const uint64_t standing = TrackOpsTest::platform("standing", {TrackOpsTest::llaPoint(-1.0, 0.5, 0.25, 0.0)});
  const uint64_t plane = jet("Jet", 30);
  kelTest::NotifyCapture notices;
  run({standing, plane}, true);
  EXPECT_EQ((Names{"standing", "Jet", "Jet (Pnt 10)"}), platformNames());
  const uint64_t copy = platformNamed("Jet (Pnt 10)");
  // The 30 points have the times 0 to 29: every tenth gives 0, 10 and 20, and the last point is
  // added.
  EXPECT_EQ((Times{0, 10, 20, 29}), TrackOpsTest::times(TrackOpsTest::track(copy)));
  EXPECT_EQ(Texts{"Pnts: Jet (10p)"}, TrackOpsTest::audits(copy));
  EXPECT_TRUE(TrackOpsTest::audits(plane).empty());
  EXPECT_NE(std::string::npos, notices.text().find("Decimation skipping static platform standing")) << notices.text();
  ASSERT_EQ(1u, progressSeen.size());
  EXPECT_EQ("Decimating", progressSeen[0].title);
  EXPECT_EQ("Decimating platforms...", progressSeen[0].label);
  // The maximum counts the selected platforms, the skipped static one included.
  EXPECT_EQ(2, progressSeen[0].maximum);
  EXPECT_EQ(1, progressSeen[0].value) << "set once, for the second platform";
  EXPECT_TRUE(progressSeen[0].visible);
  EXPECT_EQ("0", PURegistry::loadReg("", "Decimate Type"));
  EXPECT_EQ("10", PURegistry::loadReg("", "Every N Point"));
}

TEST_F(DecimateActionTest, CancellingTheProgressStopsAfterThePlatformInProgress)
{
  jet("Jet", 30);
  jet("Kite", 30);
  // The cancel arrives while the first platform is being worked on. That one is still finished,
  // and the action stops before the second.
  cancelProgress = true;
  run({platformNamed("Jet"), platformNamed("Kite")}, true);
  ASSERT_EQ(1u, progressSeen.size());
  EXPECT_EQ(0, progressSeen[0].value);
  EXPECT_EQ((Names{"Jet", "Kite", "Jet (Pnt 10)"}), platformNames()) << "the platform done so far stays decimated";
}

TEST_F(DecimateActionTest, ARunSavesTheCommonKeysAndThoseOfItsType)
{
  const uint64_t plane = jet("Jet", 30);
  // Stored ahead of the run with a value that is neither the default 10 nor the 20 set in the
  // dialog, so the last check can tell all three apart.
  PURegistry::saveReg("Every N Point", 5);
  run({plane}, true, [](DecimateDialog& dialog) {
    EXPECT_EQ(5, dialog.everyNPoint());
    // Clicked like a user would, instead of calling setType: this tests the connection from the
    // button to its page, which type() reads.
    dialog.findChild<QRadioButton*>("byTimeRadioButton")->click();
    EXPECT_EQ(DecimateDialog::BY_TIME, dialog.type()) << "the button shows its page";
    dialog.setTimeInterval(4);
    // Belongs to the by-point page, which is not the chosen one, and so must not be saved.
    dialog.setEveryNPoint(20);
    dialog.setAppendSuffix(true);
  });
  EXPECT_EQ((Names{"Jet_orig", "Jet"}), platformNames());
  const uint64_t copy = platformNamed("Jet");
  EXPECT_EQ(Texts{"Time: Jet (4s)"}, TrackOpsTest::audits(copy)) << "the host trims the leading blank";
  // Every 4 s from 0 on gives 0 to 28; 29 is there because keeping the last point is on by
  // default.
  EXPECT_EQ((Times{0, 4, 8, 12, 16, 20, 24, 28, 29}), TrackOpsTest::times(TrackOpsTest::track(copy)));
  EXPECT_EQ("1", PURegistry::loadReg("", "Decimate Type"));
  EXPECT_EQ("1", PURegistry::loadReg("", "Append Suffix"));
  EXPECT_EQ("1", PURegistry::loadReg("", "Keep Last Point"));
  EXPECT_EQ("0", PURegistry::loadReg("", "Interpolate"));
  EXPECT_EQ("4", PURegistry::loadReg("", "Time Interval"));
  EXPECT_EQ("5", PURegistry::loadReg("", "Every N Point")) << "only the chosen type's settings are written";
  for (const char* untouched : {"Angle", "Distance", "Percentage"})
    EXPECT_EQ("", PURegistry::loadReg("", untouched)) << untouched;
}

TEST_F(DecimateActionTest, StoredValuesAreShownAsTheControlsCan)
{
  const uint64_t plane = jet("Jet", 30);
  // 4 stands for the thinning by area, the type whose percentage is looked at here.
  PURegistry::saveReg("Decimate Type", 4);
  PURegistry::saveReg("Percentage", 0.29);
  // This value and the next lie outside their boxes' ranges, one below and one above: 1 is raised
  // to 2, and 1e20 comes down to 10000.
  PURegistry::saveReg("Every N Point", 1);
  PURegistry::saveReg("Distance", 1e20);
  run({plane}, true, [](DecimateDialog& dialog) {
    EXPECT_DOUBLE_EQ(29.0, dialog.findChild<QDoubleSpinBox*>("percentageSpinBox")->value());
    EXPECT_EQ(2, dialog.everyNPoint()) << "held within the box's range";
    EXPECT_EQ(10000.0, dialog.distance());
  });
  // In doubles 0.29 * 100 is 28.999999999999996, which cut to a whole number is 28. The box rounds
  // for display and shows 29, while the audit text and the call sign carry 28.
  EXPECT_EQ(Texts{"Area: Jet (28%)"}, TrackOpsTest::audits(platformNamed("Jet (Percentage 28)")));

  // One number above the types' range and one below it.
  for (int stored : {7, -1})
  {
    // Stored again in each round, because an accepted run writes the type itself.
    PURegistry::saveReg("Decimate Type", stored);
    run({plane}, true, [stored](DecimateDialog& dialog) {
      EXPECT_TRUE(dialog.findChild<QRadioButton*>("byPointRadioButton")->isChecked()) << stored;
      // Page 1 is the one of the thinning by time. The button and the page differ for such a
      // stored type, and the copy found after the loop was made by time, with the default interval
      // of 10 s.
      EXPECT_EQ(1, dialog.findChild<QStackedWidget*>("stackedWidget")->currentIndex()) << stored;
    });
  }
  EXPECT_NE(0u, platformNamed("Jet (Time 10)")) << "the page shown decides the algorithm";
}

}

// With Generate Orientation on, as in a fresh home: the copy's points kept have what the host worked out from the
// source's positions worked out again over their longer legs.
TEST_F(DecimateTest, TheCopyWorksOutAgainWhatTheHostWorkedOutAlongItsLongerLegs)
{
  const ShellTest::FreshHome home(editor);
  const std::vector<ShellTest::Fix> fixes = ShellTest::drive(30.0, 15.0, {{12.0, 90.0, 3}, {12.0, 0.0, 3}});
  const uint64_t source = ShellTest::trackOf("Drive", fixes);
  QtSep::ByPointDecimation everyOther;
  everyOther.setKeepEveryNumPoints(2);
  unsigned long copy = 0;
  ASSERT_EQ(0, everyOther.execute(source, &copy, false));
  // Every second of the fixes 0 to 6. The last one is on that grid already, so keeping the last
  // point adds nothing, and each leg of the copy spans two of the source.
  const std::vector<ShellTest::Fix> kept{fixes[0], fixes[2], fixes[4], fixes[6]};
  ASSERT_EQ(ShellTest::timesOf(kept), TrackOpsTest::times(TrackOpsTest::track(copy)));
  DOVeri::setPlatformInterpolate(copy, true);
  ShellTest::expectWorkedOutAlongLegs(copy, kept, "every other point");
  // The source is checked after the copy, against all its fixes: its own worked-out values must
  // still belong to the short legs.
  ShellTest::expectWorkedOutAlongLegs(source, fixes, "the source");
}

// With Generate Orientation on, as in a fresh home: By Angle at the dialog's own 0.1 degree keeps the last fix at each
// turn of a ride begun at rest and of rides begun in its stops (it built a copy of the two ends).
TEST_F(DecimateTest, ByAngleKeepsTheTurnsOfARideFromEveryKindOfStart)
{
  const ShellTest::FreshHome home(editor);
  const kelTest::Track ride = kelTest::rideWithEveryKindOfStop(0.0);
  QtSep::CullAngleDecimation byAngle;
  // The algorithm takes radians: 0.1 degree is about 0.001745.
  byAngle.setCullAngle(0.1 * ShellTest::RADIANS_PER_DEGREE);
  for (const kelTest::CulledWindow& window : kelTest::culledWindowsOfTheRide())
  {
    // The track is named after its window and starts empty; it gets the ride's points from the
    // window's start time on, so each window begins the same ride at a different place.
    kelTest::Track begun{window.what, {}};
    std::copy_if(ride.points.begin(), ride.points.end(), std::back_inserter(begun.points),
      [&window](const DOVeri::PIPlatformPoint& point) { return point.time >= window.from; });
    const uint64_t source = kelTest::addTrack(begun);
    unsigned long copy = 0;
    ASSERT_EQ(0, byAngle.execute(source, &copy, false)) << window.what;
    // The whole list of times is compared, so a turn lost and a point kept too many both fail.
    EXPECT_EQ(window.kept, TrackOpsTest::times(TrackOpsTest::track(copy))) << window.what;
  }
}
