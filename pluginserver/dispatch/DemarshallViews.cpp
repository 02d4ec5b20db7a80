// The handlers of the application calls that drive the 3-D display: views
// and camera, cursor and selection, magnetic variance, range tool, lines and
// circles, screen overlays, landmarks, context menus, bookmarks, hooks, HUD
// windows and replay. Entity ids travel as the address of the caller's
// 64-bit value; every address that a handler reads through is tested.

#include "pluginserver/dispatch/Demarshall.h"

#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

void* Demarshall::orvaneQueryOverhead(PluginClientData*, void*)
{
  return api_->getOverheadMode() ? reinterpret_cast<void*>(1) : nullptr;
}

void* Demarshall::orvaneOverheadRecentLatLon(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_POINTER>(record, "orvaneOverheadRecentLatLon");
  api_->getMostRecentCursorLatLon(static_cast<double*>(r.pointer), static_cast<double*>(r.pointer2));
  return nullptr;
}

void* Demarshall::orvaneCurrentSelection(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_POINTER>(record, "orvaneCurrentSelection");
  if (r.pointer)
    *static_cast<uint64_t*>(r.pointer) = api_->getCurrentSelection();
  else if (r.pointer2)
    api_->setCurrentSelection(*static_cast<uint64_t*>(r.pointer2));
  else
    throw InvalidParameters("orvaneCurrentSelection");
  return nullptr;
}

void* Demarshall::orvaneMagneticVariance(PluginClientData*, void* record)
{
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  if (validCatchAll_(r, 0, 4, 0, 0))
    r->doubles[0] = api_->getMagneticVariance(r->doubles[0], r->doubles[1], r->doubles[2], r->doubles[3]);
  else if (validCatchAll_(r, 0, 2, 1, 0) && r->pointers[0])
    r->doubles[0] = api_->getMagneticVariance(*static_cast<uint64_t*>(r->pointers[0]), r->doubles[1]);
  else if (validCatchAll_(r, 0, 1, 1, 0) && r->pointers[0])
    r->doubles[0] = api_->getMagneticVariance(*static_cast<uint64_t*>(r->pointers[0]), -1.0);
  else
    throw InvalidParameters("orvaneMagneticVariance");
  return nullptr;
}

void* Demarshall::orvaneRangeRemoveAll(PluginClientData*, void*)
{
  api_->rangeRemoveAll();
  return nullptr;
}

void* Demarshall::orvaneRangeAssociationOpts(PluginClientData*, void* record)
{
  const char* name = "orvaneRangeAssociationOpts";
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  if (!validCatchAll_(r, 2, 0, 2, 0))
    throw InvalidParameters(name);
  const uint64_t begin = at_<uint64_t>(r->pointers[0], name);
  const uint64_t end = at_<uint64_t>(r->pointers[1], name);
  api_->rangeAssociationOptions(begin, end, r->ints[0] != 0, PIORVANE::EEarthModelCalculations_t(r->ints[1]));
  return nullptr;
}

void* Demarshall::orvaneRemoveAnimatedLine(PluginClientData*, void* record)
{
  api_->removeAnimatedLine(record_<int32_t>(record, "orvaneRemoveAnimatedLine"));
  return nullptr;
}

void* Demarshall::orvaneCreateAnimatedLine(PluginClientData*, void* record)
{
  const char* name = "orvaneCreateAnimatedLine";
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  if (!validCatchAll_(r, 6, 10, 1, 0))
    throw InvalidParameters(name);
  int32_t& id = at_<int32_t>(r->pointers[0], name);
  const auto& d = r->doubles;
  const auto& i = r->ints;
  id = api_->createAnimatedLine(d[0], d[1], d[2], d[3], d[4], d[5], uint32_t(i[0]), uint32_t(i[1]), uint32_t(i[2]),
                                uint32_t(i[3]), d[6], i[4], d[7], d[8], d[9], i[5] != 0);
  return nullptr;
}

