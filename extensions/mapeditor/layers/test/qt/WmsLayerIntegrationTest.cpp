/*
 * Runs the WMS group of the layer tree against small HTTP servers on the local machine, and checks
 * that capabilities answers become tree items and that those items stay in step with the map's WMS
 * layers. A typical test fills the settings or the map first, builds a TestWms over the fixture's
 * tree, waits in loaded() until the server's row is no longer italic, and then reads rows, user
 * data or captured notices. Layer items exist only after that wait, because the queries run beside
 * the test. Saved settings are compared once the group has been destroyed.
 */
#include <deque>
#include <memory>
#include <optional>
#include <vector>
#include <gtest/gtest.h>
#include <QAction>
#include <QBrush>
#include <QFont>
#include <QMenu>
#include <QStandardItem>
#include <QTest>
#include <QWidget>
#include <osgEarth/HTTPClient>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/WMSImageLayer>
#include "extensions/mapeditor/layers/WmsLayerIntegration.h"
#include "extensions/mapeditor/layers/test/qt/LayerItemTexts.h"
#include "platform/osgEarth/test/LoopbackServer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/HostLayerTree.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::Extensions::AbstractLayerItem;
using Orvane::MapEditor::WmsLayerIntegration;
using Orvane::MapEditor::test::childTexts;

/// WMS 1.1.1: one unnamed top layer, whose named sublayers stand directly under the server.
const char* const CAPABILITIES_111 = R"(<WMT_MS_Capabilities version="1.1.1">
  <Capability>
    <Request><GetMap><Format>image/jpeg</Format><Format>IMAGE/PNG</Format></GetMap></Request>
    <Layer><Title>Everything</Title>
      <Layer><Name>sea</Name><Title>Sea</Title><Abstract>Open water</Abstract>
        <LatLonBoundingBox minx="-20" miny="-10" maxx="30" maxy="40"/></Layer>
      <Layer><Name>ice</Name><Title>Ice</Title><LatLonBoundingBox minx="5" miny="5" maxx="5" maxy="9"/></Layer>
    </Layer>
  </Capability>
</WMT_MS_Capabilities>)";

/// WMS 1.3.0: two top layers, the unnamed one a category.
const char* const CAPABILITIES_130 = R"(<WMS_Capabilities version="1.3.0" xmlns="http://www.opengis.net/wms">
  <Capability>
    <Request><GetMap><Format>image/geotiff</Format></GetMap></Request>
    <Layer><Title>Coasts</Title><Layer><Name>coast</Name><Title>Coast Lines</Title></Layer></Layer>
    <Layer><Name>depth</Name><Title>Depth</Title></Layer>
  </Capability>
</WMS_Capabilities>)";

// Republishes members of the base through using-declarations and inherits its constructors.
// Nothing is overridden, so the tests drive the base's own code.
class TestWms : public WmsLayerIntegration
{
public:
  using WmsLayerIntegration::WmsLayerIntegration;
  using WmsLayerIntegration::addGeoExtent_;
  using WmsLayerIntegration::chooseImageFormat_;
  using WmsLayerIntegration::queryWmsAddress_;
  using WmsLayerIntegration::rootItem;
  using WmsLayerIntegration::setAbandonedQueryObserver_;
};

/// The entry of the layer manager's add menu with the text; null when there is none.
QAction* addMenuEntry(const Orvane::LayerTree::LayerTree& tree, const QString& text)
{
  // The menu is read afresh on each call, so a test can ask again after a group is gone and see
  // whether its entry went too.
  for (QAction* action : tree.addLayerMenu()->actions())
  {
    if (action->text() == text)
      return action;
  }
  return nullptr;
}

// The text item behind a tree item, whose font and foreground show the state of a server's query.
// The cast is unchecked, so pass only items that really are LayerTreeItems, such as those reached
// from a group's root.
QStandardItem* row(AbstractLayerItem* item)
{
  return static_cast<Orvane::LayerTree::LayerTreeItem*>(item)->textItem();
}

// The tests build their group as a local over these members, so the group ends before the tree and
// the settings it was given by reference.
class WmsLayerIntegrationTest : public ::testing::Test
{
protected:
  /// Waits for the server's query to finish, as the user waits for the tree to change.
  static bool loaded(AbstractLayerItem* server)
  {
    // Italic marks a query still pending, so the wait ends on success and on failure alike; the
    // caller tells them apart by colour or children. qWaitFor keeps the event loop running
    // meanwhile. After 60000 ms it gives up and returns false, which is why callers wrap it in
    // ASSERT_TRUE.
    return QTest::qWaitFor([server] { return !row(server)->font().italic(); }, 60000);
  }

