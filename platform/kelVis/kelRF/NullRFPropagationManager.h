#pragma once

#include "kelRF/RFPropagationManager.h"

namespace kelRF
{

/// The manager in place until one is installed: no beam has a facade, and nothing loads.
class NullRFPropagationManager : public RFPropagationManager
{
public:
  RFPropagationFacade* getRFPropagation(kelData::ObjectId beamId) const override;
  RFPropagationFacade* getOrCreateRFPropagation(kelData::ObjectId beamId) override;
  /// 1.
  int loadFiles(kelData::ObjectId beamId, const std::vector<std::string>& files) override;
};

}
