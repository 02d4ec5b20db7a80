// The client library's common calls through the Qt plug-in server's dispatcher into the common
// adapter, over the viewer's main view with its insets, the HUD view and the scene's entities
// reached through the extension service provider.

#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "app/adapter/PluginAdapter_Common.h"
#include "core/extras/MagneticDatumConvert.h"
#include "core/geodesy/Geodesy.h"
#include "core/time/TimeStamp.h"
#include "kelVis/FocusManager.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "testing/NotifyCapture.h"
#include "utils/qt/DatumConvert.h"
#include "utils/qt/NullDatumConvert.h"

namespace {

// Checks the common adapter in two ways: through the ZADezuri client functions, which reach it by
// way of the host context, and by direct calls on the same object where its 0 or 1 answer matters.
// The fixture registers the adapter but leaves it without scenario manager and service provider
// until a test calls wire(), so the same calls can be tried before and after. Messages sent to the
// plug-in collect as lines, which takeLines() hands over and empties, so tests take them after a
// failing call. NO_VALUE is the answer expected when a range value cannot be given.
constexpr double NO_VALUE = -999999999.0;

/// The scenario clock at a fixed time.
class FixedClock : public PIServer::NullDoVeri
{
public:
  double clockGetTime() override { return 5.0; }
};

/// An installed converter whose bearings are 0.1 rad west of true north.
class WestOfTrueDatums : public UTILS::NullDatumConvert
{
public:
  // Looks at the bearing alone: due east, pi/2 or about 1.5708, comes back as about 1.4708, which
  // the magnetic azimuth test expects once this converter is installed.
  double convertMagneticDatum(const kelCore::Vec3&, const kelCore::TimeStamp&, double bearing,
    kelCore::CoordinateSystem, kelCore::MagneticVariance, kelCore::MagneticVariance, double) const override
  {
    return bearing - 0.1;
  }
};

class CommonAdapterTest : public AdapterTest::QtAdapterFixture
{
protected:
  // Members are initialised before this body runs, so common already exists although it is
  // declared at the end of the class. Tests start unwired, with no scenario manager and no
  // provider.
  CommonAdapterTest()
  {
    common->setPluginServer(&host.server);
    // From here the free ZADezuri functions end up in this object, the one the tests also call
    // directly.
    host.context->setZaDezuri(common);
    host.context->setDoVeri(std::make_shared<FixedClock>());
  }

  /// Wires the adapter as the assembly does: the scenario manager, then the provider.
  void wire()
  {
    common->setScenarioManager(viewer->getSceneManager()->getScenarioManager());
    common->setServiceProvider(&services);
  }
  /// A ship on the equator at 0 m and a plane one degree east of it at 1000 m, both placed at 1 s.
  std::pair<uint64_t, uint64_t> shipAndPlane()
  {
    kelVisTest::StoreBuilder build(store);
    // The ids returned here are what the range calls take as begin and end.
    const uint64_t ship = build.addPlatform("ship"), plane = build.addPlatform("plane");
    build.addPlatformUpdate(ship, 0.0, 0.0, 0.0, 0.0);
    // The last three arguments are latitude and longitude in degrees and altitude in metres; the
    // ground range test repeats this place in radians as (0, pi/180, 1000).
    build.addPlatformUpdate(plane, 0.0, 0.0, 1.0, 1000.0);
    // Ranges are measured between the entities where they are now, so the store is moved on only
    // after both have a position.
    store.update(1.0);
    return {ship, plane};
  }
  // The adapter's focus changes and the tests' own ones meet in this one manager of the main view.
  kelVis::FocusManager* focus() const { return main()->getFocusManager(); }
  /// An inset of the main view with that name.
  kelVis::View* addInset(const std::string& name)
  {
    // The local reference ends with the function, so the returned raw pointer is good only as long
    // as the main view holds the inset; do not use it after a deletion by name.
    osg::ref_ptr<kelVis::View> inset = new kelVis::View;
    inset->setName(name);
    main()->addInset(inset.get());
    return inset.get();
  }

  std::shared_ptr<Orvane::Plugin::PluginAdapter_Common> common = std::make_shared<Orvane::Plugin::PluginAdapter_Common>();
};

}

TEST_F(CommonAdapterTest, TheApplicationIsNamed)
{
  EXPECT_EQ(ZADezuri::getApplicationName(), "ORVANE 10");
}

