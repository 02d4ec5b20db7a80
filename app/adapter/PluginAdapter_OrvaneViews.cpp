// The views and camera of the host-application calls: named views (eye positions), viewport lookup,
// fields of view, flights, the focused view's camera, camera tethers, screen positions and the
// overhead mode.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/Support.h"
#include "core/time/Angle.h"
#include "pluginapi/ServiceProvider.h"
#include "app/adapter/ViewportByName.h"
#include "kelNotify/ErrorLineRecorder.h"
#include "kelUtil/ScreenCoordinateCalculator.h"
#include "kelUtil/ViewpointPositions.h"
#include "kelVis/AveragePositionNode.h"
#include "kelVis/CentroidManager.h"
#include "kelVis/EntityNode.h"
#include "kelVis/EyePositionManager.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"

namespace Orvane::Plugin {

namespace {

/// The plug-in API's mark of an argument that is not given.
constexpr double INVALID_DOUBLE = -999999999.0;

/// A field of view the views take: above 0 and at most 360 degrees.
bool validFov(double degrees)
{
  // A NaN fails both comparisons and is refused like 0 or 361; 360 itself is accepted.
  return degrees > 0.0 && degrees <= 360.0;
}

}

// Null without a service provider. The lookups below follow the same rule, so callers test one
// pointer and need not know which link is absent.
kelVis::View* PluginAdapter_Orvane::mainView_() const
{
  return serviceProvider_ ? serviceProvider_->mainView() : nullptr;
}

kelVis::FocusManager* PluginAdapter_Orvane::focusManager_() const
{
  return serviceProvider_ ? serviceProvider_->focusManager() : nullptr;
}

kelVis::SceneManager* PluginAdapter_Orvane::sceneManager_() const
{
  return serviceProvider_ ? serviceProvider_->sceneManager() : nullptr;
}

// get() takes the bare pointer out of the provider's smart pointer: callers borrow the manager and
// must not delete it.
kelVis::EyePositionManager* PluginAdapter_Orvane::eyePositionManager_() const
{
  return serviceProvider_ ? serviceProvider_->eyePositionManager().get() : nullptr;
}

// Null has two causes, no focus manager or no focused view; callers that must tell them apart test
// focusManager_() as well.
kelVis::View* PluginAdapter_Orvane::focusedView_() const
{
  kelVis::FocusManager* focus = focusManager_();
  return focus ? focus->getFocusedView() : nullptr;
}

// Starts from the current viewpoint, so range, heading and pitch stay as the user had them while
// the camera goes over to the node.
void PluginAdapter_Orvane::tetherViewTo_(kelVis::View& view, osg::Node* node)
{
  osgEarth::Viewpoint viewpoint = view.getViewpoint();
  // Clears an offset left from earlier camera work, which would otherwise keep the node away from
  // the centre of the view.
  viewpoint.positionOffset() = osg::Vec3d();
  view.tetherCamera(node, viewpoint, 0.0);
}

// Moves the centre and keeps range, heading and pitch. The vector is latitude, longitude and
// altitude, with the angles in radians.
void PluginAdapter_Orvane::setCenter_(kelVis::View& view, const osg::Vec3d& lla)
{
  osgEarth::Viewpoint viewpoint = view.getViewpoint();
  // GeoPoint wants x before y, that is longitude before latitude, and degrees. A position of
  // (0.5236, 1.0472, 100) becomes x = 60, y = 30, z = 100. Absolute altitude keeps the height from
  // being taken as above the terrain.
  viewpoint.focalPoint() = osgEarth::GeoPoint(osgEarth::SpatialReference::create("wgs84"),
    lla.y() * kelCore::RAD2DEG, lla.x() * kelCore::RAD2DEG, lla.z(), osgEarth::ALTMODE_ABSOLUTE);
  // The viewpoint of a tethered view carries the node it follows; unless that is removed, the
  // camera would go on following the node and not the new focal point.
  viewpoint.setNode(nullptr);
  view.setViewpoint(viewpoint, 0.0);
}

void PluginAdapter_Orvane::createView(const std::string& eyePositionString)
{
  // The guard wants a value from its body; the 0 is a filler that this void method drops, as in
  // the other void calls here.
  guarded_("createView", 0, [&] {
    if (kelVis::EyePositionManager* eyes = eyePositionManager_())
      eyes->createEyePosition(eyePositionString);
    return 0;
  });
}

// Applies a stored eye position to a view. An unknown viewport name is no error here, in contrast
// to setViewportFov().
int PluginAdapter_Orvane::changeView(const std::string& name, const std::string& viewport)
{
  return guarded_("changeView", 1, [&] {
    kelVis::EyePositionManager* eyes = eyePositionManager_();
    kelVis::View* main = mainView_();
    if (!eyes || !main)
    {
      errorMsg_("changeView(): cannot access NULL eye position manager or view manager.\n");
      return 1;
    }
    // The named viewport comes first, then the focused view, then the main view, so a target
    // always exists from here on.
    kelVis::View* target = viewportByName(main, viewport);
    if (!target)
      target = focusedView_();
    if (!target)
      target = main;
    eyes->applyEyePositionToPort(eyes->eyePositionByName(name), target);
    return 0;
  });
}

void PluginAdapter_Orvane::deleteView(const std::string& name)
{
  guarded_("deleteView", 0, [&] {
    kelVis::EyePositionManager* eyes = eyePositionManager_();
    if (!eyes)
      errorMsg_("deleteView(): cannot access NULL eye position manager.\n");
    else
      eyes->removeEyePosition(name);
    return 0;
  });
}

std::string PluginAdapter_Orvane::getCurrentViewport()
{
  // Asked separately from focusedView_(): a missing manager is an error with a message, while
  // having no focused view quietly gives an empty name.
  if (!focusManager_())
  {
    errorMsg_("getCurrentViewport(): cannot access NULL view manager.\n");
    return std::string();
  }
  kelVis::View* focused = focusedView_();
  return focused ? focused->getName() : std::string();
}

// Describes the present eye position of a view as a string. A viewport name that is not found
// gives an empty string without a message.
std::string PluginAdapter_Orvane::getViewString(const std::string& viewport)
{
  kelVis::EyePositionManager* eyes = eyePositionManager_();
  kelVis::View* main = mainView_();
  if (!eyes || !main || !focusManager_())
  {
    errorMsg_("getViewString(): cannot access NULL eye position manager or view manager.\n");
    return std::string();
  }
  kelVis::View* view = nullptr;
  if (!viewport.empty())
    view = viewportByName(main, viewport);
  else
  {
    kelVis::View* focused = focusedView_();
    // The focused view counts only if it is an inset of the main view. A negative index, as for a
    // view that is no inset of it, falls back to the main view.
    view = (focused && main->getIndexOfInset(focused) >= 0) ? focused : main;
  }
  return view ? eyes->eyePositionString(view) : std::string();
}

void PluginAdapter_Orvane::cycleEyeView(bool forward)
{
  kelVis::EyePositionManager* eyes = eyePositionManager_();
  if (eyes && focusManager_())
    eyes->cycleEyeView(focusedView_(), forward);
}

void PluginAdapter_Orvane::changeFrustum(double, double, double, double, const std::string&, bool)
{
  errorMsg_("changeFrustum(): not supported.\n");
}

int PluginAdapter_Orvane::setViewportFov(const std::string& viewport, double fovY, bool enableFovX, double fovX)
{
  return guarded_("setViewportFov", 1, [&] {
    kelVis::View* main = mainView_();
    if (!main)
    {
      errorMsg_("setViewportFov(): cannot access NULL view manager.\n");
      return 1;
    }
    // Both angles are checked before the view is touched, so a refused call changes nothing. The
    // horizontal one matters only if enabled: 60 with a disabled -1 is accepted.
    if (!validFov(fovY) || (enableFovX && !validFov(fovX)))
    {
      errorMsg_("setVieweportFov(): invalid FOV value\n");
      return 1;
    }
    kelVis::View* view = viewportByName(main, viewport);
    if (!view)
    {
      errorMsg_("setViewportFov(): cannot find viewport '" + viewport + "'.\n");
      return 1;
    }
    view->setFovY(fovY);
    // If the horizontal angle is disabled, the value given for it is ignored and not handed to the
    // view.
    view->setFovXEnabled(enableFovX);
    if (enableFovX)
      view->setFovX(fovX);
    return 0;
  });
}

int PluginAdapter_Orvane::motionFrame(const std::string& name, unsigned int frames, const std::string& viewport)
{
  // Frames count as thirtieths of a second: 45 frames make a flight of 1.5 seconds. Dividing by
  // 30.0 keeps the fraction.
  return guarded_("motionFrame", 1, [&] { return motionTime(name, frames / 30.0, viewport); });
}

// Flies the view to a named eye position. View and eye position must both exist, or nothing moves;
// an unknown viewport is no fallback to the focused view as in changeView().
int PluginAdapter_Orvane::motionTime(const std::string& name, double seconds, const std::string& viewport)
{
  return guarded_("motionTime", 1, [&] {
    kelVis::EyePositionManager* eyes = eyePositionManager_();
    kelVis::View* main = mainView_();
    if (!eyes || !main)
    {
      errorMsg_("motionTime(): cannot access NULL eye position manager or view manager.\n");
      return 1;
    }
    kelVis::EyePosition* eyePosition = eyes->eyePositionByName(name);
    kelVis::View* view = viewportByName(main, viewport);
    if (!view)
    {
      errorMsg_("motionTime(): cannot find viewport '" + viewport + "'.\n");
      return 1;
    }
    if (!eyePosition)
    {
      errorMsg_("motionTime(): cannot find eye position'" + name + "'.\n");
      return 1;
    }
    eyes->moveToEyePosition(eyePosition, view, seconds);
    return 0;
  });
}

// Ends a flight by clearing the viewpoint the view's manipulator is heading for, which leaves the
// camera where it has got to.
void PluginAdapter_Orvane::motionStop(const std::string& viewport)
{
  guarded_("motionStop", 0, [&] {
    kelVis::View* main = mainView_();
    kelVis::View* view = viewportByName(main, viewport);
    // Tested before the view so that a missing main view gets its own message and is not reported
    // as an unknown viewport.
    if (!main)
      errorMsg_("motionStop(): Internal error, Main View is undefined.\n");
    else if (!view)
      errorMsg_("motionStop(): cannot find viewport '" + viewport + "'.\n");
    else if (!view->getEarthManipulator())
      errorMsg_("motionStop(): Internal error, view " + viewport + " does not have a manipulator.\n");
    else
      view->getEarthManipulator()->clearViewpoint();
    return 0;
  });
}

// Latitude and longitude are in radians, as setCenter_() converts them. A focused view that
// followed an entity stops following it.
void PluginAdapter_Orvane::setCameraCenterPos(double lat, double lon, double alt)
{
  guarded_("setCameraCenterPos", 0, [&] {
    kelVis::View* view = focusedView_();
    if (!view)
    {
      errorMsg_("setCameraCenterPos(): cannot access NULL view manager.\n");
      return 0;
    }
    setCenter_(*view, osg::Vec3d(lat, lon, alt));
    return 0;
  });
}

// Range is in metres, the angles in radians. An argument equal to INVALID_DOUBLE leaves its part
// of the viewpoint as it is, so a plug-in can change the range alone.
void PluginAdapter_Orvane::setCameraRAE(double range, double azimuth, double elevation)
{
  guarded_("setCameraRAE", 0, [&] {
    kelVis::View* view = focusedView_();
    if (!view)
    {
      errorMsg_("setCameraRAE(): cannot access NULL view manager.\n");
      return 0;
    }
    osgEarth::Viewpoint viewpoint = view->getViewpoint();
    if (range != INVALID_DOUBLE)
      viewpoint.range() = osgEarth::Distance(range, osgEarth::Units::METERS);
    if (azimuth != INVALID_DOUBLE)
      viewpoint.heading() = osgEarth::Angle(azimuth, osgEarth::Units::RADIANS);
    // Elevation is positive with the camera above the centre, where the viewpoint's pitch is
    // negative: 0.5 is stored as -0.5. getCameraRAE() turns the sign back.
    if (elevation != INVALID_DOUBLE)
      viewpoint.pitch() = osgEarth::Angle(-elevation, osgEarth::Units::RADIANS);
    view->setViewpoint(viewpoint, 0.0);
    return 0;
  });
}

// Gives the focused view's centre in the units setCameraCenterPos() takes. Null pointers are
// skipped, so a caller can ask for single values; without a view nothing is written.
int PluginAdapter_Orvane::getCameraCenterPos(double* lat, double* lon, double* alt)
{
  kelVis::View* view = focusedView_();
  if (!view)
  {
    errorMsg_("getCameraCenterPos(): cannot access NULL view manager.\n");
    return 1;
  }
  const osg::Vec3d lla = kelUtil::ViewpointPositions::centerLla(view->getViewpoint());
  if (lat)
    *lat = lla.x();
  if (lon)
    *lon = lla.y();
  if (alt)
    *alt = lla.z();
  return 0;
}

int PluginAdapter_Orvane::getCameraRAE(double* range, double* azimuth, double* elevation)
{
  kelVis::View* view = focusedView_();
  if (!view)
  {
    errorMsg_("getCameraRAE(): cannot access NULL view manager.\n");
    return 1;
  }
  const osgEarth::Viewpoint viewpoint = view->getViewpoint();
  if (range)
    *range = viewpoint.range().value().as(osgEarth::Units::METERS);
  if (azimuth)
    *azimuth = viewpoint.heading().value().as(osgEarth::Units::RADIANS);
  // The sign change mirrors setCameraRAE(); if one of the two is altered, a value read and set
  // again would tip the camera over.
  if (elevation)
    *elevation = -viewpoint.pitch().value().as(osgEarth::Units::RADIANS);
  return 0;
}

// Gives where the camera itself is, not the point it looks at. Without a focused view the result
// is 2, where the neighbouring getters return 1.
int PluginAdapter_Orvane::getEyePosition(double* lat, double* lon, double* alt)
{
  kelVis::View* view = focusedView_();
  if (!view)
  {
    errorMsg_("getEyePosition(): cannot access NULL view manager.\n");
    return 2;
  }
  const osg::Vec3d lla = kelUtil::ViewpointPositions::eyeLla(*view);
  if (lat)
    *lat = lla.x();
  if (lon)
    *lon = lla.y();
  if (alt)
    *alt = lla.z();
  return 0;
}

// An id of 0 releases the camera. The scenario manager and the viewport must be valid for that
// case too, as they are checked first.
int PluginAdapter_Orvane::tetherCamera(const std::string& viewport, unsigned long id)
{
  return guarded_("tetherCamera", 1, [&] {
    kelVis::SceneManager* scene = sceneManager_();
    if (!scene || !scene->getScenarioManager())
    {
      errorMsg_("tetherCamera(): invalid internal configuration.\n");
      return 1;
    }
    kelVis::View* view = viewportByName(mainView_(), viewport);
    if (!view)
    {
      errorMsg_("tetherCamera(): invalid viewport (" + viewport + ").\n");
      return 1;
    }
    if (id == 0)
    {
      // The named view's camera stays where it looks now, no longer following anything.
      if (view->getCameraTether())
        setCenter_(*view, kelUtil::ViewpointPositions::centerLla(view->getViewpoint()));
      return 0;
    }
    kelVis::EntityNode* node = scene->getScenarioManager()->find(id);
    if (!node)
    {
      errorMsg_("tetherCamera(): invalid entity (" + std::to_string(id) + ").\n");
      return 1;
    }
    tetherViewTo_(*view, node);
    return 0;
  });
}

// Tethers the view to one node that stands for the average position of several entities.
int PluginAdapter_Orvane::tetherCamera(const std::string& viewport, const std::vector<unsigned long>& ids)
{
  return guarded_("tetherCamera", 1, [&] {
    kelVis::SceneManager* scene = sceneManager_();
    if (!scene || !scene->getScenarioManager() || !scene->getCentroidManager())
    {
      errorMsg_("tetherCamera(): invalid internal configuration.\n");
      return 1;
    }
    kelVis::View* view = viewportByName(mainView_(), viewport);
    if (!view)
    {
      errorMsg_("tetherCamera(): invalid viewport (" + viewport + ").\n");
      return 1;
    }
    std::vector<kelVis::EntityNode*> nodes;
    for (unsigned long id : ids)
    {
      kelVis::EntityNode* node = scene->getScenarioManager()->find(id);
      // The ids are resolved before the centroid is made, so a single unknown id ends the call
      // with the camera still where it was.
      if (!node)
      {
        errorMsg_("tetherCamera(): invalid entity (" + std::to_string(id) + ").\n");
        return 1;
      }
      nodes.push_back(node);
    }
    kelVis::AveragePositionNode* centroid = scene->getCentroidManager()->createCentroid(nodes);
    if (!centroid)
    {
      errorMsg_("tetherCamera(): unable to create tether node.\n");
      return 1;
    }
    tetherViewTo_(*view, centroid);
    return 0;
  });
}

unsigned long PluginAdapter_Orvane::getCameraTetherId(const std::string& viewport)
{
  // The return type is spelled out because the branches return a plain 0 and an entity id, from
  // which one type could not be deduced. 0 stands for an error as well as for a view without an
  // entity; only the message tells them apart.
  return guarded_("getCameraTetherId", 0ul, [&]() -> unsigned long {
    if (!sceneManager_())
    {
      errorMsg_("getCameraTetherId(): cannot access NULL scene manager.\n");
      return 0;
    }
    kelVis::View* view = viewportByName(mainView_(), viewport);
    if (!view)
    {
      errorMsg_("getCameraTetherId(): invalid viewport (" + viewport + ").\n");
      return 0;
    }
    const kelVis::EntityNode* node = view->getEntityNode();
    return node ? node->getId() : 0;
  });
}

int PluginAdapter_Orvane::getCameraTetherIds(std::vector<unsigned long>& ids, const std::string& viewport)
{
  return guarded_("getCameraTetherIds", 1, [&] {
    if (!sceneManager_())
    {
      errorMsg_("getCameraTetherIds(): cannot access NULL scene manager.\n");
      return 1;
    }
    kelVis::View* view = viewportByName(mainView_(), viewport);
    if (!view)
    {
      errorMsg_("getCameraTetherIds(): invalid viewport (" + viewport + ").\n");
      return 1;
    }
    // Cleared after the checks, so on failure the caller's list keeps its old contents.
    ids.clear();
    // A view tethered by the list form of tetherCamera() hangs on a centroid, which gives back
    // several ids; otherwise the single entity is listed. A view without either gives an empty
    // list and still returns 0.
    if (const auto* centroid = dynamic_cast<const kelVis::AveragePositionNode*>(view->getCameraTether()))
    {
      for (uint64_t id : centroid->getIds())
        ids.push_back(id);
    }
    else if (const kelVis::EntityNode* node = view->getEntityNode())
      ids.push_back(node->getId());
    return 0;
  });
}

void PluginAdapter_Orvane::loadViewFile(const std::string& file)
{
  guarded_("loadViewFile", 0, [&] {
    kelVis::EyePositionManager* eyes = eyePositionManager_();
    if (!support_ || !eyes)
    {
      errorMsg_("loadViewFile(): cannot access invalid support or eye position manager.\n");
      return 0;
    }
    if (file.empty())
    {
      errorMsg_("loadViewFile(): View filename is empty.\n");
      return 0;
    }
    // Searches for the name as a view file. An empty result has already been dealt with by
    // foundOrWarn_(), so the load below is skipped without a second message.
    const std::string found = foundOrWarn_(file, kelCore::FileSearch::FILE_VIEW,
      "loadViewFile(): cannot find view file: " + kelCore::toNativeSeparators(file));
    // A non-zero result of loadFile() is a failure; the message names the file as the plug-in gave
    // it, not the path that was found.
    if (!found.empty() && eyes->loadFile(found) != 0)
      errorMsg_("loadViewFile(): cannot load view file: " + kelCore::toNativeSeparators(file) + "\n");
    return 0;
  });
}

int PluginAdapter_Orvane::saveViewFile(const std::string& file)
{
  return guarded_("saveViewFile", 1, [&] {
    if (file.empty())
    {
      errorMsg_("saveViewFile(): must specify a filename\n");
      return 1;
    }
    kelVis::EyePositionManager* eyes = eyePositionManager_();
    // A manager that cannot write the file tells the file and the cause; where none keeps the views it is told here.
    const kelNotify::ErrorLineRecorder told;
    // Environment variables in the name are expanded for saving, while the message below shows the
    // name as it was given.
    if (eyes && eyes->saveFile(kelCore::expandEnv(file)) == 0)
      return 0;
    // Recorded lines mean the manager has already explained the failure. The recorder must exist
    // before saveFile() runs, or its lines would be missed and a second, misleading message would
    // follow.
    if (told.lines().empty())
      errorMsg_("Could not save the view file " + kelCore::toNativeSeparators(file) + ": no views are kept\n");
    return 1;
  });
}

// Projects a geodetic position into the named view. An unknown view returns the invalid-input code
// and leaves x and y as they were.
PIORVANE::GTSXYReturnCode PluginAdapter_Orvane::geodeticToScreenXY(double lat, double lon, double alt, double* x,
  double* y, const std::string& viewName)
{
  kelVis::View* main = mainView_();
  kelVis::ViewManager* views = main ? main->getViewManager() : nullptr;
  kelVis::View* view = views ? views->getViewByName(viewName) : nullptr;
  if (!view)
    return PIORVANE::GTSXY_INVALID_INPUT;
  kelUtil::ScreenCoordinateCalculator calculator;
  calculator.updateMatrix(*view);
  const kelUtil::ScreenCoordinate coordinate = calculator.calculateLla(osg::Vec3d(lat, lon, alt));
  // Written before the position is judged, so a caller also gets coordinates along with the
  // behind-camera and off-screen codes and must check the code before drawing there.
  if (x)
    *x = coordinate.position().x();
  if (y)
    *y = coordinate.position().y();
  // Tested before off-screen, so a point that is both is reported as behind the camera.
  if (coordinate.isBehindCamera())
    return PIORVANE::GTSXY_BEHIND_CAMERA;
  return coordinate.isOffScreen() ? PIORVANE::GTSXY_OFF_SCREEN : PIORVANE::GTSXY_SUCCESS;
}

// False also when no view has the focus, so it does not tell whether there is a view at all.
bool PluginAdapter_Orvane::getOverheadMode()
{
  kelVis::View* focused = focusedView_();
  return focused && focused->isOverheadEnabled();
}

}
