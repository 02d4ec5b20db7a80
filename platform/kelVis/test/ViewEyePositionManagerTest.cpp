// Eye positions of views without a window: created from the focused view, applied, cycled, saved
// and read back by stream and by file, bad lines reported by file and line, and the callbacks.

#include <gtest/gtest.h>
#include <sstream>
#include "kelVis/FocusManager.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewEyePositionManager.h"
#include "kelVis/ViewManager.h"
#include "test/StoreBuilder.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using kelVis::EyePosition;
using kelVis::EyePositionManager;
using kelVis::View;
using kelVis::ViewEyePositionManager;

namespace {

// Logs the name and event number of each call, in order. The name is kept as a string of its own,
// so an entry can still be compared after the eye position is removed. In the expectations below 0
// is an addition, 1 a removal and 2 a rename.
class EyePositionRecorder : public EyePositionManager::EyePositionCallback
{
public:
  void operator()(EyePosition* eyePosition, EventType event) override
  {
    events.push_back({eyePosition->name(), static_cast<int>(event)});
  }
  std::vector<std::pair<std::string, int>> events;
};

// Angles are in degrees, altitude and range in metres, in the order in which both lookAt and a
// "position" line take them.
struct Look
{
  double lat, lon, alt, heading, pitch, range;
};

Look lookOf(const View& view)
{
  const osgEarth::Viewpoint vp = view.getViewpoint();
  // The focal point holds longitude in x and latitude in y, so the two are swapped here.
  return {vp.focalPoint()->y(), vp.focalPoint()->x(), vp.focalPoint()->z(),
    vp.heading()->as(osgEarth::Units::DEGREES), vp.pitch()->as(osgEarth::Units::DEGREES),
    vp.range()->as(osgEarth::Units::METERS)};
}

void expectLook(const View& view, const Look& expected)
{
  const Look look = lookOf(view);
  // Tolerances suit the units: 1e-9 degrees of latitude is about a tenth of a millimetre on the
  // ground.
  EXPECT_NEAR(look.lat, expected.lat, 1e-9);
  EXPECT_NEAR(look.lon, expected.lon, 1e-9);
  EXPECT_NEAR(look.alt, expected.alt, 1e-6);
  EXPECT_NEAR(look.heading, expected.heading, 1e-9);
  EXPECT_NEAR(look.pitch, expected.pitch, 1e-9);
  EXPECT_NEAR(look.range, expected.range, 1e-6);
}

std::vector<std::string> names(const EyePositionManager& manager)
{
  std::vector<EyePosition*> all;
  manager.getEyePositions(all);
  std::vector<std::string> result;
  for (const EyePosition* eyePosition : all)
    result.push_back(eyePosition->name());
  return result;
}

class ViewEyePositionManagerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    main->setName("MainView");
    inset->setName("Inset A");
    main->addInset(inset);
    inset->setExtentsAsRatio(0.5, 0.25, 0.25, 0.5);
    views->addView(main);
    // createEyePosition takes no view and reads the focused one, so saveLook depends on this
    // focus.
    focus->focus(main);
    manager.addCallback(recorder);
  }

  /// Points the main view and saves that as `name`.
  EyePosition* saveLook(const std::string& name, const Look& look)
  {
    main->lookAt(look.lat, look.lon, look.alt, look.heading, look.pitch, look.range);
    return manager.createEyePosition(name);
  }

  osg::ref_ptr<View> main = new View;
  osg::ref_ptr<View> inset = new View;
  osg::ref_ptr<kelVis::ViewManager> views = new kelVis::ViewManager;
  osg::ref_ptr<kelVis::FocusManager> focus = new kelVis::FocusManager(main.get());
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  // Members are initialised in the order they are declared, so the manager has to stay below the
  // views, focus and scenario it is given.
  ViewEyePositionManager manager{views.get(), focus.get(), scenario.get()};
  std::shared_ptr<EyePositionRecorder> recorder = std::make_shared<EyePositionRecorder>();
};

}

