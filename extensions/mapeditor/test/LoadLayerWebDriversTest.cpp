/*
 * Loads layers from web services through the dialog and checks what reaches the map, the settings,
 * the message boxes and the log. A loopback server picks its answer from the request's text, and
 * the fixture writes a list of predefined maps that point at it before a dialog is made. The WMS
 * tests take a longer path: they ask for the capabilities, select from the listed layers, and only
 * then can Ok be pressed. Failures are provoked with closed ports, useless answers and malformed
 * addresses, among others.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringListModel>
#include <QToolButton>
#include <osgEarth/ArcGISServer>
#include <osgEarth/ArcGISTilePackage>
#include <osgEarth/Map>
#include <osgEarth/TMS>
#include <osgEarth/WMSImageLayer>
#include <osgEarth/XYZ>
#include "extensions/mapeditor/LoadLayerDialog.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "platform/osgEarth/test/LoopbackServer.h"
#include "platform/osgEarth/test/TileFixtures.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "testing/EnvironmentGuard.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/ShapeFiles.h"

namespace {

using Orvane::MapEditor::LoadLayerDialog;

// Follows "Unable to Load", the driver and "Layer: " in the failure box. The box is compared
// whole, so the two spaces between the sentences matter.
const std::string FAILED = "Loading of the layer failed.  Please see the console for more details.";

// A tile map with a single level of 8 by 8 pixel tiles in the geodetic profile, which is enough
// for a TMS layer to open.
const char* const TILE_MAP = R"(<TileMap version="1.0.0"><SRS>EPSG:4326</SRS>
  <TileFormat width="8" height="8" extension="png"/>
  <TileSets profile="global-geodetic"><TileSet href="0" order="0"/></TileSets></TileMap>)";

// Each irregularity here serves a check. The outer layer has no name or title, and "third" lacks
// title, abstract and styles, so the list must cope with gaps. "first" and "second" share only
// style b. CRS:84 is not an EPSG name, and epsg:3857 is in lower case. The formats come with and
// without the image/ prefix.
const char* const CAPABILITIES = R"(<WMT_MS_Capabilities version="1.1.1"><Capability>
  <Request><GetMap><Format>image/png</Format><Format>image/gif</Format><Format>jpeg</Format><Format>png</Format></GetMap></Request>
  <Layer>
    <Layer><Name>first</Name><Title>Roads</Title><SRS>EPSG:4326</SRS><SRS>CRS:84</SRS><SRS>epsg:3857</SRS>
      <Style><Name>a</Name></Style><Style><Name>b</Name></Style></Layer>
    <Layer><Name>second</Name><Title>Rivers</Title><Abstract>Water</Abstract><SRS>EPSG:4326</SRS><SRS>CRS:84</SRS><SRS>epsg:3857</SRS>
      <Style><Name>b</Name></Style><Style><Name>c</Name></Style>
      <Layer><Name>third</Name></Layer></Layer>
  </Layer>
</Capability></WMT_MS_Capabilities>)";

// The constructor's body uses the directory, the server and the environment, which are all built
// by then whatever their order. They are destroyed in reverse, so the environment guard goes
// before the server, and the server before the directory.
class LoadLayerWebDriversTest : public ::testing::Test
{
protected:
  LoadLayerWebDriversTest()
  {
    // The predefined maps of this test are served on the loopback server.
    const std::string folder = directory_.path() + "/data/zxTerrain";
    // An output stream creates a file but no folders, so the path has to exist first.
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a dialog can read it. A row holds the command, driver, name, address, layer,
    // description and, for some, an image format. A hyphen fills the layer column of the tile map
    // rows.
    std::ofstream(folder + "/webMaps.config")
      << "AddImageLayer ArcGIS \"Loop Map\" \"" << server_.url("/arcgis/MapServer") << "\" roads \"A map.\"\n"
      << "AddImageLayer ReadyMap \"Loop Tiles\" \"" << server_.url("/tms/tilemap.xml") << "\" - \"Tiles.\"\n"
      << "AddElevationLayer ReadyMap \"Loop Heights\" \"" << server_.url("/tms/tilemap.xml") << "\" - \"Heights.\"\n"
      << "AddImageLayer Weather \"Loop Clouds\" \"" << server_.url("/wms") << "\" first \"Clouds.\" png\n"
      << "AddImageLayer \"User Defined\" \"Loop User\" \"" << server_.url("/wms") << "\" second \"Mine.\" jpeg\n";
    // Set before any test body runs, so that dialogs made there find the list in the scratch
    // directory.
    environment_.set("ORVANE_DIR", directory_.path());
  }

  /// A shown dialog for the kind with the driver chosen as the user chooses it.
  std::unique_ptr<LoadLayerDialog> dialog(int kind, const QString& driver)
  {
    auto made = std::make_unique<LoadLayerDialog>(map_.get(), nullptr);
    made->setLayerType(kind);
    auto* drivers = made->findChild<QComboBox*>("layerDriverComboBox");
    // A driver that is not offered gives -1. As the function returns a value it cannot stop the
    // test, so it records the failure with the driver's name and goes on with no driver selected.
    const int index = drivers->findText(driver);
    EXPECT_NE(-1, index) << driver.toStdString();
    drivers->setCurrentIndex(index);
    made->show();
    return made;
  }

  // Finds a child by type and object name. A wrong name or type is reported with the name before
  // the caller uses the null pointer, so the log tells which widget was missing.
  template <class Widget>
  static Widget* child(LoadLayerDialog& dialog, const char* name)
  {
    auto* widget = dialog.findChild<Widget*>(name);
    EXPECT_NE(nullptr, widget) << name;
    return widget;
  }

  static QPushButton* ok(LoadLayerDialog& dialog)
  {
    return child<QDialogButtonBox>(dialog, "loadLayerButtonBox")->button(QDialogButtonBox::Ok);
  }

  /// Types the URL and presses Ok.
  static void loadUrl(LoadLayerDialog& dialog, const std::string& url)
  {
    // TMS, for one, shows both an address and a file entry, and this button makes the address the
    // one that counts.
    child<QRadioButton>(dialog, "urlRadio")->setChecked(true);
    // Changes only the text being edited and adds no row to the list, so what the history holds
    // afterwards comes from the dialog.
    child<QComboBox>(dialog, "layerUrlComboBox")->setEditText(QString::fromStdString(url));
    ok(dialog)->click();
  }

  /// The map's layers.
  osgEarth::LayerVector layers() const
  {
    // The returned copy holds references of its own. A plain pointer taken from it stays valid
    // only while the map or another reference keeps the layer.
    osgEarth::LayerVector all;
    map_->getLayers(all);
    return all;
  }

  // Matches one severity exactly, so a test can count errors without the warnings of the same run.
  static std::vector<std::string> messages(const kelTest::NotifyCapture& capture, kelNotify::NotifySeverity severity)
  {
    std::vector<std::string> lines;
    for (const auto& message : capture.messages())
      if (message.severity == severity)
        lines.push_back(message.text);
    return lines;
  }

  /// The number of capabilities requests the server had.
  static std::size_t capabilitiesRequests(const osgEarthTest::LoopbackServer& server)
  {
    const std::vector<std::string> lines = server.requestLines();
    // Layers fetch images from the same server, so only the lines that name the capabilities
    // request are counted.
    return std::count_if(lines.begin(), lines.end(),
      [](const std::string& line) { return line.find("GetCapabilities") != std::string::npos; });
  }

  static QStringList items(const QComboBox& box)
  {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
      texts << box.itemText(i);
    return texts;
  }

  /// Answers the tile map, the capabilities, the map-service description and tiles.
  static std::string answer(const std::string& request)
  {
    // The first match wins, so these tests must stay ahead of the tile at the end, which answers
    // whatever is left. The function is static and keeps no state, so it can serve as the server's
    // handler without the fixture.
    if (request.find("/tms/tilemap.xml") != std::string::npos)
      return TILE_MAP;
    if (request.find("GetCapabilities") != std::string::npos)
      return CAPABILITIES;
    // The description of a map service: one level in spatial reference 3857.
    if (request.find("f=json") != std::string::npos)
      return R"({"tileInfo": {"spatialReference": {"wkid": 3857}, "lods": [{"level": 0}]}})";
    // XYZ tiles and WMS images all end up here and get the same green tile, whatever extension the
    // address has.
    return osgEarthTest::pngTile(osg::Vec4ub(0, 128, 0, 255));
  }

  mapEditorTest::ScratchUserSettings userSettings_;
  mapEditorTest::MapLibrary library_;
  osg::ref_ptr<osgEarth::Map> map_ = new osgEarth::Map;
  kelTest::ScratchDirectory directory_;
  // Every test gets its own server, so the request counts begin at zero.
  osgEarthTest::LoopbackServer server_{osgEarthTest::LoopbackServer::Handler(answer)};
  kelTest::EnvironmentGuard environment_;
};

TEST_F(LoadLayerWebDriversTest, EachDriverShowsItsEntriesAndPage)
{
  // The flags from url to loadFiles are visibility, cache is the row of the cache box a driver
  // starts with, clearHistory is visibility again, and refresh is whether the refresh box starts
  // checked.
  const struct
  {
    QString driver;
    bool url, file, loadFiles;
    const char* page;
    int cache;
    bool clearHistory, refresh;
  } cases[] = {
    {"WMS", true, false, false, "wmsPage", 0, true, false},
    {"TMS", true, true, true, "tmsPage", 3, false, false},
    {"XYZ", true, false, false, "xyzPage", 0, false, false},
    {"ArcGIS", true, false, false, "arcGisPage", 3, true, false},
    {"ReadyMap", false, false, false, "readyMapPage", 3, false, false},
    {"Tile Package", false, true, false, "tilePackagePage", 3, false, false},
    {"Weather", false, false, false, "weatherPage", 0, false, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.driver.toStdString());
    auto made = dialog(0, c.driver);
    EXPECT_EQ(c.url, child<QComboBox>(*made, "layerUrlComboBox")->isVisible());
    EXPECT_EQ(c.file, child<kelQt::FileSelectorWidget>(*made, "layerFileWidget")->isVisible());
    EXPECT_EQ(c.loadFiles, child<QPushButton>(*made, "loadFilesButton")->isVisible());
    EXPECT_EQ(c.page, child<QStackedWidget>(*made, "attributeStack")->currentWidget()->objectName().toStdString());
    EXPECT_EQ(c.cache, child<QComboBox>(*made, "cacheUsageComboBox")->currentIndex());
    EXPECT_EQ(c.clearHistory, child<QPushButton>(*made, "clearHistoryButton")->isVisible());
    EXPECT_EQ(c.refresh, child<QCheckBox>(*made, "refreshCheck")->isChecked());
    // Ok depends on the list's selection for WMS, and a new dialog has none. The other drivers
    // enable it at once.
    EXPECT_EQ(c.driver != "WMS", ok(*made)->isEnabled()) << "WMS needs a chosen server layer";
    // The group of attributes is hidden for tile packages alone, although a page is still set as
    // current for them.
    EXPECT_EQ(c.driver == "Tile Package", !child<QWidget>(*made, "attributesGroupBox")->isVisible());
  }
  // The interval is checked apart from the table because only Weather starts with refreshing
  // switched on.
  auto weather = dialog(0, "Weather");
  EXPECT_EQ(15, child<QSpinBox>(*weather, "refreshIntervalSpin")->value());
}

TEST_F(LoadLayerWebDriversTest, TileServicesAddTheirLayers)
{
  // Gives addresses on which nothing answers, so the failure is a refused connection rather than a
  // bad reply.
  const osgEarthTest::ClosedPort closed;
  // An empty className marks the rows that must fail, and those are the ones with a box text.
  const struct
  {
    const char* what;
    int kind;
    QString driver;
    std::string url;
    std::string className;
    std::string box;
  } cases[] = {
    {"a TMS image", 0, "TMS", server_.url("/tms/tilemap.xml"), "TMSImageLayer", ""},
    {"a TMS elevation", 1, "TMS", server_.url("/tms/tilemap.xml"), "TMSElevationLayer", ""},
    {"an XYZ image", 0, "XYZ", server_.url("/xyz/{z}/{x}/{y}.png"), "XYZImageLayer", ""},
    {"an XYZ elevation", 1, "XYZ", server_.url("/xyz/{z}/{x}/{y}.tif"), "XYZElevationLayer", ""},
    {"a map service", 0, "ArcGIS", server_.url("/arcgis/MapServer"), "ArcGISServerImageLayer", ""},
    {"a TMS server that is down", 0, "TMS", closed.url("/tilemap.xml"), "", "Unable to Load TMS Layer: " + FAILED},
    {"a map service that is down", 0, "ArcGIS", closed.url("/MapServer"), "", "Unable to Load ArcGIS Layer: " + FAILED},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // The loop expects one layer per row and the number 1 in its name, so each row has to start
    // from an empty map.
    map_->clear();
    kelTest::NotifyCapture capture;
    mapEditorTest::MessageBoxAnswers answers;
    auto made = dialog(c.kind, c.driver);
    // None of these drivers starts with refreshing on, so it is switched on here, with an interval
    // other than Weather's 15 to make the value recognisable.
    child<QCheckBox>(*made, "refreshCheck")->setChecked(true);
    child<QSpinBox>(*made, "refreshIntervalSpin")->setValue(20);
    loadUrl(*made, c.url);
    EXPECT_EQ(c.box.empty() ? QStringList{} : QStringList{QString::fromStdString(c.box)}, answers.boxes);
    EXPECT_EQ(c.box.empty() ? 0u : 2u, messages(capture, kelNotify::NOTIFY_ERROR).size());
    // Ends the test on a wrong count, as front() below needs a layer to be there.
    ASSERT_EQ(c.className.empty() ? 0u : 1u, layers().size());
    if (c.className.empty())
      continue;
    // layers() returns a temporary, so a reference is kept for the checks that follow.
    const osg::ref_ptr<osgEarth::Layer> layer = layers().front();
    EXPECT_EQ(c.className, layer->className());
    // With the name field left empty the layer is named after the host without its port, plus a
    // number.
    EXPECT_EQ("127.0.0.1_1", layer->getName()) << "named by the server";
    EXPECT_EQ(c.url, layer->getConfig().value("url"));
    EXPECT_EQ("20", layer->getConfig().value("refresh"));
    EXPECT_FALSE(made->isVisible());
  }
  // Empties the map of the loop's last layers, since one layer is expected again below.
  map_->clear();
  auto made = dialog(0, "XYZ");
  child<QCheckBox>(*made, "xyzInvertYCheckbox")->setChecked(true);
  // A name typed by the user is taken as it stands, with no host and no number.
  child<QLineEdit>(*made, "layerNameEdit")->setText("Mine");
  loadUrl(*made, server_.url("/xyz/{z}/{x}/{y}.png"));
  ASSERT_EQ(1u, layers().size());
  auto* layer = dynamic_cast<osgEarth::XYZImageLayer*>(layers().front().get());
  ASSERT_NE(nullptr, layer);
  EXPECT_EQ("Mine", layer->getName());
  EXPECT_TRUE(layer->options().invertY.get());
  // The test never sets a profile, so this shows that the form's preset reaches the layer.
  EXPECT_TRUE(layer->getProfile()->isMercator()) << "global-mercator is the form's profile";
}

TEST_F(LoadLayerWebDriversTest, XyzWithoutAProfileSaysSoWithoutABox)
{
  kelTest::NotifyCapture capture;
  mapEditorTest::MessageBoxAnswers answers;
  auto made = dialog(0, "XYZ");
  // The field comes filled with a profile, so it has to be emptied to reach the check.
  child<QLineEdit>(*made, "xyzProfileEdit")->clear();
  loadUrl(*made, server_.url("/xyz/{z}/{x}/{y}.png"));
  // There is one error here instead of the two of a failed load, and no box: the form is turned
  // down before a layer is tried, and the dialog stays open.
  EXPECT_EQ(std::vector<std::string>{"Profile must be specified when loading an XYZ layer (e.g. global-mercator, spherical-mercator)"},
    messages(capture, kelNotify::NOTIFY_ERROR));
  EXPECT_TRUE(answers.boxes.isEmpty());
  EXPECT_TRUE(made->isVisible());
  EXPECT_TRUE(layers().empty());
}

TEST_F(LoadLayerWebDriversTest, PredefinedMapsComeFromTheWebMapList)
{
  // key and value name one config entry that shows which column of the list reached the layer: the
  // address for tile maps, the layer column for the map service, the image format for the WMS
  // ones. The User Defined row of the list says jpeg, and the layer is still expected to have png.
  const struct
  {
    int kind;
    QString driver;
    const char* box;
    std::string className;
    std::string name;
    std::string key;
    std::string value;
  } cases[] = {
    {0, "ReadyMap", "readyMapComboBox", "TMSImageLayer", "Loop Tiles", "url", server_.url("/tms/tilemap.xml")},
    {1, "ReadyMap", "readyMapComboBox", "TMSElevationLayer", "Loop Heights", "url", server_.url("/tms/tilemap.xml")},
    {0, "ArcGIS", "arcGisComboBox", "ArcGISServerImageLayer", "Loop Map", "layers", "roads"},
    {0, "Weather", "weatherComboBox", "WMSImageLayer", "Loop Clouds", "format", "png"},
    {0, "User Defined", "userComboBox", "WMSImageLayer", "Loop User", "format", "png"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    map_->clear();
    mapEditorTest::MessageBoxAnswers answers;
    auto made = dialog(c.kind, c.driver);
    // ReadyMap has an image and an elevation row in the list, and each kind of dialog offers only
    // its own.
    EXPECT_EQ(QStringList{QString::fromStdString(c.name)}, items(*child<QComboBox>(*made, c.box)));
    // Nothing is chosen first, so Ok takes the entry the box shows, which is the only one.
    ok(*made)->click();
    EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join("\n").toStdString();
    ASSERT_EQ(1u, layers().size());
    EXPECT_EQ(c.className, layers().front()->className());
    EXPECT_EQ(c.name, layers().front()->getName());
    EXPECT_EQ(c.value, layers().front()->getConfig().value(c.key));
  }
  // The map service chosen from the list leaves the address history alone.
  EXPECT_TRUE(QSettings().value("Private/Load Layer Dialog/Url History").toStringList().isEmpty());
}

TEST_F(LoadLayerWebDriversTest, AWeatherEntryWithAnEmptyFormatIsPngAndOneWithoutTheFieldKeepsTheListsJpg)
{
  // Opening the file again discards the constructor's rows, and this must happen before the dialog
  // is made. The first row ends in an empty quoted format, the second stops after the description.
  std::ofstream(directory_.path() + "/data/zxTerrain/webMaps.config")
    << "AddImageLayer Weather Empty \"" << server_.url("/wms") << "\" first \"Clouds.\" \"\"\n"
    << "AddImageLayer Weather Missing \"" << server_.url("/wms") << "\" first \"Clouds.\"\n";
  const std::pair<QString, std::string> cases[] = {{"Empty", "png"}, {"Missing", "jpg"}};
  for (const auto& [name, format] : cases)
  {
    SCOPED_TRACE(name.toStdString());
    map_->clear();
    mapEditorTest::MessageBoxAnswers answers;
    auto made = dialog(0, "Weather");
    auto* box = child<QComboBox>(*made, "weatherComboBox");
    // Chosen by name, so the test does not depend on the order in which the entries are offered.
    box->setCurrentIndex(box->findText(name));
    ok(*made)->click();
    ASSERT_EQ(1u, layers().size());
    EXPECT_EQ(format, layers().front()->getConfig().value("format"));
  }
}

TEST_F(LoadLayerWebDriversTest, TilePackagesAreNamedDefaultLayerAfterTheirFolder)
{
  const std::string folder = directory_.path() + "/package";
  std::filesystem::create_directories(folder);
  // Writes a package that can be opened, with a red tile for its image.
  osgEarthTest::writeTilePackage(folder, 3857, osgEarthTest::pngTile(osg::Vec4ub(255, 0, 0, 255)));
  mapEditorTest::MessageBoxAnswers answers;
  auto made = dialog(0, "Tile Package");
  child<kelQt::FileSelectorWidget>(*made, "layerFileWidget")->setFilename(QString::fromStdString(folder + "/conf.xml"));
  ok(*made)->click();
  ASSERT_EQ(1u, layers().size());
  EXPECT_EQ("ArcGISTilePackageImageLayer", std::string(layers().front()->className()));
  // The name is fixed: neither the folder "package" nor the file name appears in it.
  EXPECT_EQ("Default Layer", layers().front()->getName());
  // The user picks conf.xml, but the layer is given the folder that holds it.
  EXPECT_EQ(folder, layers().front()->getConfig().value("url"));

  // Overwrites the same package with another spatial reference and no tile data, so the same path
  // now fails to load.
  osgEarthTest::writeTilePackage(folder, 32632, std::string());
  auto again = dialog(0, "Tile Package");
  child<kelQt::FileSelectorWidget>(*again, "layerFileWidget")->setFilename(QString::fromStdString(folder + "/conf.xml"));
  ok(*again)->click();
  EXPECT_EQ(QStringList{QString::fromStdString("Unable to Load Tile Package Layer: " + FAILED)}, answers.boxes);
  // The map was not cleared, so a count of one means that the first layer stayed and the failed
  // one was not added.
  EXPECT_EQ(1u, layers().size());
}

TEST_F(LoadLayerWebDriversTest, WmsCapabilitiesListTheServersLayers)
{
  kelTest::NotifyCapture capture;
  auto made = dialog(0, "WMS");
  auto* url = child<QComboBox>(*made, "layerUrlComboBox");
  auto* list = child<QListWidget>(*made, "wmsList");
  auto* pages = child<QStackedWidget>(*made, "wmsCapabilitiesStack");
  // The address carries a parameter of its own to show that it is taken off, with a warning,
  // before the request goes out.
  url->setEditText(QString::fromStdString(server_.url("/wms?map=x")));
  child<QPushButton>(*made, "wmsCapabilitiesButton")->click();
  EXPECT_EQ(std::vector<std::string>{"Load Layer Dialog: Parameters \"map=x\" not allowed in WMS URL."},
    messages(capture, kelNotify::NOTIFY_WARN));
  EXPECT_EQ("GET /wms?REQUEST=GetCapabilities&SERVICE=WMS HTTP/1.1", server_.requestLine());
  // The entry itself is rewritten without the parameter, and that shortened address is also what
  // the history gets.
  EXPECT_EQ(QString::fromStdString(server_.url("/wms")), url->currentText());
  EXPECT_EQ("wmsCapabilitiesPage", pages->currentWidget()->objectName().toStdString());
  ASSERT_EQ(3, list->count()) << "the untitled parent is not listed, its children are";
  EXPECT_EQ("first : Roads : No abstract", list->item(0)->text().toStdString());
  EXPECT_EQ("second : Rivers : Water", list->item(1)->text().toStdString());
  EXPECT_EQ("third : No title : No abstract", list->item(2)->text().toStdString());
  EXPECT_EQ(QStringList{QString::fromStdString(server_.url("/wms"))},
    QSettings().value("Private/Load Layer Dialog/Url History").toStringList());
  // A filled list is not enough: Ok waits for a selected row.
  EXPECT_FALSE(ok(*made)->isEnabled());

  // The advanced choices offer what every selected layer has, and EPSG names only.
  child<QToolButton>(*made, "wmsShowAdvancedButton")->click();
  // Two layers are selected to see the choices narrowed. Styles a, b and c, b overlap in b alone.
  // CRS:84 drops out although both layers have it, and the lower case of epsg:3857 is kept.
  list->item(0)->setSelected(true);
  list->item(1)->setSelected(true);
  EXPECT_TRUE(ok(*made)->isEnabled());
  // Of the server's image/png, image/gif, jpeg and png, gif is left out and plain png comes first,
  // so this is not the server's order.
  EXPECT_EQ((QStringList{"png", "image/png", "jpeg"}), items(*child<QComboBox>(*made, "wmsFormatComboBox")));
  EXPECT_EQ(QStringList{"b"}, items(*child<QComboBox>(*made, "wmsStyleComboBox")));
  EXPECT_EQ((QStringList{"EPSG:4326", "epsg:3857"}), items(*child<QComboBox>(*made, "wmsSrsComboBox")));
  // With only the first layer left its own styles return, which shows that the choices follow each
  // change of the selection.
  list->item(1)->setSelected(false);
  EXPECT_EQ((QStringList{"a", "b"}), items(*child<QComboBox>(*made, "wmsStyleComboBox")));
  list->item(1)->setSelected(true);
  EXPECT_EQ(1u, capabilitiesRequests(server_)) << "the choices come from the capabilities the list was made from";

  // Row 1 is "image/png", picked so that the removal of the prefix can be seen in the layer.
  child<QComboBox>(*made, "wmsFormatComboBox")->setCurrentIndex(1);
  ok(*made)->click();
  ASSERT_EQ(1u, layers().size());
  auto* layer = dynamic_cast<osgEarth::WMSImageLayer*>(layers().front().get());
  ASSERT_NE(nullptr, layer);
  // The name is made of the titles, while the request uses the layer names. Both follow the order
  // of the list.
  EXPECT_EQ("Roads, Rivers", layer->getName());
  EXPECT_EQ("first,second", layer->getLayers());
  // WMS matches styles to layers by position, so the chosen style is repeated once for each of the
  // two layers.
  EXPECT_EQ("b,b", layer->options().style.get());
  EXPECT_EQ("png", layer->getFormat()) << "image/png without its prefix";
  EXPECT_EQ("EPSG:4326", layer->options().srs.get());
  EXPECT_EQ(server_.url("/wms"), layer->getURL().full());
  // The dialog object still exists, so the list can be read after Ok has closed the window.
  EXPECT_TRUE(list->count() == 0) << "hiding the dialog forgets the server's layers";
}

TEST_F(LoadLayerWebDriversTest, WmsLayersMoveAsOneSpan)
{
  auto made = dialog(0, "WMS");
  auto* list = child<QListWidget>(*made, "wmsList");
  // The rows are put in directly, as moving them needs no server.
  for (const char* name : {"r0", "r1", "r2", "r3", "r4"})
    list->addItem(name);
  const auto order = [list] {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
      texts << list->item(i)->text();
    return texts;
  };
  list->item(0)->setSelected(true);
  child<QPushButton>(*made, "wmsUpButton")->click();
  EXPECT_EQ((QStringList{"r0", "r1", "r2", "r3", "r4"}), order()) << "the first row cannot move up";
  list->clearSelection();
  // Rows 2 and 4 are selected with row 3 between them unselected. The span from 2 to 4 moves as a
  // whole, so r3 goes along and r1, the row above, ends up below r4.
  list->item(2)->setSelected(true);
  list->item(4)->setSelected(true);
  child<QPushButton>(*made, "wmsUpButton")->click();
  EXPECT_EQ((QStringList{"r0", "r2", "r3", "r4", "r1"}), order());
  // The selection travels with the items: r2 is now in row 1 and r4 in row 3.
  EXPECT_TRUE(list->item(1)->isSelected());
  EXPECT_TRUE(list->item(3)->isSelected());
  // The span now covers rows 1 to 3, so r1 jumps from below it to above it and the first order is
  // back.
  child<QPushButton>(*made, "wmsDownButton")->click();
  EXPECT_EQ((QStringList{"r0", "r1", "r2", "r3", "r4"}), order());
}

TEST_F(LoadLayerWebDriversTest, AServerWithoutCapabilitiesLeavesTheListEmpty)
{
  const osgEarthTest::ClosedPort closed;
  kelTest::NotifyCapture capture;
  auto made = dialog(0, "WMS");
  child<QComboBox>(*made, "layerUrlComboBox")->setEditText(QString::fromStdString(closed.url("/wms")));
  child<QPushButton>(*made, "wmsCapabilitiesButton")->click();
  // Built from the closed port's address, because the error quotes the full request, the dialog's
  // parameters included.
  const std::string request = closed.url("/wms?REQUEST=GetCapabilities&SERVICE=WMS");
  EXPECT_EQ((std::vector<std::string>{"Unknown error occurred when attempting WMS capabilities request:", "\"" + request + "\""}),
    messages(capture, kelNotify::NOTIFY_ERROR));
  EXPECT_EQ(0, child<QListWidget>(*made, "wmsList")->count());
  // Only an address that gave capabilities enters the history.
  EXPECT_TRUE(QSettings().value("Private/Load Layer Dialog/Url History").toStringList().isEmpty());
}

TEST_F(LoadLayerWebDriversTest, AskingAgainWhenTheServerFailsEmptiesTheList)
{
  // Atomic, so that the handler may read it from a server thread while the test sets it. It is
  // declared before the server, which holds a reference to it and is therefore destroyed first.
  std::atomic<bool> failing{false};
  osgEarthTest::LoopbackServer server([&failing](const std::string&) {
    // This is well-formed XML without any capabilities in it, so the request succeeds and the
    // content is what fails.
    return failing ? std::string("<html/>") : std::string(CAPABILITIES);
  });
  kelTest::NotifyCapture capture;
  auto made = dialog(0, "WMS");
  child<QComboBox>(*made, "layerUrlComboBox")->setEditText(QString::fromStdString(server.url("/wms")));
  child<QPushButton>(*made, "wmsCapabilitiesButton")->click();
  ASSERT_EQ(3, child<QListWidget>(*made, "wmsList")->count());
  child<QToolButton>(*made, "wmsShowAdvancedButton")->click();
  // Fills the format and style boxes from the good answer, so that there is something to be
  // emptied later.
  child<QListWidget>(*made, "wmsList")->item(0)->setSelected(true);
  ASSERT_EQ(3, child<QComboBox>(*made, "wmsFormatComboBox")->count());
  failing = true;
  child<QPushButton>(*made, "wmsCapabilitiesButton")->click();
  EXPECT_EQ(0, child<QListWidget>(*made, "wmsList")->count());
  EXPECT_EQ(0, child<QComboBox>(*made, "wmsFormatComboBox")->count()) << "nothing is offered from the earlier answer";
  EXPECT_EQ(0, child<QComboBox>(*made, "wmsStyleComboBox")->count());
  // The page for the list stays up after the failure, only without rows.
  EXPECT_EQ("wmsCapabilitiesPage",
    child<QStackedWidget>(*made, "wmsCapabilitiesStack")->currentWidget()->objectName().toStdString());
  EXPECT_EQ(2u, messages(capture, kelNotify::NOTIFY_ERROR).size());
}

TEST_F(LoadLayerWebDriversTest, UrlHistoryIsKeptOnceAndClearedAtOnce)
{
  auto made = dialog(0, "WMS");
  auto* url = child<QComboBox>(*made, "layerUrlComboBox");
  // The same address is asked for twice, and the second success must not add a second row.
  for (int i = 0; i < 2; ++i)
  {
    url->setEditText(QString::fromStdString(server_.url("/wms")));
    child<QPushButton>(*made, "wmsCapabilitiesButton")->click();
  }
  const QStringList once{QString::fromStdString(server_.url("/wms"))};
  EXPECT_EQ(once, items(*url));
  EXPECT_EQ(once, QSettings().value("Private/Load Layer Dialog/Url History").toStringList());
  // A later dialog offers it again, completion included.
  auto later = dialog(0, "ArcGIS");
  auto* laterUrl = child<QComboBox>(*later, "layerUrlComboBox");
  EXPECT_EQ(once, items(*laterUrl));
  ASSERT_NE(nullptr, laterUrl->completer());
  // The completer has a model of its own beside the box's rows, so the two can differ and are
  // checked separately.
  auto* model = qobject_cast<QStringListModel*>(laterUrl->completer()->model());
  ASSERT_NE(nullptr, model);
  EXPECT_EQ(once, model->stringList());

  // Clearing takes effect in the box, the completer and the settings without Ok being pressed.
  child<QPushButton>(*later, "clearHistoryButton")->click();
  EXPECT_EQ(0, laterUrl->count());
  EXPECT_TRUE(model->stringList().isEmpty());
  EXPECT_TRUE(QSettings().value("Private/Load Layer Dialog/Url History").toStringList().isEmpty());
}

}

namespace {

TEST_F(LoadLayerWebDriversTest, AddressesThatAreNoUrlsGetTheKindsName)
{
  kelTest::NotifyCapture capture;
  mapEditorTest::MessageBoxAnswers answers;
  auto made = dialog(1, "TMS");
  // An opening bracket starts an IPv6 address that is never closed, so no host can be read from
  // this text.
  loadUrl(*made, "http://[no host");
  const std::vector<std::string> errors = messages(capture, kelNotify::NOTIFY_ERROR);
  // Ends the test on another count, so that errors[0] below is there to be read.
  ASSERT_EQ(2u, errors.size());
  // With no host to name the layer after, the kind's name and a number are used instead.
  EXPECT_EQ("Elevation layer \"Elevation_Layer1\" could not be opened.", errors[0]);
  EXPECT_EQ(QStringList{QString::fromStdString("Unable to Load TMS Layer: " + FAILED)}, answers.boxes);
}

TEST_F(LoadLayerWebDriversTest, OkFollowsTheWmsSelectionOnlyOnTheWmsPage)
{
  auto made = dialog(0, "GDAL");
  // The pages of all drivers exist from the start, so the WMS list can be filled and selected
  // while the GDAL page is shown.
  auto* list = child<QListWidget>(*made, "wmsList");
  list->addItem("r0");
  list->item(0)->setSelected(true);
  EXPECT_FALSE(ok(*made)->isEnabled()) << "a selection change on another driver's page disables Ok";
  auto* drivers = child<QComboBox>(*made, "layerDriverComboBox");
  // A change of driver sets Ok anew for the driver chosen, so the earlier selection no longer
  // counts.
  drivers->setCurrentIndex(drivers->findText("XYZ"));
  EXPECT_TRUE(ok(*made)->isEnabled()) << "until the driver changes";
}

TEST_F(LoadLayerWebDriversTest, ShapeFileCacheAgesNeedSixtyFourBits)
{
  const std::string shape = directory_.path() + "/coast.shp";
  ASSERT_TRUE(kelTest::writeShapeFile(shape, 4326, {{{0, 0, 0}, {10, 10, 0}}}));
  auto made = dialog(2, "SHP");
  // The box counts hours and the policy seconds: 1000000 * 3600 = 3600000000, which is above
  // 2147483647, the largest signed 32-bit number.
  child<QSpinBox>(*made, "maxAgeSpinBox")->setValue(1000000);
  // Row 2 of the cache box stands for read-only use, as the policy below confirms.
  child<QComboBox>(*made, "cacheUsageComboBox")->setCurrentIndex(2);
  child<kelQt::FileSelectorWidget>(*made, "layerFileWidget")->setFilename(QString::fromStdString(shape));
  ok(*made)->click();
  ASSERT_EQ(1u, layers().size());
  const osgEarth::CachePolicy policy = layers().front()->getCachePolicy();
  EXPECT_EQ(osgEarth::CachePolicy::USAGE_READ_ONLY, policy.usage());
  EXPECT_DOUBLE_EQ(3600000000.0, policy.maxAge().get());
}

}