  kelQt::SettingsModel settings;
  Orvane::LayerTree::LayerTree tree;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(new osgEarth::Map);
};

// The request parameters follow a "?" when the address has no query yet and a "&" when it has one,
// so a server's own map=x is kept in front of them.
TEST_F(WmsLayerIntegrationTest, CapabilitiesAddresses)
{
  EXPECT_EQ("http://host/wms?SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities",
    WmsLayerIntegration::capabilitiesAddress("http://host/wms"));
  EXPECT_EQ("http://host/wms?map=x&SERVICE=WMS&VERSION=1.1.1&REQUEST=GetCapabilities",
    WmsLayerIntegration::capabilitiesAddress("http://host/wms?map=x"));
}

// A png format wins wherever it stands in the list, then a tiff one, then the first image format
// offered. Letter case and parameters after ";" do not count. {"text/png", "image/jpeg"} gives
// "jpg", since text/png is not an image type, and an empty list gives an empty choice.
TEST_F(WmsLayerIntegrationTest, NewLayersTakePngThenTiffThenTheServersSuggestion)
{
  const TestWms group(tree, settings, nullptr);
  const struct
  {
    std::vector<std::string> formats;
    const char* chosen;
  } cases[] = {
    {{"image/jpeg", "IMAGE/PNG; mode=8bit"}, "png"},
    {{"image/tiff", "image/png"}, "png"},
    {{"image/jpeg", "image/GeoTIFF"}, "tiff"},
    {{"image/gif", "image/jpeg"}, "gif"},
    {{"text/png", "image/jpeg"}, "jpg"},
    {{}, ""},
  };
  for (const auto& c : cases)
  {
    osg::ref_ptr<osgEarth::WMS::Capabilities> capabilities = new osgEarth::WMS::Capabilities;
    // getFormats() hands out a reference, so this assignment fills the capabilities without
    // parsing a document.
    capabilities->getFormats() = c.formats;
    EXPECT_EQ(c.chosen, group.chooseImageFormat_(*capabilities).toStdString()) << ::testing::PrintToString(c.formats);
  }
}

