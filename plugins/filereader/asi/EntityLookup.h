#pragma once

#include <cstdint>
#include <string>
#include "plugins/filereader/asi/BaseParser.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/NumberUtils.h"

namespace AsiInterface
{

/**
 * Finds the entity of one kind that a line names by its file id: reads the id
 * of the token (an unsigned decimal number, "+" allowed) and looks it up. On
 * failure the command reports the kind's text for a bad id or for no such
 * entity (both errors) and null is returned.
 */
template <typename Kind>
Kind* findEntity(BaseParser& command, ScenarioProvider& scenario, const std::string& token, uint64_t& id,
                 const char* badIdText, const char* notFoundText)
{
  if (!kelCore::isValidNumber(token, id, true))
  {
    command.setMessage(ZADezuri::NOTIFY_ERROR, badIdText);
    return nullptr;
  }
  Kind* entity = dynamic_cast<Kind*>(scenario.getEntity(id));
  if (entity == nullptr)
    command.setMessage(ZADezuri::NOTIFY_ERROR, notFoundText);
  return entity;
}

}
