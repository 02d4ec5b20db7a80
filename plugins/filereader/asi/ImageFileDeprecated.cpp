/*
 * Reuses the one-path configuration parser and renames it to the image file keyword after the base
 * is built.
 */
#include "plugins/filereader/asi/ImageFileDeprecated.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ImageFileDeprecated::ImageFileDeprecated(std::shared_ptr<ScenarioProvider> scenario) : ITConfigFile(std::move(scenario))
{
  setName(ASI_IMAGEFILE);
}

}