TEST_F(CommonAdapterTest, WithoutAProviderThereAreNoViewports)
{
  // Counting reports nothing: the one line taken below comes from getViewport().
  EXPECT_EQ(ZADezuri::getNumViewports(), 0);
  EXPECT_EQ(ZADezuri::getViewport(0), "");
  EXPECT_EQ(takeLines(), error("getViewport(): Main View is NULL, cannot search for viewport."));
  EXPECT_EQ(common->createViewport(1, "Inset", 0, 50, 0, 50), 1);
  EXPECT_EQ(takeLines(), error("createViewport(): Main View is NULL, cannot create inset viewport."));

  struct Case
  {
    std::function<void()> call;
    const char* message;
  };
  // Calls that answer nothing are checked by their message alone; the two made directly on the
  // adapter also check for the answer 1. toggleViewport() complains about a view it did not find,
  // not about the missing main view.
  for (const Case& c : std::vector<Case>{
         {[] { ZADezuri::nextViewport(); },
           "nextViewport(): Main View is NULL or improperly configured, cannot cycle viewports."},
         {[] { ZADezuri::setViewport("MainView"); }, "setViewport(): Main View is NULL, cannot search for viewport."},
         {[] { ZADezuri::deleteAllViewports(); },
           "deleteAllViewports(): Main View is NULL, cannot delete all viewports."},
         {[this] { EXPECT_EQ(common->deleteViewport("Inset"), 1); },
           "deleteViewport(): Main View is NULL, cannot delete inset viewports."},
         {[this] { EXPECT_EQ(common->toggleViewport("MainView", false), 1); },
           "toggleViewport(): View [MainView] not found."}})
  {
    // Each case starts with no lines left over, so an extra message from one call would fail its
    // own comparison.
    c.call();
    EXPECT_EQ(takeLines(), error(c.message));
  }
}

