// The client library's view and camera calls through the dispatcher into the adapter over a scene of
// views: named views, viewport lookup, fields of view, flights, the focused view's camera, tethers,
// view files, and the answers when a service is missing or throws.

#include <functional>
#include <stdexcept>
#include <osg/Math>
#include "app/adapter/test/AdapterTestSupport.h"
#include "kelVis/AveragePositionNode.h"
#include "kelVis/EntityNode.h"
#include "kelVis/NullEyePositionManager.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "pluginapi/PIORVANEView.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using AdapterTest::ConsoleEntry;
using AdapterTest::error;

namespace {

// Given to setCameraRAE() in place of a value, this leaves that part of the camera as it is.
constexpr double INVALID = -999999999.0;

/// An eye-position manager that knows every name and records the flights asked of it.
class FlightRecorder : public kelVis::NullEyePositionManager
{
public:
  kelVis::EyePosition* eyePositionByName(const std::string& name) const override
  {
    // One name is known. Any other gives null, which the flight test uses to reach the report of a
    // missing eye position.
    return name == "Known" ? known.get() : nullptr;
  }
  int moveToEyePosition(kelVis::EyePosition* eyePosition, kelVis::View* view, double seconds) override
  {
    // The flight is noted and reported as a success, but the view does not move.
    flights.push_back({eyePosition, view, seconds});
    return 0;
  }
  // Plain pointers for comparing identity; a flight does not keep its eye position or view alive.
  struct Flight
  {
    kelVis::EyePosition* eyePosition;
    kelVis::View* view;
    double seconds;
  };
  // Held by reference count, so the raw pointers handed out by the lookup stay good as long as the
  // recorder lives.
  osg::ref_ptr<kelVis::EyePosition> known = new kelVis::EyePosition("Known");
  std::vector<Flight> flights;
};

/// An eye-position manager whose every call throws.
class ThrowingEyes : public kelVis::NullEyePositionManager
{
public:
  // The lookup and the save are the calls that throw; the rest is inherited from the null manager.
  kelVis::EyePosition* eyePositionByName(const std::string&) const override { throw std::runtime_error("broken"); }
  int saveFile(const std::string&) override { throw std::runtime_error("broken"); }
};

// The tests use a main view and an inset named "Inset A", both from the base fixture, and compare
// cameras through look() and expectLook().
class ViewsAndCameraTest : public AdapterTest::AdapterFixture
{
protected:
  /// The focal point of the view in degrees and metres, and its heading, pitch (degrees) and range.
  static std::vector<double> look(const kelVis::View& view)
  {
    const osgEarth::Viewpoint vp = view.getViewpoint();
    // The focal point holds longitude in x and latitude in y. They are swapped here so that the
    // result has the order of lookAt(): latitude, longitude, altitude, heading, pitch, range. A
    // list passed to lookAt() can then be expected back as it stands.
    return {vp.focalPoint()->y(), vp.focalPoint()->x(), vp.focalPoint()->z(),
      vp.heading()->as(osgEarth::Units::DEGREES), vp.pitch()->as(osgEarth::Units::DEGREES),
      vp.range()->as(osgEarth::Units::METERS)};
  }
  static void expectLook(const kelVis::View& view, const std::vector<double>& expected)
  {
    const std::vector<double> actual = look(view);
    // Runs over the expected parts, so a shorter list checks just the leading ones. It must not
    // hold more than the six that look() returns.
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_NEAR(actual[i], expected[i], 1e-6) << "part " << i;
  }

  /// A platform at the place, shown at time 1.
  uint64_t platformAt(const std::string& name, double lat, double lon)
  {
    kelVisTest::StoreBuilder build(store);
    const uint64_t id = build.addPlatform(name);
    // The point is at time 0 and 1000 m up, with the place in degrees. The clock must then be
    // moved on for the store to bring the point into effect; the release test relies on this
    // altitude.
    build.addPlatformUpdate(id, 0.0, lat, lon, 1000.0);
    store.update(1.0);
    return id;
  }
};

}

