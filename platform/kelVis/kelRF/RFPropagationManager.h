#pragma once

#include <string>
#include <vector>
#include "kelData/ObjectType.h"

namespace kelRF
{

class RFPropagationFacade;

/// Keeps the RF propagation state of the beams, one facade per beam.
class RFPropagationManager
{
public:
  virtual ~RFPropagationManager() = default;

  /// The beam's facade; null when it has none.
  virtual RFPropagationFacade* getRFPropagation(kelData::ObjectId beamId) const = 0;
  /// The beam's facade, created when the id names a beam that has none yet; null when the id is not a beam.
  virtual RFPropagationFacade* getOrCreateRFPropagation(kelData::ObjectId beamId) = 0;
  /// Loads the propagation models' input files for the beam; 0 on success.
  virtual int loadFiles(kelData::ObjectId beamId, const std::vector<std::string>& files) = 0;
};

}