TEST_F(ViewEyePositionManagerTest, CreatesFromTheFocusedViewAndApplies)
{
  EyePosition* harbour = saveLook("Harbour", {10.5, -20.25, 30.0, 45.0, -30.0, 5000.0});
  ASSERT_NE(harbour, nullptr);
  EXPECT_EQ(harbour->name(), "Harbour");
  EXPECT_EQ(manager.eyePositionByName("Harbour"), harbour);
  EXPECT_EQ(manager.eyePositionByName("harbour"), nullptr) << "case matters";
  EXPECT_EQ(manager.createEyePosition("Harbour"), nullptr) << "name taken";
  // A name is written as the rest of its line in the file, so a line break would split the entry
  // in two. Empty names and names with a space at either end are refused as well.
  for (const char* bad : {"", " lead", "trail ", "two\nlines"})
    EXPECT_EQ(manager.createEyePosition(bad), nullptr) << bad;

  // The camera is moved away first; otherwise the look left by saveLook would match even if
  // applying did nothing.
  main->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 1e7);
  EXPECT_EQ(manager.applyEyePosition("Harbour", main.get()), 0);
  expectLook(*main, {10.5, -20.25, 30.0, 45.0, -30.0, 5000.0});
  EXPECT_EQ(manager.applyEyePosition("nowhere", main.get()), 1);
  EXPECT_EQ(manager.applyEyePositionToPort(harbour, nullptr), 1);

  focus->clearFocus();
  EXPECT_EQ(manager.createEyePosition("Unfocused"), nullptr);
  // One event in all: the refused names, the applications and the attempt without focus are not
  // announced.
  EXPECT_EQ(recorder->events, (std::vector<std::pair<std::string, int>>{{"Harbour", 0}}));
}

TEST_F(ViewEyePositionManagerTest, SavedAndReadBackByStream)
{
  saveLook("Harbour", {10.5, -20.25, 30.0, 45.0, -30.0, 5000.0});
  // Values that are awkward to write: almost at the pole, and 0.1, which has no exact binary form.
  // They are saved with 17 significant digits, enough to read back the same double, while 10.5
  // stays short.
  saveLook("Over the top", {-89.999999, 179.5, 0.1, 170.5, 0.0, 12.25});
  std::ostringstream saved;
  ASSERT_EQ(manager.saveFile(saved, true), 0);
  EXPECT_EQ(saved.str(),
    "# ORVANE eye positions\n"
    "position 10.5 -20.25 30 45 -30 5000 Harbour\n"
    "position -89.999999000000003 179.5 0.10000000000000001 170.5 0 12.25 Over the top\n"
    "inset 0.5 0.25 0.25 0.5 Inset A\n");
  std::ostringstream withoutInsets;
  ASSERT_EQ(manager.saveFile(withoutInsets, false), 0);
  EXPECT_EQ(withoutInsets.str().find("inset"), std::string::npos);

  ViewEyePositionManager other(views.get(), focus.get(), scenario.get());
  // The inset is stretched over its whole host, so the extents checked after loading can only have
  // come from the text.
  inset->setExtentsAsRatio(0.0, 0.0, 1.0, 1.0);
  std::istringstream in(saved.str());
  ASSERT_EQ(other.loadFile(in), 0);
  EXPECT_EQ(names(other), (std::vector<std::string>{"Harbour", "Over the top"}));
  EXPECT_EQ(inset->getExtents(), View::Extents(0.5, 0.25, 0.25, 0.5, true));
  std::ostringstream again;
  other.saveFile(again, true);
  // Saving what was loaded gives the same text, so a round trip loses neither digits nor order.
  EXPECT_EQ(again.str(), saved.str());
  other.applyEyePosition("Over the top", main.get());
  expectLook(*main, {-89.999999, 179.5, 0.1, 170.5, 0.0, 12.25});
}