void* Demarshall::orvaneCreateCircle(PluginClientData*, void* record)
{
  const char* name = "orvaneCreateCircle";
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  if (!validCatchAll_(r, 2, 7, 1, 0))
    throw InvalidParameters(name);
  int32_t& id = at_<int32_t>(r->pointers[0], name);
  const auto& d = r->doubles;
  id = api_->createCircle(d[0], d[1], d[2], d[3], uint32_t(r->ints[0]), d[4], d[5], d[6], r->ints[1] != 0);
  return nullptr;
}

void* Demarshall::orvaneEntityCalculation(PluginClientData*, void* record)
{
  const char* name = "orvaneEntityCalculation";
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  if (!validCatchAll_(r, 3, 1, 2, 0))
    throw InvalidParameters(name);
  const uint64_t id = at_<uint64_t>(r->pointers[0], name);
  auto& values = at_<std::vector<double>>(r->pointers[1], name);
  r->ints[1] = api_->calculateEntityValue(PIORVANE::PIEntityCalculation(r->ints[2]), id, r->doubles[0], values);
  return nullptr;
}

void* Demarshall::orvaneScriptViews(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneScriptViews");
  auto& s = r.strings;
  auto& d = r.doubles;
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 0, 0, "orvaneScriptViews.cycleEyeView");
    api_->cycleEyeView(r.ints[1] != 0);
    break;
  case 1:
    require_(r, 1, 0, 0, 1, "orvaneScriptViews.createView");
    api_->createView(s[0]);
    break;
  case 2:
    require_(r, 1, 0, 0, 2, "orvaneScriptViews.changeView");
    api_->changeView(s[0], s[1]);
    break;
  case 3:
    require_(r, 1, 0, 0, 1, "orvaneScriptViews.deleteView");
    api_->deleteView(s[0]);
    break;
  case 4:
    require_(r, 2, 4, 0, 1, "orvaneScriptViews.changeFrustum");
    api_->changeFrustum(d[0], d[1], d[2], d[3], s[0], r.ints[1] != 0);
    break;
  case 5:
    require_(r, 2, 0, 0, 2, "orvaneScriptViews.motionFrame");
    api_->motionFrame(s[0], uint32_t(r.ints[1]), s[1]);
    break;
  case 6:
    require_(r, 1, 1, 0, 2, "orvaneScriptViews.motionTime");
    api_->motionTime(s[0], d[0], s[1]);
    break;
  case 7:
    require_(r, 1, 0, 0, 1, "orvaneScriptViews.motionStop");
    api_->motionStop(s[0]);
    break;
  case 8:
    require_(r, 1, 0, 0, 1, "orvaneScriptViews.getCurrentViewport");
    s[0] = api_->getCurrentViewport();
    break;
  case 9:
    require_(r, 1, 0, 0, 1, "orvaneScriptViews.getViewString");
    s[0] = api_->getViewString(s[0]);
    break;
  case 10:
  {
    const char* name = "orvaneScriptViews.tetherCamera";
    require_(r, 1, 0, 1, 1, name);
    const int result = api_->tetherCamera(s[0], at_<uint64_t>(r.pointers[0], name));
    if (r.ints.size() >= 2)
      r.ints[1] = result;
    break;
  }
  case 11:
    require_(r, 1, 0, 0, 1, "orvaneScriptViews.loadViewFile");
    api_->loadViewFile(s[0]);
    break;
  case 12:
    require_(r, 1, 3, 0, 0, "orvaneScriptViews.setCameraCenterPos");
    api_->setCameraCenterPos(d[0], d[1], d[2]);
    break;
  case 13:
    require_(r, 1, 3, 0, 0, "orvaneScriptViews.setCameraRAE");
    api_->setCameraRAE(d[0], d[1], d[2]);
    break;
  case 14:
    require_(r, 2, 0, 3, 0, "orvaneScriptViews.getCameraCenterPos");
    r.ints[1] = api_->getCameraCenterPos(static_cast<double*>(r.pointers[0]), static_cast<double*>(r.pointers[1]),
                                         static_cast<double*>(r.pointers[2]));
    break;
  case 15:
    require_(r, 2, 0, 3, 0, "orvaneScriptViews.getCameraRAE");
    r.ints[1] = api_->getCameraRAE(static_cast<double*>(r.pointers[0]), static_cast<double*>(r.pointers[1]),
                                   static_cast<double*>(r.pointers[2]));
    break;
  case 16:
    require_(r, 2, 0, 3, 0, "orvaneScriptViews.getEyePosition");
    r.ints[1] = api_->getEyePosition(static_cast<double*>(r.pointers[0]), static_cast<double*>(r.pointers[1]),
                                     static_cast<double*>(r.pointers[2]));
    break;
  case 17:
    require_(r, 2, 0, 0, 1, "orvaneScriptViews.saveViewFile");
    r.ints[1] = api_->saveViewFile(s[0]);
    break;
  case 18:
  {
    const char* name = "orvaneScriptViews.getCameraTetherId";
    require_(r, 1, 0, 1, 1, name);
    uint64_t& id = at_<uint64_t>(r.pointers[0], name);
    id = api_->getCameraTetherId(s[0]);
    break;
  }
  case 19:
  {
    require_(r, 2, 1, 0, 1, "orvaneScriptViews.setViewportFov");
    const bool flag = r.ints.size() >= 3 && r.ints[2] != 0;
    const double second = d.size() >= 2 ? d[1] : 60.0;
    r.ints[1] = api_->setViewportFov(s[0], d[0], flag, second);
    break;
  }
  case 20:
  {
    const char* name = "orvaneScriptViews.tetherCamera";
    require_(r, 2, 0, 1, 1, name);
    r.ints[1] = api_->tetherCamera(s[0], at_<std::vector<unsigned long>>(r.pointers[0], name));
    break;
  }
  case 21:
  {
    const char* name = "orvaneScriptViews.getCameraTetherIds";
    require_(r, 2, 0, 1, 1, name);
    r.ints[1] = api_->getCameraTetherIds(at_<std::vector<unsigned long>>(r.pointers[0], name), s[0]);
    break;
  }
  default:
    throw InvalidParameters("orvaneScriptViews");
  }
  return nullptr;
}

