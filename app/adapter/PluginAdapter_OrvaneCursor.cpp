// The mouse cursor's entity and geodetic position, terrain altitudes in a vertical datum, and the
// magnetic variance at a position or an entity.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <algorithm>
#include <cmath>
#include <QMainWindow>
#include <osgEarth/GeoPoint>
#include <osgEarth/SpatialReference>
#include "app/adapter/Support.h"
#include "core/time/Angle.h"
#include "pluginapi/ServiceProvider.h"
#include "core/time/TimeStamp.h"
#include "kelData/DataStore.h"
#include "kelUtil/MousePositionManipulator.h"
#include "kelVis/EntityNode.h"
#include "kelVis/FocusManager.h"
#include "kelVis/Picker.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "pluginapi/PICoordReferenceFrame.h"
#include "pluginapi/PIPlatformPoint.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "utils/qt/DatumConvertInterface.h"

namespace Orvane::Plugin {

namespace {

/// The plug-in API's mark of a value that is not known.
constexpr double INVALID_DOUBLE = -999999999.0;
constexpr double TWO_PI = 2.0 * M_PI;

/// The angle (radians) brought into (-pi, pi]; sets `wasZero` when a whole number of turns left nothing.
double angleIntoHalfTurn(double angle, bool* wasZero)
{
  *wasZero = false;
  // Angles already within half a turn, both ends included, come back untouched, so a plain zero
  // returns here without setting `wasZero`.
  if (std::abs(angle) <= M_PI)
    return angle;
  if (angle < 0.0 || angle >= TWO_PI)
  {
    // std::fmod keeps the sign of its first argument, so -450 degrees leaves -90, which the steps
    // below turn into 270 and then back into -90. In the same way 450 leaves 90, and -540 leaves
    // -180, which ends as 180.
    angle = std::fmod(angle, TWO_PI);
    // The tolerance absorbs rounding, since a number of whole turns may leave a tiny remainder
    // rather than an exact zero.
    if (std::abs(angle) < 1e-10)
    {
      *wasZero = true;
      return 0.0;
    }
  }
  if (angle < 0.0)
    angle += TWO_PI;
  if (angle > M_PI)
    angle -= TWO_PI;
  return angle;
}

/// The latitude (radians) brought into (-pi, pi] and then onto [-pi/2, pi/2].
double latitudeIntoRange(double lat)
{
  bool wasZero = false;
  lat = angleIntoHalfTurn(lat, &wasZero);
  // A latitude past a pole is pinned to the pole, not mirrored over it: 100 degrees becomes 90,
  // and 200 degrees becomes first -160 and then -90. Whole turns come back as 0 and need no clamp.
  return wasZero ? lat : std::clamp(lat, -M_PI_2, M_PI_2);
}

}

// A null manipulator is reported and then stored all the same. From then on the cursor and terrain
// methods take their own null branches until another manipulator is set.
void PluginAdapter_Orvane::setMousePositions(const kelUtil::MousePositionManipulator* manipulator)
{
  if (!manipulator)
    errorMsg_("setMousePositions():cannot set NULL mouse handler.\n");
  mousePositions_ = manipulator;
}

unsigned long PluginAdapter_Orvane::getMouseCursorEntity()
{
  return mouseCursorEntity_("getMouseCursorEntity", false);
}

unsigned long PluginAdapter_Orvane::getMouseCursorPlatform()
{
  return mouseCursorEntity_("getMouseCursorPlatform", true);
}

// The answer 0 stands for no entity as well as for a failure. `operation` is the public caller's
// name and serves only the error text. The picker is asked first; the scenario search is the
// fallback.
unsigned long PluginAdapter_Orvane::mouseCursorEntity_(const char* operation, bool platformOnly) const
{
  if (!mousePositions_)
  {
    errorMsg_(std::string(operation) + "(): cannot access NULL mouse event handler.\n");
    return 0;
  }
  kelVis::FocusManager* focus = focusManager_();
  if (!focus)
  {
    errorMsg_(std::string(operation) + "(): cannot access NULL focus manager.\n");
    return 0;
  }
  // When there is a picker its answer is final: an empty pick returns 0 and does not fall through
  // to the search below.
  if (const kelVis::Picker* picker = serviceProvider_ ? serviceProvider_->picker() : nullptr)
  {
    const kelVis::EntityNode* picked = platformOnly ? picker->pickedPlatform() : picker->pickedEntity();
    return picked ? picked->getId() : 0;
  }
  kelVis::SceneManager* scene = sceneManager_();
  kelVis::ScenarioManager* scenario = scene ? scene->getScenarioManager() : nullptr;
  kelVis::View* view = focus->getFocusedView();
  if (!scenario || !view)
    return 0;
  double x = 0.0, y = 0.0;
  mousePositions_->getLastXY(x, y);
  const kelVis::EntityNode* found = scenario->find(view, static_cast<float>(x), static_cast<float>(y),
    platformOnly ? kelData::PLATFORM : kelData::ALL);
  // dynamic_cast of a null pointer gives null, so this covers an empty search as well as a hit
  // that is not a platform node.
  if (platformOnly && !dynamic_cast<const kelVis::PlatformNode*>(found))
    return 0;
  return found ? found->getId() : 0;
}

// The null altitude passed to mouseCursorLla_() skips the elevation lookup. On failure the outputs
// that were given become INVALID_DOUBLE, so a caller does not go on with an older position.
bool PluginAdapter_Orvane::getMostRecentCursorLatLon(double* lat, double* lon)
{
  if (!mousePositions_)
    errorMsg_("getMostRecentCursorLatLon: NULL mouse handler, cannot get mouse cursor\n");
  // mouseCursorLla_() dereferences the manipulator without a test, so the null check has to come
  // first in this condition.
  if (!mousePositions_ || mouseCursorLla_(nullptr, lat, lon, nullptr, DOVeri::PI_VERTDATA_WGS84) != 0)
  {
    if (lat)
      *lat = INVALID_DOUBLE;
    if (lon)
      *lon = INVALID_DOUBLE;
    return false;
  }
  return true;
}

// Returns 0 with a position, 1 when the cursor yields none and 2 without a manipulator. Latitude
// and longitude are in radians, and each output pointer may be null.
int PluginAdapter_Orvane::getMouseCursorLLA(double* lat, double* lon, double* alt, DOVeri::PIVerticalDatum_t datum)
{
  if (!mousePositions_)
  {
    errorMsg_("getMouseCursorLLA(): cannot access NULL mouse event handler.\n");
    return 2;
  }
  return mouseCursorLla_(nullptr, lat, lon, alt, datum);
}

int PluginAdapter_Orvane::getMouseCursorLLA(int x, int y, double* lat, double* lon, double* alt,
  DOVeri::PIVerticalDatum_t datum)
{
  if (!mousePositions_)
  {
    errorMsg_("getMouseCursorLLA(): cannot access NULL mouse event handler.\n");
    return 2;
  }
  const PIServer::PluginServerQt* server = qtServer_();
  const QWidget* canvas = server ? server->qtGlCanvas() : nullptr;
  const QMainWindow* window = server ? server->qtMainWindow() : nullptr;
  // Without the canvas or the window the pixel cannot be mapped, so `x` and `y` are dropped and
  // the last cursor position answers instead.
  if (!canvas || !window)
    return mouseCursorLla_(nullptr, lat, lon, alt, datum);
  // From the main window's top-left origin to the canvas's bottom-left one.
  const QPoint inCanvas = canvas->mapFromGlobal(window->mapToGlobal(QPoint(x, y)));
  // Qt counts rows downwards from the top, so the row is flipped, and the -1 keeps it within the
  // canvas. With a height of 600, row 0 becomes 599 and row 599 becomes 0.
  const double point[2] = {static_cast<double>(inCanvas.x()), static_cast<double>(canvas->height() - inCanvas.y() - 1)};
  return mouseCursorLla_(point, lat, lon, alt, datum);
}

int PluginAdapter_Orvane::mouseCursorLla_(const double* point, double* lat, double* lon, double* alt,
  DOVeri::PIVerticalDatum_t datum)
{
  const bool withElevation = alt != nullptr;
  const osg::Vec3d lla =
    point ? mousePositions_->getLLA(point[0], point[1], withElevation) : mousePositions_->getLLA(withElevation);
  // The manipulator answers in degrees with the latitude first. A latitude beyond a full turn
  // cannot be real, so it is taken to mean no position, and the outputs stay untouched.
  if (lla.x() < -360.0 || lla.x() > 360.0)
    return 1;
  const double latRadians = lla.x() * kelCore::DEG2RAD;
  const double lonRadians = lla.y() * kelCore::DEG2RAD;
  if (lat)
    *lat = latRadians;
  if (lon)
    *lon = lonRadians;
  if (alt)
    *alt = convertVDatumForLLA_(latRadians, lonRadians, lla.z(), datum);
  return 0;
}

double PluginAdapter_Orvane::getAltitudeForLL(double lat, double lon, DOVeri::PIVerticalDatum_t datum)
{
  if (!mousePositions_)
  {
    errorMsg_("getAltitudeForLL(): cannot access NULL mouse event handler.\n");
    return 0.0;
  }
  // GeoPoint takes longitude before latitude, and this reference works in degrees, while the
  // arguments arrive in radians.
  const osgEarth::GeoPoint point(osgEarth::SpatialReference::create("wgs84"), lon * kelCore::RAD2DEG,
    lat * kelCore::RAD2DEG, 0.0, osgEarth::ALTMODE_ABSOLUTE);
  double elevation = 0.0;
  if (mousePositions_->getElevation(point, elevation) != 0)
    return 0.0;
  return convertVDatumForLLA_(lat, lon, elevation, datum);
}

double PluginAdapter_Orvane::convertVDatumForLLA_(double lat, double lon, double alt,
  DOVeri::PIVerticalDatum_t datum) const
{
  // The marker for a missing height has to be caught before the conversion, which would otherwise
  // treat it as a real altitude.
  if (alt == kelUtil::MousePositionManipulator::INVALID_POSITION_VALUE)
    return 0.0;
  if (!pluginApi_ || !pluginApi_->isScenarioInitialized() || datum == DOVeri::PI_VERTDATA_WGS84 || !serviceProvider_)
    return alt;
  // A datum other than the two tested below keeps WGS84 as its target and a zero offset.
  kelCore::VerticalDatum target = kelCore::VERTDATUM_WGS84;
  double offset = 0.0;
  if (datum == DOVeri::PI_VERTDATA_MSL)
    target = kelCore::VERTDATUM_MSL;
  else if (datum == DOVeri::PI_VERTDATA_USER)
  {
    target = kelCore::VERTDATUM_USER;
    if (const kelData::DataStore* store = dataStore_())
    {
      kelData::DataStore::Transaction txn;
      const kelData::ScenarioProperties* properties = store->scenarioProperties(&txn);
      if (properties)
        offset = properties->coordinateframe().verticaldatumuservalue();
    }
  }
  const kelCore::TimeStamp now(pluginApi_->getReferenceYear(), pluginApi_->clockGetTime());
  return serviceProvider_->datumConvert()->convertVerticalDatum(kelCore::Vec3(lat, lon, alt), now,
    kelCore::COORD_SYS_LLA, kelCore::VERTDATUM_WGS84, target, offset);
}

double PluginAdapter_Orvane::getMagneticVariance(double lat, double lon, double alt, double time)
{
  if (!serviceProvider_ || !pluginApi_)
  {
    errorMsg_("getMagneticVariance(): Magnetic variance datum convert module not available.\n");
    return INVALID_DOUBLE;
  }
  return magneticVariance_(lat, lon, alt, time < 0.0 ? pluginApi_->clockGetTime() : time);
}

double PluginAdapter_Orvane::getMagneticVariance(unsigned long id, double time)
{
  if (!serviceProvider_ || !pluginApi_)
  {
    errorMsg_("getMagneticVariance(): Magnetic variance datum convert module not available.\n");
    return INVALID_DOUBLE;
  }
  // Only exactly -1.0 stands for the current clock time here, whereas the form that takes a
  // position reads any negative time that way.
  if (time == -1.0)
    time = pluginApi_->clockGetTime();
  // Id 0 asks for the variance at the scenario's origin, without a data point lookup.
  if (id == 0)
    return magneticVariance_(pluginApi_->getLatitudeOrigin(), pluginApi_->getLongitudeOrigin(),
      pluginApi_->getAltitudeOrigin(), time);
  DOVeri::PIPlatformPoint point;
  if (pluginApi_->getDataPoint(id, time, &point, DOVeri::PI_RETRIEVE_INTERPOLATE,
        DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA)) != 0)
  {
    errorMsg_("getMagneticVariance(): Error while retrieving data for Unique ID.  Refer to supplementary getDataPoint "
              "error message.\n");
    return INVALID_DOUBLE;
  }
  return magneticVariance_(point.position.x, point.position.y, point.position.z, time);
}

// Both public forms have already checked the service provider and the plug-in API, which are
// dereferenced here without a test.
double PluginAdapter_Orvane::magneticVariance_(double lat, double lon, double alt, double time) const
{
  bool wasZero = false;
  const kelCore::Vec3 position(latitudeIntoRange(lat), angleIntoHalfTurn(lon, &wasZero), alt);
  const kelCore::TimeStamp when(pluginApi_->getReferenceYear(), time);
  // The variance is read off by converting a true bearing of 0: what the WMM model makes of it is
  // the difference between the two norths.
  return serviceProvider_->datumConvert()->convertMagneticDatum(position, when, 0.0, kelCore::COORD_SYS_LLA,
    kelCore::MAGVAR_TRUE, kelCore::MAGVAR_WMM, 0.0);
}

}
