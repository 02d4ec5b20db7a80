// The client library's screen-text, time-overlay, sphere, cursor, terrain-altitude and
// magnetic-variance calls through the Qt plug-in server's dispatcher into the application adapter,
// over the screen-text service, the datum converter and the display units of the extension
// service provider, and the mouse position read-out of a view of the equator.

#include <cmath>
#include <functional>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <QMainWindow>
#include <osgEarth/GDAL>
#include <osgEarth/MapNode>
#include <osgViewer/View>
#include "app/adapter/test/qt/QtAdapterFixture.h"
#include "app/extensions/SstFormatManager.h"
#include "kelUtil/MousePositionManipulator.h"
#include "kelVis/Picker.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANESceneOptions.h"
#include "pluginapi/PIORVANESceneQuery.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "testing/ScratchDirectory.h"
#include "core/time/TimeStamp.h"
#include "utils/qt/DatumConvertInterface.h"
#include "utils/qt/UnitContext.h"

namespace {

constexpr double INVALID = -999999999.0;

/// Screen-text formats that record what they were asked and answer as told.
class RecordingSstFormats : public Orvane::Extensions::SstFormatManager
{
public:
  // Adds id 7 whatever the answer is, and keeps the call as one string, so a test can compare the
  // file name, the source and the order of calls at once.
  int loadSstFormatFile(const std::string& fileName, std::vector<unsigned>* ids, const std::string& source) override
  {
    calls.push_back("load " + fileName + " " + source);
    ids->push_back(7);
    return answer;
  }
  int removeSstFormat(unsigned id) override
  {
    calls.push_back("remove " + std::to_string(id));
    return answer;
  }
  // The source arrives already worded by the adapter: for the plug-in texts.so the recorded call
  // ends in "SST String [texts.so]".
  int addSstFormat(const std::string& format, unsigned* id, const std::string& source) override
  {
    calls.push_back("add " + format + " " + source);
    *id = 3;
    return answer;
  }
  void clear() override {}
  int count() const override { return 0; }

  std::vector<std::string> calls;
  // Shared by loading, removing and adding; a test sets it just before the call whose answer it
  // wants to see passed through.
  int answer = 0;
};

/// A converter that records its questions: altitudes gain 100 m plus the offset, variances are 0.25.
class RecordingDatumConvert : public UTILS::DatumConvertInterface
{
public:
  // Tests read the record by column: 0 to 2 position, 3 seconds since the reference year, 4
  // bearing, 5 coordinate system, 6 and 7 from and to, 8 offset. The fixed result is the variance
  // itself, since the adapter asks with a bearing of 0.
  double convertMagneticDatum(const kelCore::Vec3& position, const kelCore::TimeStamp& time, double bearing,
    kelCore::CoordinateSystem system, kelCore::MagneticVariance from, kelCore::MagneticVariance to,
    double offset) const override
  {
    magnetic.push_back({position.x(), position.y(), position.z(), time.secondsSinceRefYear().toDouble(), bearing,
      static_cast<double>(system), static_cast<double>(from), static_cast<double>(to), offset});
    return 0.25;
  }
  // Terrain at 100 m with a user offset of 12.5 gives 100 + 100 + 12.5 = 212.5, so a test can see
  // from the altitude alone that the conversion ran and with which offset. The position is not
  // recorded.
  double convertVerticalDatum(const kelCore::Vec3& position, const kelCore::TimeStamp&,
    kelCore::CoordinateSystem, kelCore::VerticalDatum from, kelCore::VerticalDatum to, double offset) override
  {
    vertical.push_back({static_cast<double>(from), static_cast<double>(to), offset});
    return position.z() + 100.0 + offset;
  }
  void getAtmosphereModelNames(std::vector<std::string>&) override {}
  int setAtmosphereModelName(const std::string&) override { return 1; }
  int getSpeedSound(const kelCore::TimeStamp&, double, double, double, double&) override { return 1; }
  int getMach(const kelCore::TimeStamp&, double, double, double, double, double&) override { return 1; }

