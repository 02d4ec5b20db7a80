/*
 * Keeps one RFPropagationFacade per beam, made on demand for ids the data store knows as beams. A
 * listener on the store drops a facade when its entity is removed, and all of them when the
 * scenario is deleted, so the pointers handed out last no longer than that.
 */
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelRF/BeamRFPropagationManager.h"

namespace kelRF
{

/// Drops the facades of removed beams.
class BeamRFPropagationManager::StoreListener : public kelData::DataStore::DefaultListener
{
public:
  explicit StoreListener(std::map<kelData::ObjectId, std::unique_ptr<RFPropagationFacade>>& facades)
    : facades_(facades)
  {
  }

  void onRemoveEntity(kelData::DataStore*, kelData::ObjectId removedId, kelData::ObjectType) override
  {
    // Called for entities of any type; erasing an id without a facade does nothing.
    facades_.erase(removedId);
  }

  void onScenarioDelete(kelData::DataStore*) override { facades_.clear(); }

private:
  std::map<kelData::ObjectId, std::unique_ptr<RFPropagationFacade>>& facades_;
};

BeamRFPropagationManager::BeamRFPropagationManager(kelData::DataStore& store)
  : store_(store), listener_(std::make_shared<StoreListener>(facades_))
{
  store_.addListener(listener_);
}

BeamRFPropagationManager::~BeamRFPropagationManager()
{
  // The listener refers to facades_, so the store must stop calling it before the map is
  // destroyed.
  store_.removeListener(listener_);
}

RFPropagationFacade* BeamRFPropagationManager::getRFPropagation(kelData::ObjectId beamId) const
{
  const auto it = facades_.find(beamId);
  return it == facades_.end() ? nullptr : it->second.get();
}

RFPropagationFacade* BeamRFPropagationManager::getOrCreateRFPropagation(kelData::ObjectId beamId)
{
  RFPropagationFacade* facade = getRFPropagation(beamId);
  // A known facade is returned without asking the store. For an id that is not a beam, facade is
  // still null here, and null is the answer.
  if (facade || store_.objectType(beamId) != kelData::BEAM)
    return facade;
  auto created = std::make_unique<RFPropagationFacade>(beamId);
  facade = created.get();
  facades_[beamId] = std::move(created);
  return facade;
}

int BeamRFPropagationManager::loadFiles(kelData::ObjectId beamId, const std::vector<std::string>& files)
{
  RFPropagationFacade* facade = getOrCreateRFPropagation(beamId);
  if (!facade)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Cannot load RF propagation files: " << beamId
      << " is not a beam\n";
    return 1;
  }
  if (files.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Cannot load RF propagation files for beam " << beamId
      << ": no files given\n";
    return 1;
  }
  for (const std::string& file : files)
  {
    // Opened only to see that it can be read. The facade is changed after every file has passed,
    // so one bad name leaves its earlier list of input files in place.
    if (!kelCore::RegularFileStream(file).is_open())
    {
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Cannot read the RF propagation file \"" << file << "\"\n";
      return 1;
    }
  }
  facade->setInputFiles(files);
  return 0;
}

}