void* Demarshall::orvaneOverlays(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneOverlays");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 0, 0, "orvaneOverlays.setSimOverlayFormat");
    api_->setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t(r.ints[1]));
    break;
  case 1:
    require_(r, 2, 0, 0, 0, "orvaneOverlays.setSimOverlayTimeFormat");
    api_->setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t(r.ints[1]));
    break;
  case 2:
    require_(r, 2, 0, 0, 0, "orvaneOverlays.showHeadingCompass");
    api_->showHeadingCompass(r.ints[1] != 0);
    break;
  case 3:
    require_(r, 2, 0, 0, 0, "orvaneOverlays.showWindCompass");
    api_->showWindCompass(r.ints[1] != 0);
    break;
  case 4:
  {
    const char* name = "orvaneOverlays.getSimOverlayFormat";
    require_(r, 1, 0, 1, 0, name);
    auto& result = at_<int32_t>(r.pointers[0], name);
    result = api_->getSimOverlayFormat();
    break;
  }
  case 5:
  {
    const char* name = "orvaneOverlays.getSimOverlayTimeFormat";
    require_(r, 1, 0, 1, 0, name);
    auto& result = at_<int32_t>(r.pointers[0], name);
    result = api_->getSimOverlayTimeFormat();
    break;
  }
  default:
    throw InvalidParameters("orvaneOverlays");
  }
  return nullptr;
}

