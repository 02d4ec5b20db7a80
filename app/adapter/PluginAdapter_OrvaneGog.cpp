// GOG overlays for plug-ins: loaded through the scenario's GOG manager, addressed by handles that are
// the overlays' addresses and resolved anew on every call, and the plug-ins' observers of overlays
// coming and going.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "app/adapter/Support.h"
#include "app/extensions/GogManagerInstallObserver.h"
#include "pluginapi/ServiceProvider.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"
#include "kelData/DataStore.h"
#include "kelData/kelData.pb.h"
#include "kelUtil/GogManager.h"
#include "kelUtil/GogObject.h"
#include "kelVis/ColorUtils.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace Orvane::Plugin {

/// Passes the GOG manager's news of overlays on to the plug-ins' observers.
class PluginAdapter_Orvane::GogObserver : public kelUtil::GogManager::GogChangeObserver
{
public:
  explicit GogObserver(PluginAdapter_Orvane& adapter) : adapter_(adapter) {}

  void addGogs(const std::vector<std::shared_ptr<kelUtil::GogObject>>& gogs) override
  {
    for (const std::shared_ptr<kelUtil::GogObject>& gog : gogs)
      adapter_.fireAddGog_(gog.get());
  }
  void aboutToRemoveGogs(const std::vector<std::shared_ptr<kelUtil::GogObject>>& gogs) override
  {
    for (const std::shared_ptr<kelUtil::GogObject>& gog : gogs)
      adapter_.firePreRemoveGog_(gog.get());
  }
  void aboutToRemoveShape(std::shared_ptr<kelUtil::GogObject>, std::shared_ptr<kelVis::GOG::GogNodeInterface>) override {}
  void removedGogs(const std::vector<kelUtil::GogObject*>& gogs) override
  {
    for (kelUtil::GogObject* gog : gogs)
      adapter_.fireRemovedGog_(gog);
  }

private:
  PluginAdapter_Orvane& adapter_;
};

/// Observes each GOG manager installed in the scenario: the one in use from then on.
class PluginAdapter_Orvane::GogInstallObserver : public Orvane::Extensions::GogManagerInstallObserver
{
public:
  explicit GogInstallObserver(PluginAdapter_Orvane& adapter) : adapter_(adapter) {}

  void onGogManagerInstalled(std::shared_ptr<kelUtil::GogManager> manager) override
  {
    if (manager)
      adapter_.installGogObserver_(*manager);
  }

private:
  PluginAdapter_Orvane& adapter_;
};

kelUtil::GogManager* PluginAdapter_Orvane::gogManager_() const
{
  return support_ ? support_->gogManager() : nullptr;
}

kelCore::FileSearch& PluginAdapter_Orvane::fileSearch_() const
{
  static kelCore::NoSearchFileSearch noSearch;
  kelCore::FileSearch* search = support_ ? support_->fileSearch() : nullptr;
  return search ? *search : noSearch;
}

std::string PluginAdapter_Orvane::foundOrWarn_(const std::string& file, kelCore::FileSearch::SearchFileType type,
  const std::string& notFound) const
{
  kelCore::FileSearch& search = fileSearch_();
  std::string found = search.findFile(file, type);
  if (found.empty())
  {
    const std::string refusal = search.refusalOf(file, type);
    warningMsg_(refusal.empty() ? notFound : refusal);
  }
  return found;
}

std::shared_ptr<kelUtil::GogObject> PluginAdapter_Orvane::toGogObject_(const void* gog) const
{
  kelUtil::GogManager* manager = gogManager_();
  return manager ? manager->getGogPtr(static_cast<const kelUtil::GogObject*>(gog)) : nullptr;
}

void PluginAdapter_Orvane::installGogObserver_(kelUtil::GogManager& manager)
{
  gogObserver_ = std::make_shared<GogObserver>(*this);
  manager.addGogObserver(gogObserver_);
}

