/*
 * Stores the description and renderer name of a custom rendering and refuses empty texts, leaving
 * the earlier value in place.
 */
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"

CustomRenderingHeaderUD::CustomRenderingHeaderUD(uint64_t uniqueId)
  : ObjectHeaderUD(uniqueId), description_("Custom Rendering " + std::to_string(uniqueId))
{
}

// The copy starts with id 0, so it does not claim the original's id before its new record assigns
// one.
CustomRenderingHeaderUD::CustomRenderingHeaderUD(const CustomRenderingHeaderUD& other)
  : ObjectHeaderUD(0), description_(other.description_), renderer_(other.renderer_)
{
}

ErrorCodesUD CustomRenderingHeaderUD::SetDesc(const std::string& description)
{
  if (description.empty())
    return UD_BAD_CUSTOM_RENDERING_DESC;
  description_ = description;
  return UD_NO_ERROR;
}

ErrorCodesUD CustomRenderingHeaderUD::SetRenderer(const std::string& renderer)
{
  if (renderer.empty())
    return UD_CUSTOM_RENDERING_NO_RENDERER;
  renderer_ = renderer;
  return UD_NO_ERROR;
}