void* Demarshall::orvaneCursorLla(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneCursorLla");
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "orvaneCursorLla.getMouseCursorLLA_1";
    require_(r, 3, 0, 3, 0, name);
    r.ints[1] = api_->getMouseCursorLLA(&at_<double>(r.pointers[0], name), &at_<double>(r.pointers[1], name),
                                        &at_<double>(r.pointers[2], name), DOVeri::PIVerticalDatum_t(r.ints[2]));
    break;
  }
  case 1:
  {
    const char* name = "orvaneCursorLla.getMouseCursorLLA_2";
    require_(r, 5, 0, 3, 0, name);
    r.ints[1] = api_->getMouseCursorLLA(r.ints[2], r.ints[3], &at_<double>(r.pointers[0], name),
                                        &at_<double>(r.pointers[1], name), &at_<double>(r.pointers[2], name),
                                        DOVeri::PIVerticalDatum_t(r.ints[4]));
    break;
  }
  case 2:
    require_(r, 2, 3, 0, 0, "orvaneCursorLla.getAltitudeForLL");
    r.doubles[0] = api_->getAltitudeForLL(r.doubles[1], r.doubles[2], DOVeri::PIVerticalDatum_t(r.ints[1]));
    break;
  case 3:
  {
    const char* name = "orvaneCursorLla.getMouseCursorEntity";
    require_(r, 1, 0, 1, 0, name);
    auto& result = at_<uint64_t>(r.pointers[0], name);
    result = api_->getMouseCursorEntity();
    break;
  }
  case 4:
  {
    const char* name = "orvaneCursorLla.getMouseCursorPlatform";
    require_(r, 1, 0, 1, 0, name);
    auto& result = at_<uint64_t>(r.pointers[0], name);
    result = api_->getMouseCursorPlatform();
    break;
  }
  case 5:
  {
    const char* name = "orvaneCursorLla.geodeticToScreenXY";
    require_(r, 2, 3, 2, 1, name);
    r.ints[1] = api_->geodeticToScreenXY(r.doubles[0], r.doubles[1], r.doubles[2], &at_<double>(r.pointers[0], name),
                                         &at_<double>(r.pointers[1], name), r.strings[0]);
    break;
  }
  default:
    throw InvalidParameters("orvaneCursorLla");
  }
  return nullptr;
}

void* Demarshall::orvaneSimLandmark(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneSimLandmark");
  switch (selector_(r))
  {
  case 1:
  {
    const char* name = "orvaneSimLandmark.createSim3dLandmark";
    require_(r, 2, 0, 1, 0, name);
    r.ints[1] = api_->createSim3dLandmark(&at_<PIORVANE::PISim3dLandmark>(r.pointers[0], name));
    break;
  }
  case 2:
  {
    const char* name = "orvaneSimLandmark.updateSim3dLandmark";
    require_(r, 3, 0, 1, 0, name);
    r.ints[2] = api_->updateSim3dLandmark(r.ints[1], &at_<PIORVANE::PISim3dLandmark>(r.pointers[0], name));
    break;
  }
  case 3:
  {
    const char* name = "orvaneSimLandmark.getSim3dLandmark";
    require_(r, 3, 0, 1, 0, name);
    r.ints[2] = api_->getSim3dLandmark(r.ints[1], &at_<PIORVANE::PISim3dLandmark>(r.pointers[0], name));
    break;
  }
  case 4:
    require_(r, 3, 0, 0, 0, "orvaneSimLandmark.removeSim3dLandmark");
    r.ints[2] = api_->removeSim3dLandmark(r.ints[1]);
    break;
  case 5:
    require_(r, 5, 0, 0, 0, "orvaneSimLandmark.setSim3dLandmarkColor");
    r.ints[1] = api_->setSim3dLandmarkColor(r.ints[2], r.ints[3] != 0, uint32_t(r.ints[4]));
    break;
  case 6:
    require_(r, 3, 0, 0, 0, "orvaneSimLandmark.getSim3dLandmarkUsingOverrideColor");
    r.ints[1] = api_->getSim3dLandmarkUsingOverrideColor(r.ints[2]) ? 1 : 0;
    break;
  case 7:
    require_(r, 3, 0, 0, 0, "orvaneSimLandmark.getSim3dLandmarkOverrideColor");
    r.ints[1] = int32_t(api_->getSim3dLandmarkOverrideColor(r.ints[2]));
    break;
  case 8:
    require_(r, 3, 0, 0, 2, "orvaneSimLandmark.setLandmarkPreference");
    r.ints[1] = api_->setLandmarkPreference(r.ints[2], r.strings[0], r.strings[1]);
    break;
  case 9:
  {
    const char* name = "orvaneSimLandmark.getLandmarkPreference";
    require_(r, 3, 0, 1, 1, name);
    r.ints[1] = api_->getLandmarkPreference(r.ints[2], r.strings[0], &at_<std::string>(r.pointers[0], name));
    break;
  }
  default:
    throw InvalidParameters("orvaneSimLandmark");
  }
  return nullptr;
}