// Number 0 is the main view and number n is inset n - 1 in the order of adding, so two insets give
// a count of 3.
TEST_F(CommonAdapterTest, ViewportsAreNumberedFromTheMainView)
{
  wire();
  addInset("Left");
  addInset("Right");
  // Focuses Right, so that the numbers -1 and 3 have a view to fall back on.
  focus()->focus(main()->getInset(1));
  EXPECT_EQ(ZADezuri::getNumViewports(), 3);
  EXPECT_EQ(ZADezuri::getViewport(0), kelVis::MAIN_VIEW_NAME);
  EXPECT_EQ(ZADezuri::getViewport(1), "Left");
  EXPECT_EQ(ZADezuri::getViewport(2), "Right");
  EXPECT_EQ(ZADezuri::getViewport(-1), "Right") << "out of range: the focused view";
  EXPECT_EQ(ZADezuri::getViewport(3), "Right");
  // With no focus the fallback has no view either: the name is empty and no error is reported.
  focus()->clearFocus();
  EXPECT_EQ(ZADezuri::getViewport(3), "");
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(CommonAdapterTest, CyclingGoesThroughTheInsetsBackToTheMainView)
{
  wire();
  ZADezuri::nextViewport();
  EXPECT_EQ(focus()->getFocusedView(), nullptr) << "no insets: nothing happens";
  kelVis::View* left = addInset("Left");
  kelVis::View* right = addInset("Right");
  // The first step from the focused main view goes to Left, just as the last step below does from
  // no focus at all.
  focus()->focus(main());
  ZADezuri::nextViewport();
  EXPECT_EQ(focus()->getFocusedView(), left);
  ZADezuri::nextViewport();
  EXPECT_EQ(focus()->getFocusedView(), right);
  // Past the last inset the focus becomes null, not the main view's pointer; a null focus is how
  // the cycle stands at the main view.
  ZADezuri::nextViewport();
  EXPECT_EQ(focus()->getFocusedView(), nullptr);
  ZADezuri::nextViewport();
  EXPECT_EQ(focus()->getFocusedView(), left);
}

TEST_F(CommonAdapterTest, InsetsAreCreatedInPercentsOrPixels)
{
  wire();
  // Changed on the main view before any inset exists, because the new inset is expected to show
  // the same setting.
  main()->getEarthManipulator()->getSettings()->setTerrainAvoidanceEnabled(false);
  ZADezuri::createViewport(1, "Quarter", 50, 50, 0, 25);
  EXPECT_EQ(common->createViewport(0, "Quarter", 10, 200, 20, 100), 0) << "names need not be unique";
  ASSERT_EQ(main()->getNumInsets(), 2u);
  // Both insets have the same name, so they are told apart by index, in the order of creation.
  const kelVis::View* ratio = main()->getInset(0);
  EXPECT_EQ(ratio->getName(), "Quarter");
  // The call gives x, width, y, height, while Extents takes x, y, width, height. With a first
  // argument of 1 the numbers are percents: 50, 50, 0, 25 become 0.5, 0.0, 0.5, 0.25.
  EXPECT_EQ(ratio->getExtents(), kelVis::View::Extents(0.5, 0.0, 0.5, 0.25, true));
  EXPECT_EQ(ratio->getSceneManager(), viewer->getSceneManager());
  EXPECT_FALSE(ratio->getEarthManipulator()->getSettings()->getTerrainAvoidanceEnabled());
  // A first argument of 0 means pixels, kept unscaled but reordered in the same way: 10, 200, 20,
  // 100 become 10, 20, 200, 100.
  EXPECT_EQ(main()->getInset(1)->getExtents(), kelVis::View::Extents(10, 20, 200, 100, false));
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(CommonAdapterTest, ViewportsAreShownFocusedAndDeletedByName)
{
  wire();
  kelVis::View* left = addInset("Left");
  addInset("Right");
  ZADezuri::toggleViewport("MainView", false);
  EXPECT_FALSE(main()->isVisible()) << "MainView names the main view itself";
  EXPECT_EQ(common->toggleViewport("Left", false), 0);
  EXPECT_FALSE(left->isVisible());
  EXPECT_EQ(common->toggleViewport("left", true), 1) << "names are compared exactly";
  EXPECT_EQ(takeLines(), error("toggleViewport(): View [left] not found."));

  ZADezuri::setViewport("Left");
  EXPECT_EQ(focus()->getFocusedView(), left);
  // Focusing the main view by name sets its own pointer, unlike cycling, which leaves the focus
  // null.
  ZADezuri::setViewport(kelVis::MAIN_VIEW_NAME);
  EXPECT_EQ(focus()->getFocusedView(), main());
  ZADezuri::setViewport("Top");
  EXPECT_EQ(takeLines(), error("setViewport(): cannot find view 'Top'."));

  EXPECT_EQ(common->deleteViewport("MainView"), 1) << "the main view is not an inset";
  EXPECT_EQ(takeLines(), error("deleteViewport() cannot find inset view 'MainView'."));
  ZADezuri::deleteViewport("Left");
  EXPECT_EQ(main()->getNumInsets(), 1u);
  // Makes two insets again, Right and Third, so that deleting all has more than one to remove.
  addInset("Third");
  ZADezuri::deleteAllViewports();
  EXPECT_EQ(main()->getNumInsets(), 0u);
  EXPECT_TRUE(takeLines().empty());
}

/// Throws once the view has lost an inset.
class ThrowOnInsetRemoval : public kelVis::View::Callback
{
public:
  // Runs while the inset is being removed, so the exception passes out of the view's code into the
  // adapter call that asked for the removal. Other events pass quietly.
  void operator()(kelVis::View*, const EventType& event) override
  {
    if (event == VIEW_INSET_REMOVED)
      throw std::runtime_error("inset callback failed");
  }
};

// The adapter has to catch the exception itself. Its text goes to the notify stream, with the name
// of the failed call, and not to the plug-in's lines, which stay empty.
TEST_F(CommonAdapterTest, AnExceptionWhileAViewportIsDeletedAnswersOneAndIsReported)
{
  wire();
  addInset("Left");
  const osg::ref_ptr<ThrowOnInsetRemoval> callback = new ThrowOnInsetRemoval;
  main()->addCallback(callback.get());
  // Has to exist before the call, since it can only hold what is written during its lifetime.
  const kelTest::NotifyCapture notices;
  EXPECT_EQ(common->deleteViewport("Left"), 1);
  // Taken off again so that no later removal of an inset can throw where the adapter does not
  // catch it.
  main()->removeCallback(callback.get());
  EXPECT_NE(notices.text().find("The following std exception was raised during PluginAdapter_Common deleteViewport:"),
    std::string::npos)
    << notices.text();
  EXPECT_NE(notices.text().find("inset callback failed"), std::string::npos);
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(CommonAdapterTest, TheHudViewCarriesTheOverlayTexts)
{
  ZADezuri::PIOverlayText text;
  text.text = "Hello";
  ZADezuri::PIOverlayText shown;
  // Whatever id creation answers without a HUD is passed straight on, and reading it back must
  // fail.
  EXPECT_NE(ZADezuri::getOverlayText(ZADezuri::createOverlayText(&text), &shown), 0) << "no HUD yet";
  wire();
  const int id = ZADezuri::createOverlayText(&text);
  EXPECT_EQ(ZADezuri::getOverlayText(id, &shown), 0);
  EXPECT_EQ(shown.text, "Hello");
}

TEST_F(CommonAdapterTest, RangeValuesNeedACalculatorDistinctIdsAndWgs84)
{
  EXPECT_EQ(ZADezuri::rangeCalculateValue(1, 2, ZADezuri::PI_RANGECALC_GROUND), NO_VALUE);
  EXPECT_EQ(takeLines(), error("rangeCalculateValue() not implemented."));
  wire();
  // The ids differ here, so the earth model is the only thing to object to. The calls without a
  // fourth argument pass this check, so the default is WGS-84.
  EXPECT_EQ(ZADezuri::rangeCalculateValue(1, 2, ZADezuri::PI_RANGECALC_GROUND, ZADezuri::PI_FlatEarth), NO_VALUE);
  EXPECT_EQ(takeLines(), error("rangeCalculateValue() ORVANE currently supports only WGS-84."));
  EXPECT_EQ(ZADezuri::rangeCalculateValue(1, 1, ZADezuri::PI_RANGECALC_GROUND), NO_VALUE);
  EXPECT_EQ(takeLines(), error("rangeCalculateValue() The Begin ID and the End ID must be different."));
  // Unknown ids give the same value as the refusals above but no message.
  EXPECT_EQ(ZADezuri::rangeCalculateValue(1, 2, ZADezuri::PI_RANGECALC_GROUND), NO_VALUE) << "no such entities";
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(CommonAdapterTest, RangeValuesAreMeasuredBetweenTheEntitiesWhereTheyAre)
{
  wire();
  const auto [ship, plane] = shipAndPlane();

  // The expected value comes from the core geodesy with positions in radians. On the equator one
  // degree is 6378137 m * pi / 180, about 111319.5 m.
  const double ground = kelCore::calculateGroundDist(kelCore::Vec3(0, 0, 0), kelCore::Vec3(0, M_PI / 180.0, 1000.0),
    kelCore::WGS_84, nullptr);
  EXPECT_NEAR(ZADezuri::rangeCalculateValue(ship, plane, ZADezuri::PI_RANGECALC_GROUND), ground, 1e-3);
  EXPECT_NEAR(ground, 111319.5, 1.0) << "one degree of the equator";
  EXPECT_NEAR(ZADezuri::rangeCalculateValue(ship, plane, ZADezuri::PI_RANGECALC_ALTITUDE), 1000.0, 1e-3);
  EXPECT_NEAR(ZADezuri::rangeCalculateValue(ship, plane, ZADezuri::PI_RANGECALC_AZIMUTHTRUE), M_PI / 2, 1e-6)
    << "due east";
  // Azimuths run from 0 upwards: due west is 3 pi / 2, about 4.712, and not -pi / 2.
  EXPECT_NEAR(ZADezuri::rangeCalculateValue(plane, ship, ZADezuri::PI_RANGECALC_AZIMUTHTRUE), 3 * M_PI / 2, 1e-6);
  // A code has to ask for one value; a combination gets NO_VALUE without a message.
  for (const uint64_t code : {ZADezuri::PI_RANGECALC_ALL, ZADezuri::PI_RANGECALC_GROUND | ZADezuri::PI_RANGECALC_SLANT})
    EXPECT_EQ(ZADezuri::rangeCalculateValue(ship, plane, code), NO_VALUE) << code;
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(CommonAdapterTest, MagneticAzimuthsUseTheInstalledConverter)
{
  // The host's converter, installed at start-up, turns the bearing by the world magnetic model at the
  // ship's place and time.
  services.installDatumConvert(std::make_shared<UTILS::DatumConvert>());
  wire();
  const auto [ship, plane] = shipAndPlane();
  const double east = M_PI / 2;
  const kelCore::TimeStamp shipTime(store.referenceYear(), kelCore::Seconds(0.0));
  // The default position is latitude 0, longitude 0, altitude 0, which is where the ship stands.
  const double magnetic = kelCore::MagneticDatumConvert().convertMagneticDatum(kelCore::Vec3(), shipTime, east,
    kelCore::COORD_SYS_LLA, kelCore::MAGVAR_TRUE, kelCore::MAGVAR_WMM, 0.0);
  // Keeps the next check meaningful: if the model did not turn the bearing here, an adapter
  // answering the true azimuth would pass as well.
  EXPECT_GT(std::abs(magnetic - east), 1e-3) << "the field turns the bearing at the ship";
  EXPECT_NEAR(ZADezuri::rangeCalculateValue(ship, plane, ZADezuri::PI_RANGECALC_AZIMUTHMAGNETIC), magnetic, 1e-6);

  services.installDatumConvert(std::make_shared<WestOfTrueDatums>());
  // Hands the provider over again after the converter was exchanged; the entities and the scenario
  // manager stay as they were.
  common->setServiceProvider(&services);
  EXPECT_NEAR(ZADezuri::rangeCalculateValue(ship, plane, ZADezuri::PI_RANGECALC_AZIMUTHMAGNETIC), east - 0.1, 1e-6);
  EXPECT_TRUE(takeLines().empty());
}