// Follows three saved servers from pending to their end state: one answering 1.1.1, one answering
// 1.3.0 and one that cannot be reached.
TEST_F(WmsLayerIntegrationTest, SavedServersLoadOnAWorkerAndShowTheirLayers)
{
  const osgEarthTest::LoopbackServer v111(CAPABILITIES_111);
  const osgEarthTest::LoopbackServer v130(CAPABILITIES_130);
  const osgEarthTest::ClosedPort closed;
  const QStringList addresses = {QString::fromStdString(v111.url("/wms")), QString::fromStdString(v130.url("/wms?map=c")),
    QString::fromStdString(closed.url("/wms"))};
  // The list must be in the settings before the group is built, because its constructor already
  // makes the rows from it.
  settings.setValue(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY, addresses);
  kelTest::NotifyCapture capture;
  {
    // The inner scope ends the group before the settings are compared at the bottom of the test.
    TestWms group(tree, settings, nullptr);
    AbstractLayerItem* root = group.rootItem();
    ASSERT_EQ(root, tree.topLevelItem()->findChild("WMS"));
    // Rows stand in the order of the saved list before any answer is in, so index i below means
    // addresses[i].
    ASSERT_EQ(addresses, childTexts(*root));
    // Pending until the answers come.
    for (int i = 0; i < 3; ++i)
    {
      // These checks must stay ahead of loaded(): once that runs the event loop, a quick local
      // answer may already have changed a row.
      EXPECT_TRUE(row(root->child(i))->font().italic());
      EXPECT_EQ(QColor(64, 64, 64), row(root->child(i))->foreground().color());
    }
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(loaded(root->child(i))) << i;

    AbstractLayerItem* first = root->child(0);
    EXPECT_FALSE(row(first)->data(Qt::ForegroundRole).isValid()) << "loaded: the normal colour";
    EXPECT_EQ(QStringList({"Sea", "Ice"}), childTexts(*first)) << "the lone unnamed layer stands aside";
    AbstractLayerItem* sea = first->child(0);
    EXPECT_TRUE(sea->isCheckable());
    EXPECT_TRUE(sea->supportsOpacity());
    EXPECT_EQ("sea", sea->userData("name").toString());
    EXPECT_EQ(addresses[0], sea->userData("address").toString());
    // The server lists image/jpeg first, so taking the first format would give "jpg" here.
    EXPECT_EQ("png", sea->userData("imgFormat").toString()) << "IMAGE/PNG counts as png";
    EXPECT_EQ(-20.0, sea->userData("westD").toDouble());
    EXPECT_EQ(40.0, sea->userData("northD").toDouble());
    // The box of "ice" runs from minx 5 to maxx 5: its height is 4 but its width is 0, which is
    // enough to drop the extents.
    EXPECT_FALSE(first->child(1)->userData("westD").isValid()) << "no width: no extents";
    std::vector<osgEarth::DataExtent> extents;
    // The return value is 0 on success and 1 on failure. The failed call must leave the vector
    // alone: after both calls it holds the one extent of "sea".
    EXPECT_EQ(1, group.addGeoExtent_(*first->child(1), extents));
    EXPECT_EQ(0, group.addGeoExtent_(*sea, extents));
    ASSERT_EQ(1u, extents.size());
    EXPECT_DOUBLE_EQ(-20.0, extents[0].west());
    EXPECT_DOUBLE_EQ(-10.0, extents[0].south());

    AbstractLayerItem* second = root->child(1);
    // With two top layers the unnamed one keeps its own row, unlike the single unnamed one of the
    // first server, whose sublayers move up.
    EXPECT_EQ(QStringList({"Coasts", "Depth"}), childTexts(*second));
    EXPECT_FALSE(second->child(0)->isCheckable()) << "a category";
    EXPECT_EQ(QStringList{"Coast Lines"}, childTexts(*second->child(0)));
    // This server offers only image/geotiff, which counts as tiff.
    EXPECT_EQ("tiff", second->child(1)->userData("imgFormat").toString());

    AbstractLayerItem* failed = root->child(2);
    // A failed server keeps its row, in dark red and without children, so the user can still see
    // which address it was.
    EXPECT_EQ(QColor(Qt::darkRed), row(failed)->foreground().color());
    EXPECT_EQ(0, failed->childCount());
    // The line names the server and says why, in the HTTP client's words (cURL's, with a time among them).
    const std::string told = "Unable to get WMS Capabilities: " + closed.url("/wms") + ": ";
    const size_t line = capture.text().find(told);
    ASSERT_NE(std::string::npos, line) << capture.text();
    // The character after the prefix must not be a line end, which proves that some reason follows
    // without tying the test to its wording.
    EXPECT_NE('\n', capture.text().at(line + told.size())) << capture.text();

    // The same address again keeps one server item.
    group.queryWmsAddress_(addresses[0]);
    EXPECT_EQ(3, root->childCount());
    // The repeated query may be pending again, so it is waited for before the group ends.
    ASSERT_TRUE(loaded(root->child(0)));
  }
  EXPECT_EQ(addresses, settings.value(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY).toStringList())
    << "every server is saved, the failed one too";
}

// Of the four saved entries, two are blank, one lacks a scheme and one is a good address with
// white space around it. Only the last gives a row, with its text trimmed.
TEST_F(WmsLayerIntegrationTest, SavedAddressesThatNameNoServerAreToldAndMakeNoRow)
{
  const osgEarthTest::LoopbackServer server(CAPABILITIES_111);
  const QString address = QString::fromStdString(server.url("/wms"));
  // A list saved before the add-server dialog checked its addresses.
  settings.setValue(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY,
    QStringList{"", "  ", "maps.example.com/wms", " " + address + "\t"});
  kelTest::NotifyCapture capture;
  {
    TestWms group(tree, settings, nullptr);
    ASSERT_EQ(QStringList{address}, childTexts(*group.rootItem()));
    ASSERT_TRUE(loaded(group.rootItem()->child(0)));
    EXPECT_EQ(QStringList({"Sea", "Ice"}), childTexts(*group.rootItem()->child(0)));
  }
  // Expected twice below, because "" and "  " both count as no address given.
  const std::string empty = "Unable to query the WMS server: No WMS server address was given. Type the address of "
                            "the server or choose a predefined one.\n";
  // The whole captured text is compared, so an unexpected further notice fails the test too. Line
  // ends stand between the notices and not after the last one.
  EXPECT_EQ(empty + empty + "Unable to query the WMS server: \"maps.example.com/wms\" is not the address of a WMS "
    "server. An address starts with http:// or https:// and names the server, as in https://maps.example.com/wms.",
    capture.text());
  // The saved list is written back without the refused entries and with the good address trimmed.
  EXPECT_EQ(QStringList{address}, settings.value(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY).toStringList());
}