TEST_F(ViewsAndCameraTest, NamedViewsAreCreatedAppliedAndDeleted)
{
  main()->lookAt(10.5, -20.25, 30.0, 45.0, -30.0, 5000.0);
  PIORVANE::createView("Harbour");
  ASSERT_NE(eyes.eyePositionByName("Harbour"), nullptr) << "made from the focused view";

  // Turned elsewhere first, so the look expected below can only come from the saved view.
  inset->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 1e7);
  PIORVANE::changeView("Harbour", "Inset A");
  expectLook(*inset, {10.5, -20.25, 30.0, 45.0, -30.0, 5000.0});

  // An unknown viewport takes the focused view.
  main()->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 1e7);
  // Set explicitly, because the fallback for an unknown viewport depends on which view has the
  // focus.
  focus()->focus(main());
  PIORVANE::changeView("Harbour", "No such view");
  expectLook(*main(), {10.5, -20.25, 30.0, 45.0, -30.0, 5000.0});
  // An unknown eye position leaves the view as it is, and the empty console at the end shows that
  // nothing is said about it.
  PIORVANE::changeView("No such eye position", "MainView");
  expectLook(*main(), {10.5, -20.25, 30.0, 45.0, -30.0, 5000.0});

  PIORVANE::deleteView("Harbour");
  EXPECT_EQ(eyes.eyePositionByName("Harbour"), nullptr);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(ViewsAndCameraTest, TheCurrentViewportAndViewStrings)
{
  EXPECT_EQ(PIORVANE::getCurrentViewport(), "MainView");
  focus()->focus(inset);
  EXPECT_EQ(PIORVANE::getCurrentViewport(), "Inset A");

  // The two views look at different places so that their strings differ. Otherwise the comparisons
  // below would also pass for the wrong view; the inequality check guards this.
  inset->lookAt(1.0, 2.0, 0.0, 0.0, -45.0, 100.0);
  main()->lookAt(5.0, 6.0, 0.0, 0.0, -45.0, 100.0);
  EXPECT_EQ(PIORVANE::getViewString(""), eyes.eyePositionString(inset)) << "the focused inset";
  EXPECT_EQ(PIORVANE::getViewString("MainView"), eyes.eyePositionString(main()));
  EXPECT_NE(eyes.eyePositionString(inset), eyes.eyePositionString(main()));
  focus()->focus(main());
  EXPECT_EQ(PIORVANE::getViewString(""), eyes.eyePositionString(main())) << "the main view itself has the focus";
  // An unknown name gives an empty string without a message, and does not fall back to the focused
  // view as changeView() does.
  EXPECT_EQ(PIORVANE::getViewString("No such view"), "");
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(ViewsAndCameraTest, FieldsOfViewAreCheckedAndSet)
{
  struct Case
  {
    double fovY;
    bool enableFovX;
    double fovX;
    int result;
  };
  // The limits shown are above 0 and up to 360 degrees: 360.0 passes, while 0.0, -5.0 and 360.5
  // fail. The horizontal value is checked only when it is enabled, so -1.0 passes with false and
  // 0.0 fails with true. The last case must stay an accepted one, since its values are read back
  // after the loop.
  for (const Case& c : {Case{360.0, false, 60.0, 0}, Case{0.0, false, 60.0, 1}, Case{-5.0, false, 60.0, 1},
         Case{360.5, false, 60.0, 1}, Case{45.0, false, -1.0, 0}, Case{45.0, true, 0.0, 1},
         Case{45.0, true, 361.0, 1}, Case{30.0, true, 90.0, 0}})
  {
    EXPECT_EQ(PIORVANE::setViewportFov("Inset A", c.fovY, c.enableFovX, c.fovX), c.result)
      << c.fovY << " " << c.enableFovX << " " << c.fovX;
    // An accepted case must leave the console empty; a refused one must leave exactly one error.
    EXPECT_EQ(takeConsole(), c.result ? error("setVieweportFov(): invalid FOV value\n") : std::vector<ConsoleEntry>());
  }
  EXPECT_EQ(inset->fovY(), 30.0);
  EXPECT_TRUE(inset->isFovXEnabled());
  EXPECT_EQ(inset->fovX(), 90.0);

  EXPECT_EQ(PIORVANE::setViewportFov(main()->getName(), 50.0), 0) << "the main view by its own name";
  EXPECT_EQ(main()->fovY(), 50.0);
  EXPECT_FALSE(main()->isFovXEnabled());
  // The "%s" must appear unchanged in the message, which shows that the viewport's name is not
  // used as a format string.
  EXPECT_EQ(PIORVANE::setViewportFov("Inset %s B", 50.0), 1);
  EXPECT_EQ(takeConsole(), error("setViewportFov(): cannot find viewport 'Inset %s B'.\n"));
}

TEST_F(ViewsAndCameraTest, TheFocusedCameraIsReadAndMoved)
{
  // The camera calls below name no viewport and act on the focused view, so the inset is focused
  // before any of them.
  focus()->focus(inset);
  inset->lookAt(10.0, 20.0, 0.0, 30.0, -45.0, 2000.0);
  // The client calls take radians while the view works in degrees. Moving the centre must leave
  // heading, pitch and range alone.
  PIORVANE::setCameraCenterPos(osg::DegreesToRadians(-33.5), osg::DegreesToRadians(151.25), 120.0);
  expectLook(*inset, {-33.5, 151.25, 120.0, 30.0, -45.0, 2000.0});

  PIORVANE::setCameraRAE(500.0);
  expectLook(*inset, {-33.5, 151.25, 120.0, 30.0, -45.0, 500.0});  // only the range is given
  // The range is marked as not given and so stays at the 500 m set above. The elevation of 60
  // degrees becomes a pitch of -60, and getCameraRAE() turns the sign back.
  PIORVANE::setCameraRAE(INVALID, osg::DegreesToRadians(90.0), osg::DegreesToRadians(60.0));
  expectLook(*inset, {-33.5, 151.25, 120.0, 90.0, -60.0, 500.0});  // elevation is the negated pitch

  double lat = 0, lon = 0, alt = 0, range = 0, azimuth = 0, elevation = 0;
  EXPECT_EQ(PIORVANE::getCameraCenterPos(&lat, &lon, &alt), 0);
  EXPECT_NEAR(lat, osg::DegreesToRadians(-33.5), 1e-12);
  EXPECT_NEAR(lon, osg::DegreesToRadians(151.25), 1e-12);
  EXPECT_NEAR(alt, 120.0, 1e-9);
  EXPECT_EQ(PIORVANE::getCameraRAE(&range, nullptr, &elevation), 0) << "a null output is skipped";
  EXPECT_NEAR(range, 500.0, 1e-9);
  EXPECT_NEAR(elevation, osg::DegreesToRadians(60.0), 1e-12);
  EXPECT_EQ(PIORVANE::getCameraRAE(nullptr, &azimuth, nullptr), 0);
  EXPECT_NEAR(azimuth, osg::DegreesToRadians(90.0), 1e-12);

  // Looking straight down from 10 km, the eye is above the centre.
  PIORVANE::setCameraCenterPos(osg::DegreesToRadians(20.0), osg::DegreesToRadians(30.0), 0.0);
  // An elevation of 90 degrees is a pitch of -90. With the centre at altitude 0 and a range of
  // 10000 m, the eye is 10000 m up at the same latitude and longitude.
  PIORVANE::setCameraRAE(10000.0, 0.0, osg::DegreesToRadians(90.0));
  EXPECT_EQ(PIORVANE::getEyePosition(&lat, &lon, &alt), 0);
  EXPECT_NEAR(lat, osg::DegreesToRadians(20.0), 1e-6);
  EXPECT_NEAR(lon, osg::DegreesToRadians(30.0), 1e-6);
  EXPECT_NEAR(alt, 10000.0, 1e-3);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(ViewsAndCameraTest, CamerasAreTetheredToEntitiesAndCentroids)
{
  const uint64_t ship = platformAt("ship", 10.0, 20.0), boat = platformAt("boat", 10.0, 21.0);
  EXPECT_EQ(PIORVANE::tetherCamera("Inset A", ship), 0);
  // The tether is the entity's own node in the scene, found by the same id that
  // getCameraTetherId() gives back.
  EXPECT_EQ(inset->getCameraTether(), viewer->getSceneManager()->getScenarioManager()->find(ship));
  EXPECT_EQ(PIORVANE::getCameraTetherId("Inset A"), ship);
  // Starts with an unrelated id, so the comparison shows that the call replaces the content of the
  // list and does not append to it.
  std::vector<DOVeri::UniqueID_t> ids{99};
  EXPECT_EQ(PIORVANE::getCameraTetherIds(ids, "Inset A"), 0);
  EXPECT_EQ(ids, std::vector<DOVeri::UniqueID_t>{ship});
  EXPECT_EQ(PIORVANE::getCameraTetherId(), 0u) << "the main view follows nothing";

  // The first id is valid, yet nothing may be tethered: all ids must be found before the view is
  // touched. The search ends at the first unknown one, so 778 is not reported.
  EXPECT_EQ(PIORVANE::tetherCamera("MainView", std::vector<DOVeri::UniqueID_t>{ship, 777, 778}), 1);
  EXPECT_EQ(takeConsole(), error("tetherCamera(): invalid entity (777).\n")) << "the first unknown id";
  EXPECT_EQ(main()->getCameraTether(), nullptr) << "nothing tethered";

  // Several entities are followed through one node at their average position. The ids come back in
  // the order given, boat before ship, and not sorted.
  EXPECT_EQ(PIORVANE::tetherCamera("MainView", std::vector<DOVeri::UniqueID_t>{boat, ship}), 0);
  EXPECT_NE(dynamic_cast<kelVis::AveragePositionNode*>(main()->getCameraTether()), nullptr);
  EXPECT_EQ(PIORVANE::getCameraTetherIds(ids), 0);
  EXPECT_EQ(ids, (std::vector<DOVeri::UniqueID_t>{boat, ship}));
  EXPECT_EQ(PIORVANE::getCameraTetherId(), 0u) << "a centroid is no single entity";

  EXPECT_EQ(PIORVANE::tetherCamera("Inset A", 12345), 1);
  EXPECT_EQ(takeConsole(), error("tetherCamera(): invalid entity (12345).\n"));
  EXPECT_EQ(PIORVANE::tetherCamera("Nowhere", ship), 1);
  EXPECT_EQ(takeConsole(), error("tetherCamera(): invalid viewport (Nowhere).\n"));
}

TEST_F(ViewsAndCameraTest, TetheringToNoEntityReleasesTheNamedViewport)
{
  const uint64_t ship = platformAt("ship", 10.0, 20.0);
  // Both views must really be tethered first, or the release below would prove nothing.
  ASSERT_EQ(PIORVANE::tetherCamera("Inset A", ship), 0);
  ASSERT_EQ(PIORVANE::tetherCamera("MainView", ship), 0);
  // The focus is on the view that is not named in the release. Releasing the focused view instead
  // of the named one would then fail both checks below.
  focus()->focus(main());

  EXPECT_EQ(PIORVANE::tetherCamera("Inset A", 0), 0);
  EXPECT_EQ(inset->getCameraTether(), nullptr) << "the named viewport is released";
  EXPECT_NE(main()->getCameraTether(), nullptr) << "the focused view keeps its tether";
  // Copied before the second release, which must not move the camera from here.
  const std::vector<double> released = look(*inset);
  // The camera stays where it looked: at the platform, within its model's size.
  EXPECT_NEAR(released[0], 10.0, 1e-5);
  EXPECT_NEAR(released[1], 20.0, 1e-5);
  EXPECT_NEAR(released[2], 1000.0, 0.1);

  EXPECT_EQ(PIORVANE::tetherCamera("Inset A", 0), 0) << "an untethered view is left alone";
  expectLook(*inset, released);
  EXPECT_TRUE(takeConsole().empty());
}

TEST_F(ViewsAndCameraTest, FlightsGoToNamedViewsAndStop)
{
  FlightRecorder flights;
  // Flights are now written down instead of flown, so the arguments that reach the manager can be
  // compared.
  useEyes(&flights);
  // Called without a frame count or a viewport, this must become a flight of the main view lasting
  // 20 frames at 30 a second, 20 / 30.0 or about 0.67 seconds.
  PIORVANE::motionFrame("Known");
  PIORVANE::motionTime("Known", 2.5, "Inset A");
  // Stops the test if a flight is missing, because the lines below index the list.
  ASSERT_EQ(flights.flights.size(), 2u);
  EXPECT_EQ(flights.flights[0].view, main());
  EXPECT_DOUBLE_EQ(flights.flights[0].seconds, 20 / 30.0);
  EXPECT_EQ(flights.flights[1].view, inset.get());
  EXPECT_EQ(flights.flights[1].seconds, 2.5);
  EXPECT_EQ(flights.flights[1].eyePosition, flights.known.get());

  // Both names are unknown. The viewport is looked up first and ends the call, so the eye position
  // is not reported as well.
  PIORVANE::motionTime("Unknown", 1.0, "Nowhere");
  EXPECT_EQ(takeConsole(), error("motionTime(): cannot find viewport 'Nowhere'.\n")) << "only the viewport";
  // Asked of the adapter directly to check the result along with the message.
  EXPECT_EQ(adapter->motionTime("Unknown", 1.0, "MainView"), 1);
  EXPECT_EQ(takeConsole(), error("motionTime(): cannot find eye position'Unknown'.\n"));

  // A flight of the real manager is under way until stopped.
  useEyes(&eyes);
  main()->lookAt(0.0, 0.0, 0.0, 0.0, -90.0, 1e7);
  // Stores where the main view looks at this moment. The view is then moved away, so that the
  // flight back has a distance to cover.
  eyes.createEyePosition("Far");
  main()->lookAt(40.0, 40.0, 0.0, 0.0, -90.0, 1e6);
  // Thirty seconds is far longer than the test runs, so the flight is still under way at the check
  // that follows.
  PIORVANE::motionTime("Far", 30.0);
  EXPECT_TRUE(main()->getEarthManipulator()->isSettingViewpoint());
  PIORVANE::motionStop("MainView");
  EXPECT_FALSE(main()->getEarthManipulator()->isSettingViewpoint());
  PIORVANE::motionStop("Nowhere");
  EXPECT_EQ(takeConsole(), error("motionStop(): cannot find viewport 'Nowhere'.\n"));
}

TEST_F(ViewsAndCameraTest, ViewFilesAreSavedAndLoaded)
{
  kelTest::ScratchDirectory scratch;
  main()->lookAt(10.5, -20.25, 30.0, 45.0, -30.0, 5000.0);
  eyes.createEyePosition("Harbour");
  const std::string file = scratch.file("views.txt");
  EXPECT_EQ(PIORVANE::saveViewFile(file), 0);
  // Removed before loading, so that finding the name again proves it came from the file.
  eyes.removeEyePosition("Harbour");
  PIORVANE::loadViewFile(file);
  EXPECT_NE(eyes.eyePositionByName("Harbour"), nullptr);
  EXPECT_TRUE(takeConsole().empty());

  // The message and its line break arrive as two console entries, so both are expected here, not
  // one joined text.
  PIORVANE::loadViewFile(scratch.file("missing.txt"));
  EXPECT_EQ(takeConsole(), (std::vector<ConsoleEntry>{
    {"warning", "loadViewFile(): cannot find view file: " + scratch.file("missing.txt")}, {"warning", "\n"}}))
    << "the line is completed";
  PIORVANE::loadViewFile("");
  EXPECT_EQ(takeConsole(), error("loadViewFile(): View filename is empty.\n"));
  EXPECT_EQ(PIORVANE::saveViewFile(""), 1);
  EXPECT_EQ(takeConsole(), error("saveViewFile(): must specify a filename\n"));

  // A file that cannot be written is told once, by the manager, with its name and the cause.
  const std::string unwritable = scratch.file("no/such/folder.view");
  {
    // The manager reports through the notify stream and not the console. The capture collects that
    // text within this block, and the empty console shows that the adapter adds no second report.
    kelTest::NotifyCapture capture;
    EXPECT_EQ(PIORVANE::saveViewFile(unwritable), 1);
    EXPECT_EQ(capture.text(), "Could not write " + unwritable + ": No such file or directory");
    EXPECT_TRUE(takeConsole().empty());
  }

  // The null manager saves and loads nothing.
  kelVis::NullEyePositionManager none;
  // The file saved above still exists, so loading gets past the check for a missing file and fails
  // at the manager itself.
  useEyes(&none);
  EXPECT_EQ(PIORVANE::saveViewFile(file), 1);
  EXPECT_EQ(takeConsole(), error("Could not save the view file " + file + ": no views are kept\n"));
  PIORVANE::loadViewFile(file);
  EXPECT_EQ(takeConsole(), error("loadViewFile(): cannot load view file: " + file + "\n"));
}

TEST_F(ViewsAndCameraTest, MissingServicesAreReported)
{
  // Before the viewer is set up there are no extension services, so no scene services either.
  adapter->setServiceProvider(nullptr);
  // A start value for the outputs; still finding 7.0 after the loop shows that the failing calls
  // wrote nothing.
  double value = 7.0;
  std::vector<DOVeri::UniqueID_t> ids;
  // The calls have different return types, so each is wrapped to give an int. Those without a
  // result to check return 0, and those that give a string return 0 when it is empty.
  struct Case
  {
    std::function<int()> call;
    int result;
    std::string message;
  };
  // The result on failure is not the same for all: getEyePosition() gives 2 where the other
  // coordinate calls give 1, and getCameraTetherId() gives 0, its answer for no tether. The last
  // entry is refused as unsupported and not for a missing service.
  const std::vector<Case> cases{
    {[] { return PIORVANE::setViewportFov("MainView", 10.0); }, 1, "setViewportFov(): cannot access NULL view manager.\n"},
    {[&] { return PIORVANE::getCameraCenterPos(&value, &value, &value); }, 1,
      "getCameraCenterPos(): cannot access NULL view manager.\n"},
    {[&] { return PIORVANE::getCameraRAE(&value, &value, &value); }, 1, "getCameraRAE(): cannot access NULL view manager.\n"},
    {[&] { return PIORVANE::getEyePosition(&value, &value, &value); }, 2,
      "getEyePosition(): cannot access NULL view manager.\n"},
    {[] { return PIORVANE::tetherCamera("MainView", 1); }, 1, "tetherCamera(): invalid internal configuration.\n"},
    {[] { return static_cast<int>(PIORVANE::getCameraTetherId()); }, 0,
      "getCameraTetherId(): cannot access NULL scene manager.\n"},
    {[&] { return PIORVANE::getCameraTetherIds(ids); }, 1, "getCameraTetherIds(): cannot access NULL scene manager.\n"},
    {[this] { return adapter->motionTime("Known", 1.0, "MainView"); }, 1,
      "motionTime(): cannot access NULL eye position manager or view manager.\n"},
    {[] { PIORVANE::setCameraCenterPos(0, 0, 0); return 0; }, 0, "setCameraCenterPos(): cannot access NULL view manager.\n"},
    {[] { PIORVANE::setCameraRAE(1.0); return 0; }, 0, "setCameraRAE(): cannot access NULL view manager.\n"},
    {[] { return PIORVANE::getCurrentViewport().empty() ? 0 : 1; }, 0,
      "getCurrentViewport(): cannot access NULL view manager.\n"},
    {[] { return PIORVANE::getViewString().empty() ? 0 : 1; }, 0,
      "getViewString(): cannot access NULL eye position manager or view manager.\n"},
    {[] { PIORVANE::changeView("a", "MainView"); return 0; }, 0,
      "changeView(): cannot access NULL eye position manager or view manager.\n"},
    {[] { PIORVANE::deleteView("a"); return 0; }, 0, "deleteView(): cannot access NULL eye position manager.\n"},
    {[] { PIORVANE::motionStop("MainView"); return 0; }, 0, "motionStop(): Internal error, Main View is undefined.\n"},
    {[] { PIORVANE::loadViewFile("v.txt"); return 0; }, 0,
      "loadViewFile(): cannot access invalid support or eye position manager.\n"},
    {[] { PIORVANE::changeFrustum(1, 2, 3, 4, "MainView", true); return 0; }, 0, "changeFrustum(): not supported.\n"},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.call(), c.result) << c.message;
    // Read after each call, so a message left by one case cannot be taken for that of the next.
    EXPECT_EQ(takeConsole(), error(c.message));
  }
  EXPECT_EQ(value, 7.0) << "outputs untouched";
  PIORVANE::cycleEyeView(true);
  PIORVANE::createView("a");
  EXPECT_TRUE(takeConsole().empty()) << "quietly nothing";
}

TEST_F(ViewsAndCameraTest, AThrowingServiceIsReportedAndFails)
{
  ThrowingEyes throwing;
  useEyes(&throwing);
  // Exceptions are reported to the notify stream, so that is what is captured here, not the
  // console.
  kelTest::NotifyCapture capture;
  // An exception that got out of this call would end the test here. The calls below also check
  // that a caught exception becomes the result 1.
  PIORVANE::motionTime("a", 1.0);
  EXPECT_EQ(adapter->motionTime("a", 1.0, "MainView"), 1);
  EXPECT_EQ(adapter->motionFrame("a", 20, "MainView"), 1);
  EXPECT_EQ(adapter->changeView("a", "MainView"), 1);
  EXPECT_EQ(PIORVANE::saveViewFile("v.txt"), 1);
  // Holds the reports of all the calls above, so the checks search for pieces of it and do not
  // compare the whole text.
  const std::string text = capture.text();
  EXPECT_NE(text.find("< STD EXC > "), std::string::npos) << text;
  EXPECT_NE(text.find(" The following std exception was raised during PluginAdapter_Orvane motionTime:"),
    std::string::npos) << text;
  // The report names the method that failed, so the save must appear under its own name beside the
  // flight.
  EXPECT_NE(text.find("during PluginAdapter_Orvane saveViewFile:"), std::string::npos) << text;
  EXPECT_NE(text.find("\t broken"), std::string::npos) << text;
}
