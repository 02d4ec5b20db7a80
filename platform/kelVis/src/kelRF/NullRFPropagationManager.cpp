/*
 * Answers every request as if there were no propagation data: null for facades, 1 for loading
 * files.
 */
#include "kelRF/NullRFPropagationManager.h"

namespace kelRF
{

RFPropagationFacade* NullRFPropagationManager::getRFPropagation(kelData::ObjectId) const
{
  return nullptr;
}

RFPropagationFacade* NullRFPropagationManager::getOrCreateRFPropagation(kelData::ObjectId)
{
  return nullptr;
}

int NullRFPropagationManager::loadFiles(kelData::ObjectId, const std::vector<std::string>&)
{
  return 1;
}

}