// The group item and a server's item pass their right clicks on to the group's receivers, a server
// queried twice once.
TEST_F(WmsLayerIntegrationTest, RightClicksOnTheGroupItemAndAServerItemReachTheGroupsReceivers)
{
  // A server that fails is enough here, since its row exists and passes on clicks whether or not
  // layers were loaded.
  const osgEarthTest::ClosedPort closed;
  kelTest::NotifyCapture capture;
  TestWms group(tree, settings, nullptr);
  const QString address = QString::fromStdString(closed.url("/wms"));
  group.queryWmsAddress_(address);
  AbstractLayerItem* server = group.rootItem()->findChild(address);
  ASSERT_NE(nullptr, server);
  ASSERT_TRUE(loaded(server));
  // Were the row's signal connected again by this second query, its click would be forwarded twice
  // and the final comparison would see three items instead of two.
  group.queryWmsAddress_(address);
  ASSERT_TRUE(loaded(server));
  std::vector<AbstractLayerItem*> forwarded;
  QObject::connect(&group, &WmsLayerIntegration::rightClickedNode,
    [&forwarded](kelQt::WeightedMenuManager*, AbstractLayerItem* item) { forwarded.push_back(item); });
  // The signals are emitted by hand with no menu manager; the receiver above ignores that argument
  // and records only the item.
  for (AbstractLayerItem* item : {group.rootItem(), server})
    emit item->rightClicked(nullptr, item);
  EXPECT_EQ((std::vector<AbstractLayerItem*>{group.rootItem(), server}), forwarded);
}

// Covers both directions: checking an item changes the map, and changing the map checks or
// unchecks the item.
TEST_F(WmsLayerIntegrationTest, CheckingALayerPutsAWmsLayerOnTheMap)
{
  const osgEarthTest::LoopbackServer server(CAPABILITIES_111);
  const QString address = QString::fromStdString(server.url("/wms"));
  settings.setValue(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY, QStringList{address});
  TestWms group(tree, settings, nullptr);
  // Gives the group the map that a checked item's layer goes into, so it has to come before
  // setChecked().
  group.setMapNode(mapNode.get());
  AbstractLayerItem* serverItem = group.rootItem()->child(0);
  ASSERT_TRUE(loaded(serverItem));
  AbstractLayerItem* sea = serverItem->child(0);
  // Set while no layer exists yet, so the 0.5 expected below shows that a new layer takes over its
  // item's opacity.
  sea->setOpacity(0.5);
  sea->setChecked(true);

  std::vector<osg::ref_ptr<osgEarth::WMSImageLayer>> layers;
  mapNode->getMap()->getLayers(layers);
  ASSERT_EQ(1u, layers.size());
  const osgEarth::WMSImageLayer& layer = *layers[0];
  EXPECT_EQ("Sea", layer.getName());
  EXPECT_EQ(address.toStdString(), layer.getURL().full());
  EXPECT_EQ("sea", layer.getLayers());
  EXPECT_EQ("png", layer.getFormat());
  EXPECT_TRUE(layer.getTransparent());
  EXPECT_FLOAT_EQ(0.5f, layer.getOpacity());
  EXPECT_EQ(layers[0].get(), sea->userData("layer").value<osgEarth::WMSImageLayer*>()) << "bound by the map listener";
  EXPECT_EQ(QBrush(Qt::black), row(sea)->foreground());

  // Unchecking takes it off the map; a layer that comes into the map otherwise checks its item.
  sea->setChecked(false);
  // getLayers() refills the vector, which may drop the last reference to the layer, so the
  // reference "layer" must not be read from here on.
  mapNode->getMap()->getLayers(layers);
  EXPECT_TRUE(layers.empty());
  EXPECT_FALSE(sea->userData("layer").isValid());
  osg::ref_ptr<osgEarth::WMSImageLayer> other = new osgEarth::WMSImageLayer;
  // This layer gets no name, only the server's address and "sea", so those two must be enough to
  // find the item.
  other->setURL(osgEarth::URI(address.toStdString()));
  other->setLayers("sea");
  mapNode->getMap()->addLayer(other.get());
  EXPECT_EQ(Qt::Checked, sea->checkState());
  mapNode->getMap()->getLayers(layers);
  EXPECT_EQ(1u, layers.size()) << "mirroring the map adds nothing";
  mapNode->getMap()->removeLayer(other.get());
  EXPECT_EQ(Qt::Unchecked, sea->checkState());
}