void PluginAdapter_Orvane::observeGogInstalls_(Orvane::Extensions::ServiceProvider* from,
  Orvane::Extensions::ServiceProvider* to)
{
  if (from && gogInstallObserver_)
    from->removeGogManagerInstallObserver(gogInstallObserver_);
  gogInstallObserver_.reset();
  if (to)
  {
    gogInstallObserver_ = std::make_shared<GogInstallObserver>(*this);
    to->addGogManagerInstallObserver(gogInstallObserver_);
  }
}

void PluginAdapter_Orvane::removePluginGogObservers_(const PluginClientData* plugin)
{
  for (auto entry = gogObservers_.begin(); entry != gogObservers_.end();)
    entry = entry->second == plugin ? gogObservers_.erase(entry) : std::next(entry);
}

void PluginAdapter_Orvane::fireGog_(const char* label, void (PIORVANE::GOGEventObserver::*event)(PIORVANE::PIGOGObject_t),
  void* gog)
{
  // Called from a copy, as an observer may register or remove observers; one removed during the notification
  // (and perhaps deleted with it) is not called any more.
  const std::map<PIORVANE::GOGEventObserver*, const PluginClientData*> observers = gogObservers_;
  for (const auto& [observer, plugin] : observers)
  {
    const auto registered = gogObservers_.find(observer);
    if (registered == gogObservers_.end() || registered->second != plugin)
      continue;
    try
    {
      (observer->*event)(static_cast<PIORVANE::PIGOGObject_t>(gog));
    }
    catch (const std::exception& exception)
    {
      PIServer::MinimalPluginServer::catchStdException(plugin, label, exception);
    }
    catch (...)
    {
      PIServer::MinimalPluginServer::catchUnknownException(plugin, label);
    }
  }
}

void PluginAdapter_Orvane::fireAddGog_(void* gog)
{
  fireGog_("during PluginAdapter fireAddGog_", &PIORVANE::GOGEventObserver::newGOG, gog);
}

void PluginAdapter_Orvane::firePreRemoveGog_(void* gog)
{
  fireGog_("during PluginAdapter firePreRemoveGog_", &PIORVANE::GOGEventObserver::preRemoveGOG, gog);
}

void PluginAdapter_Orvane::fireRemovedGog_(void* gog)
{
  fireGog_("during PluginAdapter fireRemovedGog_", &PIORVANE::GOGEventObserver::removedGOG, gog);
}

void* PluginAdapter_Orvane::loadGOGFile(const std::string& gogFile, unsigned long id, bool finalized)
{
  return guarded_("loadGOGFile", static_cast<void*>(nullptr), [&]() -> void* {
    kelUtil::GogManager* manager = gogManager_();
    if (!manager)
    {
      errorMsg_("loadGOGFile(): cannot access NULL support or gog manager.\n");
      return nullptr;
    }
    if (gogFile.empty())
    {
      errorMsg_("loadGOGFile(): GOG filename is empty.\n");
      return nullptr;
    }
    const std::string found = foundOrWarn_(gogFile, kelCore::FileSearch::FILE_GOG,
      "loadGOGFile(): cannot find GOG file: " + kelCore::toNativeSeparators(gogFile));
    if (found.empty())
      return nullptr;
    kelData::DataStore* store = dataStore_();
    const bool onPlatform = store && store->objectType(id) == kelData::PLATFORM;
    return (onPlatform ? manager->loadAttachedGog(found, id, finalized) : manager->loadGog(found, finalized)).get();
  });
}

void* PluginAdapter_Orvane::loadGOGStream(std::istream& in, unsigned long id)
{
  return guarded_("loadGOGStream", static_cast<void*>(nullptr), [&]() -> void* {
    kelUtil::GogManager* manager = gogManager_();
    return manager ? manager->loadGog(in, id).get() : nullptr;
  });
}

int PluginAdapter_Orvane::unloadGOGFile(void* gog)
{
  return guarded_("unloadGOGFile", 1, [&] {
    kelUtil::GogManager* manager = gogManager_();
    return manager ? manager->deleteGog(static_cast<const kelUtil::GogObject*>(gog)) : 1;
  });
}

