/*
 * Answers texture questions by locking a weak pointer for the length of one call, so the texture
 * owner cannot vanish midway and is not kept alive afterwards.
 */
#include "app/adapter/ImageGetter.h"
#include "app/adapter/PluginAdapter_Orvane.h"

namespace Orvane::Plugin {

int ImageGetter::isValidTextureId(int64_t textureId) const
{
  const std::shared_ptr<const PluginAdapter_Orvane> textures = textures_.lock();
  return textures && textures->isValidTextureId(textureId) ? 1 : 0;
}

osg::Image* ImageGetter::imageForTextureId(int64_t textureId) const
{
  const std::shared_ptr<const PluginAdapter_Orvane> textures = textures_.lock();
  return textures ? textures->imageForTextureId(textureId) : nullptr;
}

}