  // Mutable because the magnetic conversion is const in the interface; the vertical one is not, so
  // its record needs no such mark.
  mutable std::vector<std::vector<double>> magnetic;
  std::vector<std::vector<double>> vertical;
};

/// The scenario at a fixed time, with one platform, 42, at a known position.
class ScenarioData : public PIServer::NullDoVeri
{
public:
  bool isScenarioInitialized() override { return true; }
  // The time that "now" must turn into when a variance is asked without a usable time.
  double clockGetTime() override { return 100.0; }
  void clockSetTimeFormat(kelCore::TimeFormat format) override { formats.push_back(format); }
  int getReferenceYear() override { return 2024; }
  // The three origin values differ from each other and from platform 42's position, so a mix-up of
  // axes or of places shows.
  double getLatitudeOrigin() override { return 0.1; }
  double getLongitudeOrigin() override { return 0.2; }
  double getAltitudeOrigin() override { return 30.0; }
  // Notes the time before it looks at the id or the frame, so refused requests are recorded too.
  // Anything but platform 42 in latitude, longitude and altitude is answered with 1 and leaves the
  // point alone.
  int getDataPoint(unsigned long id, double time, DOVeri::PIPlatformPoint* point, DOVeri::DOVeriRetrievalMethod_t,
    DOVeri::PICoordReferenceFrame const& frame) override
  {
    asked.push_back(time);
    if (id != 42 || frame.coordSystem != DOVeri::PI_COORDSYS_LLA)
      return 1;
    point->position = {0.5, 1.0, 10.0};
    return 0;
  }

  std::vector<kelCore::TimeFormat> formats;
  std::vector<double> asked;
};

/// Writes a 3 x 3 float raster of the whole earth with every height 100 m.
void writeFlatHeights(const std::string& path)
{
  // The drivers must be registered before GTiff can be looked up by name.
  GDALAllRegister();
  GDALDatasetH raster = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 3, 3, 1, GDT_Float32, nullptr);
  ASSERT_NE(raster, nullptr);
  // The upper left corner is at -180, 90 and a pixel is 120 by 60 degrees, so 3 x 3 pixels cover
  // 360 by 180. The last number is negative because rows run southwards.
  double transform[6] = {-180.0, 120.0, 0.0, 90.0, 0.0, -60.0};
  GDALSetGeoTransform(raster, transform);
  OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
  OSRSetWellKnownGeogCS(srs, "WGS84");
  GDALSetSpatialRef(raster, srs);
  OSRDestroySpatialReference(srs);
  float heights[9] = {100, 100, 100, 100, 100, 100, 100, 100, 100};
  ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(raster, 1), GF_Write, 0, 0, 3, 3, heights, 3, 3, GDT_Float32, 0, 0),
    CE_None);
  // Closing writes out what is still buffered; the elevation layer opens the file by its path
  // right afterwards.
  GDALClose(raster);
}

/// A picker whose pick the test sets.
class SettablePicker : public kelVis::Picker
{
public:
  explicit SettablePicker(kelVis::ScenarioManager* scenario) : Picker(nullptr, scenario) {}
  // Makes the base class's setter callable from a test, which can then choose the picked entity
  // without a mouse or a scene intersection.
  void pick(kelVis::EntityNode* entity) { setPicked_(entity); }
  // Does nothing, so a pick changes only through pick().
  void pickAt(osg::View*, float, float) override {}
};

class CursorAndScreenTextsTest : public AdapterTest::QtOrvaneAdapterFixture
{
protected:
  CursorAndScreenTextsTest()
  {
    host.context->setDoVeri(data);
    services.installSstFormatManager(sstFormats);
    services.installDatumConvert(datums);
    host.server.setOverridePluginName("texts.so");
  }