int PluginAdapter_Orvane::showGOGFile(void* gog, bool showIt)
{
  return guardedLabel_("during PIORVANE::showGOGFile()", 1, [&] {
    const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog);
    if (!object)
    {
      errorMsg_("PIORVANE::showGOGFile(): Invalid GOG object.\n");
      return 1;
    }
    object->setVisible(showIt);
    return 0;
  });
}

int PluginAdapter_Orvane::setGOGLineColor(void* gog, unsigned int color)
{
  return guardedLabel_("during PIORVANE::setGOGLineColor()", 1, [&] {
    const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog);
    if (!object)
    {
      errorMsg_("PIORVANE::setGOGLineColor(): Invalid GOG object.\n");
      return 1;
    }
    object->setLineColor(kelVis::ColorUtils::RgbaToVec4(color));
    return 0;
  });
}

int PluginAdapter_Orvane::setGOGFillColor(void* gog, unsigned int color)
{
  return guardedLabel_("during PIORVANE::setGOGFillColor()", 1, [&] {
    const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog);
    if (!object)
    {
      errorMsg_("PIORVANE::setGOGFillColor(): Invalid GOG object.\n");
      return 1;
    }
    object->setFillColor(kelVis::ColorUtils::RgbaToVec4(color));
    return 0;
  });
}

int PluginAdapter_Orvane::getGOGFilename(void* gog, std::string* fileName)
{
  return guardedLabel_("during PIORVANE::getGOGFilename()", 1, [&] {
    if (!fileName)
    {
      errorMsg_("PIORVANE::getGOGFilename(): Invalid arguments.\n");
      return 1;
    }
    fileName->clear();
    const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog);
    if (!object)
    {
      errorMsg_("PIORVANE::getGOGFilename(): Invalid GOG object.\n");
      return 1;
    }
    if (!gogManager_()->isProvisionalGog(object.get()))
      *fileName = object->fileName();
    return 0;
  });
}

int PluginAdapter_Orvane::serializeGOGToStream(void* gog, std::ostream& out)
{
  return guarded_("serializeGOGToStream", 1, [&] {
    if (!gog)
    {
      errorMsg_("serializeGOGToStream(): Invalid GOG object\n");
      return 1;
    }
    if (const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog))
      object->serialize(out);
    return 0;
  });
}

void* PluginAdapter_Orvane::getGOGObject(const std::string& fileName)
{
  return guardedLabel_("loading GOG file", static_cast<void*>(nullptr), [&]() -> void* {
    const std::string found = foundOrWarn_(fileName, kelCore::FileSearch::FILE_GOG,
      "getGOGObject(): cannot find GOG file: " + kelCore::toNativeSeparators(fileName));
    kelUtil::GogManager* manager = gogManager_();
    return manager ? manager->getGog(found).get() : nullptr;
  });
}

int PluginAdapter_Orvane::setGOGOrientationOffsets(void* gog, bool followYaw, bool followPitch, bool followRoll,
  double yawOffset, double pitchOffset, double rollOffset)
{
  return guarded_("setGOGOrientationOffsets", 1, [&] {
    if (!gog)
    {
      errorMsg_("setGOGOrientationOffsets(): Invalid GOG object\n");
      return 1;
    }
    const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog);
    return object ? object->setOrientationOffsets(followYaw, followPitch, followRoll,
                      osg::Vec3d(yawOffset, pitchOffset, rollOffset)) : 0;
  });
}

