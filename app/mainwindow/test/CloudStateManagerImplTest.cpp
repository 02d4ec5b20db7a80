/*
 * Checks the cloud toggle of the main window against real osgEarth layers, maps and map nodes. A
 * test puts layers into the fixture's map, hands the map node to the manager, then triggers the
 * registered action or reports the sky model's state. It compares three results: the action's
 * check mark, the open and visible state of the layers, and the drawClouds signals caught by a
 * spy. Layers have to be added before setMapNode(), as the mark is worked out from the layers
 * found in that call.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/CloudStateManagerImpl.h"
#include "app/mainwindow/test/TestHostWindow.h"
#include "kelVis/AlphaColorFilter.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/QtTestApplication.h"

namespace {

using Orvane::Gui::CloudStateManagerImpl;

/// Which layers the map holds and how they stand.
struct LayerState
{
  bool open;
  bool visible;
  bool operator==(const LayerState& rhs) const { return open == rhs.open && visible == rhs.visible; }
};

// Lets a failed comparison print, for example, "closed/hidden" instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const LayerState& state)
{
  return out << (state.open ? "open" : "closed") << "/" << (state.visible ? "visible" : "hidden");
}

// GoogleTest builds a new fixture for each test, so no mark, layer or recorded signal carries over
// from one to the next.
class CloudStateManagerImplTest : public ::testing::Test
{
protected:
  /// An image layer; with an alpha filter (enabled or not) it may be a cloud layer.
  osg::ref_ptr<osgEarth::ImageLayer> addLayer(bool visible, bool alphaFilter, bool filterEnabled = true)
  {
    // The layer gets no image source; the tests look only at its filter and its state.
    osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
    if (alphaFilter)
    {
      osg::ref_ptr<kelVis::AlphaColorFilter> filter = new kelVis::AlphaColorFilter;
      filter->setEnabled(filterEnabled);
      layer->addColorFilter(filter);
    }
    layer->open();
    layer->setVisible(visible);
    map->addLayer(layer);
    return layer;
  }

  static LayerState state(const osgEarth::ImageLayer& layer) { return {layer.isOpen(), layer.getVisible()}; }

  // Looks the action up in the registry rather than asking the manager, so the tests also depend
  // on its registration. The result is null if the name is not registered.
  kelQt::Action* registered() const { return window.registry_->findAction("Cloud Texture"); }
  QAction* action() const { return registered()->action(); }

  // Members are built in this order and destroyed in reverse: the manager needs the window's
  // registry, and the spy needs the manager. Reordering them would use an object before it exists.
  orvaneMainWindowTest::TestHostWindow window;
  CloudStateManagerImpl clouds{*window.registry_};
  // Listens from the start of the test, so a count of 0 means that no signal was sent since then
  // or since the last takeFirst().
  QSignalSpy drawClouds{&clouds, &CloudStateManagerImpl::drawClouds};
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(map);
};

}

TEST_F(CloudStateManagerImplTest, TheToggleIsARegisteredCheckableDisplayAction)
{
  // An assertion, not an expectation: the lines below would dereference the null pointer.
  ASSERT_NE(registered(), nullptr);
  EXPECT_EQ(registered()->group(), "Display");
  EXPECT_EQ(registered()->description(), "Cloud Texture");
  EXPECT_EQ(action()->text(), "Cloud Texture");
  EXPECT_EQ(action()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_C));
  EXPECT_EQ(action()->shortcutContext(), Qt::WidgetWithChildrenShortcut);
  EXPECT_TRUE(action()->isCheckable());
  // No map has been given yet, so there is no visible cloud layer to set the mark.
  EXPECT_FALSE(action()->isChecked());
  EXPECT_EQ(action()->toolTip(),
    kelQt::formatTooltip("Toggle Draw Clouds", "Toggle drawing the cloud layers on the map."));
}

TEST_F(CloudStateManagerImplTest, AddToMenuPutsTheToggleIntoTheDisplayMenu)
{
  Orvane::Gui::ExtensionServices services(&window, false);
  clouds.addToMenu(services);
  // This call would create the menu if it were missing, so its result alone proves little. The
  // next checks do: the menu holds the toggle, and the bar has one entry although the menu was
  // asked for more than once.
  QMenu* display = services.getOrCreateMenu(nullptr, 10, "Display");
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->actions().contains(action()));
  EXPECT_EQ(window.menuBar()->actions().size(), 1) << "one Display menu";
}

TEST_F(CloudStateManagerImplTest, OnlyAVisibleLayerWithAnEnabledAlphaFilterChecksTheToggle)
{
  // Only the first row meets all three conditions; each of the others fails exactly one. In the
  // last row the filterEnabled value has no effect, because no filter is added.
  const struct { const char* name; bool visible, alphaFilter, filterEnabled, checked; } cases[] = {
    {"visible cloud layer", true, true, true, true},
    {"hidden cloud layer", false, true, true, false},
    {"disabled alpha filter", true, true, false, false},
    {"no alpha filter", true, false, true, false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A window and a manager for each row, so that a mark set by one row can't make the next one
    // pass.
    orvaneMainWindowTest::TestHostWindow other;
    CloudStateManagerImpl fresh(*other.registry_);
    osg::ref_ptr<osgEarth::Map> oneLayer = new osgEarth::Map;
    // addLayer() adds to the fixture's map, so that member is pointed at the map of this row
    // first.
    map = oneLayer;
    addLayer(c.visible, c.alphaFilter, c.filterEnabled);
    osg::ref_ptr<osgEarth::MapNode> node = new osgEarth::MapNode(oneLayer);
    fresh.setMapNode(node);
    EXPECT_EQ(other.registry_->findAction("Cloud Texture")->action()->isChecked(), c.checked);
  }
}

TEST_F(CloudStateManagerImplTest, TogglingClosesOrOpensTheCloudLayersOnlyAndTellsTheExtensions)
{
  // Two cloud layers, one visible and one hidden, stand beside two layers that must stay
  // untouched: one without a filter and one whose filter is disabled.
  osg::ref_ptr<osgEarth::ImageLayer> shown = addLayer(true, true);
  osg::ref_ptr<osgEarth::ImageLayer> hidden = addLayer(false, true);
  osg::ref_ptr<osgEarth::ImageLayer> imagery = addLayer(true, false);
  osg::ref_ptr<osgEarth::ImageLayer> filterOff = addLayer(false, true, false);
  // These two start closed. An unwanted opening of filterOff would then show in its state, as does
  // the wanted opening of the hidden cloud layer.
  hidden->close();
  filterOff->close();
  clouds.setMapNode(mapNode);
  ASSERT_TRUE(action()->isChecked());

  // Works like a click by the user: it flips the mark and sends the action's signals.
  action()->trigger();
  EXPECT_FALSE(action()->isChecked());
  EXPECT_EQ(state(*shown), (LayerState{false, false}));
  EXPECT_EQ(state(*hidden), (LayerState{false, false}));
  EXPECT_EQ(state(*imagery), (LayerState{true, true})) << "not a cloud layer";
  EXPECT_EQ(state(*filterOff), (LayerState{false, false})) << "not a cloud layer";
  ASSERT_EQ(drawClouds.size(), 1);
  // takeFirst() also removes the entry, so the second toggle is counted from zero again.
  EXPECT_EQ(drawClouds.takeFirst().at(0).toBool(), false);

  action()->trigger();
  EXPECT_TRUE(action()->isChecked());
  EXPECT_EQ(state(*shown), (LayerState{true, true}));
  // This layer was hidden at the start and is now visible: switching on shows all cloud layers,
  // not just those that were visible before.
  EXPECT_EQ(state(*hidden), (LayerState{true, true}));
  EXPECT_EQ(state(*imagery), (LayerState{true, true}));
  EXPECT_EQ(state(*filterOff), (LayerState{false, false}));
  ASSERT_EQ(drawClouds.size(), 1);
  EXPECT_EQ(drawClouds.takeFirst().at(0).toBool(), true);
}

TEST_F(CloudStateManagerImplTest, CloudsTurnedOffStayOffWhenTheMarkIsRefreshed)
{
  addLayer(true, true);
  clouds.setMapNode(mapNode);
  // Gives the mark a second reason to be set, which must not bring it back after the user has
  // switched the clouds off.
  clouds.setSkyModelDrawClouds(true);
  action()->trigger();
  ASSERT_FALSE(action()->isChecked());
  // The same map node is given again, which makes the manager look at the layers anew; it finds
  // the cloud layer closed.
  clouds.setMapNode(mapNode);
  EXPECT_FALSE(action()->isChecked()) << "the cloud layers are hidden now";
  clouds.setSkyModelDrawClouds(false);
  EXPECT_FALSE(action()->isChecked());
}

TEST_F(CloudStateManagerImplTest, TogglingWithoutAMapDoesNothing)
{
  // No map node has been set at all here; the second trigger below covers one that was set to
  // null.
  action()->trigger();
  EXPECT_EQ(drawClouds.size(), 0);
  clouds.setMapNode(nullptr);
  action()->trigger();
  EXPECT_EQ(drawClouds.size(), 0);

  // A map that went away is no map either.
  osg::ref_ptr<osgEarth::ImageLayer> layer = addLayer(true, true);
  clouds.setMapNode(mapNode);
  // With the fixture's two references gone the map node must be released, which requires that the
  // manager does not keep it alive. The test still holds the layer itself, so its state can be
  // read afterwards.
  mapNode = nullptr;
  map = nullptr;
  action()->trigger();
  EXPECT_EQ(drawClouds.size(), 0);
  // The layer is still open and visible, so the trigger did not reach it through the lost map.
  EXPECT_EQ(state(*layer), (LayerState{true, true}));
}

TEST_F(CloudStateManagerImplTest, TheSkyModelChecksTheToggleWithoutTouchingALayer)
{
  osg::ref_ptr<osgEarth::ImageLayer> hidden = addLayer(false, true);
  clouds.setMapNode(mapNode);
  ASSERT_FALSE(action()->isChecked());
  // The mark is set although the map's one cloud layer is hidden. The checks below show that the
  // layer stays open and hidden and that no signal is sent, since the user toggled nothing.
  clouds.setSkyModelDrawClouds(true);
  EXPECT_TRUE(action()->isChecked());
  EXPECT_EQ(state(*hidden), (LayerState{true, false}));
  EXPECT_EQ(drawClouds.size(), 0);
  clouds.setSkyModelDrawClouds(false);
  EXPECT_FALSE(action()->isChecked());

  // With a visible cloud layer found, the sky model's false keeps the mark.
  addLayer(true, true);
  // Needed again because the visible layer was added after the first call, which had found only
  // the hidden one.
  clouds.setMapNode(mapNode);
  clouds.setSkyModelDrawClouds(false);
  // The mark now rests on the layer that was found, which outweighs the false from the sky model.
  // Earlier in this test the same call cleared the mark, because no visible cloud layer was known.
  EXPECT_TRUE(action()->isChecked());
  EXPECT_EQ(drawClouds.size(), 0);
}

TEST_F(CloudStateManagerImplTest, ANullMapNodeLeavesTheMarkAsItIs)
{
  addLayer(true, true);
  clouds.setMapNode(mapNode);
  ASSERT_TRUE(action()->isChecked());
  // Takes the map away without a new look at layers, so the mark from the earlier map stays.
  clouds.setMapNode(nullptr);
  EXPECT_TRUE(action()->isChecked());
}