TEST_F(ViewEyePositionManagerTest, SavedAndReadBackByFile)
{
  saveLook("Harbour", {10.5, -20.25, 30.0, 45.0, -30.0, 5000.0});
  const kelTest::ScratchDirectory dir;
  const std::string file = dir.file("eyes.txt");
  ASSERT_EQ(manager.saveFile(file), 0);
  manager.reset();
  EXPECT_TRUE(names(manager).empty());
  inset->setExtentsAsRatio(0.0, 0.0, 1.0, 1.0);
  ASSERT_EQ(manager.loadFile(file), 0);
  EXPECT_EQ(names(manager), std::vector<std::string>{"Harbour"});
  EXPECT_EQ(inset->getExtents(), View::Extents(0.5, 0.25, 0.25, 0.5, true)) << "the file holds the insets";

  kelTest::NotifyCapture capture;
  EXPECT_EQ(manager.loadFile(dir.file("missing.txt")), 1);
  // The folder in this path does not exist, so the file cannot be opened for writing. Both
  // failures return 1 and are reported with the full path.
  EXPECT_EQ(manager.saveFile(dir.file("no/such/folder.txt")), 1);
  EXPECT_EQ(capture.text(), "Cannot open the eye position file " + dir.file("missing.txt") +
    "\nCould not write " + dir.file("no/such/folder.txt") + ": No such file or directory");
}

TEST_F(ViewEyePositionManagerTest, BadLinesAreReportedAndTheRestIsRead)
{
  const kelTest::ScratchDirectory dir;
  const std::string file = dir.write("eyes.txt",
    "# comment\n"
    "\n"
    "tether Orphan\n"
    "position 1 2 3 4 5 6 First\n"
    "tether Ship One\n"
    "tether Ship Two\n"
    "watch Target\n"
    "position 91 0 0 0 0 0 Too far north\n"
    "position 0 181 0 0 0 0 Too far east\n"
    "position 0 0 0 0 -91 0 Too steep\n"
    "position 0 0 0 0 0 -1 Behind\n"
    "position 1 2 3 4 5 Short\n"
    "position 1 2 3 4 5 nan NotANumber\n"
    "position 1 2 3 4 5 6\n"
    "watch\n"
    "look 1 2 3\n"
    "inset 0.5 0.5 0.75 0.5 Inset A\n"
    "inset 0 0 1 1 No Such Inset\n"
    "position 7 8 9 10 11 12 Second\r\n");
  kelTest::NotifyCapture capture;
  // The result is 0 although twelve lines are bad: each of those is reported and skipped, and
  // reading goes on.
  ASSERT_EQ(manager.loadFile(file), 0);
  const std::string at = file + ", line ";
  const std::string needs =
    ": \"position\" needs latitude, longitude, altitude, heading, pitch, range and a name\n";
  EXPECT_EQ(capture.text() + "\n",
    at + "3: \"tether\" before any \"position\"\n" +
    at + "8: latitude outside -90 to 90 degrees\n" +
    at + "9: longitude outside -180 to 180 degrees\n" +
    at + "10: pitch outside -90 to 90 degrees\n" +
    at + "11: negative range\n" +
    at + "12" + needs + at + "13" + needs + at + "14" + needs +
    at + "15: \"watch\" needs an entity name\n" +
    at + "16: unknown keyword \"look\"\n" +
    at + "17: inset extents outside its host\n" +
    at + "18: no inset named \"No Such Inset\"\n");
  // The last line of the file ends in a carriage return and line feed, and neither becomes part of
  // the name "Second".
  EXPECT_EQ(names(manager), (std::vector<std::string>{"First", "Second"}));
  const EyePosition& first = *manager.eyePositionByName("First");
  EXPECT_EQ(manager.tetherNames(first), (std::vector<std::string>{"Ship One", "Ship Two"}));
  EXPECT_EQ(manager.watchName(first), "Target");
  EXPECT_EQ(manager.watchName(*manager.eyePositionByName("Second")), "");
}