int PluginAdapter_Orvane::getGOGOrientationOffsets(void* gog, bool* followYaw, bool* followPitch, bool* followRoll,
  double* yawOffset, double* pitchOffset, double* rollOffset)
{
  return guarded_("setGOGOrientationOffsets", 1, [&] {
    if (!gog)
    {
      errorMsg_("setGOGOrientationOffsets(): Invalid GOG object\n");
      return 1;
    }
    const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog);
    bool yaw = false, pitch = false, roll = false;
    osg::Vec3d offsets;
    if (!object || object->getOrientationOffsets(yaw, pitch, roll, offsets) != 0)
      return 0;
    for (auto [out, value] : {std::pair{followYaw, yaw}, {followPitch, pitch}, {followRoll, roll}})
      if (out)
        *out = value;
    for (auto [out, value] : {std::pair{yawOffset, offsets.x()}, {pitchOffset, offsets.y()}, {rollOffset, offsets.z()}})
      if (out)
        *out = value;
    return 0;
  });
}

unsigned long PluginAdapter_Orvane::getGOGHost(void* gog)
{
  return guarded_("getGOGHost", 0ul, [&]() -> unsigned long {
    if (!gog)
    {
      errorMsg_("getGOGHost(): Invalid GOG object\n");
      return 0;
    }
    const std::shared_ptr<kelUtil::GogObject> object = toGogObject_(gog);
    return object ? object->hostId() : 0;
  });
}

int PluginAdapter_Orvane::getAllGOGObjects(std::vector<void*>* gogs, PIORVANE::GOGStorageType gogType)
{
  return guardedLabel_("during PIORVANE::getAllGOGObjects()", 1, [&] {
    if (!gogs)
    {
      errorMsg_("PIORVANE::getAllGOGObjects(): Invalid arguments.\n");
      return 1;
    }
    gogs->clear();
    kelUtil::GogManager* manager = gogManager_();
    if (!manager)
      return 1;
    std::vector<std::shared_ptr<kelUtil::GogObject>> listed;
    if (gogType == PIORVANE::GOG_TYPE_FINALIZED || gogType == PIORVANE::GOG_TYPE_FINALIZED_AND_PROVISIONAL)
      manager->getLoadedGogs(listed);
    if (gogType == PIORVANE::GOG_TYPE_PROVISIONAL || gogType == PIORVANE::GOG_TYPE_FINALIZED_AND_PROVISIONAL)
      manager->getProvisionalGogs(listed);
    for (const std::shared_ptr<kelUtil::GogObject>& gog : listed)
      gogs->push_back(gog.get());
    return 0;
  });
}

int PluginAdapter_Orvane::registerGOGObserver(PluginClientData* plugin, PIORVANE::GOGEventObserver* observer)
{
  return guarded_("registerGOGObserver", 1, [&] {
    if (!observer)
      return 1;
    if (gogObservers_.count(observer))
    {
      errorMsg_("registerGOGObserver(): attempting duplicate registration\n");
      return 1;
    }
    gogObservers_[observer] = plugin;
    return 0;
  });
}

int PluginAdapter_Orvane::removeGOGObserver(PIORVANE::GOGEventObserver* observer)
{
  return guarded_("removeGOGObserver", 1, [&] {
    if (gogObservers_.erase(observer) == 0)
    {
      errorMsg_("removeGOGObserver(): removing non-existing observer\n");
      return 1;
    }
    return 0;
  });
}

int PluginAdapter_Orvane::getGOGFiles(std::vector<std::string>* files)
{
  kelData::DataStore* store = dataStore_();
  if (!files || !store)
    return 1;
  kelData::DataStore::Transaction txn;
  const kelData::ScenarioProperties* properties = store->scenarioProperties(&txn);
  if (properties)
    files->insert(files->end(), properties->gogfile().begin(), properties->gogfile().end());
  return 0;
}

int PluginAdapter_Orvane::getAttachedGOGFiles(unsigned long platformId, std::vector<std::string>* files)
{
  kelData::DataStore* store = dataStore_();
  if (!files)
    return 1;
  kelData::DataStore::Transaction txn;
  const kelData::PlatformPrefs* prefs = store ? store->platformPrefs(platformId, &txn) : nullptr;
  if (!prefs)
  {
    errorMsg_("getAttachedGOGFiles(): cannot access NULL preferences.\n");
    return 1;
  }
  files->insert(files->end(), prefs->gogfile().begin(), prefs->gogfile().end());
  return 0;
}

}