  /// Gives the adapter the mouse read-out over a 100 x 100 view of latitude 0, longitude 0 from
  /// 20000 km, with the pointer moved to the pixel (y up).
  void pointAt(double x, double y)
  {
    osg::Camera* camera = equatorView->getCamera();
    camera->setViewport(0, 0, 100, 100);
    // Half the view angle is 30 degrees, while the earth, with a radius of about 6378 km, fills
    // only about 18.6 degrees to each side from 20000 km. Pixels near the edge therefore look past
    // it into space.
    camera->setProjectionMatrixAsPerspective(60.0, 1.0, 1.0e5, 1.0e8);
    // The eye is on the x axis of the earth-centred frame, above latitude 0, longitude 0, with
    // north up. The centre pixel is that point and a larger y lies further north.
    camera->setViewMatrixAsLookAt(osg::Vec3d(2.0e7, 0.0, 0.0), osg::Vec3d(), osg::Vec3d(0.0, 0.0, 1.0));
    osg::ref_ptr<osgGA::GUIEventAdapter> ea = new osgGA::GUIEventAdapter;
    ea->setEventType(osgGA::GUIEventAdapter::MOVE);
    // The same 100 x 100 as the viewport, so that the event's x and y are pixels.
    ea->setInputRange(0.f, 0.f, 100.f, 100.f);
    ea->setMouseYOrientation(osgGA::GUIEventAdapter::Y_INCREASING_UPWARDS);
    ea->setX(x);
    ea->setY(y);
    // Gives the event straight to the read-out, with no running viewer. A later pointAt() moves
    // the same read-out, so a test may call it again.
    mousePositions.move(*ea, *equatorView);
    adapter->setMousePositions(&mousePositions);
  }
  /// Puts terrain 100 m high everywhere under the mouse read-out.
  void addFlatTerrain()
  {
    // The raster has to be on disk before the layer opens it, and the layer open before the map
    // gets it.
    writeFlatHeights(scratch.file("heights.tif"));
    osg::ref_ptr<osgEarth::GDALElevationLayer> heights = new osgEarth::GDALElevationLayer;
    heights->setURL(osgEarth::URI(scratch.file("heights.tif")));
    ASSERT_TRUE(heights->open().isOK());
    mapNode->getMap()->addLayer(heights.get());
    // Until this line the read-out has no map node, which is why altitudes are unknown in tests
    // that have not called this method.
    mousePositions.setMapNode(mapNode.get());
  }

  std::shared_ptr<ScenarioData> data = std::make_shared<ScenarioData>();
  std::shared_ptr<RecordingSstFormats> sstFormats = std::make_shared<RecordingSstFormats>();
  std::shared_ptr<RecordingDatumConvert> datums = std::make_shared<RecordingDatumConvert>();
  kelTest::ScratchDirectory scratch;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  osg::ref_ptr<osg::Group> attach = new osg::Group;
  // Built from attach, so it must stay declared after it: members are initialised in the order of
  // declaration.
  kelUtil::MousePositionManipulator mousePositions{nullptr, attach.get()};
  osg::ref_ptr<osgViewer::View> equatorView = new osgViewer::View;
};

}

TEST_F(CursorAndScreenTextsTest, ScreenTextsGoToTheFormatServiceNamedForThePlugin)
{
  unsigned int id = 0;
  EXPECT_EQ(PIORVANE::addScreenText("0.5 0.5 Hello", &id), 0);
  EXPECT_EQ(id, 3u);
  // Called on the adapter itself to reach its own check for a null pointer. It never gets to the
  // service, as the list of calls below shows.
  EXPECT_EQ(adapter->addScreenText("x", nullptr), 1) << "the client library refuses it before";
  EXPECT_EQ(takeLines(), error("addScreenText(): a pointer for the new screen text ID must be given."));
  sstFormats->answer = 1;
  EXPECT_EQ(PIORVANE::removeScreenText(3), 1) << "the service's answer";

  // An empty file will do: the adapter wants it to exist, and the recording service does not read
  // it.
  const std::string file = scratch.file("texts.sst");
  std::FILE* out = std::fopen(file.c_str(), "w");
  std::fclose(out);
  std::vector<unsigned int> ids;
  sstFormats->answer = 0;
  EXPECT_EQ(PIORVANE::loadScreenTextFile(file, &ids), 0);
  EXPECT_EQ(ids, std::vector<unsigned int>{7});
  // A text added as a string has its source wrapped as "SST String [texts.so]", while a file is
  // loaded under the bare plug-in name.
  EXPECT_EQ(sstFormats->calls,
    (std::vector<std::string>{"add 0.5 0.5 Hello SST String [texts.so]", "remove 3", "load " + file + " texts.so"}));
}