void* Demarshall::orvaneContextMenu(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "orvaneContextMenu");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 1, 0, "orvaneContextMenu.registerContextMenuCallback");
    r.ints[1] =
      api_->registerContextMenuCallback(caller, static_cast<PIORVANE::ContextMenuCallback*>(r.pointers[0]));
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "orvaneContextMenu.removeContextMenuCallback");
    r.ints[1] = api_->removeContextMenuCallback(static_cast<PIORVANE::ContextMenuCallback*>(r.pointers[0]));
    break;
  case 2:
    require_(r, 4, 0, 3, 1, "orvaneContextMenu.addContextMenuItem");
    r.ints[1] = api_->addContextMenuItem(caller, r.pointers[0], r.strings[0],
                                         static_cast<FunctorTwoParams__*>(r.pointers[1]), r.ints[2], r.pointers[2],
                                         r.ints[3] != 0);
    break;
  case 3:
    require_(r, 3, 0, 1, 0, "orvaneContextMenu.addContextMenuSeparator");
    r.ints[1] = api_->addContextMenuSeparator(r.pointers[0], r.ints[2]);
    break;
  case 4:
    require_(r, 2, 0, 2, 1, "orvaneContextMenu.addContextMenuSubMenu");
    r.pointers[0] = api_->addContextMenuSubMenu(r.pointers[1], r.strings[0], r.ints[1]);
    break;
  default:
    throw InvalidParameters("orvaneContextMenu");
  }
  return nullptr;
}

void* Demarshall::orvaneRangeConfiguration(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneRangeConfiguration");
  switch (selector_(r))
  {
  case 0:
    require_(r, 3, 0, 0, 1, "loadRangeConfiguration");
    r.ints[1] = api_->loadRangeConfiguration(r.strings[0], r.ints[2] != 0,
                                             r.strings.size() >= 2 ? r.strings[1] : std::string());
    break;
  case 1:
  {
    require_(r, 1, 0, 1, 0, "getRangeConfiguration");
    auto& result = at_<std::string>(r.pointers[0], "getRangeConfiguration");
    result = api_->getRangeConfiguration();
    break;
  }
  default:
    break; // an unknown selector does nothing
  }
  return nullptr;
}

void* Demarshall::orvaneBookmark(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneBookmark");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 1, 0, 2, "orvaneBookmark.addBookmarkEvent");
    r.ints[1] = api_->addBookmarkEvent(r.doubles[0], r.strings[0], r.strings[1],
                                       r.pointers.empty() ? nullptr : static_cast<void**>(r.pointers[0]));
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "orvaneBookmark.removeBookmarkEvent");
    r.ints[1] = api_->removeBookmarkEvent(r.pointers[0]);
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "orvaneBookmark.getAllBookmarkEvents");
    r.ints[1] = api_->getAllBookmarkEvents(static_cast<std::vector<void*>*>(r.pointers[0]));
    break;
  case 3:
    require_(r, 2, 0, 4, 0, "orvaneBookmark.getBookmarkEventData");
    r.ints[1] = api_->getBookmarkEventData(r.pointers[0], static_cast<double*>(r.pointers[1]),
                                           static_cast<std::string*>(r.pointers[2]),
                                           static_cast<std::string*>(r.pointers[3]));
    break;
  case 4:
    require_(r, 2, 0, 4, 0, "orvaneBookmark.getBookmarkEvent");
    r.ints[1] = api_->getBookmarkEvent(r.pointers[0], static_cast<double*>(r.pointers[1]),
                                       static_cast<std::string*>(r.pointers[2]),
                                       static_cast<std::string*>(r.pointers[3]));
    break;
  default:
    throw InvalidParameters("orvaneBookmark");
  }
  return nullptr;
}

