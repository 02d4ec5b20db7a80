#pragma once

#include <map>
#include <memory>
#include "kelData/DataStore.h"
#include "kelRF/RFPropagationFacade.h"
#include "kelRF/RFPropagationManager.h"

namespace kelRF
{

/// The manager over the beams of a data store: a facade is made for an id that the store holds
/// as a beam, and dropped when the beam is removed or the scenario deleted. Loading files checks
/// that each can be read and records them as the beam's input files; the models' file formats
/// are read by the tools that produce the propagation data, which hand it over as profiles.
class BeamRFPropagationManager : public RFPropagationManager
{
public:
  /// Listens to `store`, which must outlive the manager.
  explicit BeamRFPropagationManager(kelData::DataStore& store);
  ~BeamRFPropagationManager() override;

  RFPropagationFacade* getRFPropagation(kelData::ObjectId beamId) const override;
  RFPropagationFacade* getOrCreateRFPropagation(kelData::ObjectId beamId) override;
  /// 1, with an error on the notify stream, for an id that is not a beam, an empty list or a
  /// file that cannot be read; the facade then keeps its files.
  int loadFiles(kelData::ObjectId beamId, const std::vector<std::string>& files) override;

private:
  class StoreListener;

  kelData::DataStore& store_;
  std::map<kelData::ObjectId, std::unique_ptr<RFPropagationFacade>> facades_;
  std::shared_ptr<StoreListener> listener_;
};

}