TEST_F(CursorAndScreenTextsTest, ScreenTextFilesNeedANameIdsAndAFile)
{
  std::vector<unsigned int> ids;
  EXPECT_EQ(PIORVANE::loadScreenTextFile("", &ids), 1);
  EXPECT_EQ(takeLines(), error("loadScreenTextFile(): ScreenText filename is empty."));
  // No file a.sst is created by this test, yet the complaint is about the ids: they are checked
  // before the file is looked for.
  EXPECT_EQ(PIORVANE::loadScreenTextFile("a.sst", nullptr), 1) << "a plug-in is answered by the host";
  EXPECT_EQ(takeLines(), error("loadScreenTextFile(): need to specify newIDs."));
  // With a name and ids in place, a file that is not there is only a warning, but the answer is
  // still 1.
  EXPECT_EQ(PIORVANE::loadScreenTextFile(scratch.file("missing.sst"), &ids), 1);
  EXPECT_EQ(takeLines(), warning("loadScreenTextFile(): cannot find screen text file: " + scratch.file("missing.sst")));
  // The service is looked for before the file too, so the next error speaks of the support object
  // and not of a missing a.sst.
  support.provider = nullptr;
  EXPECT_EQ(PIORVANE::loadScreenTextFile("a.sst", &ids), 1);
  EXPECT_EQ(takeLines(), error("loadScreenTextFile(): cannot access NULL support or sstFormat manager."));
  unsigned int id = 0;
  EXPECT_EQ(PIORVANE::addScreenText("x", &id), 1);
  EXPECT_EQ(PIORVANE::removeScreenText(1), 1);
  // None of the refused calls reached the service, not even those made while it was available.
  EXPECT_TRUE(sstFormats->calls.empty());
}

TEST_F(CursorAndScreenTextsTest, TheTimeOverlayFormatIsTheClocksAndReadsBackFromTheHudUnits)
{
  // A separate adapter built with a null support object; it falls back to seconds.
  EXPECT_EQ(Orvane::Plugin::PluginAdapter_Orvane(host.server, nullptr).getSimOverlayTimeFormat(),
    PIORVANE::PI_TIMEOVERLAY_SECONDS) << "no support object";
  EXPECT_EQ(PIORVANE::getSimOverlayTimeFormat(), PIORVANE::PI_TIMEOVERLAY_JULIAN)
    << "the HUD units are made in the ordinal format";
  // Codes 0 to 6 are mapped one by one, with 4 and 5 both ending as ordinal. Code 9 is outside the
  // range and becomes seconds.
  for (const int format : {0, 1, 2, 3, 4, 5, 6, 9})
    PIORVANE::setSimOverlayTimeFormat(static_cast<PIORVANE::PISimOverlayTimeFormat_t>(format));
  EXPECT_EQ(data->formats, (std::vector<kelCore::TimeFormat>{kelCore::TIMEFORMAT_SECONDS, kelCore::TIMEFORMAT_MINUTES,
    kelCore::TIMEFORMAT_HOURS, kelCore::TIMEFORMAT_MONTHDAY, kelCore::TIMEFORMAT_ORDINAL, kelCore::TIMEFORMAT_ORDINAL,
    kelCore::TIMEFORMAT_DTG, kelCore::TIMEFORMAT_SECONDS}));

  // Setting goes to the scenario clock, reading comes from the HUD's unit context. The clock here
  // only records, so the test has to change the context itself to see the formats read back.
  UTILS::UnitContext* hudUnits = units.getOrCreateContext("HUD");
  const std::vector<std::pair<kelCore::TimeFormat, PIORVANE::PISimOverlayTimeFormat_t>> readBack{
    {kelCore::TIMEFORMAT_SECONDS, PIORVANE::PI_TIMEOVERLAY_SECONDS},
    {kelCore::TIMEFORMAT_MINUTES, PIORVANE::PI_TIMEOVERLAY_MINUTES},
    {kelCore::TIMEFORMAT_HOURS, PIORVANE::PI_TIMEOVERLAY_HOURS},
    {kelCore::TIMEFORMAT_MONTHDAY, PIORVANE::PI_TIMEOVERLAY_MONTH},
    {kelCore::TIMEFORMAT_ORDINAL, PIORVANE::PI_TIMEOVERLAY_JULIAN},
    {kelCore::TIMEFORMAT_DTG, PIORVANE::PI_TIMEOVERLAY_DTG}};
  for (const auto& [clock, overlay] : readBack)
  {
    hudUnits->setTimeFormat(clock);
    EXPECT_EQ(PIORVANE::getSimOverlayTimeFormat(), overlay) << clock;
  }
  // The loop leaves the HUD units at its last row, DTG, and the answer without a provider is that
  // same format.
  adapter->setServiceProvider(nullptr);
  EXPECT_EQ(PIORVANE::getSimOverlayTimeFormat(), PIORVANE::PI_TIMEOVERLAY_DTG) << "the support object's units";
}

