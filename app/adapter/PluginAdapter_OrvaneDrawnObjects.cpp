// 3-D landmarks, animated lines and circles that plug-ins draw into the scene through the drawn-object
// manager, and the WVS and DED file lists of the scenario.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/maplayers/DrawnObjectManager.h"
#include "kelData/DataStore.h"
#include "kelData/kelData.pb.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace Orvane::Plugin {

namespace {

/// The "no object" answer of the create and update operations.
constexpr int NO_OBJECT = DrawnObjectManager::FAILURE_ID;

}

void PluginAdapter_Orvane::setScenario(PIServer::BaseScenario* scenario)
{
  // The drawn objects are timed by the scenario: a new scenario gets a new, empty manager.
  drawnObjects_.reset();
  // The old manager is gone before the scenario it was built with is replaced, and the new one is
  // built only after this assignment because it takes `scenario_`. A null scenario leaves no
  // manager, and the methods below then give their failure or neutral answers.
  scenario_ = scenario;
  if (scenario_)
    drawnObjects_ = std::make_unique<DrawnObjectManager>(sceneManager_(), scenario_, server_.getConsole());
}

int PluginAdapter_Orvane::createSim3dLandmark(const PIORVANE::PISim3dLandmark* landmark)
{
  // NO_OBJECT is the single failure answer here, for a null landmark and for a missing manager
  // alike, and it is also the value handed to guarded_().
  return guarded_("createSim3dLandmark", NO_OBJECT, [&] {
    if (!landmark)
    {
      errorMsg_("createSim3dLandmark(): landmark is NULL.\n");
      return NO_OBJECT;
    }
    return drawnObjects_ ? drawnObjects_->add3dLandmark(*landmark) : NO_OBJECT;
  });
}

int PluginAdapter_Orvane::updateSim3dLandmark(int id, const PIORVANE::PISim3dLandmark* landmark)
{
  return guarded_("updateSim3dLandmark", NO_OBJECT, [&] {
    if (!landmark)
    {
      errorMsg_("updateSim3dLandmark(): landmark is NULL.\n");
      return NO_OBJECT;
    }
    return drawnObjects_ ? drawnObjects_->update3dLandmark(id, *landmark) : 1;
  });
}

int PluginAdapter_Orvane::getSim3dLandmark(int id, PIORVANE::PISim3dLandmark* landmark)
{
  return guarded_("getSim3dLandmark", 1, [&] { return drawnObjects_ ? drawnObjects_->get3dLandmark(id, landmark) : 1; });
}

int PluginAdapter_Orvane::removeSim3dLandmark(int id)
{
  // deleteObject() answers true for success, which is turned into the 0 of the plug-in interface.
  // A missing manager counts as a failure.
  return guarded_("removeSim3dLandmark", 1, [&] { return drawnObjects_ && drawnObjects_->deleteObject(id) ? 0 : 1; });
}

int PluginAdapter_Orvane::setSim3dLandmarkColor(int id, bool useOverride, unsigned int color)
{
  return guarded_("setSim3dLandmarkColor", 1,
    [&] { return drawnObjects_ ? drawnObjects_->set3dLandmarkOverrideColor(id, useOverride, color) : 1; });
}

bool PluginAdapter_Orvane::getSim3dLandmarkUsingOverrideColor(int id)
{
  return drawnObjects_ && drawnObjects_->get3dLandmarkUseOverrideColor(id);
}

unsigned int PluginAdapter_Orvane::getSim3dLandmarkOverrideColor(int id)
{
  // Without a manager the answer is 0, which by itself cannot be told from a stored colour of 0.
  return drawnObjects_ ? drawnObjects_->get3dLandmarkOverrideColor(id) : 0;
}

int PluginAdapter_Orvane::setLandmarkPreference(int id, const std::string& fieldPath, const std::string& value)
{
  return drawnObjects_ ? drawnObjects_->setLandmarkPreference(id, fieldPath, value) : 1;
}

