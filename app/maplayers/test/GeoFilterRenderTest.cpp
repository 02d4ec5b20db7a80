/*
 * Checks which drawing calls GeoFilterRender makes for a set of filters, and that the drawings
 * follow the filters, the service and the scenario. Filters added through the manager before
 * start() test the first drawing, while changes through the adapter afterwards test the reaction
 * to notifications. Most tests set a drawer that keeps each object as text, so expected values are
 * compared as strings. The last two draw into a real scene through a DrawnObjectManager, which
 * clears its objects and restarts its ids with each scenario, so an id remembered too long would
 * hit the wrong object.
 */
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osgEarth/MapNode>
#include "app/maplayers/DrawnObjectManager.h"
#include "app/maplayers/GeoFilterRender.h"
#include "utils/geofilters/GeoFilter2DPolygonImpl.h"
#include "utils/geofilters/GeoFilter3DVolumeImpl.h"
#include "utils/geofilters/GeoFilterCircleImpl.h"
#include "utils/geofilters/GeoFilterManagerLocal.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "pluginserver/server/GeoFilterAdapter.h"
#include "pluginserver/server/ServiceManager.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace
{

using UTILS::GeoFilter;

// Returned in place of an id when a draw fails. It is the largest 32-bit int, so the ids counted
// up from 1 here do not meet it.
constexpr int NOTHING_DRAWN = 0x7FFFFFFF;

/// The application's drawing calls: each drawn object is kept as text under its id, counted from 1.
class RecordingDrawer : public PIServer::NullPiOrvane
{
public:
  int createAnimatedLine(double beginLat, double beginLon, double beginAlt, double endLat, double endLon,
                         double endAlt, unsigned int stipple1, unsigned int stipple2, unsigned int color1,
                         unsigned int color2, double lineWidth, int arcSegments, double shiftsPerSecond,
                         double beginTime, double endTime, bool disableDepth) override
  {
    std::ostringstream text;
    // std::hex stays in force until std::dec, without which the 50 arc segments would be written
    // as 32. Floating-point values are not affected by it.
    text << "line " << beginLat << "," << beginLon << "," << beginAlt << " " << endLat << "," << endLon << ","
         << endAlt << std::hex << " stipple " << stipple1 << "/" << stipple2 << " colour " << color1 << "/"
         << color2 << std::dec << " width " << lineWidth << " arcs " << arcSegments << " shifts "
         << shiftsPerSecond << " time " << beginTime << "/" << endTime << " depth off " << disableDepth;
    return draw_(text.str());
  }
  int createCircle(double lat, double lon, double alt, double radius, unsigned int color, double lineWidth,
                   double beginTime, double endTime, bool disableDepth) override
  {
    std::ostringstream text;
    text << "circle " << lat << "," << lon << "," << alt << " radius " << radius << std::hex << " colour "
         << color << std::dec << " width " << lineWidth << " time " << beginTime << "/" << endTime
         << " depth off " << disableDepth;
    return draw_(text.str());
  }
  // Circles are removed through this call as well as lines. The id is recorded even when nothing
  // is drawn under it, so a second or stray removal shows up in removed although drawn would look
  // right.
  void removeAnimatedLine(int id) override
  {
    removed.push_back(id);
    drawn.erase(id);
  }

  /// The texts of the objects still drawn, in id order.
  std::vector<std::string> shown() const
  {
    std::vector<std::string> texts;
    for (const auto& [id, text] : drawn)
      texts.push_back(text);
    return texts;
  }

  bool failing = false;
  std::map<int, std::string> drawn;
  std::vector<int> removed;

private:
  // A failed draw stores nothing and uses up no id, so the first successful one after it still
  // gets the next number in sequence.
  int draw_(const std::string& text)
  {
    if (failing)
      return NOTHING_DRAWN;
    drawn[nextId_] = text;
    return nextId_++;
  }

  int nextId_ = 1;
};

/// The application's drawing calls as the host makes them: objects of the drawn-object manager.
class SceneDrawer : public PIServer::NullPiOrvane
{
public:
  explicit SceneDrawer(Orvane::Plugin::DrawnObjectManager& manager) : manager_(manager) {}
  // The unnamed int is the number of arc segments, which is dropped because addLine has no
  // parameter for it.
  int createAnimatedLine(double beginLat, double beginLon, double beginAlt, double endLat, double endLon,
                         double endAlt, unsigned int stipple1, unsigned int stipple2, unsigned int color1,
                         unsigned int color2, double lineWidth, int, double shiftsPerSecond, double beginTime,
                         double endTime, bool disableDepth) override
  {
    return manager_.addLine(beginLat, beginLon, beginAlt, endLat, endLon, endAlt, stipple1, stipple2, color1, color2,
      lineWidth, shiftsPerSecond, beginTime, endTime, disableDepth);
  }
  int createCircle(double lat, double lon, double alt, double radius, unsigned int color, double lineWidth,
                   double beginTime, double endTime, bool disableDepth) override
  {
    return manager_.addCircle(lat, lon, alt, radius, color, lineWidth, beginTime, endTime, disableDepth);
  }
  void removeAnimatedLine(int id) override { manager_.deleteObject(id); }

private:
  // Borrowed, so the manager must exist for as long as drawing calls can arrive.
  Orvane::Plugin::DrawnObjectManager& manager_;
};

class GeoFilterRenderTest : public testing::Test
{
protected:
  GeoFilterRenderTest()
  {
    context.setPiOrvane(drawer);
    services.registerService(&service);
  }
  ~GeoFilterRenderTest() override
  {
    // The renderer goes first, because it would otherwise answer the unregistering below by
    // removing its drawings, as the service test shows.
    render.reset();
    services.unregisterService(&service);
  }

  // The values set here are the ones that appear in the expected circle text. The tests pass the
  // filter on to the manager and never delete it themselves.
  GeoFilter* circle(const std::string& name, bool visible = true)
  {
    auto* filter = new UTILS::GeoFilterCircleImpl(name);
    filter->setOrigin(0.5, 1.5, 0.0);
    filter->setRadius(1000.0);
    filter->setColor(0xFF0000FF);
    filter->setWidth(2.0);
    filter->setVisible(visible);
    return filter;
  }
  GeoFilter* polygon(const std::string& name, size_t vertices)
  {
    auto* filter = new UTILS::GeoFilter2DPolygonImpl(name);
    filter->setOrigin(0.0, 0.0, 0.0);
        // Latitude and longitude differ by 0.5, so swapped coordinates would be noticed: vertex 2
        // is written as "2,2.5,0".
        for (size_t i = 0; i < vertices; ++i)
      filter->addVertex(double(i), double(i) + 0.5);
    return filter;
  }
  GeoFilter* volume(const std::string& name, size_t vertices)
  {
    auto* filter = new UTILS::GeoFilter3DVolumeImpl(name);
    // The altitude grows by 100 with each vertex, so an end point names its vertex: "3,0,300" is
    // vertex 3.
    for (size_t i = 0; i < vertices; ++i)
      filter->addVertex(double(i), 0.0, 100.0 * double(i));
    return filter;
  }
  // Kept apart from the constructor so that a test can first add filters, make the drawer fail,
  // take the service away or set another drawer.
  void start() { render = std::make_unique<Orvane::Plugin::GeoFilterRender>(context, services, scenario); }
  /// The end points "lat,lon,alt lat,lon,alt" of the lines still drawn.
  std::vector<std::string> lineEnds() const
  {
    std::vector<std::string> ends;
    for (const std::string& text : drawer->shown())
    {
      std::istringstream words(text);
      std::string kind, from, to;
      // Takes the second and third words of the text, which are the two ends only for a line. For
      // a circle the third word would be "radius".
      words >> kind >> from >> to;
      ends.push_back(from + " " + to);
    }
    return ends;
  }

  // The order of these members matters: the adapter is built on the manager and the service on the
  // adapter's address, so each must be declared after what it uses and is destroyed before it.
  UTILS::GeoFilterManagerLocal manager;
  PIServer::GeoFilterAdapter adapter{manager};
  ZADezuri::BasicService service{PluginClient::Interfaces::GEO_FILTER_SERVICE_NAME, &adapter};
  PIServer::ServiceManager services;
  std::shared_ptr<RecordingDrawer> drawer = std::make_shared<RecordingDrawer>();
  PIServer::PluginApiContext context{nullptr};
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario{settings};
  std::unique_ptr<Orvane::Plugin::GeoFilterRender> render;
};

TEST_F(GeoFilterRenderTest, VisibleFiltersAreDrawnAtOnceAndWhenTheyChange)
{
  GeoFilter* shown = circle("shown");
  GeoFilter* hidden = circle("hidden", false);
  ASSERT_EQ(0, manager.addFilter(shown));
  ASSERT_EQ(0, manager.addFilter(hidden));
  start();
  const std::vector<std::string> one{
    "circle 0.5,1.5,0 radius 1000 colour ff0000ff width 2 time 0/-1 depth off 1"};
  EXPECT_EQ(one, drawer->shown());

  EXPECT_EQ(0, adapter.setVisible(hidden, true));
  EXPECT_EQ(2u, drawer->shown().size());
  EXPECT_EQ(0, adapter.setVisible(shown, false));
  EXPECT_EQ(0, adapter.setVisible(hidden, false));
  EXPECT_TRUE(drawer->shown().empty());
  // The hidden filter used no id until it was shown, so it is object 2. Hiding the filters in turn
  // removes 1 and then 2, each once.
  EXPECT_EQ((std::vector<int>{1, 2}), drawer->removed);

  adapter.removeFilter(shown);
  EXPECT_EQ((std::vector<int>{1, 2}), drawer->removed) << "nothing left to remove";
}

TEST_F(GeoFilterRenderTest, PolygonsAreClosedOutlinesAtTheirReferenceAltitude)
{
  // A flat shape's reference altitude is 0.
  start();
  // Four vertices give four lines, the last of which runs from vertex 3 back to vertex 0.
  ASSERT_EQ(0, adapter.addFilter(polygon("four", 4)));
  const std::vector<std::string> four{"0,0.5,0 1,1.5,0", "1,1.5,0 2,2.5,0", "2,2.5,0 3,3.5,0",
                                      "3,3.5,0 0,0.5,0"};
  EXPECT_EQ(four, lineEnds());
  EXPECT_EQ("line 0,0.5,0 1,1.5,0 stipple ffff/ffff colour ffffffff/ffffffff width 2 arcs 50 shifts 50 time "
            "0/-1 depth off 1",
            drawer->shown().front());

  adapter.clearFilters();
  ASSERT_EQ(0, adapter.addFilter(polygon("one", 1)));
  EXPECT_EQ((std::vector<std::string>{"0,0.5,0 0,0.5,0"}), lineEnds()) << "a line of no length";
  ASSERT_EQ(0, adapter.addFilter(polygon("none", 0)));
  // The filter without vertices adds nothing, so the single line is still that of the filter
  // "one".
  EXPECT_EQ(1u, lineEnds().size());
}

TEST_F(GeoFilterRenderTest, VolumesAreTwoRingsAndUprights)
{
  start();
  struct Case
  {
    size_t vertices;
    std::vector<std::string> lines;
  };
  // Eight vertices make 12 lines: ring 0 to 3, ring 4 to 7, then the uprights from vertex i to i +
  // 4. With five, just the first two edges of the lower ring are expected, and with one vertex
  // nothing. The comparison also fixes the order, since the lines are listed by rising id.
  const Case cases[] = {
    {8, {"0,0,0 1,0,100", "1,0,100 2,0,200", "2,0,200 3,0,300", "3,0,300 0,0,0",
         "4,0,400 5,0,500", "5,0,500 6,0,600", "6,0,600 7,0,700", "7,0,700 4,0,400",
         "0,0,0 4,0,400", "1,0,100 5,0,500", "2,0,200 6,0,600", "3,0,300 7,0,700"}},
    {5, {"0,0,0 1,0,100", "1,0,100 2,0,200"}},
    {1, {}},
  };
  for (const Case& test : cases)
  {
    // Without this the lines of the previous case would still be listed.
    adapter.clearFilters();
    ASSERT_EQ(0, adapter.addFilter(volume("volume", test.vertices)));
    EXPECT_EQ(test.lines, lineEnds()) << test.vertices << " vertices";
  }
}

TEST_F(GeoFilterRenderTest, AReplacedFilterLeavesOneDrawingOfItsSuccessor)
{
  GeoFilter* first = circle("first");
  ASSERT_EQ(0, manager.addFilter(first));
  start();
  ASSERT_EQ(1u, drawer->drawn.count(1));
  GeoFilter* second = polygon("second", 3);
  ASSERT_EQ(0, adapter.replaceFilter(first, second));
  EXPECT_EQ(0u, drawer->drawn.count(1)) << "the old circle went";
  EXPECT_EQ(3u, drawer->shown().size()) << "one drawing of the new polygon";

  // An empty drawing alone would not reveal an object removed twice, so the calls are counted too:
  // the triangle has three lines and must add exactly three.
  const size_t removedBefore = drawer->removed.size();
  adapter.clearFilters();
  EXPECT_TRUE(drawer->shown().empty());
  EXPECT_EQ(removedBefore + 3u, drawer->removed.size()) << "every object removed once";
}

TEST_F(GeoFilterRenderTest, ANewScenarioDrawsTheFiltersAgainOnce)
{
  ASSERT_EQ(0, manager.addFilter(circle("circle")));
  // The first drawing fails, so the filter has no object when the scenario starts and must still
  // be drawn then.
  drawer->failing = true;
  start();
  EXPECT_TRUE(drawer->drawn.empty()) << "the scene had no place for them";

  drawer->failing = false;
  scenario.initScenario("first", false, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  EXPECT_EQ(1u, drawer->drawn.size());
  // The drawn-object manager throws its objects away itself when the scenario goes.
  scenario.deleteScenario();
  EXPECT_TRUE(drawer->removed.empty());
  // Plays the part of the drawn-object manager, which this test does not have. The map is emptied
  // directly so that removed keeps listing only what the renderer asked for.
  drawer->drawn.clear();
  scenario.initScenario("second", true, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  EXPECT_EQ(1u, drawer->drawn.size());
  scenario.stopLiveMode();
  EXPECT_EQ(1u, drawer->drawn.size()) << "from live to file mode nothing changes";
  EXPECT_TRUE(drawer->removed.empty());
}

TEST_F(GeoFilterRenderTest, TheServiceComingAndGoingDrawsAndRemoves)
{
  // Undoes the registration made by the fixture, so that the renderer starts without a service.
  services.unregisterService(&service);
  ASSERT_EQ(0, manager.addFilter(circle("circle")));
  start();
  EXPECT_TRUE(drawer->drawn.empty()) << "no service yet";
  services.registerService(&service);
  EXPECT_EQ(1u, drawer->drawn.size());
  services.unregisterService(&service);
  EXPECT_TRUE(drawer->drawn.empty());
  adapter.setVisible(manager.getGeoFilters().front(), false);
  // Id 1 was removed when the service went. Hiding the filter after that must not add a second
  // entry.
  EXPECT_EQ((std::vector<int>{1}), drawer->removed) << "no longer listening";

  // The filter is hidden at this point, so the returning service draws nothing and the next call
  // makes the one drawing.
  services.registerService(&service);
  adapter.setVisible(manager.getGeoFilters().front(), true);
  render.reset();
  EXPECT_EQ(1u, drawer->drawn.size()) << "the drawing stays with the drawn-object manager";
  adapter.setVisible(manager.getGeoFilters().front(), false);
  EXPECT_EQ(1u, drawer->drawn.size()) << "a renderer that went hears nothing";
}

TEST_F(GeoFilterRenderTest, FiltersAreDrawnInTheSceneAndAgainForANewScenario)
{
  osg::ref_ptr<kelVis::SceneManager> scene = new kelVis::SceneManager;
  scene->setMapNode(new osgEarth::MapNode);
  // The drawn-object manager comes first, so it clears the scene before the filters are drawn anew.
  Orvane::Plugin::DrawnObjectManager objects(scene.get(), &scenario, nullptr);
  // Set before start(), so that the very first drawing already goes to the scene.
  context.setPiOrvane(std::make_shared<SceneDrawer>(objects));
  GeoFilter* shown = circle("circle");
  ASSERT_EQ(0, manager.addFilter(shown));
  ASSERT_EQ(0, manager.addFilter(polygon("triangle", 3)));
  start();
  kelVis::ScenarioManager* root = scene->getScenarioManager();
  EXPECT_EQ(4u, root->getNumChildren()) << "a circle and three lines";

  scenario.initScenario("scenario", false, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  // Four again means cleared and redrawn once: keeping the old objects would give eight, and not
  // redrawing would give none.
  EXPECT_EQ(4u, root->getNumChildren());
  for (GeoFilter* filter : manager.getGeoFilters())
    EXPECT_EQ(0, adapter.setVisible(filter, false));
  // The ids were handed out anew with the scenario, so the scene becomes empty only if the
  // renderer removes by the new ones.
  EXPECT_EQ(0u, root->getNumChildren());
  // The drawer in the context refers to the local manager, which goes at the end of this test and
  // before the fixture, so the renderer has to be gone by then.
  render.reset();
}

TEST_F(GeoFilterRenderTest, AFilterDrawnBeforeTheFirstScenarioRemovesOnlyItsNewDrawing)
{
  osg::ref_ptr<kelVis::SceneManager> scene = new kelVis::SceneManager;
  scene->setMapNode(new osgEarth::MapNode);
  // Created before start() here too, so that the scene is cleared before the renderer draws for
  // the new scenario.
  Orvane::Plugin::DrawnObjectManager objects(scene.get(), &scenario, nullptr);
  context.setPiOrvane(std::make_shared<SceneDrawer>(objects));
  GeoFilter* filter = circle("circle");
  ASSERT_EQ(0, manager.addFilter(filter));
  start();
  // Draws straight through the manager, past the renderer, which therefore knows nothing of these
  // ids.
  const auto pluginLine = [&objects] {
    return objects.addLine(0, 0, 0, 0.1, 0.1, 0, 0xFF, 0xFF, 0, 0, 1, 0, 0, -1, false);
  };
  // Before any scenario: the circle is drawn as 1, a plug-in's line is 2, the circle drawn anew is 3.
  ASSERT_EQ(2, pluginLine());
  // Hiding and showing moves the circle from id 1 to id 3, a number that one of the plug-in's
  // lines gets after the scenario starts.
  adapter.setVisible(filter, false);
  adapter.setVisible(filter, true);

  // The scenario clears the scene and hands out ids from 1 again: the circle is 1, the plug-in's lines 2 and 3.
  scenario.initScenario("scenario", false, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  ASSERT_EQ(2, pluginLine());
  ASSERT_EQ(3, pluginLine());
  kelVis::ScenarioManager* root = scene->getScenarioManager();
  ASSERT_EQ(3u, root->getNumChildren());
  // Only object 1 may go, leaving 3 - 1 = 2 children. A renderer that still held id 3 from before
  // the scenario would delete the plug-in's second line here.
  adapter.setVisible(filter, false);
  EXPECT_EQ(2u, root->getNumChildren()) << "the plug-in's lines stay";
  render.reset();
}

}