TEST_F(ViewEyePositionManagerTest, CallbacksHearAddRemoveRenameAndReplace)
{
  EyePosition* a = saveLook("A", {1, 2, 3, 4, 5, 6});
  saveLook("B", {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(manager.renameEyePosition(a, "B"), 1) << "name taken";
  EXPECT_EQ(manager.renameEyePosition(a, "C"), 0);
  // Renaming keeps the object: the pointer from before now answers to the new name, and the old
  // name finds nothing.
  EXPECT_EQ(a->name(), "C");
  EXPECT_EQ(manager.eyePositionByName("A"), nullptr);
  EXPECT_EQ(manager.removeEyePosition("B"), 0);
  EXPECT_EQ(manager.removeEyePosition("B"), 1);

  // A loaded eye position of a name already held takes its place.
  std::istringstream in("position 0 0 0 0 0 0 C\n");
  manager.loadFile(in);
  // Looked up afresh instead of through the earlier pointer, because the load reports the old C
  // removed and the new one added.
  ASSERT_NE(manager.eyePositionByName("C"), nullptr);
  EXPECT_NEAR(manager.eyePositionByName("C")->viewpoint().focalPoint()->y(), 0.0, 0.0);
  manager.reset();
  // In order: A and B added, A renamed and reported under its new name C, B removed, C removed and
  // added again by the load, C removed by reset. The refused rename and the second removal of B
  // leave no entry.
  EXPECT_EQ(recorder->events, (std::vector<std::pair<std::string, int>>{
    {"A", 0}, {"B", 0}, {"C", 2}, {"B", 1}, {"C", 1}, {"C", 0}, {"C", 1}}));

  manager.removeCallback(recorder);
  saveLook("D", {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(recorder->events.size(), 7u);
}

TEST_F(ViewEyePositionManagerTest, CyclesBothWaysAndDescribesTheView)
{
  EXPECT_EQ(manager.cycleEyeView(main.get(), true), 1) << "none to cycle through";
  saveLook("One", {1, 0, 0, 0, -45, 100});
  saveLook("Two", {2, 0, 0, 0, -45, 100});
  saveLook("Three", {3, 0, 0, 0, -45, 100});
  std::vector<double> latitudes;
  // Saving does not choose a starting point, so the first step forward lands on One. The fourth
  // wraps from Three to One, the first step back wraps from One to Three, and the next reaches
  // Two.
  for (bool forward : {true, true, true, true, false, false})
  {
    ASSERT_EQ(manager.cycleEyeView(main.get(), forward), 0);
    latitudes.push_back(lookOf(*main).lat);
  }
  // Rounded to six decimals because the vectors are compared exactly, while a latitude read back
  // from the view may differ in its last digits.
  for (double& latitude : latitudes)
    latitude = std::round(latitude * 1e6) / 1e6;
  EXPECT_EQ(latitudes, (std::vector<double>{1, 2, 3, 1, 3, 2}));

  main->lookAt(12.5, 45.0, 0.0, 90.0, -60.0, 2500.0);
  // The text has the form of a line in the file, with the view's name in place of an eye
  // position's. An inset line comes from asking the host; the inset itself, having none, gives an
  // empty string.
  EXPECT_EQ(manager.eyePositionString(main.get()), "position 12.5 45 0 90 -60 2500 MainView\n");
  EXPECT_EQ(manager.insetString(main.get()), "inset 0.5 0.25 0.25 0.5 Inset A\n");
  EXPECT_EQ(manager.insetString(inset.get()), "");
  EXPECT_EQ(manager.eyePositionString(nullptr), "");
}

TEST_F(ViewEyePositionManagerTest, TethersToTheEntityOfThatName)
{
  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build(store);
  const kelData::ObjectId ship = build.addPlatform("Ship");
  build.addPlatformUpdate(ship, 0.0, 10.0, 20.0, 0.0);
  // The tether is saved as a name and resolved against the scenario when applied, so the ship has
  // to be in the scene by then.
  scenario->bind(&store);
  store.update(0.0);

  std::istringstream in(
    "position 1 2 3 30 -20 800 Follow\ntether Ship\n"
    "position 1 2 3 30 -20 800 Lost\ntether Nobody\n");
  manager.loadFile(in);
  ASSERT_EQ(manager.applyEyePosition("Follow", main.get()), 0);
  EXPECT_EQ(main->getEntityNode(), scenario->find(ship));
  // Only the text after the first line is compared, which leaves out the numbers of the position
  // line.
  EXPECT_EQ(manager.eyePositionString(main.get()).substr(manager.eyePositionString(main.get()).find('\n')),
    "\ntether Ship\n");

  // An entity that is not there: the camera goes to the saved point instead.
  ASSERT_EQ(manager.applyEyePosition("Lost", main.get()), 0);
  // The view still follows the ship from the step before, so applying "Lost" also has to release
  // that tether.
  EXPECT_EQ(main->getCameraTether(), nullptr);
  expectLook(*main, {1, 2, 3, 30, -20, 800});
  // The store is local to this test while the scenario belongs to the fixture and outlives it, so
  // they are parted before the store is destroyed.
  scenario->unbind(&store);
}