// Runs the menu entry four times with scripted answers: cancelled, a new server, the same server
// again, and one that cannot be reached.
TEST_F(WmsLayerIntegrationTest, AddWmsServerQueriesTheServerTheDialogAnswers)
{
  const osgEarthTest::LoopbackServer server(CAPABILITIES_111);
  const osgEarthTest::ClosedPort closed;
  const QString address = QString::fromStdString(server.url("/wms"));
  const QString unreachable = QString::fromStdString(closed.url("/wms"));
  {
    TestWms group(tree, settings, nullptr);
    // The entry exists as soon as the group does, but stays disabled until a dialog has been set.
    QAction* add = addMenuEntry(tree, "Add WMS Server...");
    ASSERT_NE(nullptr, add);
    EXPECT_FALSE(add->isEnabled()) << "no dialog to run yet";

    // Each run of the dialog gives the next answer; none is a cancelled dialog.
    std::deque<std::optional<QString>> answers{std::nullopt, address, address, unreachable};
    std::vector<QWidget*> parents;
    // The lambda holds both containers by reference, and each trigger takes one answer off the
    // front. A further trigger needs a further answer, because front() on an empty deque is
    // undefined.
    group.setAddServerDialog([&answers, &parents](QWidget* parent) {
      parents.push_back(parent);
      std::optional<QString> answer = answers.front();
      answers.pop_front();
      return answer;
    });
    auto popupParent = std::make_unique<QWidget>();
    group.setPopupParent(popupParent.get());
    ASSERT_TRUE(add->isEnabled());

    add->trigger();
    EXPECT_EQ(0, group.rootItem()->childCount()) << "cancelled: nothing is added";
    add->trigger();
    ASSERT_EQ(QStringList{address}, childTexts(*group.rootItem()));
    AbstractLayerItem* serverItem = group.rootItem()->child(0);
    EXPECT_TRUE(row(serverItem)->font().italic()) << "pending";
    ASSERT_TRUE(loaded(serverItem));
    EXPECT_EQ(QStringList({"Sea", "Ice"}), childTexts(*serverItem));
    add->trigger();
    EXPECT_EQ(QStringList{address}, childTexts(*group.rootItem())) << "the same address keeps one server item";
    ASSERT_TRUE(loaded(serverItem));
    EXPECT_EQ(QStringList({"Sea", "Ice"}), childTexts(*serverItem));

    // The dialog has no parent once the popup parent is gone.
    popupParent.reset();
    add->trigger();
    EXPECT_EQ(2, group.rootItem()->childCount());
    ASSERT_TRUE(loaded(group.rootItem()->child(1)));
    ASSERT_EQ(4u, parents.size());
    EXPECT_NE(nullptr, parents[0]);
    // The widget is already destroyed here. The pointers are only compared, never dereferenced.
    EXPECT_EQ(parents[0], parents[2]);
    EXPECT_EQ(nullptr, parents[3]);
  }
  // The server added twice is saved once, and the unreachable one is saved as well.
  EXPECT_EQ(QStringList({address, unreachable}),
    settings.value(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY).toStringList());
  EXPECT_EQ(nullptr, addMenuEntry(tree, "Add WMS Server...")) << "the action goes with its group";
}

// The dialog runs inside a call of the group and ends that very group, so the group must notice on
// return that it is gone and drop the answer.
TEST_F(WmsLayerIntegrationTest, AGroupDestroyedWhileItsDialogRunsQueriesNothing)
{
  auto group = std::make_unique<TestWms>(tree, settings, nullptr);
  group->setAddServerDialog([&group](QWidget*) {
    group.reset();
    // The reset may have destroyed this lambda along with the group, so nothing captured may be
    // touched after it. The answer is a well-formed address, so only the group's end can keep it
    // from being used.
    return std::optional<QString>("http://127.0.0.1/wms");
  });
  QAction* add = addMenuEntry(tree, "Add WMS Server...");
  ASSERT_NE(nullptr, add);
  add->trigger();
  // Shows that the dialog really ran; without that, the empty list below would prove nothing.
  EXPECT_EQ(nullptr, group);
  EXPECT_EQ(QStringList(), settings.value(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY).toStringList());
}

