/*
 * Takes over GateData's parsing whole and, once the base is built, sets its own keyword and gate
 * type.
 */
#include "plugins/filereader/asi/BodyGateData.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

BodyGateData::BodyGateData(std::shared_ptr<ScenarioProvider> scenario) : GateData(std::move(scenario))
{
  setName(ASI_BODYGATEDATA);
  type_ = DOVeri::PI_GATETYPE_BODY;
}

}