TEST_F(CursorAndScreenTextsTest, SpheresAreNotSupportedAndDeletingThemLeavesTheMap)
{
  // Starts at a value other than 0, so the check shows that findSphere() writes 0 for "none found"
  // while answering success.
  int sphere = 5;
  EXPECT_EQ(PIORVANE::findSphere("any", &sphere), 0);
  EXPECT_EQ(sphere, 0);
  EXPECT_EQ(adapter->findSphere("any", nullptr), 1);
  EXPECT_EQ(takeLines(), error("findSphere(): sphereId argument is NULL."));
  EXPECT_EQ(PIORVANE::createSphere("ball", &sphere), 1);
  EXPECT_EQ(takeLines(), error("createSphere(): not supported."));
  // Each of these must answer 1 and give one message with its own name in it, so a copied message
  // would be noticed.
  const struct
  {
    std::function<int()> call;
    const char* operation;
  } unsupported[] = {{[this] { return adapter->setSphereRadius(0, 1.0); }, "setSphereRadius"},
    {[this] { return adapter->setSphereHorizonCullingRadius(0, 1.0); }, "setSphereHorizonCullingRadius"},
    {[this] { return adapter->setSphereFacingMode(0, PIORVANE::PISphereFacingMode_t()); }, "setSphereFacingMode"},
    {[this] { return adapter->setSphereSemiTransparent(0, true); }, "setSphereSemiTransparent"},
    {[this] { return adapter->addSphereToViewport("MainView", 0); }, "addSphereToViewport"},
    {[this] { return adapter->removeSphereFromViewport("MainView", 0); }, "removeSphereFromViewport"}};
  for (const auto& c : unsupported)
  {
    EXPECT_EQ(c.call(), 1) << c.operation;
    EXPECT_EQ(takeLines(), error(std::string(c.operation) + "(): not supported."));
  }

  // Gives the scene a map with one layer, so that deleting spheres has something it could wrongly
  // remove. Unlike the setters, both deletions succeed silently.
  viewer->getSceneManager()->setMapNode(mapNode.get());
  mapNode->getMap()->addLayer(new osgEarth::GDALElevationLayer);
  EXPECT_EQ(PIORVANE::deleteSphere(3), 0);
  EXPECT_EQ(PIORVANE::deleteAllSpheres(), 0);
  EXPECT_EQ(mapNode->getMap()->getNumLayers(), 1u) << "the user's map layers stay";
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(CursorAndScreenTextsTest, WithoutTheMouseReadOutNothingIsUnderTheCursor)
{
  adapter->setMousePositions(nullptr);
  EXPECT_EQ(takeLines(), error("setMousePositions():cannot set NULL mouse handler."));
  // Starting at 1 makes it visible that a failed call overwrites the outputs with INVALID.
  double lat = 1, lon = 1, alt = 1;
  EXPECT_FALSE(PIORVANE::getMostRecentCursorLatLon(&lat, &lon));
  EXPECT_EQ(lat, INVALID);
  EXPECT_EQ(lon, INVALID);
  EXPECT_EQ(takeLines(), error("getMostRecentCursorLatLon: NULL mouse handler, cannot get mouse cursor"));
  // 2 means that there is no read-out at all; a pointer that misses the earth is answered with 1.
  EXPECT_EQ(PIORVANE::getMouseCursorLLA(&lat, &lon, &alt), 2);
  EXPECT_EQ(PIORVANE::getMouseCursorLLA(1, 2, &lat, &lon, &alt), 2);
  // error() gives a list of one line, so its first element is taken twice to build the expected
  // two.
  EXPECT_EQ(takeLines(), (Lines{error("getMouseCursorLLA(): cannot access NULL mouse event handler.")[0],
                           error("getMouseCursorLLA(): cannot access NULL mouse event handler.")[0]}));
  // An unknown altitude is 0.0 here, not INVALID, so the message is the only sign of the failure.
  EXPECT_EQ(PIORVANE::getAltitudeForLL(0, 0), 0.0);
  EXPECT_EQ(takeLines(), error("getAltitudeForLL(): cannot access NULL mouse event handler."));
  EXPECT_EQ(PIORVANE::getMouseCursorEntity(), 0u);
  EXPECT_EQ(PIORVANE::getMouseCursorPlatform(), 0u);
  EXPECT_EQ(takeLines(), (Lines{error("getMouseCursorEntity(): cannot access NULL mouse event handler.")[0],
                           error("getMouseCursorPlatform(): cannot access NULL mouse event handler.")[0]}));
}

TEST_F(CursorAndScreenTextsTest, TheCursorPositionIsInRadiansInTheAskedDatum)
{
  pointAt(50, 50);
  double lat = 1, lon = 1;
  EXPECT_TRUE(PIORVANE::getMostRecentCursorLatLon(&lat, &lon));
  EXPECT_NEAR(lat, 0.0, 1e-9);
  EXPECT_NEAR(lon, 0.0, 1e-9);

  double alt = 1;
  // The position alone is enough for success; the altitude is overwritten with 0.
  EXPECT_EQ(PIORVANE::getMouseCursorLLA(&lat, &lon, &alt), 0);
  EXPECT_EQ(alt, 0.0) << "no terrain: the altitude is not known";
  addFlatTerrain();
  EXPECT_EQ(PIORVANE::getMouseCursorLLA(&lat, &lon, &alt), 0);
  EXPECT_NEAR(alt, 100.0, 1e-6) << "WGS-84: the terrain as it is";
  EXPECT_TRUE(datums->vertical.empty());
  EXPECT_EQ(PIORVANE::getMouseCursorLLA(&lat, &lon, &alt, DOVeri::PI_VERTDATA_MSL), 0);
  EXPECT_NEAR(alt, 200.0, 1e-6);
  // Latitude and longitude are still given when no altitude is wanted, whatever datum is named.
  EXPECT_EQ(adapter->getMouseCursorLLA(&lat, &lon, nullptr, DOVeri::PI_VERTDATA_MSL), 0);
  EXPECT_EQ(datums->vertical.size(), 1u) << "no altitude asked: no conversion";
  EXPECT_EQ(datums->vertical[0], (std::vector<double>{kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_MSL, 0.0}));

  // The upper left corner of the view looks past the earth. This is an ordinary answer and not an
  // error, so no line is reported.
  pointAt(0, 99);
  EXPECT_EQ(PIORVANE::getMouseCursorLLA(&lat, &lon, &alt), 1) << "space beyond the earth";
  EXPECT_FALSE(PIORVANE::getMostRecentCursorLatLon(&lat, &lon));
  EXPECT_EQ(lat, INVALID);
  EXPECT_TRUE(takeLines().empty());
}

TEST_F(CursorAndScreenTextsTest, AMainWindowPointIsAskedForInTheCanvasFromItsLowerLeft)
{
  // Leaves the last mouse position in space, so the answer 1 below proves that the given point 45,
  // 40 was not used: it would have hit the earth.
  pointAt(0, 99);
  QMainWindow window;
  auto* canvas = new QWidget;
  window.setCentralWidget(canvas);
  window.setGeometry(0, 0, 100, 100);
  window.show();
  // The expected pixel is worked out from this geometry, so the test stops if the window system
  // lays the canvas out differently.
  ASSERT_EQ(canvas->geometry(), QRect(0, 0, 100, 100));
  double lat = 0, lon = 0;
  EXPECT_EQ(adapter->getMouseCursorLLA(45, 40, &lat, &lon, nullptr, DOVeri::PI_VERTDATA_WGS84), 1)
    << "no canvas: the last mouse position";
  host.server.setQtMainWindow(&window);
  host.server.setQtGlCanvas(canvas);
  double alt = 0;
  EXPECT_EQ(PIORVANE::getMouseCursorLLA(45, 40, &lat, &lon, &alt), 0);
  // Window points count y from the top and the read-out counts from the bottom: 40 becomes 100 - 1
  // - 40 = 59. The read-out answers in degrees, the client call in radians.
  const osg::Vec3d expected = mousePositions.getLLA(45, 59, false);
  EXPECT_NEAR(lat, osg::DegreesToRadians(expected.x()), 1e-12);
  EXPECT_NEAR(lon, osg::DegreesToRadians(expected.y()), 1e-12);
  EXPECT_GT(lat, 0.0) << "above the centre";
}

TEST_F(CursorAndScreenTextsTest, TerrainAltitudesAreConvertedToTheAskedDatum)
{
  pointAt(50, 50);
  EXPECT_EQ(PIORVANE::getAltitudeForLL(0.1, 0.2), 0.0) << "no terrain";
  addFlatTerrain();
  EXPECT_NEAR(PIORVANE::getAltitudeForLL(0.1, 0.2), 100.0, 1e-6);
  {
    kelData::DataStore::Transaction txn;
    // The offset of the user datum is part of the scenario's properties; the adapter is expected
    // to read it from the store at the time of the call.
    store.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->set_verticaldatumuservalue(12.5);
    txn.commit();
  }
  EXPECT_NEAR(PIORVANE::getAltitudeForLL(0.1, 0.2, DOVeri::PI_VERTDATA_USER), 212.5, 1e-6);
  // An unknown datum falls back to WGS-84 as the target but still goes through the converter with
  // offset 0, giving 100 + 100 = 200. Asking for WGS-84 itself skips the converter, so only two
  // conversions are recorded.
  EXPECT_NEAR(PIORVANE::getAltitudeForLL(0.1, 0.2, static_cast<DOVeri::PIVerticalDatum_t>(7)), 200.0, 1e-6);
  EXPECT_EQ(datums->vertical, (std::vector<std::vector<double>>{
    {kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_USER, 12.5}, {kelCore::VERTDATUM_WGS84, kelCore::VERTDATUM_WGS84, 0.0}}));
}

TEST_F(CursorAndScreenTextsTest, MagneticVarianceIsAskedAtTheNormalisedPositionAndTime)
{
  // Latitude 2.0 is beyond the pole and is held at pi/2, about 1.5708; longitude 3 pi / 2 is
  // turned back by 2 pi to -pi / 2.
  EXPECT_EQ(PIORVANE::getMagneticVariance(2.0, 3 * M_PI / 2, 50.0, -5.0), 0.25);
  EXPECT_EQ(PIORVANE::getMagneticVariance(0.3, 0.4, 60.0, 7.0), 0.25);
  ASSERT_EQ(datums->magnetic.size(), 2u);
  EXPECT_NEAR(datums->magnetic[0][0], M_PI_2, 1e-12) << "latitude clamped";
  EXPECT_NEAR(datums->magnetic[0][1], -M_PI_2, 1e-12) << "longitude into (-pi, pi]";
  EXPECT_EQ(datums->magnetic[0][3], 100.0) << "a negative time is now";
  // The first two columns are compared with themselves because they were checked with a tolerance
  // above; the rest must match exactly. The bearing 0 asks how far true north is turned by the
  // world magnetic model.
  EXPECT_EQ(datums->magnetic[0], (std::vector<double>{datums->magnetic[0][0], datums->magnetic[0][1], 50.0, 100.0, 0.0,
    kelCore::COORD_SYS_LLA, kelCore::MAGVAR_TRUE, kelCore::MAGVAR_WMM, 0.0}));
  EXPECT_EQ(datums->magnetic[1][3], 7.0);

  // For an entity, -5 is passed on as a real time, unlike in the position call above. Leaving the
  // time out means -1, which becomes the clock's 100.
  EXPECT_EQ(PIORVANE::getMagneticVariance(42, -5.0), 0.25);
  EXPECT_EQ(PIORVANE::getMagneticVariance(42), 0.25);
  EXPECT_EQ(data->asked, (std::vector<double>{-5.0, 100.0})) << "only -1 means now for an entity";
  EXPECT_EQ((std::vector<double>{datums->magnetic[2][0], datums->magnetic[2][1], datums->magnetic[2][2]}),
    (std::vector<double>{0.5, 1.0, 10.0})) << "at the entity";
  EXPECT_EQ(PIORVANE::getMagneticVariance(0), 0.25);
  // Index 4 is the fifth question, after two by position and two by entity. The origin is taken
  // without a platform request, so id 0 needs no entity.
  EXPECT_EQ((std::vector<double>{datums->magnetic[4][0], datums->magnetic[4][1], datums->magnetic[4][2]}),
    (std::vector<double>{0.1, 0.2, 30.0})) << "0 is the scenario's origin";
  EXPECT_TRUE(takeLines().empty());

  EXPECT_EQ(PIORVANE::getMagneticVariance(43), INVALID);
  EXPECT_EQ(takeLines(), error("getMagneticVariance(): Error while retrieving data for Unique ID.  Refer to "
                               "supplementary getDataPoint error message."));
  // Without the provider there is no converter, and both forms of the call give up with the same
  // message.
  adapter->setServiceProvider(nullptr);
  EXPECT_EQ(PIORVANE::getMagneticVariance(0.1, 0.2, 0.0), INVALID);
  EXPECT_EQ(PIORVANE::getMagneticVariance(42), INVALID);
  const Lines unavailable = error("getMagneticVariance(): Magnetic variance datum convert module not available.");
  EXPECT_EQ(takeLines(), (Lines{unavailable[0], unavailable[0]}));
}

TEST_F(CursorAndScreenTextsTest, TheEntityUnderTheCursorIsThePickersOrFoundInTheFocusedView)
{
  pointAt(50, 50);
  kelVisTest::StoreBuilder build(store);
  const uint64_t ship = build.addPlatform("ship");
  build.addPlatformUpdate(ship, 0.0, 0.0, 0.0, 0.0);
  store.update(1.0);
  // Having neither a picker nor a focused view is an ordinary state: 0 is answered and no line
  // appears, as the check further down confirms.
  EXPECT_EQ(PIORVANE::getMouseCursorEntity(), 0u) << "no picker and no focused view";

  osg::ref_ptr<SettablePicker> picker = new SettablePicker(viewer->getSceneManager()->getScenarioManager());
  window.picker_ = picker.get();
  EXPECT_EQ(PIORVANE::getMouseCursorPlatform(), 0u) << "nothing picked";
  // The node can be found by its id because the ship was added and the store updated above.
  picker->pick(viewer->getSceneManager()->getScenarioManager()->find(ship));
  EXPECT_EQ(PIORVANE::getMouseCursorEntity(), ship);
  EXPECT_EQ(PIORVANE::getMouseCursorPlatform(), ship);
  EXPECT_TRUE(takeLines().empty());

  // The picker is still in place with the ship picked, so the answer 0 shows that a missing focus
  // manager stops the call before the pick is used.
  window.viewer_ = nullptr;
  EXPECT_EQ(PIORVANE::getMouseCursorPlatform(), 0u);
  EXPECT_EQ(takeLines(), error("getMouseCursorPlatform(): cannot access NULL focus manager."));
}