// The layer is in the map before the group exists, so setMapNode() has to pick up layers already
// present and not only later additions.
TEST_F(WmsLayerIntegrationTest, AMapLayerOfAnUnknownServerAddsTheServerAndChecksItsLayerOnceLoaded)
{
  const osgEarthTest::LoopbackServer server(CAPABILITIES_130);
  const std::string address = server.url("/wms");
  osg::ref_ptr<osgEarth::WMSImageLayer> depth = new osgEarth::WMSImageLayer;
  depth->setURL(osgEarth::URI(address));
  depth->setLayers("depth");
  depth->setOpacity(0.25f);
  mapNode->getMap()->addLayer(depth.get());

  TestWms group(tree, settings, nullptr);
  group.setMapNode(mapNode.get());
  // The row appears at once, named by the layer's address; the item to check exists only after the
  // capabilities are loaded.
  ASSERT_EQ(QStringList{QString::fromStdString(address)}, childTexts(*group.rootItem()));
  AbstractLayerItem* serverItem = group.rootItem()->child(0);
  ASSERT_TRUE(loaded(serverItem));
  // The tree shows the title "Depth", while the map layer carries the name "depth"; the binding
  // goes by the name.
  AbstractLayerItem* depthItem = serverItem->findChild("Depth");
  ASSERT_NE(nullptr, depthItem);
  EXPECT_EQ(Qt::Checked, depthItem->checkState());
  // Here the opacity travels from layer to item. 0.25 is exact in a float, so comparing it as a
  // double holds.
  EXPECT_DOUBLE_EQ(0.25, depthItem->opacity());
  EXPECT_EQ(depth.get(), depthItem->userData("layer").value<osgEarth::WMSImageLayer*>());
  std::vector<osg::ref_ptr<osgEarth::WMSImageLayer>> layers;
  mapNode->getMap()->getLayers(layers);
  EXPECT_EQ(1u, layers.size()) << "binding adds no layer";
}

// Closing never waits on a server that stalls: the query still running is abandoned, its transfer aborted
// rather than run to its time-out, and its answer (a failure) is not reported.
TEST_F(WmsLayerIntegrationTest, AGroupDestroyedWhileAServerStallsEndsAtOnce)
{
  using osgEarth::Util::HTTPClient;
  // The time-outs are static, shared by the whole process, so the old values are kept and put back
  // for the tests that follow.
  const long connectTimeout = HTTPClient::getConnectTimeout();
  const long timeout = HTTPClient::getTimeout();
  // A transfer left to run ends at its time-out, which says so, and the test with it.
  HTTPClient::setConnectTimeout(10);
  HTTPClient::setTimeout(10);
  const osgEarthTest::SilentServer silent;
  const QString address = QString::fromStdString(silent.url("/wms"));
  settings.setValue(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY, QStringList{address});
  kelTest::NotifyCapture capture;
  auto group = std::make_unique<TestWms>(tree, settings, nullptr);
  // Each abandoned query's address and why it gave no capabilities; read once the group's end joined the query.
  std::vector<std::string> abandoned;
  group->setAbandonedQueryObserver_([&abandoned](const WmsLayerIntegration::CapabilitiesResult& result) {
    abandoned.push_back(result.address.toStdString() + ": " + (result.capabilities ? "capabilities" : result.why));
  });
  // The request must have reached the server before the group ends; otherwise the query might not
  // have started and no running transfer would be aborted.
  ASSERT_TRUE(QTest::qWaitFor([&silent] { return silent.requests() > 0; }, 60000));

  group.reset();
  // Delivers whatever the query left in the event queue, so a late failure report would show up in
  // the capture before it is searched.
  QCoreApplication::processEvents();
  HTTPClient::setConnectTimeout(connectTimeout);
  HTTPClient::setTimeout(timeout);
  // A transfer that ran to its time-out would give another reason than "Callback aborted", so the
  // text tells an abort from a slow end.
  EXPECT_EQ(std::vector<std::string>{address.toStdString() + ": Callback aborted"}, abandoned);
  EXPECT_EQ(std::string::npos, capture.text().find("Unable to get WMS Capabilities")) << capture.text();
  EXPECT_EQ(QStringList{address}, settings.value(WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY).toStringList());
}

}