void* Demarshall::orvaneHook(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "orvaneHook");
  switch (selector_(r))
  {
  case 0:
    require_(r, 1, 0, 1, 0, "orvaneHook.getEntityHooks");
    api_->getEntityHooks(at_<std::vector<unsigned long>>(r.pointers[0], "orvaneHook.getEntityHooks"));
    break;
  case 1:
    require_(r, 3, 0, 1, 0, "orvaneHook.setEntityHooked");
    r.ints[1] = api_->setEntityHooked(at_<uint64_t>(r.pointers[0], "orvaneHook.setEntityHooked"), r.ints[2] != 0);
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "orvaneHook.isEntityHooked");
    r.ints[1] = api_->isEntityHooked(at_<uint64_t>(r.pointers[0], "orvaneHook.isEntityHooked")) ? 1 : 0;
    break;
  case 3:
    require_(r, 2, 0, 0, 0, "orvaneHook.unhookAllEntities");
    r.ints[1] = api_->unhookAllEntities();
    break;
  case 4:
    require_(r, 2, 0, 1, 0, "orvaneHook.registerHookObserver");
    r.ints[1] = api_->registerHookObserver(caller, static_cast<PIORVANE::HookObserver*>(r.pointers[0]));
    break;
  case 5:
    require_(r, 2, 0, 1, 0, "orvaneHook.removeHookObserver");
    r.ints[1] = api_->removeHookObserver(static_cast<PIORVANE::HookObserver*>(r.pointers[0]));
    break;
  default:
    throw InvalidParameters("orvaneHook");
  }
  return nullptr;
}

void* Demarshall::orvaneHudWindow(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "orvaneHudWindow");
  auto& d = r.doubles;
  auto& p = r.pointers;
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 2, 0, 1, "orvaneHudWindow.registerHudWindow");
    r.ints[1] = api_->registerHudWindow(caller, r.strings[0], d[0], d[1]);
    break;
  case 1:
    require_(r, 2, 0, 0, 1, "orvaneHudWindow.removeHudWindow");
    r.ints[1] = api_->removeHudWindow(caller, r.strings[0]);
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "orvaneHudWindow.getAllHudWindows");
    r.ints[1] = api_->getAllHudWindows(static_cast<std::vector<std::string>*>(p[0]));
    break;
  case 3:
    require_(r, 2, 0, 2, 1, "orvaneHudWindow.getHudWindowPosition");
    r.ints[1] = api_->getHudWindowPosition(r.strings[0], static_cast<double*>(p[0]), static_cast<double*>(p[1]));
    break;
  case 4:
    require_(r, 2, 2, 0, 1, "orvaneHudWindow.setHudWindowPosition");
    r.ints[1] = api_->setHudWindowPosition(r.strings[0], d[0], d[1]);
    break;
  case 5:
    require_(r, 2, 0, 0, 1, "orvaneHudWindow.resetHudWindowPosition");
    r.ints[1] = api_->resetHudWindowPosition(r.strings[0]);
    break;
  case 6:
    require_(r, 2, 0, 0, 0, "orvaneHudWindow.resetAllHudWindowPositions");
    r.ints[1] = api_->resetAllHudWindowPositions();
    break;
  case 7:
    require_(r, 2, 0, 4, 1, "orvaneHudWindow.getHudWindowSize");
    r.ints[1] = api_->getHudWindowSize(r.strings[0], static_cast<double*>(p[0]), static_cast<double*>(p[1]),
                                       static_cast<double*>(p[2]), static_cast<double*>(p[3]));
    break;
  case 8:
    require_(r, 2, 4, 0, 1, "orvaneHudWindow.setHudWindowSize");
    r.ints[1] = api_->setHudWindowSize(caller, r.strings[0], d[0], d[1], d[2], d[3]);
    break;
  default:
    throw InvalidParameters("orvaneHudWindow");
  }
  return nullptr;
}

void* Demarshall::orvaneReplay(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "orvaneReplay");
  if (selector_(r) != 0)
    throw InvalidParameters("orvaneReplay");
  require_(r, 3, 0, 0, 2, "orvaneReplay.enableReplay");
  r.ints[1] = api_->enableReplay(r.ints[2] != 0, r.strings[0], r.strings[1]);
  return nullptr;
}

}
