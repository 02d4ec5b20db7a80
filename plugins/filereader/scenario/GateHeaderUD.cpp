/*
 * Gives a new gate a description made from its id and guards the two text setters, which refuse an
 * empty text and leave the old value as it was.
 */
#include "plugins/filereader/scenario/GateHeaderUD.h"

#include "core/text/StringUtils.h"

GateHeaderUD::GateHeaderUD(uint64_t uniqueId) : ObjectHeaderUD(uniqueId)
{
  SetDesc("Gate " + std::to_string(uniqueId));
}

ErrorCodesUD GateHeaderUD::SetDesc(const std::string& description)
{
  if (description.empty())
    return UD_BAD_GATE_DESC;
  description_ = description;
  return UD_NO_ERROR;
}

ErrorCodesUD GateHeaderUD::SetGateType(const std::string& name)
{
  if (name.empty())
    return UD_BAD_GATE_TYPE;
  // Reset first, so a name that matches no type ends as unknown.
  gateType = UTILS::GT_UNKNOWN;
  for (int type = UTILS::GT_RANGE; type <= UTILS::GT_BODY; ++type)
    if (kelCore::caseCompare(name, UTILS::gateTypeString(type)) == 0)
      gateType = static_cast<UTILS::GateType_t>(type);
  return UD_NO_ERROR;
}
