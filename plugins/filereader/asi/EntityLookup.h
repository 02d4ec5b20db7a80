#pragma once

#include <cstdint>
#include <string_view>
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/BaseParser.h"
#include "plugins/filereader/asi/Projector.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

/**
 * Finds the entity of one kind that a line names by its file id: reads the id
 * of the token (an unsigned decimal number, "+" allowed) and looks it up. On
 * failure the command reports the kind's text for a bad id or for no such
 * entity (both errors) and null is returned.
 */
template <typename Kind>
Kind* findEntity(BaseParser& command, ScenarioProvider& scenario, std::string_view token, uint64_t& id,
                 const char* badIdText, const char* notFoundText)
{
  if (!kelCore::isValidNumber(token, id, true))
  {
    command.setMessage(ZADezuri::NOTIFY_ERROR, badIdText);
    return nullptr;
  }
  Kind* entity = entityAs<Kind>(scenario.getEntity(id));
  if (entity == nullptr)
    command.setMessage(ZADezuri::NOTIFY_ERROR, notFoundText);
  return entity;
}

/// Finds the projector that a line names by its projector id; null after the error "Invalid Projector ID".
inline Projector* findProjector(BaseParser& command, ScenarioProvider& scenario, std::string_view token, uint64_t& id)
{
  Projector* projector = kelCore::isValidNumber(token, id, true) ? scenario.getProjector(id) : nullptr;
  if (projector == nullptr)
    command.setMessage(ZADezuri::NOTIFY_ERROR, "Invalid Projector ID");
  return projector;
}

}