int PluginAdapter_Orvane::getLandmarkPreference(int id, const std::string& fieldPath, std::string* value)
{
  return drawnObjects_ ? drawnObjects_->getLandmarkPreference(id, fieldPath, value) : 1;
}

int PluginAdapter_Orvane::createAnimatedLine(double latBegin, double lonBegin, double altBegin, double latEnd,
  double lonEnd, double altEnd, unsigned int stipple1, unsigned int stipple2, unsigned int color1,
  unsigned int color2, double lineWidth, int, double shiftsPerSecond, double beginTime, double endTime,
  bool disableDepth)
{
  // The number of arc segments is the manager's own.
  return guarded_("createAnimatedLine", NO_OBJECT, [&] {
    return drawnObjects_ ? drawnObjects_->addLine(latBegin, lonBegin, altBegin, latEnd, lonEnd, altEnd, stipple1,
                             stipple2, color1, color2, lineWidth, shiftsPerSecond, beginTime, endTime, disableDepth)
                         : NO_OBJECT;
  });
}

int PluginAdapter_Orvane::createCircle(double lat, double lon, double alt, double radius, unsigned int color,
  double lineWidth, double beginTime, double endTime, bool disableDepth)
{
  return guarded_("createCircle", NO_OBJECT, [&] {
    return drawnObjects_
      ? drawnObjects_->addCircle(lat, lon, alt, radius, color, lineWidth, beginTime, endTime, disableDepth)
      : NO_OBJECT;
  });
}

void PluginAdapter_Orvane::removeAnimatedLine(int id)
{
  // guarded_() works with a return value, so the lambda returns a 0 that is then dropped.
  guarded_("removeAnimatedLine", 0, [&] {
    if (drawnObjects_)
      drawnObjects_->deleteObject(id);
    return 0;
  });
}

// The name is only added to the scenario's list of WVS files. No handle is created, so the result
// is null even on success, and the unload and show operations below have nothing to act on.
void* PluginAdapter_Orvane::loadWVSFile(const std::string& fileName)
{
  // The return type is spelled out because `return nullptr` alone would make the lambda return
  // std::nullptr_t instead of void*.
  return guarded_("loadWVSFile", static_cast<void*>(nullptr), [&]() -> void* {
    if (kelData::DataStore* store = dataStore_())
    {
      kelData::DataStore::Transaction txn;
      if (kelData::ScenarioProperties* properties = store->mutable_scenarioProperties(&txn))
      {
        properties->add_wvsfile(fileName);
        // The commit follows the change and is reached only when the properties exist; otherwise
        // the transaction ends without one.
        txn.commit();
      }
    }
    return nullptr;
  });
}

int PluginAdapter_Orvane::unloadWVSFile(void*)
{
  return notSupported_("unloadWVSFile");
}

int PluginAdapter_Orvane::showWVSFile(void*, bool)
{
  return notSupported_("showWVSFile");
}

// `list` points to the accessor of one repeated field, so the WVS and DED lists share this code.
// Names go after the entries already in the vector, and a missing store or vector adds nothing.
void PluginAdapter_Orvane::appendScenarioFiles_(
  const google::protobuf::RepeatedPtrField<std::string>& (kelData::ScenarioProperties::*list)() const,
  std::vector<std::string>* files) const
{
  const kelData::DataStore* store = dataStore_();
  if (!store || !files)
    return;
  kelData::DataStore::Transaction txn;
  if (const kelData::ScenarioProperties* properties = store->scenarioProperties(&txn))
    files->insert(files->end(), (properties->*list)().begin(), (properties->*list)().end());
}

int PluginAdapter_Orvane::getWVSFiles(std::vector<std::string>* files)
{
  // The result is 0 whether or not names were appended, so a caller learns of an empty list only
  // from the vector.
  appendScenarioFiles_(&kelData::ScenarioProperties::wvsfile, files);
  return 0;
}

int PluginAdapter_Orvane::getDEDFiles(std::vector<std::string>* files)
{
  appendScenarioFiles_(&kelData::ScenarioProperties::dedfile, files);
  return 0;
}

}
